/*
 * Implements the shared test helpers, each of which reports a problem through ADD_FAILURE and lets
 * the test go on. TempDir makes a private folder with mkdtemp. On destruction it first calls
 * RestoreOwnerAccess so that remove_all can enter folders a test locked, then removes the whole
 * tree. ScopedEnv and ScopedMode record a process setting in their constructors and put it back in
 * their destructors. TreeState turns a folder tree into a map that two snapshots can be compared
 * by. SmallFileSystem serialises tests on one shared folder through an exclusive flock that it
 * holds for its own life.
 */
#include "test_support.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

void RestoreOwnerAccess(const std::string& root) {
  std::error_code ec;
  // The root is opened up first because the iterator cannot list a root it may not read;
  // symlink_status keeps a link given as root from being followed.
  if (fs::is_directory(fs::symlink_status(root, ec)))
    ::chmod(root.c_str(), 0700);
  // skip_permission_denied together with the error code makes a listing error end the loop instead
  // of throwing. A folder is visited, and so opened up, before the next increment descends into
  // it.
  for (auto it = fs::recursive_directory_iterator(
           root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Links to folders are skipped because chmod follows links and would otherwise change a folder
    // outside root.
    if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
  }
}

TempDir::TempDir(const std::string& tag) {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. With tag "t" the template is "/tmp/t.XXXXXX".
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/" + tag + ".XXXXXX";
  // mkdtemp replaces the six X characters in place, so it needs a writable, NUL-terminated copy of
  // the template.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    ADD_FAILURE() << "mkdtemp failed for " << tmpl;
    // path_ stays empty here, and the destructor takes an empty path_ to mean there is nothing to
    // remove.
    return;
  }
  path_ = buf.data();
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  RestoreOwnerAccess(path_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string TempDir::sub(const std::string& rel) const { return path_ + "/" + rel; }

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  const char* old = std::getenv(name);
  // Whether the variable existed is kept apart from its value, so that the destructor unsets a
  // variable that was absent instead of setting it to an empty value.
  had_old_ = old != nullptr;
  if (had_old_) old_ = old;
  ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (had_old_)
    ::setenv(name_.c_str(), old_.c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

// When lstat fails, old_ stays 0755, and that is the mode the destructor then applies.
ScopedMode::ScopedMode(const std::string& path, mode_t mode) : path_(path), old_(0755) {
  struct stat st;
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits, which chmod does not take.
  if (::lstat(path.c_str(), &st) == 0) old_ = st.st_mode & 07777;
  ::chmod(path.c_str(), mode);
}

ScopedMode::~ScopedMode() { ::chmod(path_.c_str(), old_); }

mode_t CurrentUmask() {
  // The umask can only be read by setting it, so the call sets it to 0 and the next line puts the
  // old value straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

void WriteFile(const std::string& path, const std::string& content, mode_t mode) {
  fs::path p(path);
  if (p.has_parent_path()) {
    std::error_code ec;
    // A parent that cannot be made is not reported here, because the write below then fails and
    // reports it.
    fs::create_directories(p.parent_path(), ec);
  }
  {
    // The stream lives in its own block so that it is closed before chmod. The final mode
    // therefore does not depend on the umask, and a read-only mode such as 0444 never blocks the
    // write itself.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) ADD_FAILURE() << "cannot write " << path;
  }
  ::chmod(path.c_str(), mode);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Only '\n' is removed, so a CRLF line keeps its '\r'. A last line without a line end is still
// returned.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

void MakeDirs(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) ADD_FAILURE() << "cannot make " << path << ": " << ec.message();
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

struct stat Lstat(const std::string& path) {
  // The status is zero-initialised, so a missing path gives an all-zero status after the failure
  // is recorded.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) ADD_FAILURE() << "no such path: " << path;
  return st;
}

std::map<std::string, std::string> TreeState(const std::string& root, bool with_times) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> state;
  std::error_code error;
  fs::recursive_directory_iterator it(root, error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    const std::string path = it->path().string();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      ADD_FAILURE() << "cannot stat " << path;
      continue;
    }
    // st_mode is written in decimal, so one number carries both the kind of entry and its
    // permission bits.
    std::string text = std::to_string(st.st_mode) + " ";
    if (S_ISLNK(st.st_mode)) text += "-> " + fs::read_symlink(path).string();
    // Contents by size and hash, so that a failure stays readable.
    if (S_ISREG(st.st_mode))
      text += std::to_string(st.st_size) + " bytes, hash " +
              std::to_string(std::hash<std::string>()(ReadFile(path)));
    // With times, a file replaced by one with the same content still differs, through its time,
    // inode or link count.
    if (with_times)
      text += " " + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) +
              " ino " + std::to_string(st.st_ino) + " links " + std::to_string(st.st_nlink);
    // The key keeps the leading slash: root "/a" and path "/a/b/c" give "/b/c".
    state[path.substr(root.size())] = text;
  }
  // A listing error ends the loop; the entries gathered up to that point are still returned.
  if (error) ADD_FAILURE() << "cannot list " << root << ": " << error.message();
  return state;
}

SmallFileSystem::SmallFileSystem() {
  const char* path = std::getenv("LARKSPAN_TEST_SMALL_FS");
  // When the variable is unset or empty, path_ stays empty and lock_fd_ stays -1, which means
  // there is no small file system.
  if (path == nullptr || *path == '\0') return;
  // O_CREAT lets the first test create the lock file. Read-only access is enough for flock.
  lock_fd_ = ::open((std::string(path) + "/.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  int locked = -1;
  // The blocking exclusive lock is retried only when a signal interrupts it. If open failed, the
  // loop does not run and locked stays -1.
  while (lock_fd_ >= 0 && (locked = ::flock(lock_fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    ADD_FAILURE() << "cannot lock the small file system " << path << ": " << std::strerror(errno);
    return;
  }
  // path_ is set only once the lock is held, so a non-empty path() always means this object has
  // the file system to itself.
  path_ = path;
}

SmallFileSystem::~SmallFileSystem() {
  // Closing the descriptor releases the flock, and the next waiting test then goes on.
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

}  // namespace testsupport
