#include "old-copy.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file/file-op.h"

namespace {

// The process's umask, read without setting it: umask(2) would change it,
// for a moment, for every thread.
bool ReadUmask(mode_t* mask) {
  const UniqueFile status(std::fopen("/proc/self/status", "re"));
  if (!status) return false;
  char line[256];
  while (std::fgets(line, sizeof line, status.get())) {
    unsigned int value = 0;
    if (std::sscanf(line, "Umask: %o", &value) == 1) {
      *mask = static_cast<mode_t>(value);
      return true;
    }
  }
  return false;
}

// Opens name below the folder fd, never through a symbolic link nor out of
// the folder.
int OpenBelow(int folder_fd, const char* name, int flags) {
  struct open_how how {};
  how.flags = static_cast<uint64_t>(flags | O_NOFOLLOW | O_CLOEXEC);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
  return static_cast<int>(::syscall(SYS_openat2, folder_fd, name, &how, sizeof how));
}

// Whether the old file holds the bytes of the block at its offset.
bool SameBytes(int old_file, const char* data, size_t size, int64_t offset,
               std::vector<char>* buffer) {
  buffer->resize(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(old_file, buffer->data() + got, size - got, offset + got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return std::memcmp(buffer->data(), data, size) == 0;
}

// The same, looking at the first bytes first: a changed file mostly
// differs early, and then the rest of its block is not read.
bool SameBlock(int old_file, const void* data, size_t size, int64_t offset,
               std::vector<char>* buffer) {
  constexpr size_t kFirstLook = 4096;
  const char* bytes = static_cast<const char*>(data);
  const size_t first = std::min(size, kFirstLook);
  return SameBytes(old_file, bytes, first, offset, buffer) &&
         (first == size ||
          SameBytes(old_file, bytes + first, size - first, offset + first, buffer));
}

// Hands the writer's failure on to the reader, as archive_read_extract2
// does, so that the caller finds it there.
void PassOnWriterError(archive* writer, archive* reader) {
  const char* text = archive_error_string(writer);
  if (text) {
    archive_set_error(reader, archive_errno(writer), "%s", text);
  } else {
    archive_set_error(reader, archive_errno(writer), nullptr);
  }
}

}  // namespace

OldCopy::OldCopy(const ustring& folder) {
  if (folder.empty() || !ReadUmask(&umask_)) return;
  folder_fd_.reset(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

int OldCopy::Extract(archive* reader, archive_entry* entry, archive* writer,
                     const char* stored_name) {
  if (!Usable()) return archive_read_extract2(reader, entry, writer);
  if (!DetachIfLinked(entry)) {
    archive_set_error(reader, errno, "cannot keep the old copy's file apart from '%s'",
                      archive_entry_hardlink(entry));
    return ARCHIVE_FAILED;
  }
  struct stat old_stat;
  const UniqueFd old_file = OpenCounterpart(entry, stored_name, &old_stat);
  if (!old_file.valid()) return archive_read_extract2(reader, entry, writer);

  int64_t equal = 0;
  Block differing;
  const int compared = Compare(reader, old_file.get(), &equal, &differing);
  if (compared != ARCHIVE_OK && compared != ARCHIVE_EOF) return compared;
  const int64_t size = archive_entry_size(entry);
  if (compared == ARCHIVE_EOF && equal == size && Link(stored_name, entry, old_stat)) {
    ++files_linked_;
    bytes_not_written_ += size;
    return ARCHIVE_OK;
  }
  return WriteFrom(reader, entry, writer, old_file.get(), equal,
                   compared == ARCHIVE_OK ? &differing : nullptr);
}

UniqueFd OldCopy::OpenCounterpart(archive_entry* entry, const char* stored_name,
                                  struct stat* old_stat) const {
  // Empty files are not worth a link; a hard-link entry is made as stored.
  if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) ||
      !archive_entry_size_is_set(entry) || archive_entry_size(entry) <= 0)
    return UniqueFd();
  UniqueFd file(OpenBelow(folder_fd_.get(), stored_name, O_RDONLY | O_NONBLOCK));
  if (!file.valid() || ::fstat(file.get(), old_stat) != 0 || !S_ISREG(old_stat->st_mode) ||
      old_stat->st_nlink != 1 || old_stat->st_uid != ::geteuid() ||
      old_stat->st_size != archive_entry_size(entry))
    return UniqueFd();
  return file;
}

int OldCopy::Compare(archive* reader, int old_file, int64_t* equal, Block* differing) {
  for (;;) {
    Block block;
    const int read = archive_read_data_block(reader, &block.data, &block.size, &block.offset);
    if (read != ARCHIVE_OK) return read;
    // A hole (a block further on) counts as a difference: the writer makes it.
    if (block.offset != *equal ||
        !SameBlock(old_file, block.data, block.size, block.offset, &old_bytes_)) {
      *differing = block;
      return ARCHIVE_OK;
    }
    *equal += static_cast<int64_t>(block.size);
  }
}

bool OldCopy::Link(const char* stored_name, archive_entry* entry, const struct stat& old_stat) {
  // The mode the writer would give the entry; a shared file keeps its own.
  const mode_t mode = archive_entry_perm(entry) & 0777 & ~umask_;
  if (mode != (old_stat.st_mode & 07777)) return false;
  const char* path = archive_entry_pathname(entry);
  int linked = ::linkat(folder_fd_.get(), stored_name, AT_FDCWD, path, 0);
  // Folders the package does not list are made as the writer makes them:
  // 0777 less the umask, when that lets the owner in.
  if (linked != 0 && errno == ENOENT && (umask_ & 0700) == 0 &&
      FSMKDirP(FSParentPath(path), nullptr, false, FS_DEFAULT_MODE) == 0)
    linked = ::linkat(folder_fd_.get(), stored_name, AT_FDCWD, path, 0);
  // Anything else in the way (a name there already) is the writer's to
  // replace: the entry is then written as usual.
  if (linked != 0) return false;
  linked_[old_stat.st_ino] = stored_name;
  return true;
}

int OldCopy::WriteFrom(archive* reader, archive_entry* entry, archive* writer, int old_file,
                       int64_t equal, const Block* differing) {
  int result = archive_write_header(writer, entry);
  if (result < ARCHIVE_WARN) result = ARCHIVE_WARN;
  if (result != ARCHIVE_OK) {
    PassOnWriterError(writer, reader);
  } else {
    result = WriteData(reader, entry, writer, old_file, equal, differing);
  }
  int finished = archive_write_finish_entry(writer);
  if (finished < ARCHIVE_WARN) finished = ARCHIVE_WARN;
  if (finished != ARCHIVE_OK && result == ARCHIVE_OK) PassOnWriterError(writer, reader);
  return std::min(result, finished);
}

int OldCopy::WriteData(archive* reader, archive_entry* entry, archive* writer, int old_file,
                       int64_t equal, const Block* differing) {
  if (equal > 0) {
    const UniqueFd out(::open(archive_entry_pathname(entry), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!out.valid() || FSCopyRange(old_file, out.get(), equal) != 0) {
      archive_set_error(writer, errno, "Write failed");
      PassOnWriterError(writer, reader);
      return ARCHIVE_WARN;
    }
    bytes_copied_ += equal;
  }
  if (!differing) return ARCHIVE_OK;  // the old file held all the data there is
  Block block = *differing;
  for (;;) {
    if (archive_write_data_block(writer, block.data, block.size, block.offset) < ARCHIVE_OK) {
      PassOnWriterError(writer, reader);
      return ARCHIVE_WARN;
    }
    const int read = archive_read_data_block(reader, &block.data, &block.size, &block.offset);
    if (read == ARCHIVE_EOF) return ARCHIVE_OK;
    if (read != ARCHIVE_OK) return read;
  }
}

bool OldCopy::DetachIfLinked(archive_entry* entry) {
  const char* link = archive_entry_hardlink(entry);
  struct stat st;
  if (!link || archive_entry_size(entry) <= 0 || linked_.empty() || ::lstat(link, &st) != 0)
    return true;
  const auto shared = linked_.find(st.st_ino);
  if (shared == linked_.end()) return true;
  if (!ReplaceByCopy(shared->second)) return false;
  linked_.erase(shared);
  return true;
}

bool OldCopy::ReplaceByCopy(const std::string& stored_name) {
  const size_t slash = stored_name.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : stored_name.substr(0, slash);
  const std::string name = stored_name.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string temp = name + ".detached";
  const UniqueFd dir(OpenBelow(folder_fd_.get(), folder.c_str(), O_PATH | O_DIRECTORY));
  const UniqueFd old_file(dir.valid() ? OpenBelow(dir.get(), name.c_str(), O_RDONLY) : -1);
  struct stat st;
  if (!old_file.valid() || ::fstat(old_file.get(), &st) != 0) return false;
  ::unlinkat(dir.get(), temp.c_str(), 0);  // left by a run that died here
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const UniqueFd copy(::openat(dir.get(), temp.c_str(), flags, 0600));
  if (!copy.valid()) return false;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (FSCopyRange(old_file.get(), copy.get(), st.st_size) != 0 ||
      ::fchmod(copy.get(), st.st_mode & 07777) != 0 || ::futimens(copy.get(), times) != 0 ||
      ::fsync(copy.get()) != 0 ||
      ::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0) {
    const int err = errno;
    ::unlinkat(dir.get(), temp.c_str(), 0);
    errno = err;
    return false;
  }
  return true;
}
