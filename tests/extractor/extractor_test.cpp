#include "extractor.h"

#include <archive.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>

#include "adapter.h"
#include "archive_maker.h"
#include "e2e_support.h"
#include "log_capture.h"
#include "test_support.h"
#include "unique_handles.h"
#include "texts/strtab.h"

namespace {

using archivemaker::ArchiveKind;
using archivemaker::Dir;
using archivemaker::Entry;
using archivemaker::File;
using archivemaker::Hardlink;
using archivemaker::Symlink;
using testsupport::Lstat;
using testsupport::PathExists;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScopedUmask;
using testsupport::TempDir;
using testsupport::WriteFile;
using Steps = std::vector<std::pair<int, int>>;

const ArchiveKind kTar{"tar", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_NONE};
const ArchiveKind kUstar{"ustar", ARCHIVE_FORMAT_TAR_USTAR, ARCHIVE_FILTER_NONE};

// Progress (total, 1) ... (total, total): what a complete run reports.
Steps AllSteps(int total) {
  Steps steps;
  for (int step = 1; step <= total; ++step) steps.emplace_back(total, step);
  return steps;
}


// Changes the working folder for the life of the object.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const std::string& path) : old_(::get_current_dir_name()) {
    if (::chdir(path.c_str()) != 0) ADD_FAILURE() << "cannot enter " << path;
  }
  ~ScopedWorkingDir() {
    if (::chdir(old_) != 0) ADD_FAILURE() << "cannot return to " << old_;
    ::free(old_);
  }
  ScopedWorkingDir(const ScopedWorkingDir&) = delete;
  ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

 private:
  char* old_;
};

std::string ReadLink(const std::string& path) {
  char buf[4096];
  const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
  return n < 0 ? std::string("<not a link>") : std::string(buf, static_cast<size_t>(n));
}

bool IsEmptyDir(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_empty(path, ec) && !ec;
}

class ExtractorTest : public ::testing::Test {
 protected:
  ExtractorTest()
      : text_spy_(&Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateDialogText),
        progress_spy_(&Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress) {}

  void SetUp() override { testsupport::MakeDirs(target_); }

  std::string WritePackage(const std::string& bytes) {
    const std::string path = dir_.sub("larkspan.kpk");
    WriteFile(path, bytes);
    return path;
  }

  static int Extract(const std::string& source, const std::string& target) {
    Extractor extractor;
    extractor.SetSource(source.c_str());
    extractor.SetTarget(target.c_str());
    return extractor.Extract();
  }

  static int Count(const std::string& source, const std::string& target) {
    Extractor extractor;
    extractor.SetSource(source.c_str());
    extractor.SetTarget(target.c_str());
    return extractor.Count();
  }

  Steps Progress() const {
    Steps steps;
    for (const QList<QVariant>& call : progress_spy_)
      steps.emplace_back(call.at(0).toInt(), call.at(1).toInt());
    return steps;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const QList<QVariant>& call : text_spy_) texts.push_back(call.at(0).toString().toStdString());
    return texts;
  }

  // Lines logged since the last ForgetLog().
  std::vector<std::string> LogLines() const {
    const std::vector<std::string> all = log_.Lines();
    return testsupport::UnitLines(
        {all.begin() + static_cast<long>(std::min(log_mark_, all.size())), all.end()}, {"extractor"});
  }
  void ForgetLog() { log_mark_ = log_.Lines().size(); }

  std::string DebugLine(const std::string& source, const std::string& target) const {
    return "[DEBUG] extractor(N): decompress from '" + source + "' to '" + target + "'";
  }

  static std::string Label() { return StrTable::LoadStr(StrTable::desc_lksp_env_preparing).toStdString(); }

  TempDir dir_;
  const std::string target_ = dir_.sub("Larkspan.app");
  testsupport::LogCapture log_;
  size_t log_mark_ = 0;
  ScopedUmask umask_{022};
  QSignalSpy text_spy_;
  QSignalSpy progress_spy_;
};

// ---------------------------------------------------------------------------
// Every format and filter the package may come in.

// A small client package: a listed folder, files whose parents are not
// listed, executables, an empty file, a data file larger than the read
// block, and a symbolic link.
std::vector<Entry> ClientPackage() {
  return {
      Dir("bin"),
      File("bin/larkspan-drive-ui", "#!/bin/sh\nexec sleep 1\n", 0755),
      File("package/start-stop", "#!/bin/sh\nexit 0\n", 0755),
      File("INFO", "[Version]\nbuild_version=42\n"),
      File("lib/libcore.so.1", archivemaker::NoiseBytes(300 * 1024, 7)),
      Symlink("lib/libcore.so", "libcore.so.1"),
      File("share/empty", ""),
      File("share/readme.txt", std::string(50000, 'x') + "end\n"),
  };
}

class ExtractorFormatTest : public ExtractorTest,
                            public ::testing::WithParamInterface<ArchiveKind> {
 protected:
  void SetUp() override {
    ExtractorTest::SetUp();
    if (!archivemaker::CanWrite(GetParam()))
      GTEST_SKIP() << "this libarchive cannot write " << GetParam().name;
  }
};

TEST_P(ExtractorFormatTest, UnpacksEveryEntryWithProgress) {
  const std::vector<Entry> entries = ClientPackage();
  const std::string package = WritePackage(archivemaker::Build(GetParam(), entries));
  const int total = static_cast<int>(entries.size());

  EXPECT_EQ(Count(package, target_), total);
  ASSERT_EQ(Extract(package, target_), 0);

  EXPECT_EQ(Progress(), AllSteps(total));
  EXPECT_EQ(Texts(), std::vector<std::string>{Label()});
  EXPECT_EQ(LogLines(), std::vector<std::string>{DebugLine(package, target_)});
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    const std::string path = target_ + "/" + e.name;
    const struct stat st = Lstat(path);
    switch (e.kind) {
      case Entry::kFile:
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(ReadFile(path), e.data);
        EXPECT_EQ(st.st_mode & 07777, e.perm & ~022u);
        break;
      case Entry::kDir:
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        break;
      case Entry::kSymlink:
        EXPECT_EQ(ReadLink(path), e.data);
        break;
      case Entry::kHardlink:
        break;
    }
  }
}

// Cut inside the large data file: the run must fail, never claim success,
// and say why.
TEST_P(ExtractorFormatTest, TruncatedPackageFailsWithReason) {
  const std::string whole = archivemaker::Build(GetParam(), ClientPackage());
  const std::string package = WritePackage(whole.substr(0, whole.size() / 2));
  const int counted = Count(package, target_);
  ForgetLog();

  EXPECT_EQ(Extract(package, target_), -1);

  // Whatever was written before the cut was reported step by step.
  const Steps steps = Progress();
  const Steps all = AllSteps(counted);
  ASSERT_LE(steps.size(), all.size());
  EXPECT_EQ(steps, Steps(all.begin(), all.begin() + static_cast<long>(steps.size())));
  const std::vector<std::string> lines = LogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), DebugLine(package, target_));
  EXPECT_EQ(lines.back().rfind("[ERROR] extractor(N): ", 0), 0u) << lines.back();
}

const ArchiveKind kKinds[] = {
    kTar,
    {"ustar", ARCHIVE_FORMAT_TAR_USTAR, ARCHIVE_FILTER_NONE},
    {"tar_gz", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_GZIP},
    {"tar_bz2", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_BZIP2},
    {"tar_xz", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_XZ},
    {"tar_zst", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_ZSTD},
    {"zip", ARCHIVE_FORMAT_ZIP, ARCHIVE_FILTER_NONE},
    {"7z", ARCHIVE_FORMAT_7ZIP, ARCHIVE_FILTER_NONE},
    {"cpio", ARCHIVE_FORMAT_CPIO_SVR4_NOCRC, ARCHIVE_FILTER_NONE},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ExtractorFormatTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<ArchiveKind>& info) {
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Arguments and packages that cannot be unpacked at all.

TEST_F(ExtractorTest, EmptyPathIsRefusedBeforeAnythingElse) {
  const std::string package = WritePackage(archivemaker::Build(kTar, {File("a", "a")}));
  struct Row {
    const char* name;
    std::string source, target;
  };
  for (const Row& row : {Row{"no source", "", target_}, Row{"no target", package, ""},
                         Row{"neither", "", ""}}) {
    SCOPED_TRACE(row.name);
    ForgetLog();
    EXPECT_EQ(Extract(row.source, row.target), -1);
    EXPECT_EQ(Count(row.source, row.target), -1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[ERROR] extractor(N): Invalid Argument",
                                                    "[ERROR] extractor(N): Invalid argument"}));
  }
  EXPECT_EQ(text_spy_.count(), 0);
  EXPECT_EQ(progress_spy_.count(), 0);
  EXPECT_TRUE(IsEmptyDir(target_));
}

// The counting pass finds nothing to unpack: the label has been sent, no
// progress is, nothing is written.
TEST_F(ExtractorTest, PackageWithoutEntriesFailsInTheCountingPass) {
  struct Row {
    const char* name;
    bool exists;
    std::string bytes;
    std::vector<std::string> count_lines;  // between the debug line and the total line
    int count;
  };
  const std::string package = dir_.sub("package.kpk");
  const Row rows[] = {
      {"missing file", false, "",
       {"[ERROR] extractor(N): archive_read_open_filename failed: 'Failed to open '" + package + "''"},
       -1},
      {"not an archive", true, "[Version]\nbuild_version=1\n",
       {"[ERROR] extractor(N): archive_read_open_filename failed: 'Unrecognized archive format'"},
       -1},
      {"zero-length file", true, "", {}, 0},
      {"archive without entries", true, archivemaker::Build(kTar, {}), {}, 0},
      {"compressed archive without entries", true,
       archivemaker::Build({"tar_gz", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_GZIP}, {}),
       {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    text_spy_.clear();
    ForgetLog();
    if (row.exists) WriteFile(package, row.bytes);

    EXPECT_EQ(Count(package, target_), row.count);
    ForgetLog();
    EXPECT_EQ(Extract(package, target_), -1);

    std::vector<std::string> expected{DebugLine(package, target_)};
    expected.insert(expected.end(), row.count_lines.begin(), row.count_lines.end());
    expected.push_back("[ERROR] extractor(N): Failed to calculate total file numbers, ret: " +
                       std::to_string(row.count));
    EXPECT_EQ(LogLines(), expected);
    EXPECT_EQ(Texts(), std::vector<std::string>{Label()});
    ::unlink(package.c_str());
  }
  EXPECT_EQ(progress_spy_.count(), 0);
  EXPECT_TRUE(IsEmptyDir(target_));
}

// Serves a named pipe to its readers in turn, one payload each. It waits
// for each reader to close before serving the next, so that every open sees
// its own payload, and gives up after about ten seconds, so that a broken
// extractor fails the test instead of hanging it.
void ServePipe(const std::string& fifo, const std::vector<std::string>& payloads) {
  const int closes = ::inotify_init1(IN_CLOEXEC);
  ::inotify_add_watch(closes, fifo.c_str(), IN_CLOSE_NOWRITE);
  for (const std::string& payload : payloads) {
    int fd = -1;  // a non-blocking open fails until a reader is there
    for (int tries = 0; fd < 0 && tries < 1000; ++tries) {
      fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd < 0) break;
    ::fcntl(fd, F_SETFL, 0);
    const bool written = ::write(fd, payload.data(), payload.size()) == static_cast<ssize_t>(payload.size());
    ::close(fd);
    pollfd reader_closed{closes, POLLIN, 0};
    if (!written || ::poll(&reader_closed, 1, 10000) != 1) break;
    char events[4096];
    if (::read(closes, events, sizeof events) <= 0) break;
  }
  ::close(closes);
}

// Readable for counting, not for unpacking: the second open of the package
// finds something that is no archive.
TEST_F(ExtractorTest, PackageThatCannotBeReopenedFailsWithReadError) {
  const std::string fifo = dir_.sub("package.pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread feeder(ServePipe, fifo,
                     std::vector<std::string>{archivemaker::Build(kTar, {File("a", "a")}), "no archive here"});

  EXPECT_EQ(Extract(fifo, target_), -1);
  feeder.join();

  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{
                DebugLine(fifo, target_),
                "[ERROR] extractor(N): Failed to read file '" + fifo + "' ('Unrecognized archive format')"}));
  EXPECT_EQ(progress_spy_.count(), 0);
}

// ---------------------------------------------------------------------------
// Failures inside the entry loop: what was written stays, the run stops.

TEST_F(ExtractorTest, DamagedHeaderAfterGoodEntriesStopsThere) {
  const std::vector<Entry> entries{File("e1", "one"), Dir("d"), File("d/e3", "three"),
                                   File("e4", "four"), File("e5", "five")};
  std::string tar = archivemaker::Build(kUstar, entries);
  const size_t e4 = archivemaker::TarHeaderOffset(tar, "e4");
  ASSERT_NE(e4, std::string::npos);
  tar.replace(e4 + 148, 8, "XXXXXXXX");  // the header's checksum field

  const std::pair<const char*, int> filters[] = {{"none", ARCHIVE_FILTER_NONE},
                                                 {"gzip", ARCHIVE_FILTER_GZIP},
                                                 {"xz", ARCHIVE_FILTER_XZ},
                                                 {"zstd", ARCHIVE_FILTER_ZSTD}};
  for (const auto& [name, filter] : filters) {
    SCOPED_TRACE(name);
    if (!archivemaker::CanWrite({name, ARCHIVE_FORMAT_TAR_USTAR, filter})) {
      std::cout << "[  SKIPPED ] filter " << name << " cannot be written here\n";
      continue;
    }
    const TempDir target;
    const std::string package =
        WritePackage(filter == ARCHIVE_FILTER_NONE ? tar : archivemaker::Compress(tar, filter));
    progress_spy_.clear();
    ForgetLog();

    EXPECT_EQ(Count(package, target.path()), 3);
    EXPECT_EQ(Extract(package, target.path()), -1);

    EXPECT_EQ(Progress(), AllSteps(3));
    EXPECT_EQ(ReadFile(target.sub("e1")), "one");
    EXPECT_EQ(ReadFile(target.sub("d/e3")), "three");
    EXPECT_FALSE(PathExists(target.sub("e4")));
    EXPECT_FALSE(PathExists(target.sub("e5")));
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "[ERROR] extractor(N): archive_read_next_header failed: 'Damaged tar archive'");
  }
}

// A file cut short inside its data: the reader's reason is logged, and a
// failure that libarchive gives no text for still gets its line.
TEST_F(ExtractorTest, EntryWithTruncatedDataIsReportedWithReason) {
  struct Row {
    ArchiveKind kind;
    const char* reason;
  };
  const Row rows[] = {
      {kTar, "Truncated tar archive"},
      {{"tar_gz", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_GZIP}, "truncated gzip input"},
      {{"cpio", ARCHIVE_FORMAT_CPIO_SVR4_NOCRC, ARCHIVE_FILTER_NONE}, "unknown error"},  // no text
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind.name);
    const TempDir target;
    const std::string whole =
        archivemaker::Build(row.kind, {File("a", "a"), File("big", archivemaker::NoiseBytes(400000, 3))});
    const std::string package = WritePackage(whole.substr(0, whole.size() / 2));
    progress_spy_.clear();
    ForgetLog();

    EXPECT_EQ(Extract(package, target.path()), -1);

    EXPECT_EQ(Progress(), (Steps{{2, 1}}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              DebugLine(package, target.path()),
                              std::string("[ERROR] extractor(N): archive_read_extract2 failed: '") +
                                  row.reason + "'"}));
  }
}

// The error number tells a full disk from a damaged archive; a run that
// succeeds gives none.
TEST_F(ExtractorTest, LastErrnoTellsAFullDiskFromADamagedArchive) {
  struct Row {
    const char* name;
    std::string folder;  // where the target goes; empty: not available here
    std::string bytes;   // of the package
    int result;
    int error;
  };
  const testsupport::SmallFileSystem small_fs;
  const std::string truncated =
      archivemaker::Build(kTar, {File("a", "a"), File("big", archivemaker::NoiseBytes(400000, 3))});
  const TempDir folders;
  const Row rows[] = {
      {"complete", folders.path(), archivemaker::Build(kTar, {File("a", "a")}), 0, 0},
      {"truncated data", folders.path(), truncated.substr(0, truncated.size() / 2), -1,
       -1 /* libarchive's ARCHIVE_ERRNO_MISC */},
      {"full disk", small_fs.path(),
       archivemaker::Build(kTar, {File("a", "a"), File("big", archivemaker::NoiseBytes(8 << 20, 5))}), -1,
       ENOSPC},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.folder.empty()) {
      std::cout << "[  SKIPPED ] " << row.name << ": LARKSPAN_TEST_SMALL_FS names no small file system\n";
      continue;
    }
    std::unique_ptr<TempDir> target;
    {
      ScopedEnv tmpdir("TMPDIR", row.folder);
      target = std::make_unique<TempDir>("target");
    }
    ASSERT_FALSE(target->path().empty());
    Extractor extractor;
    extractor.SetSource(WritePackage(row.bytes).c_str());
    extractor.SetTarget(target->path().c_str());
    EXPECT_EQ(extractor.Extract(), row.result);
    EXPECT_EQ(extractor.LastErrno(), row.error);
  }
}

TEST_F(ExtractorTest, EntryWithDotDotIsRefusedAndEarlierEntriesStay) {
  const std::string package = WritePackage(archivemaker::Build(
      kTar, {File("a.txt", "a"), File("sub/../../escape.txt", "x"), File("b.txt", "b")}));

  EXPECT_EQ(Extract(package, target_), -1);

  EXPECT_EQ(ReadFile(target_ + "/a.txt"), "a");
  EXPECT_FALSE(PathExists(dir_.sub("escape.txt")));
  EXPECT_FALSE(PathExists(target_ + "/b.txt"));
  EXPECT_EQ(Progress(), (Steps{{3, 1}}));
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            DebugLine(package, target_),
                            "[ERROR] extractor(N): archive_read_extract2 failed: 'Path contains '..''"}));
}

// The ".." check covers the whole path written, target included.
TEST_F(ExtractorTest, TargetWithDotDotFailsOnTheFirstEntry) {
  testsupport::MakeDirs(dir_.sub("other"));
  const std::string target = dir_.sub("other/../Larkspan.app");
  const std::string package = WritePackage(archivemaker::Build(kTar, {File("a.txt", "a")}));

  EXPECT_EQ(Extract(package, target), -1);

  EXPECT_TRUE(IsEmptyDir(target_));
  EXPECT_EQ(progress_spy_.count(), 0);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            DebugLine(package, target),
                            "[ERROR] extractor(N): archive_read_extract2 failed: 'Path contains '..''"}));
}

// ---------------------------------------------------------------------------
// What lands on disk.

// A path already on disk is unlinked and made anew, so whatever else points
// at the old file (a hard link, or the target of a symbolic link) keeps its
// content.
TEST_F(ExtractorTest, ExistingPathIsReplacedNotWrittenThrough) {
  const std::string outside = dir_.sub("outside");
  const std::string info = target_ + "/INFO";
  struct Row {
    const char* name;
    int (*make)(const char* existing, const char* new_path);
  };
  const Row rows[] = {{"hard link", ::link}, {"symbolic link", ::symlink}};
  const std::string package = WritePackage(archivemaker::Build(kTar, {File("INFO", "new")}));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteFile(outside, "old");
    ASSERT_EQ(row.make(outside.c_str(), info.c_str()), 0);

    EXPECT_EQ(Extract(package, target_), 0);

    EXPECT_EQ(ReadFile(outside), "old");
    EXPECT_EQ(ReadFile(info), "new");
    EXPECT_TRUE(S_ISREG(Lstat(info).st_mode));
    EXPECT_NE(Lstat(info).st_ino, Lstat(outside).st_ino);
    ::unlink(info.c_str());
  }
}

// Modes are the stored ones reduced by the umask, without set-id or sticky
// bits; the executables of the package stay executable.
TEST_F(ExtractorTest, ModeIsStoredModeLessUmaskAndSpecialBits) {
  struct Row {
    const char* name;
    bool dir;
    mode_t stored, mask, expected;
  };
  const Row rows[] = {
      {"executable", false, 0755, 022, 0755},
      {"executable, strict umask", false, 0755, 077, 0700},
      {"group-writable, umask 002", false, 0775, 002, 0775},
      {"read-only", false, 0444, 022, 0444},
      {"set-user-id", false, 04755, 022, 0755},
      {"set-group-id", false, 02755, 022, 0755},
      {"sticky folder", true, 01777, 022, 0755},
      {"private folder", true, 0700, 022, 0700},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TempDir target;
    const std::string package = WritePackage(
        archivemaker::Build(kTar, {row.dir ? Dir("x", row.stored) : File("x", "#!/bin/sh\n", row.stored)}));
    {
      const ScopedUmask mask(row.mask);
      ASSERT_EQ(Extract(package, target.path()), 0);
    }
    EXPECT_EQ(Lstat(target.sub("x")).st_mode & 07777, row.expected);
  }
}

TEST_F(ExtractorTest, SymbolicLinksAreMadeAsStored) {
  const std::vector<std::pair<std::string, std::string>> links{
      {"relative", "lib/libcore.so.1"},
      {"absolute-dangling", "/nonexistent/larkspan"},
      {"up-and-over", "../shared/data"},
      {"to-folder", "lib"},
  };
  std::vector<Entry> entries{File("lib/libcore.so.1", "core")};
  for (const auto& [name, to] : links) entries.push_back(Symlink(name, to));
  const std::string package = WritePackage(archivemaker::Build(kTar, entries));

  ASSERT_EQ(Extract(package, target_), 0);

  for (const auto& [name, to] : links) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(S_ISLNK(Lstat(target_ + "/" + name).st_mode));
    EXPECT_EQ(ReadLink(target_ + "/" + name), to);
  }
  EXPECT_EQ(ReadFile(target_ + "/relative"), "core");
}

// A link stored in the package may point anywhere, but no later entry may be
// written through one that leads out of the target; the run stops there.
// Each row unpacks into a folder of its own inside a box that must hold
// nothing else afterwards.
TEST_F(ExtractorTest, EntryThroughALinkOutOfTheTargetIsRefused) {
  struct Row {
    const char* name;
    std::vector<Entry> (*entries)(const std::string& box);
    const char* refused;  // the stored name that would have escaped
    Steps progress;
  };
  const Row rows[] = {
      {"link up",
       [](const std::string&) { return std::vector<Entry>{Symlink("up", ".."), File("up/escaped", "x")}; },
       "up/escaped", {{2, 1}}},
      {"absolute link",
       [](const std::string& box) {
         return std::vector<Entry>{Symlink("abs", box), File("abs/escaped", "x")};
       },
       "abs/escaped", {{2, 1}}},
      {"link to a link",
       [](const std::string&) {
         return std::vector<Entry>{Symlink("a", "b"), Symlink("b", ".."), File("a/escaped", "x")};
       },
       "a/escaped", {{3, 1}, {3, 2}}},
      {"folder listed through the link",
       [](const std::string&) {
         return std::vector<Entry>{Symlink("up", ".."), Dir("up"), File("up/escaped", "x")};
       },
       "up/escaped", {{3, 1}, {3, 2}}},
      {"deeper below the link",
       [](const std::string&) {
         return std::vector<Entry>{Dir("d"), Symlink("d/up", "../.."), File("d/up/sub/escaped", "x")};
       },
       "d/up/sub/escaped", {{3, 1}, {3, 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TempDir box;
    const std::string target = box.sub("app");
    testsupport::MakeDirs(target);
    const std::string package = WritePackage(archivemaker::Build(kTar, row.entries(box.path())));
    progress_spy_.clear();
    ForgetLog();

    EXPECT_EQ(Extract(package, target), -1);

    EXPECT_FALSE(PathExists(box.sub("escaped")));
    EXPECT_FALSE(PathExists(box.sub("sub")));
    EXPECT_EQ(Progress(), row.progress);
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), std::string("[ERROR] extractor(N): entry '") + row.refused +
                                "' leads out of '" + target + "' through a symbolic link");
  }
}

// An entry whose name designates the target itself would take its place:
// a link there would lead every later entry away. Only a folder may.
TEST_F(ExtractorTest, EntryNamedLikeTheTargetMustBeAFolder) {
  struct Row {
    const char* name;
    Entry entry;
  };
  const Row rows[] = {
      {"link, empty name", Symlink("", ".")},
      {"link, ./", Symlink("./", ".")},
      {"link, /", Symlink("/", ".")},
      {"file, .", File(".", "x")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TempDir box;
    const std::string target = box.sub("app");
    testsupport::MakeDirs(target);
    const std::string package =
        WritePackage(archivemaker::Build(kTar, {row.entry, File("escaped", "x")}));
    progress_spy_.clear();
    ForgetLog();

    EXPECT_EQ(Extract(package, target), -1);

    EXPECT_TRUE(S_ISDIR(Lstat(target).st_mode));
    EXPECT_FALSE(PathExists(box.sub("escaped")));
    EXPECT_EQ(progress_spy_.count(), 0);
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "[ERROR] extractor(N): entry '" + row.entry.name +
                                "' would replace the folder '" + target + "'");
  }

  const std::string folders =
      WritePackage(archivemaker::Build(kTar, {Dir(""), Dir("./"), File("kept", "x")}));
  EXPECT_EQ(Extract(folders, target_), 0);
  EXPECT_EQ(ReadFile(target_ + "/kept"), "x");
}

// Links that stay inside the target are followed as before.
TEST_F(ExtractorTest, EntryThroughALinkInsideTheTargetIsWritten) {
  const std::string package = WritePackage(archivemaker::Build(
      kTar, {Dir("lib64"), Symlink("lib", "lib64"), Symlink("self", "."), File("lib/x", "x"),
             File("self/lib/y", "y")}));

  ASSERT_EQ(Extract(package, target_), 0);

  EXPECT_EQ(ReadFile(target_ + "/lib64/x"), "x");
  EXPECT_EQ(ReadFile(target_ + "/lib64/y"), "y");
  EXPECT_EQ(Progress(), AllSteps(5));
}

// A hard link names another entry of the archive; it must be made below the
// target whatever the working folder holds.
TEST_F(ExtractorTest, HardLinkIsMadeBelowTargetNotInWorkingFolder) {
  const std::string decoy = dir_.sub("decoy");
  WriteFile(decoy + "/lib/data", "decoy");
  const std::string package = WritePackage(
      archivemaker::Build(kTar, {File("lib/data", "payload"), Hardlink("lib/alias", "lib/data")}));
  {
    const ScopedWorkingDir in_decoy(decoy);
    ASSERT_EQ(Extract(package, target_), 0);
  }

  EXPECT_EQ(ReadFile(target_ + "/lib/alias"), "payload");
  EXPECT_EQ(Lstat(target_ + "/lib/alias").st_ino, Lstat(target_ + "/lib/data").st_ino);
  EXPECT_EQ(Lstat(decoy + "/lib/data").st_nlink, 1u);
  EXPECT_EQ(Progress(), AllSteps(2));
}

// A hard link may not reach a file outside the target, neither by ".." nor
// through a symbolic link stored before it (the writer refuses links on a
// hard link's path).
TEST_F(ExtractorTest, HardLinkToAFileOutsideTheTargetIsRefused) {
  struct Row {
    const char* name;
    std::vector<Entry> entries;
    std::string refusal;
    Steps progress;
  };
  const Row rows[] = {
      {"dot-dot", {Hardlink("alias", "../outside")},
       "[ERROR] extractor(N): archive_read_extract2 failed: 'Path contains '..''", {}},
      {"through a link", {Symlink("up", ".."), Hardlink("alias", "up/outside")},
       "[ERROR] extractor(N): archive_read_extract2 failed: 'Hard-link target '" + target_ +
           "/up/outside' does not exist.'",
       {{2, 1}}},
  };
  WriteFile(dir_.sub("outside"), "secret");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string package = WritePackage(archivemaker::Build(kTar, row.entries));
    progress_spy_.clear();
    ForgetLog();

    EXPECT_EQ(Extract(package, target_), -1);

    EXPECT_FALSE(PathExists(target_ + "/alias"));
    EXPECT_EQ(Lstat(dir_.sub("outside")).st_nlink, 1u);
    EXPECT_EQ(Progress(), row.progress);
    ASSERT_FALSE(LogLines().empty());
    EXPECT_EQ(LogLines().back(), row.refusal);
  }
}

// The writer removes symbolic links on a hard link's path; one above the
// target (a home folder reached through a link, say) is the user's and stays.
TEST_F(ExtractorTest, HardLinkLeavesALinkAboveTheTargetAlone) {
  testsupport::MakeDirs(dir_.sub("real/app"));
  ASSERT_EQ(::symlink("real", dir_.sub("via").c_str()), 0);
  const std::string target = dir_.sub("via/app");
  const std::string package = WritePackage(
      archivemaker::Build(kTar, {File("lib/data", "payload"), Hardlink("lib/alias", "lib/data")}));

  ASSERT_EQ(Extract(package, target), 0);

  EXPECT_TRUE(S_ISLNK(Lstat(dir_.sub("via")).st_mode));
  EXPECT_EQ(ReadFile(dir_.sub("real/app/lib/alias")), "payload");
  EXPECT_EQ(Lstat(dir_.sub("real/app/lib/alias")).st_ino, Lstat(dir_.sub("real/app/lib/data")).st_ino);
}

// The layout bsdtar makes of "-C folder .": every name starts with "./".
TEST_F(ExtractorTest, PackageMadeByBsdtarFromAFolder) {
  const std::string tree = dir_.sub("tree");
  WriteFile(tree + "/bin/larkspan-drive-ui", "#!/bin/sh\n", 0755);
  WriteFile(tree + "/INFO", "[Version]\n");
  const std::string package = dir_.sub("larkspan.kpk");
  const std::string command = "bsdtar -czf '" + package + "' -C '" + tree + "' .";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  ASSERT_EQ(Extract(package, target_), 0);

  EXPECT_EQ(ReadFile(target_ + "/INFO"), "[Version]\n");
  EXPECT_EQ(Lstat(target_ + "/bin/larkspan-drive-ui").st_mode & 0777, 0755u);
  EXPECT_EQ(Progress(), AllSteps(4));  // ".", "./bin", and the two files
}

// An instance keeps no archive state: the same object unpacks a second
// package over the first.
TEST_F(ExtractorTest, SameInstanceUnpacksAgainOverEarlierOutput) {
  Extractor extractor;
  extractor.SetTarget(target_.c_str());
  extractor.SetSource(WritePackage(archivemaker::Build(kTar, {Dir("d"), File("d/f", "first")})).c_str());
  ASSERT_EQ(extractor.Extract(), 0);
  const std::string second = dir_.sub("second.kpk");
  WriteFile(second, archivemaker::Build(kTar, {Dir("d"), File("d/f", "second"), File("g", "g")}));
  extractor.SetSource(second.c_str());

  ASSERT_EQ(extractor.Extract(), 0);

  EXPECT_EQ(ReadFile(target_ + "/d/f"), "second");
  EXPECT_EQ(ReadFile(target_ + "/g"), "g");
  EXPECT_EQ(Progress(), (Steps{{2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(ExtractorTest, PermissionFailuresAreReported) {
  SKIP_IF_ROOT();
  const std::string package = WritePackage(archivemaker::Build(kTar, {File("a", "a")}));
  {
    SCOPED_TRACE("unreadable package");
    const testsupport::ScopedMode no_read(package, 0);
    EXPECT_EQ(Extract(package, target_), -1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              DebugLine(package, target_),
                              "[ERROR] extractor(N): archive_read_open_filename failed: 'Failed to open '" +
                                  package + "''",
                              "[ERROR] extractor(N): Failed to calculate total file numbers, ret: -1"}));
  }
  {
    SCOPED_TRACE("read-only target");
    ForgetLog();
    const testsupport::ScopedMode read_only(target_, 0555);
    EXPECT_EQ(Extract(package, target_), -1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              DebugLine(package, target_),
                              "[ERROR] extractor(N): archive_read_extract2 failed: 'Can't create '" +
                                  target_ + "/a''"}));
  }
  EXPECT_EQ(progress_spy_.count(), 0);
}

// ---------------------------------------------------------------------------
// Entry names beyond ASCII, whatever character set the locale has.

// Sets the process's locale for the life of the object, as main's
// setlocale(LC_ALL, "") does from the session's variables.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, name)) ADD_FAILURE() << "no locale " << name;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::string old_;
};

// Runs the extractor on this thread or, as the launcher does, on another.
int ExtractOn(bool worker, const std::string& source, const std::string& target) {
  Extractor extractor;
  extractor.SetSource(source.c_str());
  extractor.SetTarget(target.c_str());
  if (!worker) return extractor.Extract();
  int result = 1;
  std::thread thread([&] { result = extractor.Extract(); });
  thread.join();
  return result;
}

// pax records and zip's flag declare these names UTF-8, 7z stores them as
// UTF-16: the reader converts them, and under "C" the locale's own
// character set (ASCII) cannot hold them.
TEST_F(ExtractorTest, UnicodeNamesUnpackUnderTheCLocale) {
  const std::vector<Entry> entries{Dir("share/données"),
                                   File("share/données/fichier-é.txt", "é"),
                                   File("share/漢字/漢.txt", "漢"),
                                   Symlink("share/lien-é", "données/fichier-é.txt")};
  const ArchiveKind kinds[] = {
      kTar,
      {"tar_gz", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_GZIP},
      {"zip", ARCHIVE_FORMAT_ZIP, ARCHIVE_FILTER_NONE},
      {"7z", ARCHIVE_FORMAT_7ZIP, ARCHIVE_FILTER_NONE},
  };
  for (const ArchiveKind& kind : kinds) {
    std::string bytes;
    {
      const ScopedLocale utf8("C.UTF-8");  // where such packages are made
      bytes = archivemaker::Build(kind, entries);
    }
    const std::string package = WritePackage(bytes);
    for (const bool worker : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (worker ? ", worker thread" : ", main thread"));
      const TempDir target;
      progress_spy_.clear();
      ForgetLog();
      const ScopedLocale c("C");

      EXPECT_EQ(Count(package, target.path()), 4);
      EXPECT_EQ(ExtractOn(worker, package, target.path()), 0);

      EXPECT_EQ(Progress(), AllSteps(4));
      EXPECT_EQ(LogLines(), std::vector<std::string>{DebugLine(package, target.path())});
      EXPECT_TRUE(S_ISDIR(Lstat(target.sub("share/données")).st_mode));
      EXPECT_EQ(ReadFile(target.sub("share/données/fichier-é.txt")), "é");
      EXPECT_EQ(ReadFile(target.sub("share/漢字/漢.txt")), "漢");
      EXPECT_EQ(ReadLink(target.sub("share/lien-é")), "données/fichier-é.txt");
      // The locale is left as it was found.
      EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
      EXPECT_STREQ(nl_langinfo(CODESET), "ANSI_X3.4-1968");
      EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);
    }
  }
}

// Names stored as bytes without a declared character set (a ustar archive
// written under Latin-1) are written as those bytes, under a UTF-8 locale as
// under "C".
TEST_F(ExtractorTest, LatinOneNamesUnpackAsTheirBytes) {
  const std::string folder = "donn\xe9" "es";
  const std::string file = folder + "/fichier-\xe9.txt";
  const std::string bytes = archivemaker::Build(kUstar, {Dir(folder), File(file, "latin")});
  ASSERT_NE(archivemaker::TarHeaderOffset(bytes, file), std::string::npos) << "stored as bytes";
  const std::string package = WritePackage(bytes);
  for (const char* locale : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    const TempDir target;
    progress_spy_.clear();
    const ScopedLocale scoped(locale);

    EXPECT_EQ(Extract(package, target.path()), 0);

    EXPECT_EQ(Progress(), AllSteps(2));
    EXPECT_EQ(ReadFile(target.sub(file)), "latin");
  }
}

// ---------------------------------------------------------------------------
// The counting pass beside the extraction pass.

// Runs Extract on a thread of its own while the test paces the counting
// pass. The extractor opens the package for counting before it opens it to
// unpack, so a named pipe at the package's path goes to the counting pass,
// which then reads only what the test feeds it. As soon as the counting pass
// holds the pipe, `package` takes the pipe's place: the extraction pass,
// which cannot open the path before the counting pass has read its first
// bytes, unpacks that file at full speed.
class PacedCount {
 public:
  PacedCount(const std::string& path, const std::string& package, const std::string& target) {
    if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "cannot make the pipe " << path;
    WriteFile(path + ".file", package);
    extraction_ = std::thread([this, path, target] { result_ = ExtractOn(false, path, target); });
    // A non-blocking open for writing succeeds once a reader has the pipe.
    e2e::WaitFor(
        [&] {
          pipe_.emplace(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
          return pipe_->valid();
        },
        10000);
    if (!pipe_->valid()) ADD_FAILURE() << "the counting pass never opened " << path;
    ::fcntl(pipe_->get(), F_SETFL, 0);
    if (::rename((path + ".file").c_str(), path.c_str()) != 0) ADD_FAILURE() << "cannot replace " << path;
  }
  ~PacedCount() { Join(); }
  PacedCount(const PacedCount&) = delete;
  PacedCount& operator=(const PacedCount&) = delete;

  // Gives the counting pass more of its input.
  void Feed(const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(pipe_->get(), bytes.data() + done, bytes.size() - done);
      if (n <= 0) {
        ADD_FAILURE() << "the counting pass stopped reading";
        return;
      }
      done += static_cast<size_t>(n);
    }
  }
  // Ends the counting pass's input, waits for Extract and returns its result.
  int Join() {
    pipe_.reset();
    if (extraction_.joinable()) extraction_.join();
    return result_;
  }

 private:
  std::optional<UniqueFd> pipe_;
  std::thread extraction_;
  int result_ = 1;
};

// Enough of an archive for the counting pass to open it: the format probes
// read this much before the first header is parsed.
constexpr size_t kOpeningBytes = 64 * 1024;

// Files that take up room in an archive, so that a count can be paced.
std::vector<Entry> Padding(int count) {
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i)
    entries.push_back(File("pad/f" + std::to_string(i), archivemaker::NoiseBytes(8192, static_cast<unsigned>(i))));
  return entries;
}

// The counting pass runs beside the extraction pass only given a second
// processor; on one, the passes run one after the other.
class ExtractorConcurrencyTest : public ExtractorTest {
 protected:
  void SetUp() override {
    ExtractorTest::SetUp();
    cpu_set_t allowed;
    if ((::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) < 2) ||
        ::sysconf(_SC_NPROCESSORS_ONLN) < 2)
      GTEST_SKIP() << "one processor: the counting pass runs before the extraction pass";
  }

  bool LoggedAnError() const {
    for (const std::string& line : LogLines())
      if (line.rfind("[ERROR]", 0) == 0) return true;
    return false;
  }

  const std::string package_ = dir_.sub("larkspan.kpk");
};

// The extraction pass writes every entry while the count still waits for
// its input; the steps go out once the count is over, in order, with its
// total.
TEST_F(ExtractorConcurrencyTest, ProgressWaitsForTheTotalAndGoesOutInOrder) {
  const std::vector<Entry> entries = Padding(40);
  const std::string bytes = archivemaker::Build(kTar, entries);
  ASSERT_GT(bytes.size(), 2 * kOpeningBytes);
  {
    PacedCount count(package_, bytes, target_);
    count.Feed(bytes.substr(0, kOpeningBytes));
    ASSERT_TRUE(e2e::WaitFor([&] { return PathExists(target_ + "/pad/f39"); }, 10000))
        << "the extraction pass did not run ahead of the count";
    count.Feed(bytes.substr(kOpeningBytes));
    EXPECT_EQ(count.Join(), 0);
  }
  EXPECT_EQ(Texts(), std::vector<std::string>{Label()});
  EXPECT_EQ(Progress(), AllSteps(40));
  EXPECT_EQ(LogLines(), std::vector<std::string>{DebugLine(package_, target_)});
  for (const Entry& e : entries) EXPECT_EQ(ReadFile(target_ + "/" + e.name), e.data) << e.name;
}

// A failure with nothing written is reported at once, while the count is
// still waiting for input; the count is then stopped.
TEST_F(ExtractorConcurrencyTest, FailureBeforeAnyEntryIsReportedAtOnce) {
  std::vector<Entry> entries{File("sub/../../escape.txt", "x")};
  for (const Entry& e : Padding(40)) entries.push_back(e);
  const std::string bytes = archivemaker::Build(kTar, entries);
  {
    PacedCount count(package_, bytes, target_);
    count.Feed(bytes.substr(0, kOpeningBytes));
    EXPECT_TRUE(e2e::WaitFor([&] { return LoggedAnError(); }, 10000)) << "the failure waited for the count";
    EXPECT_EQ(count.Join(), -1);
  }
  EXPECT_EQ(progress_spy_.count(), 0);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            DebugLine(package_, target_),
                            "[ERROR] extractor(N): archive_read_extract2 failed: 'Path contains '..''"}));
  EXPECT_FALSE(PathExists(dir_.sub("escape.txt")));
}

// A failure after written entries waits for the total: the held steps go
// out first, then its line, as when the count ran first.
TEST_F(ExtractorConcurrencyTest, FailureAfterWrittenEntriesWaitsForTheTotal) {
  std::vector<Entry> entries{File("a", "a"), File("b", "b"), File("sub/../../escape.txt", "x")};
  for (const Entry& e : Padding(40)) entries.push_back(e);
  const std::string bytes = archivemaker::Build(kTar, entries);
  {
    PacedCount count(package_, bytes, target_);
    count.Feed(bytes.substr(0, kOpeningBytes));
    ASSERT_TRUE(e2e::WaitFor([&] { return PathExists(target_ + "/b"); }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(LoggedAnError()) << "reported before the count was over";
    count.Feed(bytes.substr(kOpeningBytes));
    EXPECT_EQ(count.Join(), -1);
  }
  EXPECT_EQ(Progress(), (Steps{{43, 1}, {43, 2}}));
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            DebugLine(package_, target_),
                            "[ERROR] extractor(N): archive_read_extract2 failed: 'Path contains '..''"}));
}

// The unpacking waits for the count's head start, so a count that fails
// does so before anything is written: here the count's input breaks off
// inside its first header while the file to unpack is complete. The
// count's lines alone tell what went wrong, as when it ran first.
TEST_F(ExtractorConcurrencyTest, CountFailingInItsFirstHeaderLeavesNothingWritten) {
  std::string long_name;
  for (int i = 0; i < 400; ++i) long_name += std::string(200, 'd') + "/";
  const std::string counted = archivemaker::Build(kTar, {File(long_name + "x", "x")});
  ASSERT_GT(counted.size(), kOpeningBytes + 16 * 1024) << "the first header must end past the opening bytes";
  const std::string unpacked = archivemaker::Build(kTar, {File("a", "a"), File("b", "b"), File("c", "c")});
  {
    PacedCount count(package_, unpacked, target_);
    count.Feed(counted.substr(0, kOpeningBytes));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(IsEmptyDir(target_)) << "unpacked before the count had a head start";
    EXPECT_EQ(count.Join(), -1);  // the count's input ends inside its first header
  }
  EXPECT_EQ(progress_spy_.count(), 0);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            DebugLine(package_, target_),
                            "[ERROR] extractor(N): Failed to calculate total file numbers, ret: 0"}));
  EXPECT_TRUE(IsEmptyDir(target_));
}

// ---------------------------------------------------------------------------
// Signals as the launcher receives them.

// Records both adapter signals in arrival order through automatic
// connections to an object of the main thread, as the launcher connects.
class ArrivalRecorder {
 public:
  ArrivalRecorder() {
    Notify_Adapter& adapter = Notify_Adapter::GetInstance();
    QObject::connect(&adapter, &Notify_Adapter::sigUpdateDialogText, &context_,
                     [this](QString text) { arrivals_.push_back("text " + text.toStdString()); });
    QObject::connect(&adapter, &Notify_Adapter::sigUpdateProgress, &context_, [this](int total, int step) {
      arrivals_.push_back("progress " + std::to_string(total) + "/" + std::to_string(step));
    });
  }
  const std::vector<std::string>& arrivals() const { return arrivals_; }

 private:
  QObject context_;  // its destruction disconnects both
  std::vector<std::string> arrivals_;
};

TEST_F(ExtractorTest, LabelThenProgressArriveInOrder) {
  const std::string package =
      WritePackage(archivemaker::Build(kTar, {Dir("d"), File("d/a", "a"), File("d/b", "b")}));
  ASSERT_EQ(Label(), "Larkspan Drive is initializing...");  // no catalogue installed here
  const std::vector<std::string> expected{"text " + Label(), "progress 3/1", "progress 3/2",
                                          "progress 3/3"};
  {
    SCOPED_TRACE("same thread: direct calls");
    ArrivalRecorder recorder;
    ASSERT_EQ(Extract(package, target_), 0);
    EXPECT_EQ(recorder.arrivals(), expected);
  }
  {
    SCOPED_TRACE("worker thread: queued to the main thread");
    ArrivalRecorder recorder;
    int result = 1;
    std::thread worker([&] { result = Extract(package, target_); });
    worker.join();
    EXPECT_TRUE(recorder.arrivals().empty()) << "delivered before the main loop ran";
    QCoreApplication::processEvents();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(recorder.arrivals(), expected);
  }
}

}  // namespace
