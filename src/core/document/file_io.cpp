/*
 * Turns errno values into messages and implements the buffered readers and the atomic writer
 * declared beside it. FileSource refills a 256 KiB buffer with fread while tracking how many bytes
 * lie beyond it, and ByteSource::ReadSlow drains the buffer and asks for more until a read is
 * satisfied. AtomicFile writes to a temporary sibling and renames it over the target only in
 * Commit, after flushing and syncing; its failure paths remove the temporary file before throwing.
 * KeepBackup combines both to copy a file.
 */
#include "core/document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "core/document/messages.h"

namespace kuprova {

std::string SystemMessage(int err) {
  // The usual failures in fixed texts the editor can translate; strerror would speak the
  // language of the C locale, which need not be the interface's.
  switch (err) {
    case ENOENT:
      return KUPROVA_TR("core", "No such file or directory");
    case EACCES:
      return KUPROVA_TR("core", "Permission denied");
    case EPERM:
      return KUPROVA_TR("core", "Operation not permitted");
    case ENOSPC:
      return KUPROVA_TR("core", "No space left on device");
    case EDQUOT:
      return KUPROVA_TR("core", "Disk quota exceeded");
    case EROFS:
      return KUPROVA_TR("core", "Read-only file system");
    case EISDIR:
      return KUPROVA_TR("core", "Is a directory");
    case ENOTDIR:
      return KUPROVA_TR("core", "Not a directory");
    case EEXIST:
      return KUPROVA_TR("core", "File exists");
    case EIO:
      return KUPROVA_TR("core", "Input/output error");
    case ENAMETOOLONG:
      return KUPROVA_TR("core", "File name too long");
    case EMFILE:
      return KUPROVA_TR("core", "Too many open files");
    case ENFILE:
      return KUPROVA_TR("core", "Too many open files in system");
    case ENOMEM:
      return KUPROVA_TR("core", "Cannot allocate memory");
    case ELOOP:
      return KUPROVA_TR("core", "Too many levels of symbolic links");
    case EBUSY:
      return KUPROVA_TR("core", "Device or resource busy");
    case ETXTBSY:
      return KUPROVA_TR("core", "Text file busy");
    case EFBIG:
      return KUPROVA_TR("core", "File too large");
    case EXDEV:
      return KUPROVA_TR("core", "Invalid cross-device link");
    default:
      return std::strerror(err);
  }
}

// A read spanning refills copies the buffered part, then asks Fill for more; when Fill fails, dst
// holds a partial prefix and the source stays at its end.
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
  if (!f_) throw FileError(path, msg::Fill(msg::kCannotOpen, {SystemMessage(errno)}));
  struct stat st {};
  if (fstat(fileno(f_), &st) != 0) {
    // errno is saved before fclose, which may overwrite it.
    const int err = errno;
    std::fclose(f_);
    throw FileError(path, msg::Fill(msg::kCannotOpen, {SystemMessage(err)}));
  }
  if (S_ISDIR(st.st_mode)) {
    std::fclose(f_);
    throw FileError(path, msg::kIsFolder);
  }
  // Only a regular file has a known size; pipes and devices report the largest value, which
  // Remaining passes on as unknown.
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
    // A read error with errno left at 0 still reports EIO, so error() never reads as success after
    // a failure.
    if (std::ferror(f_)) error_ = errno ? errno : EIO;
    // Past the end nothing lies beyond, so Remaining falls to 0.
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
  if (exists && S_ISDIR(st.st_mode)) throw FileError(path, msg::kCreateIsFolder);
  // A device or pipe cannot be renamed over, so it is opened directly and tempPath_ stays empty,
  // which Commit and Abandon take as writing in place.
  if (exists && !S_ISREG(st.st_mode)) {
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_) Fail(msg::kCannotCreate, errno);
    return;
  }
  tempPath_ = path + ".XXXXXX";
  const int fd = ::mkstemp(tempPath_.data());
  if (fd < 0) {
    const int err = errno;
    tempPath_.clear();
    Fail(msg::kCannotCreate, err);
  }
  // mkstemp makes the file private; give it the mode a plain create would, or keep the mode of
  // the file it replaces.
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // umask can only be read by setting it, so the old mask is put back at once; a mask of 022
    // gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  f_ = ::fdopen(fd, "wb");
  if (!f_) {
    const int err = errno;
    ::close(fd);
    Fail(msg::kCannotCreate, err);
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

void AtomicFile::Fail(const char* pattern, int err) {
  Abandon();
  throw FileError(path_, msg::Fill(pattern, {SystemMessage(err ? err : EIO)}));
}

void AtomicFile::Write(const void* data, std::size_t n) {
  if (!f_) throw FileError(path_, msg::kWriteAfterClose);
  if (n && std::fwrite(data, 1, n, f_) != n) Fail(msg::kCannotWrite, errno);
}

void AtomicFile::Commit(const std::function<void()>& beforeReplace) {
  if (!f_) throw FileError(path_, msg::kWriteAfterClose);
  if (std::fflush(f_) != 0) Fail(msg::kCannotWrite, errno);
  // Only a temporary file is synced, so its bytes reach the disk before the rename makes it the
  // target.
  if (!tempPath_.empty() && ::fsync(fileno(f_)) != 0) Fail(msg::kCannotWrite, errno);
  std::FILE* f = f_;
  // f_ is cleared before fclose so that Abandon inside Fail does not close the stream a second
  // time.
  f_ = nullptr;
  if (std::fclose(f) != 0) {
    const int err = errno;
    Fail(msg::kCannotWrite, err);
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
    Fail(msg::kCannotReplace, errno);
  tempPath_.clear();
  committed_ = true;
}

void KeepBackup(const std::string& path, const std::string& backupPath) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  std::vector<std::uint8_t> bytes;
  {
    FileSource src(path);
    // For a regular file Remaining is its size at opening, so the whole file is read in one call.
    bytes.resize(static_cast<std::size_t>(src.Remaining()));
    if (!src.Read(bytes.data(), bytes.size()))
      throw FileError(
          path, msg::Fill(msg::kCannotRead, {SystemMessage(src.error() ? src.error() : EIO)}));
  }
  // The backup goes through AtomicFile, so an older backup is replaced only once the new copy is
  // complete.
  AtomicFile backup(backupPath);
  backup.Write(bytes.data(), bytes.size());
  backup.Commit();
}

}  // namespace kuprova
