// Directory creation, copy, rename and removal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "file_test_util.h"
#include "log_capture.h"

using filetest::PermissionBits;
using testsupport::ScopedUmask;
using testsupport::LogCapture;
using testsupport::PathExists;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScopedMode;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// lstat does not follow links, so a link to a folder counts as not a directory.
bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// readlink does not add a terminating null, so the text is cut to the length it returns. A failure
// gives an empty string.
std::string LinkText(const std::string& path) {
  char buf[4096];
  ssize_t n = ::readlink(path.c_str(), buf, sizeof(buf));
  return n < 0 ? std::string() : std::string(buf, static_cast<size_t>(n));
}

// A fixed seed makes the bytes repeat from run to run. Each 32-bit output is cut to a single char.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 gen(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(gen());
  return bytes;
}

// ---- FSMKDir ----------------------------------------------------------------

TEST(MakeDir, ExistingPaths) {
  TempDir tmp;
  testsupport::MakeDirs(tmp.sub("dir"));
  WriteFile(tmp.sub("file"), "x");
  ASSERT_EQ(::symlink("dir", tmp.sub("link-to-dir").c_str()), 0);
  struct Row {
    std::string path;
    int result;
    const char* line;  // expected log line after the path, or null for none
  };
  // An existing folder succeeds and logs nothing. A regular file fails, and so does a link to a
  // folder, each with its own log suffix: the path itself is judged, not the link's target.
  const Row rows[] = {
      {tmp.sub("dir"), 0, nullptr},
      {tmp.sub("file"), -1, " (1)"},
      {tmp.sub("link-to-dir"), -1, " (3)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    // For an existing path, the parents flag changes neither the result nor the log.
    for (bool parents : {false, true}) {
      LogCapture log;
      EXPECT_EQ(FSMKDir(row.path, parents), row.result);
      std::vector<std::string> expected;
      if (row.line)
        expected.push_back(
            "[ERROR] file-op(N): FSMKDir: Create a folder but local file system is not "
            "directory '" + row.path + "'" + row.line);
      EXPECT_EQ(log.UnitLines({"file-op"}), expected);
    }
  }
  // An empty path is refused even when parents are allowed.
  EXPECT_EQ(FSMKDir("", true), -1);
}

TEST(MakeDir, CreatesMissingParentsOnlyWhenAsked) {
  TempDir tmp;
  ScopedUmask umask(022);
  const std::string target = tmp.sub("b/c");

  LogCapture log;
  // Without parents, a missing middle level returns -2, logs the ENOENT text and creates nothing.
  EXPECT_EQ(FSMKDir(target, false), -2);
  EXPECT_FALSE(PathExists(tmp.sub("b")));
  const std::vector<std::string> expected = {"[ERROR] file-op(N): path = " + target +
                                             " errno : " + std::strerror(ENOENT)};
  EXPECT_EQ(log.UnitLines({"file-op"}), expected);

  // The test expects both created levels to be 0755 under the umask of 022.
  EXPECT_EQ(FSMKDir(target, true), 0);
  for (const std::string& dir : {tmp.sub("b"), target}) {
    SCOPED_TRACE(dir);
    EXPECT_TRUE(IsDirectory(dir));
    EXPECT_EQ(PermissionBits(dir), 0755u);
  }
  // Once the parent exists, a single level is made even without the parents flag.
  EXPECT_EQ(FSMKDir(tmp.sub("b/c/d"), false), 0);
  EXPECT_TRUE(IsDirectory(tmp.sub("b/c/d")));
}

TEST(MakeDir, UnreadableStatus) {
  SKIP_IF_ROOT();
  TempDir tmp;
  testsupport::MakeDirs(tmp.sub("locked"));
  // Mode 0600 takes away search permission, so the status of "locked/x" cannot be read. The call
  // returns -1, and the log text is matched exactly as it stands.
  ScopedMode no_search(tmp.sub("locked"), 0600);
  LogCapture log;
  EXPECT_EQ(FSMKDir(tmp.sub("locked/x"), true), -1);
  const std::vector<std::string> expected = {
      "[ERROR] file-op(N): FSMKDir: Failed to to file info '" + tmp.sub("locked/x") + "'"};
  EXPECT_EQ(log.UnitLines({"file-op"}), expected);
}

// ---- FSMKDirP ---------------------------------------------------------------

TEST(MakeDirP, ExplicitModeIgnoresTheUmask) {
  struct Row {
    mode_t umask;
    mode_t mode;
  };
  // Each row pairs a umask with an explicit mode. Every created level must get exactly that mode:
  // for example 0750 with a umask of 0, and 0700 with a umask of 077.
  const Row rows[] = {{022, 0700}, {077, 0700}, {022, 0775}, {0, 0750}};
  for (const Row& row : rows) {
    SCOPED_TRACE("umask " + std::to_string(row.umask) + " mode " + std::to_string(row.mode));
    TempDir tmp;
    ScopedUmask umask(row.umask);
    EXPECT_EQ(FSMKDirP(tmp.sub("p/q/r"), nullptr, false, row.mode), 0);
    for (const char* dir : {"p", "p/q", "p/q/r"}) {
      SCOPED_TRACE(dir);
      EXPECT_EQ(PermissionBits(tmp.sub(dir)), row.mode);
    }
    // The process umask is the same after the call as before it.
    EXPECT_EQ(testsupport::CurrentUmask(), row.umask);
  }
}

TEST(MakeDirP, EndPointerAndOddSlashes) {
  TempDir tmp;
  struct Row {
    std::string path;
    size_t end_offset;  // from the start of path
  };
  const std::string base = tmp.path();
  const Row rows[] = {
      {base + "/x/y", base.size() + 4},
      {base + "/x/y/", base.size() + 4},  // the trailing "/"
      {base + "//z//w", base.size() + 6},
      {base, base.size()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const ustring path(row.path);
    char* end = nullptr;
    EXPECT_EQ(FSMKDirP(path, &end, false, FS_DEFAULT_MODE), 0);
    // The end pointer lands at the offset each row gives. For "/x/y" that is the terminating null,
    // and for "/x/y/" it is the trailing slash.
    EXPECT_EQ(end, path.c_str() + row.end_offset);
    EXPECT_TRUE(IsDirectory(row.path));
  }
  // Doubled slashes are treated as single ones, so "//z//w" yields the folders z/w.
  EXPECT_TRUE(IsDirectory(base + "/z/w"));
}

TEST(MakeDirP, NonDirectoryInTheWay) {
  TempDir tmp;
  WriteFile(tmp.sub("a/file"), "keep");
  const std::string below = tmp.sub("a/file/b/c");
  const std::string last = tmp.sub("a/file");

  {
    LogCapture log;
    const ustring path(below);
    char* end = nullptr;
    // errno is cleared first, so the check sees the value this call left.
    errno = 0;
    EXPECT_EQ(FSMKDirP(path, &end, false, FS_DEFAULT_MODE), -1);
    EXPECT_EQ(errno, ENOTDIR);
    // The end pointer is expected just past "a/file/b", and errno is ENOTDIR. The INFO text is
    // matched as it stands, and the file keeps its content.
    EXPECT_EQ(end, path.c_str() + tmp.sub("a/file/b").size());
    const std::vector<std::string> expected = {"[INFO] file-op(N): FSMKDirP: path: " + last +
                                               " is symbolic link pointed to folder"};
    EXPECT_EQ(log.UnitLines({"file-op"}), expected);
    EXPECT_EQ(ReadFile(last), "keep");
  }
  {
    LogCapture log;
    const ustring path(last + "/");
    char* end = nullptr;
    errno = 0;
    // With a trailing slash on the file itself, the call fails with EEXIST, and the end pointer
    // stops at that slash.
    EXPECT_EQ(FSMKDirP(path, &end, false, FS_DEFAULT_MODE), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(end, path.c_str() + last.size());
    const std::vector<std::string> expected = {
        "[INFO] file-op(N): FSMKDirP: path: " + last +
        " is existing file or symbolic link pointed to file"};
    EXPECT_EQ(log.UnitLines({"file-op"}), expected);
  }

  // With the third argument true, the same path succeeds: a/file is replaced by a folder and the
  // levels below it are made.
  EXPECT_EQ(FSMKDirP(below, nullptr, true, FS_DEFAULT_MODE), 0);
  EXPECT_TRUE(IsDirectory(last));
  EXPECT_TRUE(IsDirectory(below));
}

TEST(MakeDirP, FollowsLinksToDirectories) {
  TempDir tmp;
  testsupport::MakeDirs(tmp.sub("real"));
  ASSERT_EQ(::symlink("real", tmp.sub("alias").c_str()), 0);
  // A link to a folder is followed, so the new level appears in the real folder.
  EXPECT_EQ(FSMKDirP(tmp.sub("alias/n"), nullptr, false, FS_DEFAULT_MODE), 0);
  EXPECT_TRUE(IsDirectory(tmp.sub("real/n")));
  EXPECT_EQ(FSMKDirP("", nullptr, false, FS_DEFAULT_MODE), -1);
}

// ---- FSMKDirFromRoot --------------------------------------------------------

TEST(MakeDirFromRoot, CreatesOneLevelAtATime) {
  TempDir tmp;
  const std::string root = tmp.sub("r");
  testsupport::MakeDirs(root);

  LogCapture log;
  // Each level below the root is made and logged on its own, named relative to the root. A target
  // equal to the root adds no line.
  EXPECT_EQ(FSMKDirFromRoot(root + "/a/b", root), 0);
  EXPECT_TRUE(IsDirectory(root + "/a/b"));
  EXPECT_EQ(FSMKDirFromRoot(root, root), 0);
  const std::vector<std::string> expected = {
      "[DEBUG] file-op(N): FSMKDirFromRoot: create /a",
      "[DEBUG] file-op(N): FSMKDirFromRoot: create /a/b",
  };
  EXPECT_EQ(log.UnitLines({"file-op"}), expected);
}

TEST(MakeDirFromRoot, RejectsRootsThatDoNotContainTheTarget) {
  TempDir tmp;
  const std::string root = tmp.sub("r");
  testsupport::MakeDirs(root);
  struct Row {
    const char* name;
    std::string target;
    std::string root;
    std::string line;
  };
  // A root with a trailing slash is refused. So is "rx", which shares a string prefix with the
  // target's root but is not its parent folder. A root longer than the target gets its own
  // message.
  const Row rows[] = {
      {"trailing slash", root + "/a/b", root + "/",
       "[ERROR] file-op(N): root '" + root + "/' is not a parent folder of target '" + root +
           "/a/b'"},
      {"sibling", root + "x/a", root,
       "[ERROR] file-op(N): root '" + root + "' is not a parent folder of target '" + root +
           "x/a'"},
      {"longer root", root, root + "/a",
       "[ERROR] file-op(N): Giving a root '" + root + "/a' whose length is larger then target's '" +
           root + "'."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogCapture log;
    EXPECT_EQ(FSMKDirFromRoot(row.target, row.root), -1);
    EXPECT_EQ(log.UnitLines({"file-op"}), std::vector<std::string>{row.line});
  }
  // None of the refused calls created anything.
  EXPECT_FALSE(PathExists(root + "/a"));
}

TEST(MakeDirFromRoot, MissingLevelBelowRootFails) {
  TempDir tmp;
  // The root itself must exist: each level is made without parents.
  EXPECT_EQ(FSMKDirFromRoot(tmp.sub("none/a"), tmp.sub("none")), -1);
  EXPECT_FALSE(PathExists(tmp.sub("none")));
}

// ---- FSCopy -----------------------------------------------------------------

TEST(Copy, CopiesTheBytes) {
  struct Row {
    const char* name;
    std::string content;
    bool delete_origin;
  };
  // The rows sit at this size and just past it, besides an empty and a small content.
  const size_t buffer = 32u * 1024u * 1024u;
  const Row rows[] = {
      {"empty", "", false},
      {"small", "hello\n", true},
      {"larger than the buffer", RandomBytes(buffer + 12345, 1), false},
      {"exactly the buffer", RandomBytes(buffer, 2), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir tmp;
    ScopedUmask umask(022);
    WriteFile(tmp.sub("src"), row.content, 0600);
    WriteFile(tmp.sub("dst"), std::string(100, 'o'), 0640);  // truncated, keeps its mode
    WriteFile(tmp.sub("fresh-src"), row.content, 0600);
    // Copying onto an existing file replaces its bytes but keeps its mode 0640. A new destination
    // gets 0644 under the umask of 022.
    EXPECT_EQ(FSCopy(tmp.sub("src"), tmp.sub("dst"), row.delete_origin), 0);
    EXPECT_EQ(FSCopy(tmp.sub("fresh-src"), tmp.sub("fresh"), false), 0);
    EXPECT_TRUE(ReadFile(tmp.sub("dst")) == row.content);
    EXPECT_TRUE(ReadFile(tmp.sub("fresh")) == row.content);
    EXPECT_EQ(PermissionBits(tmp.sub("dst")), 0640u);
    EXPECT_EQ(PermissionBits(tmp.sub("fresh")), 0644u);  // 0666 less the umask
    // The source survives exactly when delete_origin is false.
    EXPECT_EQ(PathExists(tmp.sub("src")), !row.delete_origin);
  }
}

TEST(Copy, OpenFailures) {
  TempDir tmp;
  WriteFile(tmp.sub("src"), "data");
  struct Row {
    const char* name;
    std::string src;
    std::string dst;
    std::string logged_path;
    int err;
  };
  // Each row fails at open and logs the path it failed on. The "same file" row reaches the source
  // through "./", and the copy is still refused with EINVAL.
  const Row rows[] = {
      {"missing source", tmp.sub("none"), tmp.sub("dst"), tmp.sub("none"), ENOENT},
      {"missing destination folder", tmp.sub("src"), tmp.sub("no/dst"), tmp.sub("no/dst"),
       ENOENT},
      {"destination is a folder", tmp.sub("src"), tmp.path(), tmp.path(), EISDIR},
      // Copying a file onto itself would truncate it to nothing.
      {"same file", tmp.sub("src"), tmp.sub("./src"), tmp.sub("./src"), EINVAL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogCapture log;
    EXPECT_EQ(FSCopy(row.src, row.dst, true), -1);
    const std::vector<std::string> expected = {"[ERROR] file-op(N): CopyFile: open(" +
                                               row.logged_path + "): " + std::strerror(row.err) +
                                               " (" + std::to_string(row.err) + ")"};
    EXPECT_EQ(log.UnitLines({"file-op"}), expected);
    // The source keeps its bytes even though delete_origin is true.
    EXPECT_EQ(ReadFile(tmp.sub("src")), "data");
  }
  // No failed copy leaves a destination file.
  EXPECT_FALSE(PathExists(tmp.sub("dst")));
}

TEST(Copy, ReadFailure) {
  TempDir tmp;
  LogCapture log;
  // A directory opens for reading, but reading it fails.
  EXPECT_EQ(FSCopy(tmp.path(), tmp.sub("dst"), true), -1);
  const std::vector<std::string> expected = {"[ERROR] file-op(N): CopyFile: read: " +
                                             std::string(std::strerror(EISDIR)) + " (" +
                                             std::to_string(EISDIR) + ")"};
  EXPECT_EQ(log.UnitLines({"file-op"}), expected);
  // The source folder is still there after the failed read.
  EXPECT_TRUE(IsDirectory(tmp.path()));
}

// Copies a 4 MiB source to a destination that runs out of space: the result is -2, one write error
// is logged with ENOSPC, and the source survives even with delete_origin set.
void ExpectOutOfSpace(const std::string& dst) {
  TempDir tmp;
  WriteFile(tmp.sub("src"), RandomBytes(4u * 1024u * 1024u, 3));
  LogCapture log;
  EXPECT_EQ(FSCopy(tmp.sub("src"), dst, true), -2);
  EXPECT_TRUE(PathExists(tmp.sub("src")));  // nothing lost
  const std::string line = "[ERROR] file-op(N): CopyFile: write: " +
                           std::string(std::strerror(ENOSPC)) + " (" + std::to_string(ENOSPC) +
                           ")";
  EXPECT_EQ(log.UnitLines({"file-op"}), std::vector<std::string>{line});
}

// Every write to /dev/full fails with ENOSPC.
TEST(Copy, OutOfSpaceOnAFullDevice) { ExpectOutOfSpace("/dev/full"); }

TEST(Copy, OutOfSpaceOnASmallFileSystem) {
  const testsupport::SmallFileSystem small_fs;
  // The test runs only when the environment variable names a small file system.
  if (small_fs.path().empty()) GTEST_SKIP() << "LARKSPAN_TEST_SMALL_FS names no small file system";
  const std::string dst = small_fs.path() + "/fileop-copy-full";
  ExpectOutOfSpace(dst);
  ::unlink(dst.c_str());
}

// ---- FSRename ---------------------------------------------------------------

TEST(Rename, ResultCodes) {
  TempDir tmp;
  WriteFile(tmp.sub("file"), "f");
  WriteFile(tmp.sub("full/inner"), "i");
  testsupport::MakeDirs(tmp.sub("dir"));
  struct Row {
    const char* name;
    std::string from;
    std::string to;
    int result;
  };
  // Each row expects its own result code, and no row is logged: an empty name, a missing source or
  // a source below a file, a non-empty folder or missing folder in the way, and a 300-character
  // name.
  const Row rows[] = {
      {"empty source", "", tmp.sub("x"), -1},
      {"empty destination", tmp.sub("file"), "", -1},
      {"missing source", tmp.sub("none"), tmp.sub("x"), -2},
      {"source below a file", tmp.sub("file/x"), tmp.sub("x"), -2},
      {"non-empty folder in the way", tmp.sub("dir"), tmp.sub("full"), -3},
      {"destination folder missing", tmp.sub("file"), tmp.sub("no/x"), -3},
      {"name too long", tmp.sub("file"), tmp.sub(std::string(300, 'n')), -100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogCapture log;
    EXPECT_EQ(FSRename(row.from, row.to), row.result);
    EXPECT_TRUE(log.UnitLines({"file-op"}).empty());
  }
  // After all the failed calls, the file and the folder are unchanged.
  EXPECT_EQ(ReadFile(tmp.sub("file")), "f");
  EXPECT_TRUE(IsDirectory(tmp.sub("dir")));
}

TEST(Rename, WithinOneFileSystem) {
  TempDir tmp;
  WriteFile(tmp.sub("file"), "f");
  WriteFile(tmp.sub("old"), "replaced");
  WriteFile(tmp.sub("tree/a/b"), "b");
  testsupport::MakeDirs(tmp.sub("empty"));
  ASSERT_EQ(::symlink("nowhere", tmp.sub("dangling").c_str()), 0);

  EXPECT_EQ(FSRename(tmp.sub("file"), tmp.sub("old")), 0);
  EXPECT_EQ(ReadFile(tmp.sub("old")), "f");
  EXPECT_EQ(FSRename(tmp.sub("tree"), tmp.sub("empty")), 0);  // an empty folder is replaced
  EXPECT_EQ(ReadFile(tmp.sub("empty/a/b")), "b");
  // The link itself is renamed, not its missing target, and its text stays "nowhere".
  EXPECT_EQ(FSRename(tmp.sub("dangling"), tmp.sub("moved-link")), 0);
  EXPECT_EQ(LinkText(tmp.sub("moved-link")), "nowhere");
  EXPECT_FALSE(PathExists(tmp.sub("file")));
  EXPECT_FALSE(PathExists(tmp.sub("tree")));
}

// A second temporary folder on another file system than the first.
class CrossDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // TMPDIR points at /dev/shm only while this scope lasts, which covers the creation of the
    // second folder.
    ScopedEnv on_shm("TMPDIR", "/dev/shm");
    other_ = std::make_unique<TempDir>("larkspan-xdev");
    struct stat here, there;
    // The test is skipped, not failed, when the second folder cannot be made or either folder
    // cannot be queried.
    if (other_->path().empty() || ::stat(here_.path().c_str(), &here) != 0 ||
        ::stat(other_->path().c_str(), &there) != 0)
      GTEST_SKIP() << "no writable /dev/shm for a second file system";
    // On a single device the cross-device path would never run, so these tests skip.
    if (here.st_dev == there.st_dev)
      GTEST_SKIP() << here_.path() << " and /dev/shm are on the same file system";
  }

  // Created before SetUp, with the TMPDIR the process had from the start.
  TempDir here_;
  std::unique_ptr<TempDir> other_;
};

TEST_F(CrossDevice, MovesAFileWithItsPermissions) {
  const std::string content = RandomBytes(100000, 4);
  WriteFile(here_.sub("prog"), content, 0750);
  // The move crosses devices: the bytes and mode 0750 arrive, and the source is gone.
  EXPECT_EQ(FSRename(here_.sub("prog"), other_->sub("prog")), 0);
  EXPECT_TRUE(ReadFile(other_->sub("prog")) == content);
  EXPECT_EQ(PermissionBits(other_->sub("prog")), 0750u);
  EXPECT_FALSE(PathExists(here_.sub("prog")));
}

TEST_F(CrossDevice, MovesATreeWithLinks) {
  const std::string from = here_.sub("app");
  WriteFile(from + "/bin/run", "#!/bin/sh\n", 0755);
  WriteFile(from + "/data/deep/er/file", "deep");
  testsupport::MakeDirs(from + "/empty");
  ASSERT_EQ(::symlink("bin/run", (from + "/start").c_str()), 0);
  ASSERT_EQ(::symlink("/nowhere", (from + "/data/dangling").c_str()), 0);
  ::chmod((from + "/data").c_str(), 0710);

  const std::string to = other_->sub("app");
  EXPECT_EQ(FSRename(from, to), 0);
  EXPECT_FALSE(PathExists(from));
  EXPECT_EQ(ReadFile(to + "/bin/run"), "#!/bin/sh\n");
  EXPECT_EQ(PermissionBits(to + "/bin/run"), 0755u);
  EXPECT_EQ(ReadFile(to + "/data/deep/er/file"), "deep");
  EXPECT_TRUE(IsDirectory(to + "/empty"));
  // The relative link keeps its text and resolves to the moved script at the new place.
  EXPECT_EQ(LinkText(to + "/start"), "bin/run");
  EXPECT_EQ(ReadFile(to + "/start"), "#!/bin/sh\n");
  EXPECT_EQ(LinkText(to + "/data/dangling"), "/nowhere");
  // Folder modes are carried over as well as file modes.
  EXPECT_EQ(PermissionBits(to + "/data"), 0710u);
}

TEST_F(CrossDevice, SpecialFilesDoNotMove) {
  ASSERT_EQ(::mkfifo(here_.sub("fifo").c_str(), 0600), 0);
  // A FIFO is refused with -3, and neither side changes.
  EXPECT_EQ(FSRename(here_.sub("fifo"), other_->sub("fifo")), -3);
  EXPECT_TRUE(PathExists(here_.sub("fifo")));
  EXPECT_FALSE(PathExists(other_->sub("fifo")));
}

TEST_F(CrossDevice, MergesIntoAnExistingFolder) {
  WriteFile(here_.sub("src/new"), "new");
  WriteFile(other_->sub("dst/old"), "old");
  // Moving onto an existing folder merges the two: the old and new files sit side by side.
  EXPECT_EQ(FSRename(here_.sub("src"), other_->sub("dst")), 0);
  EXPECT_EQ(ReadFile(other_->sub("dst/new")), "new");
  EXPECT_EQ(ReadFile(other_->sub("dst/old")), "old");
}

TEST_F(CrossDevice, UnreadableEntryStopsTheMove) {
  SKIP_IF_ROOT();
  WriteFile(here_.sub("src/secret"), "s", 0000);
  // An unreadable file stops the move with -3. The file stays in the source, and the destination
  // folder already exists.
  EXPECT_EQ(FSRename(here_.sub("src"), other_->sub("dst")), -3);
  // Nothing is rolled back, and nothing is lost.
  EXPECT_EQ(PermissionBits(here_.sub("src/secret")), 0u);
  EXPECT_TRUE(IsDirectory(other_->sub("dst")));
}

// ---- FSRemove ---------------------------------------------------------------

TEST(Remove, RemovesFilesLinksAndTrees) {
  TempDir tmp;
  WriteFile(tmp.sub("keep/inside"), "kept");
  WriteFile(tmp.sub("file"), "x");
  ASSERT_EQ(::symlink("keep", tmp.sub("link-to-dir").c_str()), 0);
  ASSERT_EQ(::mkfifo(tmp.sub("fifo").c_str(), 0600), 0);
  WriteFile(tmp.sub("tree/a/b/c/d"), "d");
  // A read-only file and a link leading out of the tree must not stop the tree's removal.
  WriteFile(tmp.sub("tree/a/top"), "t", 0400);
  testsupport::MakeDirs(tmp.sub("tree/empty"));
  ASSERT_EQ(::symlink("../../keep", tmp.sub("tree/a/escape").c_str()), 0);

  // A missing path also counts as removed: the result is 0.
  for (const char* name : {"file", "link-to-dir", "fifo", "missing"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FSRemove(tmp.sub(name)), 0);
    EXPECT_FALSE(PathExists(tmp.sub(name)));
  }
  EXPECT_EQ(FSRemove(tmp.sub("tree")), 0);
  EXPECT_FALSE(PathExists(tmp.sub("tree")));
  // Links are removed, never followed.
  EXPECT_EQ(ReadFile(tmp.sub("keep/inside")), "kept");
  // An empty path is refused.
  EXPECT_EQ(FSRemove(""), -1);
}

TEST(Remove, PermissionFailures) {
  SKIP_IF_ROOT();
  TempDir tmp;
  const std::vector<std::string> files = {tmp.sub("unreadable/inner"),
                                          tmp.sub("unsearchable/inner"), tmp.sub("sealed/inner")};
  for (const std::string& file : files) WriteFile(file, "x");
  {
    // Each folder lacks one permission: 0300 cannot be listed, 0600 cannot be searched, and 0500
    // cannot have entries deleted.
    ScopedMode no_read(tmp.sub("unreadable"), 0300);
    ScopedMode no_search(tmp.sub("unsearchable"), 0600);
    ScopedMode no_write(tmp.sub("sealed"), 0500);
    struct Row {
      const char* name;
      std::string path;
      int result;
    };
    // Failures inside a folder return -3, while a path whose own status cannot be read returns -1.
    const Row rows[] = {
        {"folder that cannot be listed", tmp.sub("unreadable"), -3},
        {"entry that cannot be queried", tmp.sub("unsearchable"), -3},
        {"path that cannot be queried", tmp.sub("unsearchable/inner"), -1},
        {"entry that cannot be deleted", tmp.sub("sealed"), -3},
    };
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      EXPECT_EQ(FSRemove(row.path), row.result);
    }
  }
  // Every inner file survives the failed removals with its content.
  for (const std::string& file : files) EXPECT_EQ(ReadFile(file), "x") << file;
}

// ---- FSRemoveForce ---------------------------------------------------------

mode_t ModeOf(const std::string& path) {
  struct stat st;
  // Keeps the setuid, setgid and sticky bits as well as the permission bits. A failed lstat gives
  // 0.
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// A copy of a program may ship read-only folders; the user owns them and
// can always make them writable, so they must not stop a removal.
TEST(RemoveForce, RemovesTheUsersReadOnlyFoldersAndFollowsNoLink) {
  SKIP_IF_ROOT();
  TempDir tmp;
  WriteFile(tmp.sub("outside/kept"), "kept");
  WriteFile(tmp.sub("copy/read-only/deeper/file"), "x");
  WriteFile(tmp.sub("copy/no-access/file"), "x");
  WriteFile(tmp.sub("copy/read-only/file"), "x", 0400);
  ASSERT_EQ(::symlink("../../outside", tmp.sub("copy/read-only/link").c_str()), 0);
  // Read-only and no-access folders inside the copy, and a read-only folder outside it that the
  // link leads to.
  const std::pair<const char*, mode_t> modes[] = {{"outside", 0555},
                                                  {"copy/read-only/deeper", 0555},
                                                  {"copy/read-only", 0555},
                                                  {"copy/no-access", 0},
                                                  {"copy", 0500}};
  for (const auto& m : modes) ASSERT_EQ(::chmod(tmp.sub(m.first).c_str(), m.second), 0);
  ASSERT_EQ(FSRemove(tmp.sub("copy")), -3) << "the plain removal stops at read-only folders";

  // The forced removal clears the whole copy, however its folders are protected.
  EXPECT_EQ(FSRemoveForce(tmp.sub("copy")), 0);
  EXPECT_FALSE(PathExists(tmp.sub("copy")));
  // The link was removed, not followed: its target keeps content and mode.
  EXPECT_EQ(ReadFile(tmp.sub("outside/kept")), "kept");
  EXPECT_EQ(ModeOf(tmp.sub("outside")), 0555u);
  // A missing path succeeds, and an empty path is refused.
  EXPECT_EQ(FSRemoveForce(tmp.sub("missing")), 0);
  EXPECT_EQ(FSRemoveForce(""), -1);
}

TEST(RemoveForce, AFolderItCannotChangeStopsTheRemovalWithItsCause) {
  SKIP_IF_ROOT();
  TempDir tmp;
  WriteFile(tmp.sub("parent/copy/file"), "x");
  // The parent is the user's but outside the removal: its entry "copy"
  // cannot be deleted, whatever is done below it.
  ScopedMode sealed(tmp.sub("parent"), 0555);
  // errno is cleared so that EACCES can only come from this call.
  errno = 0;
  // The sealed parent makes the call fail with -3 and errno EACCES, and the copy is left in place.
  EXPECT_EQ(FSRemoveForce(tmp.sub("parent/copy")), -3);
  EXPECT_EQ(errno, EACCES);
  EXPECT_TRUE(PathExists(tmp.sub("parent/copy")));
}

// ---- Durable writes -------------------------------------------------------

TEST(DurableWrite, ReplacesTheFileWholeAndLeavesNothingAside) {
  TempDir tmp;
  const std::string path = tmp.sub("record");
  // Each text, the empty one included, must replace the whole file, and no ".part" file may be
  // left next to it.
  for (const char* text : {"step=unpack\nbackup=0\n", "step=cleanup\n", ""}) {
    SCOPED_TRACE(text);
    ASSERT_EQ(WriteFileDurably(path, text), 0);
    EXPECT_EQ(ReadFile(path), text);
    EXPECT_FALSE(PathExists(path + ".part"));
  }
}

TEST(DurableWrite, FailuresKeepTheOldFileAndTheirCause) {
  SKIP_IF_ROOT();
  TempDir tmp;
  WriteFile(tmp.sub("sealed/record"), "old");
  // Mode 0555 forbids creating or renaming entries in the folder.
  ScopedMode sealed(tmp.sub("sealed"), 0555);
  struct Row {
    const char* name;
    std::string path;
    int err;
  };
  const Row rows[] = {
      {"folder without write access", tmp.sub("sealed/record"), EACCES},
      {"missing folder", tmp.sub("missing/record"), ENOENT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    errno = 0;
    EXPECT_EQ(WriteFileDurably(row.path, "new"), -1);
    // The errno of the failure is still there when the call returns -1.
    EXPECT_EQ(errno, row.err);
    EXPECT_FALSE(PathExists(row.path + ".part"));
  }
  // The old content survives the failed writes.
  EXPECT_EQ(ReadFile(tmp.sub("sealed/record")), "old");
}

TEST(DurableWrite, FlushesOfFoldersAndFileSystems) {
  TempDir tmp;
  WriteFile(tmp.sub("copy/bin/program"), "#!/bin/sh\n", 0755);
  ASSERT_EQ(::symlink("bin/program", tmp.sub("copy/link").c_str()), 0);
  // Flushing a folder and its file system both succeed.
  EXPECT_EQ(SyncFolder(tmp.sub("copy")), 0);
  EXPECT_EQ(SyncFileSystem(tmp.sub("copy")), 0);
  // A missing path and a regular file both make each flush return -1.
  for (const std::string& path : {tmp.sub("missing"), tmp.sub("copy/bin/program")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(SyncFolder(path), -1);
    EXPECT_EQ(SyncFileSystem(path), -1);
  }
}

}  // namespace
