#include "core/document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace kuprova {

std::string SystemMessage(int err) {
  return std::strerror(err);
}

bool ByteSource::ReadSlow(std::uint8_t* dst, std::size_t n) {
  for (;;) {
    const auto have = static_cast<std::size_t>(end_ - p_);
    if (have >= n) {
      std::memcpy(dst, p_, n);
      p_ += n;
      return true;
    }
    if (have) std::memcpy(dst, p_, have);
    dst += have;
    n -= have;
    p_ = end_;
    if (!Fill()) return false;
  }
}

FileSource::FileSource(const std::string& path) {
  f_ = std::fopen(path.c_str(), "rb");
  if (!f_) throw FileError(path, "cannot open file: " + SystemMessage(errno));
  struct stat st {};
  if (fstat(fileno(f_), &st) != 0) {
    const int err = errno;
    std::fclose(f_);
    throw FileError(path, "cannot open file: " + SystemMessage(err));
  }
  if (S_ISDIR(st.st_mode)) {
    std::fclose(f_);
    throw FileError(path, "is a folder, not a file");
  }
  beyond_ = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size)
                                : std::numeric_limits<std::uint64_t>::max();
  buffer_.resize(256 * 1024);
}

FileSource::~FileSource() {
  if (f_) std::fclose(f_);
}

bool FileSource::Fill() {
  const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), f_);
  if (got == 0) {
    if (std::ferror(f_)) error_ = errno ? errno : EIO;
    beyond_ = 0;
    return false;
  }
  p_ = buffer_.data();
  end_ = p_ + got;
  beyond_ = beyond_ >= got ? beyond_ - got : 0;
  return true;
}

AtomicFile::AtomicFile(const std::string& path) : path_(path) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw FileError(path, "cannot create file: is a folder");
  if (exists && !S_ISREG(st.st_mode)) {
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_) Fail("cannot create file", errno);
    return;
  }
  tempPath_ = path + ".XXXXXX";
  const int fd = ::mkstemp(tempPath_.data());
  if (fd < 0) {
    const int err = errno;
    tempPath_.clear();
    Fail("cannot create file", err);
  }
  // mkstemp makes the file private; give it the mode a plain create would, or keep the mode of
  // the file it replaces.
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  f_ = ::fdopen(fd, "wb");
  if (!f_) {
    const int err = errno;
    ::close(fd);
    Fail("cannot create file", err);
  }
}

AtomicFile::~AtomicFile() {
  if (!committed_) Abandon();
}

void AtomicFile::Abandon() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
}

void AtomicFile::Fail(const std::string& what, int err) {
  Abandon();
  throw FileError(path_, what + ": " + SystemMessage(err ? err : EIO));
}

void AtomicFile::Write(const void* data, std::size_t n) {
  if (!f_) throw FileError(path_, "write after close");
  if (n && std::fwrite(data, 1, n, f_) != n) Fail("cannot write file", errno);
}

void AtomicFile::Commit(const std::function<void()>& beforeReplace) {
  if (!f_) throw FileError(path_, "write after close");
  if (std::fflush(f_) != 0) Fail("cannot write file", errno);
  if (!tempPath_.empty() && ::fsync(fileno(f_)) != 0) Fail("cannot write file", errno);
  std::FILE* f = f_;
  f_ = nullptr;
  if (std::fclose(f) != 0) {
    const int err = errno;
    Fail("cannot write file", err);
  }
  if (beforeReplace) {
    try {
      beforeReplace();
    } catch (...) {
      Abandon();
      throw;
    }
  }
  if (!tempPath_.empty() && std::rename(tempPath_.c_str(), path_.c_str()) != 0)
    Fail("cannot replace file", errno);
  tempPath_.clear();
  committed_ = true;
}

void KeepBackup(const std::string& path, const std::string& backupPath) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  std::vector<std::uint8_t> bytes;
  {
    FileSource src(path);
    bytes.resize(static_cast<std::size_t>(src.Remaining()));
    if (!src.Read(bytes.data(), bytes.size()))
      throw FileError(path, "cannot read file: " + SystemMessage(src.error() ? src.error() : EIO));
  }
  AtomicFile backup(backupPath);
  backup.Write(bytes.data(), bytes.size());
  backup.Commit();
}

}  // namespace kuprova
