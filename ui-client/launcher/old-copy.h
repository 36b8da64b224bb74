// The old copy of the client, beside the new one that an upgrade unpacks:
// a file of the package that it already holds byte for byte becomes a hard
// link to it instead of being written again, and the equal start of a
// changed file is copied from it. Between two builds most files do not
// change, so an upgrade writes little more than what changed.
//
// The old copy's bytes, modes and times are never changed: it stays a
// complete copy that a rollback can put back, until it is removed.
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "unique_handles.h"
#include "ustring/ustring.h"

class OldCopy {
 public:
  // folder: the old copy; empty when there is none. A folder that cannot
  // be opened (or a system that cannot tell the umask) is not used.
  explicit OldCopy(const ustring& folder);
  OldCopy(const OldCopy&) = delete;
  OldCopy& operator=(const OldCopy&) = delete;

  bool Usable() const { return folder_fd_.valid(); }

  // Writes the entry read last (its path already placed below the target;
  // stored_name as the archive holds it) as archive_read_extract2 would,
  // with the same result, and errors on the reader. A regular file whose
  // counterpart in the old copy is a plain file of the same size (reached
  // without a symbolic link, owned by the user, with no second link) is
  // compared with it while it is decompressed, writing nothing while they
  // are equal: when all of it is, and the old file already has the mode
  // the entry gets, the entry becomes a hard link to it; otherwise it is
  // written with its equal start copied from the old file.
  int Extract(archive* reader, archive_entry* entry, archive* writer, const char* stored_name);

  // What the old copy spared, for the log.
  int files_linked() const { return files_linked_; }
  int64_t bytes_not_written() const { return bytes_not_written_; }
  int64_t bytes_copied() const { return bytes_copied_; }

 private:
  struct Block {
    const void* data = nullptr;
    size_t size = 0;
    int64_t offset = 0;
  };

  // The old copy's file that may stand in for the entry, open for reading,
  // and its status; invalid when there is none.
  UniqueFd OpenCounterpart(archive_entry* entry, const char* stored_name,
                           struct stat* old_stat) const;
  // Reads the entry's data and compares it with the old file, writing
  // nothing: ARCHIVE_EOF when all of it equals the old file's first *equal
  // bytes; ARCHIVE_OK at the first block that differs (*differing, its
  // offset *equal or further on); a read failure as the reader gave it.
  int Compare(archive* reader, int old_file, int64_t* equal, Block* differing);
  // Makes the entry a hard link to the old copy's file, when that already
  // has the entry's mode and nothing is in the entry's place.
  bool Link(const char* stored_name, archive_entry* entry, const struct stat& old_stat);
  // Writes the entry through the writer: its first `equal` bytes from the
  // old file, then `differing` (null: nothing more) and the rest of the data.
  int WriteFrom(archive* reader, archive_entry* entry, archive* writer, int old_file,
                int64_t equal, const Block* differing);
  int WriteData(archive* reader, archive_entry* entry, archive* writer, int old_file,
                int64_t equal, const Block* differing);
  // A hard-link entry that carries data writes it into the file it names.
  // When that file is shared with the old copy, the old copy first gets a
  // file of its own with the same bytes, mode and times. False (errno)
  // when that cannot be done.
  bool DetachIfLinked(archive_entry* entry);
  bool ReplaceByCopy(const std::string& stored_name);

  UniqueFd folder_fd_;
  mode_t umask_ = 0;
  std::vector<char> old_bytes_;
  // The stored names of the files linked so far, by inode.
  std::map<ino_t, std::string> linked_;
  int files_linked_ = 0;
  int64_t bytes_not_written_ = 0;
  int64_t bytes_copied_ = 0;
};
