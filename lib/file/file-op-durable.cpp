// Durable writes: complete writes, files replaced whole, and flushes of
// folders and file systems whose results say whether the data is on disk.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "file-op-internal.h"
#include "file/file-op.h"

namespace {

// File systems whose syncfs(2) reaches no storage of their own: the data
// lies on a lower file system that syncfs of this one does not flush.
constexpr unsigned long kEcryptfsMagic = 0xf15f;
constexpr unsigned long kFuseMagic = 0x65735546;

bool SyncfsReachesStorage(int fd) {
  struct statfs fs;
  if (::fstatfs(fd, &fs) != 0) return true;  // syncfs will tell
  const unsigned long type = static_cast<unsigned long>(fs.f_type);
  return type != kEcryptfsMagic && type != kFuseMagic;
}

int SyncTreeAt(int parent_fd, const char* name);

// Flushes every file and folder below the open folder fd, then the folder.
int SyncFolderTree(int fd) {
  UniqueDir dir(::fdopendir(::dup(fd)));
  if (!dir) return -1;
  for (;;) {
    errno = 0;
    const struct dirent* ent = ::readdir(dir.get());
    if (ent == nullptr) {
      if (errno != 0) return -1;
      break;
    }
    if (fileop::IsDotEntry(ent->d_name)) continue;
    if (SyncTreeAt(fd, ent->d_name) != 0) return -1;
  }
  return ::fsync(fd);
}

// Flushes one entry: a file, or a folder with everything below it. Links,
// devices and pipes hold no data of their own; their folder's flush takes
// their names.
int SyncTreeAt(int parent_fd, const char* name) {
  struct stat st;
  if (::fstatat(parent_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return 0;
  const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (S_ISDIR(st.st_mode) ? O_DIRECTORY : 0);
  UniqueFd fd(::openat(parent_fd, name, flags));
  if (!fd.valid()) return -1;
  return S_ISDIR(st.st_mode) ? SyncFolderTree(fd.get()) : ::fsync(fd.get());
}

// Writes path anew with text and flushes it; write-back errors may surface
// only at the close, so its result counts too.
int WriteFlushedFile(const ustring& path, const std::string& text) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  // Under a strict umask the owner must still be able to read it back.
  if (!fd.valid() || ::fchmod(fd.get(), 0600) != 0 ||
      WriteAll(fd.get(), text.data(), text.size()) != 0 || ::fsync(fd.get()) != 0)
    return -1;
  return ::close(fd.release());
}

// FSCopyRange's way where copy_file_range cannot copy between the two
// files: from done to length through a buffer.
int CopyRangeThroughBuffer(int from, int to, off_t done, off_t length) {
  std::vector<char> buffer(1 << 16);
  while (done < length) {
    const size_t want = static_cast<size_t>(std::min<off_t>(length - done, buffer.size()));
    const ssize_t got = ::pread(from, buffer.data(), want, done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) {
      errno = EIO;
      return -1;
    }
    for (ssize_t put = 0; put < got;) {
      const size_t rest = static_cast<size_t>(got - put);
      const ssize_t n = ::pwrite(to, buffer.data() + put, rest, done + put);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return -1;
      }
      put += n;
    }
    done += got;
  }
  return 0;
}

}  // namespace

int FSFlock(int fd, int operation) {
  int rc;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

int WriteAll(int fd, const void* data, size_t len) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < len) {
    const ssize_t put = ::write(fd, bytes + done, len - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return -1;
    if (put == 0) {
      errno = EIO;
      return -1;
    }
    done += static_cast<size_t>(put);
  }
  return 0;
}

int FSCopyRange(int from, int to, off_t length) {
  off_t done = 0;
  while (done < length) {
    loff_t in = done;
    loff_t out = done;
    const ssize_t n = ::copy_file_range(from, &in, to, &out, static_cast<size_t>(length - done), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
      return CopyRangeThroughBuffer(from, to, done, length);
    if (n < 0) return -1;
    if (n == 0) {
      errno = EIO;
      return -1;
    }
    done += n;
  }
  return 0;
}

int SyncFolder(const ustring& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return -1;
  return ::fsync(fd.get());
}

int WriteFileDurably(const ustring& path, const std::string& text) {
  const ustring part = path + ".part";
  if (WriteFlushedFile(part, text) != 0 || ::rename(part.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(part.c_str());
    errno = err;
    return -1;
  }
  return SyncFolder(FSParentPath(path));
}

int SyncFileSystem(const ustring& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return -1;
  if (SyncfsReachesStorage(fd.get())) return ::syncfs(fd.get()) == 0 ? 0 : -1;
  if (SyncFolderTree(fd.get()) != 0) return -1;
  return SyncFolder(FSParentPath(path));
}
