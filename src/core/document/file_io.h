// Byte sources for the readers and an atomic file writer for every writer of the program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/messages.h"

namespace kuprova {

// An input or output error of one file. what() names the file and the problem in one line.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, const std::string& problem)
      : std::runtime_error(msg::Fill(msg::kFileProblem, {path, problem})),
        path_(path),
        problem_(problem) {}
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

// The text of errno, for messages.
std::string SystemMessage(int err);

// Bytes read through a buffer: the fast path is an inline copy, refilling goes to the source.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads exactly n bytes; false when the source ends first.
  bool Read(void* dst, std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) >= n) {
      std::memcpy(dst, p_, n);
      p_ += n;
      return true;
    }
    return ReadSlow(static_cast<std::uint8_t*>(dst), n);
  }
  // Bytes still to come; a large number when the source cannot tell.
  std::uint64_t Remaining() const {
    const std::uint64_t beyond = Beyond();
    const auto buffered = static_cast<std::uint64_t>(end_ - p_);
    return beyond > UINT64_MAX - buffered ? UINT64_MAX : beyond + buffered;
  }

 protected:
  // Makes the next bytes available in [p_, end_); false at the end.
  virtual bool Fill() = 0;
  // Bytes after the buffered ones.
  virtual std::uint64_t Beyond() const = 0;

  const std::uint8_t* p_ = nullptr;
  const std::uint8_t* end_ = nullptr;

 private:
  bool ReadSlow(std::uint8_t* dst, std::size_t n);
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const void* data, std::size_t size) {
    p_ = static_cast<const std::uint8_t*>(data);
    end_ = p_ + size;
  }

 protected:
  bool Fill() override { return false; }
  std::uint64_t Beyond() const override { return 0; }
};

// Reads a file through a buffer. Opening throws FileError.
class FileSource : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  // Set when a read failed for another reason than the end of the file.
  int error() const { return error_; }

 protected:
  bool Fill() override;
  std::uint64_t Beyond() const override { return beyond_; }

 private:
  std::FILE* f_ = nullptr;
  std::uint64_t beyond_ = 0;
  int error_ = 0;
  std::vector<std::uint8_t> buffer_;
};

// Writes a file so that it either appears whole or not at all: the bytes go to a temporary file
// beside the target, which Commit() flushes to disk and renames into place. A target that exists
// and is not a regular file (a device, a pipe) is written in place, since it cannot be replaced.
// Every failure throws FileError naming the target; the destructor of an uncommitted file removes
// the temporary file and leaves the target as it was.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(const void* data, std::size_t n);
  void Write(std::string_view s) { Write(s.data(), s.size()); }
  // beforeReplace runs once every byte is on the disk and just before the target is replaced;
  // when it throws, the target stays as it was and the exception goes on.
  void Commit(const std::function<void()>& beforeReplace = {});
  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void Fail(const char* pattern, int err);
  void Abandon();

  std::string path_;
  std::string tempPath_;  // empty when writing in place
  std::FILE* f_ = nullptr;
  bool committed_ = false;
};

// Keeps a copy of the file at `path` as `backupPath`, replacing an older copy atomically; nothing
// when `path` is not an existing regular file. Throws FileError naming the backup.
void KeepBackup(const std::string& path, const std::string& backupPath);

}  // namespace kuprova
