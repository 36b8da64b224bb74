// Unpacks the client's package archive into the per-user application folder,
// entry by entry, and reports its progress through Notify_Adapter.
//
// Usage: Extractor e; e.SetSource(archive); e.SetTarget(folder); e.Extract();
// The object keeps no archive handle between calls: every call opens and
// frees its own, so an instance can be reused and copies are independent.
#pragma once

#include "ustring/ustring.h"

class Extractor {
 public:
  Extractor();

  // Path of the archive to read (any format and compression libarchive reads).
  void SetSource(const ustring& source);
  // Folder the entries are written below; it must exist already.
  void SetTarget(const ustring& target);

  // Folder of an earlier copy of the package, on the target's file system,
  // that Extract may take files from; empty (the default) for none. Its
  // files are never changed; see OldCopy.
  void SetOldCopy(const ustring& folder);

  // Unpacks the whole archive below the target: each stored name is written
  // at target + "/" + name, missing parent folders are made, a file already
  // on disk is unlinked and made anew, an entry with a ".." element is
  // refused. Modes are reduced by the umask (no set-id or sticky bits);
  // owner and times are not restored. A name the archive declares Unicode
  // (pax records, zip's UTF-8 flag, 7z) is written in UTF-8 whatever the
  // locale's character set; other names as the bytes stored.
  // Given an old copy, a regular file that it holds byte for byte, with the
  // mode the entry gets, becomes a hard link to it (and keeps its times),
  // and a changed file takes its equal start from it; the result is
  // otherwise that of writing every byte, plus one debug line at the end.
  // Sends the label text once, after the argument check, then
  // UpdateProgress(total, n) for the n-th written entry, where total is what
  // Count() gives. Given a second processor the counting pass runs on a
  // thread of its own beside the unpacking, which starts once the count has
  // read two entries (or has ended); steps written before the total is known
  // are sent, in order, as soon as it is. Calls and log lines are those of
  // counting first and unpacking after; no thread outlives the call.
  // Returns 0 only when every entry was written and the end of the archive
  // was reached; -1 otherwise, with a log line. It stops at the first
  // failure and leaves what it wrote on disk: cleaning up is the caller's.
  int Extract();

  // The error number (archive_errno) of the failure that stopped the last
  // Extract while it read or wrote the entries: what the writer met (ENOSPC
  // for a full disk, EDQUOT for a full quota), or the reader's own for a
  // damaged archive. 0 after a success, and after a failure before the
  // entries or of a refused entry.
  int LastErrno() const;

  // Whether the source can be unpacked at all: a regular file the user can
  // read (opened without blocking, so a FIFO in its place cannot hold the
  // caller) that opens as an archive and whose first header reads. 0, or -1
  // with a log line saying why not. Reads only the start of the archive.
  int CheckSource() const;

  // Number of entries read before the first header that does not read
  // cleanly (0 for an empty or zero-length archive); -1 when a path is
  // empty or the archive cannot be opened. Reads and decompresses the whole
  // archive.
  int Count() const;

 private:
  ustring target;
  ustring source;
  ustring old_copy;
  int last_errno = 0;
};
