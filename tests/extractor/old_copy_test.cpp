// Unpacking over an old copy of the package: what it already holds is
// linked, not written, and the old copy itself never changes.
#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSignalSpy>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adapter.h"
#include "archive_maker.h"
#include "e2e_support.h"
#include "extractor.h"
#include "log_capture.h"
#include "test_support.h"

namespace {

using archivemaker::ArchiveKind;
using archivemaker::Dir;
using archivemaker::Entry;
using archivemaker::File;
using archivemaker::NoiseBytes;
using archivemaker::Symlink;
using testsupport::Lstat;
using testsupport::MakeDirs;
using testsupport::ReadFile;
using testsupport::ScopedUmask;
using testsupport::TempDir;
using testsupport::TreeState;
using testsupport::WriteFile;

const std::string kBig = NoiseBytes(600 * 1024, 11);  // many read blocks
const std::string kClient = "#!/bin/sh\nexec sleep 1\n";
const std::string kSameText = "the same text\n";
const std::string kScript = "#!/bin/sh\n";

// The files of the old copy's package.
std::vector<Entry> OldPackage() {
  std::string same_size = kBig;
  same_size[300 * 1024] ^= 0x55;
  return {
      Dir("bin"),
      File("bin/larkspan-drive-ui", kClient, 0755),
      File("INFO", "[Version]\nbuild_version=1\n"),
      File("lib/same.so", kBig),
      File("lib/changed-in-the-middle", same_size),
      File("lib/changed-at-the-end", kBig + "old tail"),
      File("lib/grows", "short"),
      File("share/same.txt", kSameText),
      File("share/now-executable", kScript, 0644),
      File("share/removed", "only in the old build\n"),
      Symlink("lib/current", "same.so"),
  };
}

// The new build: some files the same, some changed at the same size or in
// size, one new, one removed, a link with another target, a mode changed.
std::vector<Entry> NewPackage() {
  return {
      Dir("bin"),
      File("bin/larkspan-drive-ui", kClient, 0755),
      File("INFO", "[Version]\nbuild_version=2\n"),
      File("lib/same.so", kBig),
      File("lib/changed-in-the-middle", kBig),
      File("lib/changed-at-the-end", kBig + "new tail"),
      File("lib/grows", "longer than before"),
      File("share/same.txt", kSameText),
      File("share/now-executable", kScript, 0755),
      File("share/new", "only in the new build\n"),
      Symlink("lib/current", "changed-in-the-middle"),
  };
}

const char* const kLinked[] = {"/bin/larkspan-drive-ui", "/lib/same.so", "/share/same.txt"};

class OldCopyTest : public ::testing::Test {
 protected:
  OldCopyTest() : progress_spy_(&Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress) {}

  std::string Package(const std::string& name, const ArchiveKind& kind,
                      const std::vector<Entry>& entries) {
    const std::string path = dir_.sub(name);
    WriteFile(path, archivemaker::Build(kind, entries));
    return path;
  }

  // Unpacks package into a new folder `name`, taking from old_copy.
  int Unpack(const std::string& package, const std::string& name, const std::string& old_copy) {
    MakeDirs(dir_.sub(name));
    Extractor extractor;
    extractor.SetSource(package.c_str());
    extractor.SetTarget(dir_.sub(name).c_str());
    extractor.SetOldCopy(old_copy.c_str());
    return extractor.Extract();
  }

  // The package unpacked by bsdtar, modes less the umask, as the extractor does it.
  std::string Reference(const std::string& package) {
    const std::string folder = dir_.sub("reference");
    MakeDirs(folder);
    const e2e::CommandResult run =
        e2e::RunCommand("bsdtar -xf " + e2e::ShellQuote(package) + " -C " + e2e::ShellQuote(folder) +
                        " --no-same-owner --no-same-permissions");
    EXPECT_EQ(run.status, 0) << "bsdtar failed on " << package;
    return folder;
  }

  // The lines that tell what the old copy spared, since the last ForgetLog().
  std::vector<std::string> SparedLines() const {
    const std::vector<std::string> all = log_.Lines();
    std::vector<std::string> spared;
    for (const std::string& line :
         testsupport::UnitLines({all.begin() + static_cast<long>(log_mark_), all.end()}, {"extractor"}))
      if (line.find("from the old copy") != std::string::npos) spared.push_back(line);
    return spared;
  }

  std::vector<std::pair<int, int>> Progress() const {
    std::vector<std::pair<int, int>> steps;
    for (const QList<QVariant>& call : progress_spy_)
      steps.emplace_back(call.at(0).toInt(), call.at(1).toInt());
    return steps;
  }

  void ForgetLog() { log_mark_ = log_.Lines().size(); }

  TempDir dir_;
  ScopedUmask umask_{022};
  testsupport::LogCapture log_;
  size_t log_mark_ = 0;
  QSignalSpy progress_spy_;
};

const ArchiveKind kUpgradeKinds[] = {
    {"tar", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_NONE},
    {"tar_gz", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_GZIP},
    {"tar_zst", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_ZSTD},
    {"zip", ARCHIVE_FORMAT_ZIP, ARCHIVE_FILTER_NONE},
};

TEST_F(OldCopyTest, UpgradeLinksWhatItHoldsAndEqualsAFreshUnpacking) {
  for (const ArchiveKind& kind : kUpgradeKinds) {
    SCOPED_TRACE(kind.name);
    if (!archivemaker::CanWrite(kind)) {
      std::cout << "[  SKIPPED ] " << kind.name << ": this libarchive cannot write it\n";
      continue;
    }
    const std::string old_copy = dir_.sub(std::string("old-") + kind.name);
    ASSERT_EQ(Unpack(Package("old.kpk", kind, OldPackage()), std::string("old-") + kind.name, ""), 0);
    const std::map<std::string, std::string> old_before = TreeState(old_copy, true);
    const std::string package = Package("new.kpk", kind, NewPackage());
    const std::string target = dir_.sub(std::string("new-") + kind.name);
    progress_spy_.clear();
    ForgetLog();

    ASSERT_EQ(Unpack(package, std::string("new-") + kind.name, old_copy), 0);

    const std::string reference = Reference(package);
    EXPECT_EQ(TreeState(target, false), TreeState(reference, false));
    std::filesystem::remove_all(reference);
    for (const char* name : kLinked)
      EXPECT_EQ(Lstat(target + name).st_ino, Lstat(old_copy + name).st_ino) << name;
    for (const char* name : {"/INFO", "/lib/changed-in-the-middle", "/lib/changed-at-the-end",
                             "/lib/grows", "/share/now-executable"})
      EXPECT_NE(Lstat(target + name).st_ino, Lstat(old_copy + name).st_ino) << name;
    // The old copy is whole: same bytes, modes and times (the link counts
    // show the files it now shares).
    std::map<std::string, std::string> old_after = TreeState(old_copy, true);
    for (const char* name : kLinked) {
      std::string& state = old_after.at(name);
      ASSERT_EQ(state.substr(state.size() - 8), " links 2") << name;
      state.back() = '1';
    }
    EXPECT_EQ(old_after, old_before);
    // Progress as without an old copy: one step for each entry, in order.
    std::vector<std::pair<int, int>> all_steps;
    for (int step = 1; step <= 11; ++step) all_steps.emplace_back(11, step);
    EXPECT_EQ(Progress(), all_steps);

    const std::vector<std::string> spared = SparedLines();
    ASSERT_EQ(spared.size(), 1u);
    const std::string head = "[DEBUG] extractor(N): from the old copy '" + old_copy + "': ";
    ASSERT_EQ(spared[0].rfind(head, 0), 0u) << spared[0];
    int linked = 0;
    long long not_written = 0;
    long long copied = 0;
    ASSERT_EQ(std::sscanf(spared[0].c_str() + head.size(),
                          "%d files linked, %lld bytes not written, %lld bytes copied", &linked,
                          &not_written, &copied),
              3)
        << spared[0];
    EXPECT_EQ(linked, 3);
    EXPECT_EQ(not_written, static_cast<long long>(kBig.size() + kClient.size() + kSameText.size()));
    // The script whose mode changed, whole, and the equal starts of the two
    // files changed past their first block, up to the block that differs.
    const long long script = static_cast<long long>(kScript.size());
    EXPECT_GT(copied, script + 64 * 1024);
    EXPECT_LE(copied, script + 300 * 1024 + static_cast<long long>(kBig.size()));
  }
}

// What the old copy holds under an entry's name must be a plain file of its
// own: a symbolic link (to the same bytes), a file with a second link, a
// folder, or a file below a linked folder is never used.
TEST_F(OldCopyTest, OnlyPlainFilesOfTheOldCopyAreUsed) {
  const ArchiveKind kind{"tar", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_NONE};
  const std::string old_copy = dir_.sub("old");
  const std::string elsewhere = dir_.sub("elsewhere");
  WriteFile(elsewhere + "/data", kBig);
  WriteFile(elsewhere + "/sub/file", "file below a linked folder\n");
  MakeDirs(old_copy);
  ASSERT_EQ(::symlink((elsewhere + "/data").c_str(), (old_copy + "/symlink").c_str()), 0);
  WriteFile(old_copy + "/two-links", "shared\n");
  ASSERT_EQ(::link((old_copy + "/two-links").c_str(), (old_copy + "/other-name").c_str()), 0);
  WriteFile(old_copy + "/folder/inner", "x");
  ASSERT_EQ(::symlink((elsewhere + "/sub").c_str(), (old_copy + "/sub").c_str()), 0);
  const std::map<std::string, std::string> old_before = TreeState(old_copy, true);
  const std::map<std::string, std::string> elsewhere_before = TreeState(elsewhere, true);

  const std::string package =
      Package("new.kpk", kind,
              {File("symlink", kBig), File("two-links", "shared\n"), File("folder", "a file now\n"),
               File("sub/file", "file below a linked folder\n")});
  ASSERT_EQ(Unpack(package, "new", old_copy), 0);

  const std::string target = dir_.sub("new");
  for (const char* name : {"/symlink", "/two-links", "/folder", "/sub/file"}) {
    const struct stat st = Lstat(target + name);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
    EXPECT_EQ(st.st_nlink, 1u) << name;
  }
  EXPECT_EQ(ReadFile(target + "/symlink"), kBig);
  EXPECT_EQ(ReadFile(target + "/two-links"), "shared\n");
  EXPECT_EQ(ReadFile(target + "/sub/file"), "file below a linked folder\n");
  EXPECT_EQ(TreeState(old_copy, true), old_before);
  EXPECT_EQ(TreeState(elsewhere, true), elsewhere_before);
  const std::vector<std::string> spared = SparedLines();
  ASSERT_EQ(spared.size(), 1u);
  EXPECT_NE(spared[0].find(": 0 files linked, 0 bytes not written, 0 bytes copied"), std::string::npos)
      << spared[0];
}

// Without an old copy nothing is compared and nothing more is logged.
TEST_F(OldCopyTest, FirstInstallationLogsNothingMore) {
  const ArchiveKind kind{"tar", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_NONE};
  ASSERT_EQ(Unpack(Package("new.kpk", kind, NewPackage()), "new", ""), 0);
  EXPECT_TRUE(SparedLines().empty());
  EXPECT_EQ(ReadFile(dir_.sub("new/lib/same.so")), kBig);
}


// An old cpio archive carries a hard link's data on each of its names: the
// writer puts the second name's data into the file of the first. When that
// file was linked to the old copy, the old copy keeps its own bytes.
TEST_F(OldCopyTest, DataWrittenThroughAHardLinkNeverReachesTheOldCopy) {
  const std::string old_copy = dir_.sub("old");
  WriteFile(old_copy + "/a", kBig);
  const std::map<std::string, std::string> old_before = TreeState(old_copy, false);
  std::string bytes;
  {
    archive* writer = archive_write_new();
    ASSERT_EQ(archive_write_set_format(writer, ARCHIVE_FORMAT_CPIO_POSIX), ARCHIVE_OK);
    size_t used = 0;
    bytes.resize(4 << 20);
    ASSERT_EQ(archive_write_open_memory(writer, bytes.data(), bytes.size(), &used), ARCHIVE_OK);
    for (const auto& [name, data] : {std::make_pair("a", kBig), std::make_pair("b", kClient)}) {
      archive_entry* entry = archive_entry_new();
      archive_entry_set_pathname(entry, name);
      archive_entry_set_filetype(entry, AE_IFREG);
      archive_entry_set_perm(entry, 0644);
      archive_entry_set_nlink(entry, 2);
      archive_entry_set_dev(entry, 1);
      archive_entry_set_ino(entry, 5);
      archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
      ASSERT_EQ(archive_write_header(writer, entry), ARCHIVE_OK);
      ASSERT_EQ(archive_write_data(writer, data.data(), data.size()), static_cast<la_ssize_t>(data.size()));
      archive_entry_free(entry);
    }
    ASSERT_EQ(archive_write_free(writer), ARCHIVE_OK);
    bytes.resize(used);
  }
  const std::string package = dir_.sub("new.kpk");
  WriteFile(package, bytes);

  ASSERT_EQ(Unpack(package, "fresh", ""), 0);
  ASSERT_EQ(Unpack(package, "new", old_copy), 0);

  EXPECT_EQ(TreeState(dir_.sub("new"), false), TreeState(dir_.sub("fresh"), false));
  EXPECT_EQ(ReadFile(dir_.sub("new/a")), kClient);
  EXPECT_EQ(TreeState(old_copy, false), old_before);
  EXPECT_EQ(ReadFile(old_copy + "/a"), kBig);
}

}  // namespace
