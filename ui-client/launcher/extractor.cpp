#include "extractor.h"

#include <archive.h>
#include <archive_entry.h>
#include <langinfo.h>
#include <locale.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "adapter.h"
#include "file/file-op.h"
#include "log.h"
#include "old-copy.h"
#include "texts/strtab.h"
#include "unique_handles.h"

namespace {

const char kLogComp[] = "extractor_debug";

// Unlink what is in the way, refuse ".." elements; the Mac metadata flag does
// nothing on Linux. Owner, exact modes and times are deliberately not restored.
constexpr int kWriteOptions =
    ARCHIVE_EXTRACT_UNLINK | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_MAC_METADATA;
static_assert(kWriteOptions == 0x2210, "writer options changed");

constexpr size_t kBlockSize = 10240;

struct ReadArchiveFree {
  void operator()(archive* a) const noexcept { archive_read_free(a); }
};
using UniqueReadArchive = std::unique_ptr<archive, ReadArchiveFree>;

// Freeing the writer also closes it, which applies the folder fix-ups it defers.
struct WriteArchiveFree {
  void operator()(archive* a) const noexcept { archive_write_free(a); }
};
using UniqueWriteArchive = std::unique_ptr<archive, WriteArchiveFree>;

struct LocaleFree {
  void operator()(locale_t l) const noexcept { freelocale(l); }
};
using UniqueLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleFree>;

// The calling thread's locale with UTF-8 as its character set; null, with a
// log line, when the system has no "C.UTF-8".
UniqueLocale CurrentLocaleWithUtf8Ctype() {
  UniqueLocale current(duplocale(uselocale(static_cast<locale_t>(0))));
  if (current) {
    if (locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", current.get())) {
      current.release();  // newlocale took it over
      return UniqueLocale(utf8);
    }
  }
  const int err = errno;
  Logger::LogMsg(Logger::L_WARNING, kLogComp,
                 "[WARNING] extractor(%d): no UTF-8 locale for entry names: %s\n", __LINE__,
                 std::strerror(err));
  return nullptr;
}

// The readers turn the names that pax records and zip's flag declare UTF-8,
// and 7z's UTF-16 ones, into the character set of the calling thread's
// locale, and fail on a name that set cannot hold: any non-ASCII one under
// "C". Names are bytes on disk, so while this lives the calling thread uses
// the process's locale with UTF-8 as its character set, when it has another;
// the user's locale is otherwise left as it is, and names stored as bare
// bytes (an old Latin-1 tar) are copied as they are either way. Every thread
// that reads headers must hold one.
class ScopedUtf8Names {
 public:
  ScopedUtf8Names() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    utf8_ = CurrentLocaleWithUtf8Ctype();
    if (utf8_) previous_ = uselocale(utf8_.get());
  }
  ~ScopedUtf8Names() {
    if (utf8_) uselocale(previous_);
  }
  ScopedUtf8Names(const ScopedUtf8Names&) = delete;
  ScopedUtf8Names& operator=(const ScopedUtf8Names&) = delete;

 private:
  UniqueLocale utf8_;
  locale_t previous_ = static_cast<locale_t>(0);
};

// libarchive can fail without an error text; a log line never gets a null %s.
const char* ErrorText(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unknown error";
}

// archive_read_extract2 leaves a failure to read an entry's data on the
// reader only; the writer's own text comes first when it has one.
const char* ExtractErrorText(archive* writer, archive* reader) {
  return archive_error_string(writer) ? archive_error_string(writer) : ErrorText(reader);
}

void SupportAllFormats(archive* reader) {
  archive_read_support_filter_all(reader);
  archive_read_support_format_all(reader);
}

int OpenWithAllFormats(archive* reader, const ustring& path) {
  SupportAllFormats(reader);
  return archive_read_open_filename(reader, path.c_str(), kBlockSize);
}

// The extraction pass starts once the counting pass has read this many
// entries, or has ended. A count that fails (0 or less) then always fails
// before anything is written, with its own lines alone, as when it ran
// first; and a package of one entry is counted to its end first.
constexpr int kHeadStart = 2;

// What the counting pass tells the extraction pass, from its own thread.
class CountShare {
 public:
  // Counting side: one more entry read.
  void Counted() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (++counted_ == kHeadStart) changed_.notify_all();
  }
  // Counting side: the pass is over, with this result.
  void Finish(int result) {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = result;
    changed_.notify_all();
  }
  bool StopWanted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stop_;
  }

  // Extraction side: asks the pass to stop at its next entry.
  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  // Waits for the head start; the result when the pass ended before it.
  std::optional<int> AwaitHeadStart() const {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return counted_ >= kHeadStart || result_.has_value(); });
    return result_;
  }
  // The result, once the pass is over.
  std::optional<int> Result() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
  }
  int AwaitResult() const {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return result_.has_value(); });
    return *result_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  int counted_ = 0;
  std::optional<int> result_;
  bool stop_ = false;
};

// Reads every header of an opened reader and skips its data; the number of
// entries read before the end or before the first header that does not read
// cleanly. Skipping still decompresses; its result is not needed, since a
// damaged entry shows at the next header read, which ends the count. Ends
// early, at the next entry, when `share` asks it to.
int CountEntries(archive* reader, CountShare& share) {
  int count = 0;
  archive_entry* entry = nullptr;
  while (!share.StopWanted() && archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
    ++count;
    share.Counted();
    archive_read_data_skip(reader);
  }
  return count;
}

// The package opened for the counting pass; null, with a log line, when it
// cannot be.
UniqueReadArchive OpenForCounting(const ustring& source) {
  UniqueReadArchive reader(archive_read_new());
  if (!reader) {
    Logger::LogMsg(Logger::L_ERR, kLogComp, "[ERROR] extractor(%d): Allocate archive failed\n",
                   __LINE__);
    return nullptr;
  }
  if (OpenWithAllFormats(reader.get(), source) != ARCHIVE_OK) {
    Logger::LogMsg(Logger::L_ERR, kLogComp,
                   "[ERROR] extractor(%d): archive_read_open_filename failed: '%s'\n", __LINE__,
                   ErrorText(reader.get()));
    return nullptr;
  }
  return reader;
}

// Runs the counting pass on a thread of its own. Going away, it asks the
// pass to stop at its next entry and waits for the thread: none outlives it.
class CountingThread {
 public:
  // Takes `reader` over once the thread runs; when no thread can be made
  // (std::system_error), the caller still owns it.
  CountingThread(UniqueReadArchive& reader, CountShare& share)
      : share_(share), thread_(Run, reader.get(), std::ref(share)) {
    reader.release();
  }
  ~CountingThread() {
    share_.Stop();
    thread_.join();
  }
  CountingThread(const CountingThread&) = delete;
  CountingThread& operator=(const CountingThread&) = delete;

 private:
  static void Run(archive* opened, CountShare& share) {
    UniqueReadArchive reader(opened);
    const ScopedUtf8Names utf8_names;
    const int count = CountEntries(reader.get(), share);
    reader.reset();  // the package is closed before the result is out
    share.Finish(count);
  }

  CountShare& share_;
  std::thread thread_;
};

// Whether this process may run on a second processor. On one, a counting
// thread would only take turns with the extraction, so the passes run one
// after the other.
bool SecondProcessorAvailable() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) < 2) return false;
  return sysconf(_SC_NPROCESSORS_ONLN) > 1;
}

// Sends UpdateProgress(total, step) for each written entry, in order, once
// the counting pass has given the total (above 0, as the extraction pass
// runs only after the head start); the steps written before are held until
// then.
class ProgressRelay {
 public:
  explicit ProgressRelay(const CountShare& count) : count_(count) {}

  // One more entry written.
  void Written() {
    ++written_;
    if (const std::optional<int> total = count_.Result()) SendUpTo(*total);
  }
  // Waits for the total and sends the steps still held. Called at the end,
  // and before a failure is logged, so that the steps go out as the passes
  // one after the other sent them; the counting pass, which does less work,
  // is normally ahead, and nothing is awaited when no step is held.
  void Complete() {
    if (sent_ < written_) SendUpTo(count_.AwaitResult());
  }

 private:
  void SendUpTo(int total) {
    while (sent_ < written_) Notify_Adapter::GetInstance().UpdateProgress(total, ++sent_);
  }

  const CountShare& count_;
  int written_ = 0;
  int sent_ = 0;
};

// Stored names are relative to the archive's top; they are written below the
// target. A hard link names another entry of the archive, so it is placed
// there too rather than resolved against the working folder, below the
// target's resolved path: the writer removes every symbolic link on a hard
// link's path, and a link above the target (a home folder reached through
// one, say) is the user's. Symbolic link targets stay as stored.
void PlaceBelowTarget(archive_entry* entry, const ustring& target, const std::string& real_target,
                      const char* stored_name) {
  archive_entry_set_pathname(entry, (target + "/" + stored_name).c_str());
  if (const char* linked = archive_entry_hardlink(entry))
    archive_entry_set_hardlink(entry, (real_target + "/" + linked).c_str());
}

// The path with its symbolic links resolved, or as given when that fails (a
// target not made yet).
std::string RealPath(const ustring& path) {
  char real[PATH_MAX];
  return realpath(path.c_str(), real) ? real : path.c_str();
}

// Whether the link, resolved, is the target or lies below it.
bool ResolvesInside(const ustring& target, const std::string& link) {
  char real_target[PATH_MAX];
  char real_link[PATH_MAX];
  if (!realpath(target.c_str(), real_target) || !realpath(link.c_str(), real_link)) return false;
  const std::string top = real_target;
  const std::string resolved = real_link;
  const std::string below = top == "/" ? top : top + "/";
  return resolved == top || resolved.compare(0, below.size(), below) == 0;
}

// The elements of a stored name, without the empty and "." ones.
std::vector<std::string> NameElements(const char* stored_name) {
  std::vector<std::string> elements;
  std::istringstream name(stored_name);
  for (std::string element; std::getline(name, element, '/');)
    if (!element.empty() && element != ".") elements.push_back(element);
  return elements;
}

// An entry named like the target itself ("", "./") would be put in its
// place, and every later entry would go wherever it then leads; only a
// folder, which leaves the target as it is, may carry such a name.
bool ReplacesTarget(archive_entry* entry, const char* stored_name) {
  return NameElements(stored_name).empty() && archive_entry_filetype(entry) != AE_IFDIR;
}

// The disk writer follows symbolic links in the folders above an entry, so
// a link stored earlier ("up" -> "..") would carry a later entry ("up/x")
// out of the target. Walks the folders of the stored name: each link among
// them must resolve inside the target. Folders not there yet are made by the
// writer as real ones, a file in the way is replaced by one, and ".." and
// unreachable folders are the writer's to refuse; only a path too long to
// look at counts as leading out.
bool StaysInTarget(const ustring& target, const char* stored_name) {
  std::vector<std::string> folders = NameElements(stored_name);
  if (!folders.empty()) folders.pop_back();
  std::string path = target.c_str();
  for (const std::string& folder : folders) {
    if (folder == "..") return true;
    path += "/" + folder;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return errno != ENAMETOOLONG;
    if (S_ISLNK(st.st_mode) && !ResolvesInside(target, path)) return false;
    if (!S_ISLNK(st.st_mode) && !S_ISDIR(st.st_mode)) return true;
  }
  return true;
}

// Logs and refuses an entry that would be written anywhere but below the
// target.
bool PlaceIsSafe(archive_entry* entry, const ustring& target, const char* stored_name,
                 ProgressRelay& progress) {
  if (ReplacesTarget(entry, stored_name)) {
    progress.Complete();
    Logger::LogMsg(Logger::L_ERR, kLogComp,
                   "[ERROR] extractor(%d): entry '%s' would replace the folder '%s'\n", __LINE__,
                   stored_name, target.c_str());
    return false;
  }
  if (!StaysInTarget(target, stored_name)) {
    progress.Complete();
    Logger::LogMsg(
        Logger::L_ERR, kLogComp,
        "[ERROR] extractor(%d): entry '%s' leads out of '%s' through a symbolic link\n", __LINE__,
        stored_name, target.c_str());
    return false;
  }
  return true;
}

// Logs what the old copy spared the disk.
void LogSpared(const OldCopy& old_copy, const ustring& folder) {
  Logger::LogMsg(Logger::L_DEBUG, kLogComp,
                 "[DEBUG] extractor(%d): from the old copy '%s': %d files linked, %lld bytes not "
                 "written, %lld bytes copied\n",
                 __LINE__, folder.c_str(), old_copy.files_linked(),
                 static_cast<long long>(old_copy.bytes_not_written()),
                 static_cast<long long>(old_copy.bytes_copied()));
}

// Writes every entry of an opened reader, taking what it can from the old
// copy; 0 once the end is reached. A failure of the reader or the writer
// leaves its error number in *error; archive_read_extract2 hands a failed
// write on to the reader, with the writer's number, and clears the writer.
int WriteEntries(archive* reader, archive* writer, const ustring& target, OldCopy& old_copy,
                 ProgressRelay& progress, int* error) {
  const std::string real_target = RealPath(target);
  for (;;) {
    archive_entry* entry = nullptr;
    const int header = archive_read_next_header(reader, &entry);
    if (header == ARCHIVE_EOF) {
      progress.Complete();
      return 0;
    }
    if (header != ARCHIVE_OK) {
      progress.Complete();
      *error = archive_errno(reader);
      Logger::LogMsg(Logger::L_ERR, kLogComp,
                     "[ERROR] extractor(%d): archive_read_next_header failed: '%s'\n", __LINE__,
                     ErrorText(reader));
      return -1;
    }
    if (!archive_entry_pathname(entry)) {
      progress.Complete();
      Logger::LogMsg(Logger::L_ERR, kLogComp,
                     "[ERROR] extractor(%d): archive_entry_pathname failed", __LINE__);
      return -1;
    }
    // Kept: placing the entry below the target replaces its name.
    const std::string stored_name = archive_entry_pathname(entry);
    if (!PlaceIsSafe(entry, target, stored_name.c_str(), progress)) return -1;
    PlaceBelowTarget(entry, target, real_target, stored_name.c_str());
    if (old_copy.Extract(reader, entry, writer, stored_name.c_str()) != ARCHIVE_OK) {
      progress.Complete();
      *error = archive_errno(reader);
      Logger::LogMsg(Logger::L_ERR, kLogComp,
                     "[ERROR] extractor(%d): archive_read_extract2 failed: '%s'\n", __LINE__,
                     ExtractErrorText(writer, reader));
      return -1;
    }
    progress.Written();
    if (archive_write_finish_entry(writer) != ARCHIVE_OK) {
      progress.Complete();
      *error = archive_errno(writer);
      Logger::LogMsg(Logger::L_ERR, kLogComp,
                     "[ERROR] extractor(%d): archive_write_finish_entry failed: '%s'\n", __LINE__,
                     ErrorText(writer));
      return -1;
    }
  }
}

// The extraction pass: sets up the reader and the disk writer and writes
// every entry below target; *error as WriteEntries leaves it.
int Unpack(const ustring& source, const ustring& target, const ustring& old_folder,
           ProgressRelay& progress, int* error) {
  UniqueReadArchive reader(archive_read_new());
  UniqueWriteArchive writer(archive_write_disk_new());
  if (!reader || !writer) {
    Logger::LogMsg(Logger::L_ERR, kLogComp, "[ERROR] extractor(%d): Allocate extractor failed\n",
                   __LINE__);
    return -1;
  }
  archive_write_disk_set_options(writer.get(), kWriteOptions);
  if (OpenWithAllFormats(reader.get(), source) != ARCHIVE_OK) {
    Logger::LogMsg(Logger::L_ERR, kLogComp,
                   "[ERROR] extractor(%d): Failed to read file '%s' ('%s')\n", __LINE__,
                   source.c_str(), ErrorText(reader.get()));
    return -1;
  }
  OldCopy old_copy(old_folder);
  const int result = WriteEntries(reader.get(), writer.get(), target, old_copy, progress, error);
  if (old_copy.Usable()) LogSpared(old_copy, old_folder);
  return result;
}

}  // namespace

Extractor::Extractor() = default;

void Extractor::SetSource(const ustring& source) { this->source = source; }

void Extractor::SetTarget(const ustring& target) { this->target = target; }

void Extractor::SetOldCopy(const ustring& folder) { old_copy = folder; }

int Extractor::Extract() {
  const ScopedUtf8Names utf8_names;
  last_errno = 0;
  if (source.empty() || target.empty()) {
    Logger::LogMsg(Logger::L_ERR, kLogComp, "[ERROR] extractor(%d): Invalid Argument\n", __LINE__);
    return -1;
  }
  Logger::LogMsg(Logger::L_DEBUG, kLogComp, "[DEBUG] extractor(%d): decompress from '%s' to '%s'\n",
                 __LINE__, source.c_str(), target.c_str());
  Notify_Adapter::GetInstance().UpdateDialogText(StrTable::LoadStr(StrTable::desc_lksp_env_preparing));

  // A pass only to count, so that progress can be shown as a fraction. It
  // opens the package first and, given a second processor, runs beside the
  // extraction pass once it has a head start.
  CountShare count;
  UniqueReadArchive counter = OpenForCounting(source);
  std::optional<CountingThread> counting;
  if (counter && SecondProcessorAvailable()) {
    try {
      counting.emplace(counter, count);
    } catch (const std::system_error& e) {
      Logger::LogMsg(Logger::L_WARNING, kLogComp,
                     "[WARNING] extractor(%d): no thread to count on (%s); counting first\n",
                     __LINE__, e.what());
    }
  }
  if (!counting) {
    count.Finish(counter ? CountEntries(counter.get(), count) : -1);
    counter.reset();
  }
  const std::optional<int> early = count.AwaitHeadStart();
  if (early && *early <= 0) {
    Logger::LogMsg(Logger::L_ERR, kLogComp,
                   "[ERROR] extractor(%d): Failed to calculate total file numbers, ret: %d\n",
                   __LINE__, *early);
    return -1;
  }
  ProgressRelay progress(count);
  return Unpack(source, target, old_copy, progress, &last_errno);
}

int Extractor::LastErrno() const { return last_errno; }

int Extractor::Count() const {
  const ScopedUtf8Names utf8_names;
  if (target.empty() || source.empty()) {
    Logger::LogMsg(Logger::L_ERR, kLogComp, "[ERROR] extractor(%d): Invalid argument\n", __LINE__);
    return -1;
  }
  const UniqueReadArchive reader = OpenForCounting(source);
  if (!reader) return -1;
  CountShare share;
  return CountEntries(reader.get(), share);
}

int Extractor::CheckSource() const {
  const ScopedUtf8Names utf8_names;
  UniqueFd file(FSOpenRegularFile(source));
  if (!file.valid()) {
    const int err = errno;
    Logger::LogMsg(Logger::L_ERR, kLogComp, "[ERROR] extractor(%d): cannot read package '%s': %s\n",
                   __LINE__, source.c_str(),
                   err == EINVAL ? "not a regular file" : strerror(err));
    return -1;
  }
  UniqueReadArchive reader(archive_read_new());
  if (!reader) {
    Logger::LogMsg(Logger::L_ERR, kLogComp, "[ERROR] extractor(%d): Allocate archive failed\n",
                   __LINE__);
    return -1;
  }
  SupportAllFormats(reader.get());
  archive_entry* entry = nullptr;
  if (archive_read_open_fd(reader.get(), file.get(), kBlockSize) != ARCHIVE_OK ||
      archive_read_next_header(reader.get(), &entry) != ARCHIVE_OK) {
    Logger::LogMsg(Logger::L_ERR, kLogComp,
                   "[ERROR] extractor(%d): package '%s' is no archive that can be unpacked: '%s'\n",
                   __LINE__, source.c_str(), ErrorText(reader.get()));
    return -1;
  }
  return 0;
}
