// Helpers shared by the test programs: a private temporary folder per test,
// guards that restore the environment and file modes, and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// A fresh folder below $TMPDIR (or /tmp), removed with everything in it when
// the object goes away. Modes are restored first so that a test that took
// permissions away still cleans up.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "larkspan-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + rel
  std::string sub(const std::string& rel) const;

 private:
  std::string path_;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool had_old_;
};

// Changes a path's permission bits for the life of the object.
class ScopedMode {
 public:
  ScopedMode(const std::string& path, mode_t mode);
  ~ScopedMode();
  ScopedMode(const ScopedMode&) = delete;
  ScopedMode& operator=(const ScopedMode&) = delete;

 private:
  std::string path_;
  mode_t old_;
};

// Sets the process umask for the life of the object.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

// The process umask, left as it was.
mode_t CurrentUmask();

bool RunningAsRoot();

// Gives the owner full access to every folder below root, so remove_all can
// descend into folders a test or a package made read-only or unreadable.
void RestoreOwnerAccess(const std::string& root);

// Writes (or overwrites) a file with the given bytes; creates missing parents.
void WriteFile(const std::string& path, const std::string& content, mode_t mode = 0644);
// Whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Lines of a file, line ends removed.
std::vector<std::string> ReadLines(const std::string& path);
void MakeDirs(const std::string& path);
bool PathExists(const std::string& path);  // lstat, so dangling links exist
// lstat of path; a test failure, and a zeroed status, when there is nothing.
struct stat Lstat(const std::string& path);

// Everything below root, by name relative to it: kind and mode, and a link's
// target or a file's size and a hash of its contents. With `with_times`, also each modification
// time, inode number and link count, to show that nothing there changed.
std::map<std::string, std::string> TreeState(const std::string& root, bool with_times);

// The small file system of the disk-full tests (a tmpfs of about 3 MiB that
// scripts/run-tests mounts when run as root, named by
// LARKSPAN_TEST_SMALL_FS). The tests that fill it hold it one at a time, so
// that one that needs its room finds it. path() is empty when there is none.
class SmallFileSystem {
 public:
  SmallFileSystem();  // waits while another test holds it
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int lock_fd_ = -1;
};

}  // namespace testsupport

// Permission cases only mean something for an ordinary user.
#define SKIP_IF_ROOT()                                             \
  do {                                                             \
    if (::testsupport::RunningAsRoot())                            \
      GTEST_SKIP() << "root bypasses permissions; run as a user";  \
  } while (0)
