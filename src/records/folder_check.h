#pragma once
// A look over the whole records folder, for its administrator: every file the program keeps there is
// read as the screens read records (under the shared locks that wait for a booking in progress) and
// nothing is written. What is not as the program leaves it is found: a records file cut short, what a
// stopped clearing set aside, one file under two names, something else where a records file belongs,
// a name the program never makes, a file that cannot be read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/failures.h"

namespace sora::records {

struct FolderFinding {
  enum Kind {
    Torn,           // a records file whose length is no whole number of its records
    SetAside,       // a file a stopped clearing set aside on its way to `other`
    CopyLeft,       // a copy to the backup `other` that a clearing stopped while it copied left beside it
    SecondName,     // a second name of the file at `other`; with `other` empty, a file that has a name
                    // outside the records folder too (a hard link from elsewhere)
    SomethingElse,  // a link, a folder, a pipe or a device (`there`) where a file or folder belongs
    TooLong,        // longer than any file the program writes there (`most` bytes), so never read
    NotMade,        // a name the program never makes in that folder
    Unreadable,     // a file that could not be read: `why` is the failure
    LocksStayHere,  // the records folder (`name`) lies on a mount whose byte-range locks stay on this
                    // machine (FUSE): machines that share it through such mounts can lose records
    DatedAhead,     // the marker of the records folder's turn or its gate (`oldBackup`: the gate),
                    // dated further ahead of this machine's clock than a turn is kept
  };
  Kind kind;
  std::string name;  // its path, spelt as the folder holds it
  std::string other;
  platform::files::Entry there = platform::files::Entry::File;
  int64_t length = 0;     // Torn: the file's bytes
  int recordLength = 0;   // Torn: the bytes of one record
  size_t most = 0;        // TooLong
  bool oldBackup = false; // SetAside: an old backup on its way to its dated name beside `other`;
                          // DatedAhead: the gate, not the marker
  bool mayBeAPipe = false;  // SomethingElse: an empty file, as a client of an SMB server shows a pipe
                            // or a device too
  std::exception_ptr why; // Unreadable: the failure (an rt::Failure), for the words its reader says
};

struct FolderCheck {
  std::vector<FolderFinding> findings;
  int units = 0;         // unit record files (RFn\<code>.RF), a file under two names once
  int64_t records = 0;   // pupils' records in them that hold anything
  int pupils = 0;        // pupils (record slots) with such a record in any unit
  bool counted = true;   // false when a unit record file could not be read: the three are short then
};

// What stands where a records folder is named: a records folder (it holds a name the program makes
// there: RFn, menu.ini, name.RF ...), nothing (or a share that cannot be reached), something else
// than a folder (`there`), or a folder that holds nothing of the program's.
struct GivenFolder {
  enum Kind { Records, Missing, NotAFolder, NotRecords } kind = Missing;
  platform::files::Entry there = platform::files::Entry::Missing;  // NotAFolder: what stands there
};
GivenFolder lookAtGivenFolder(std::string_view folder, const std::vector<std::string>& unitCodes);

// Looks over the records folder `folder` (a Windows path); `unitCodes` are the codes of the unit
// table, the only ones whose files the program makes. Each file is read through `waiting`, which runs
// the read it is given and may try it again while another machine keeps the file (as a screen waits
// for records); what still fails it then is a finding. A records folder that is not there or cannot
// be listed fails (a share gone: ShareTrouble); so does a share that fails part way.
using ReadWaiting = std::function<void(const std::function<void()>& read)>;
FolderCheck checkRecordsFolder(std::string_view folder, const std::vector<std::string>& unitCodes,
                               const ReadWaiting& waiting);

// A set-aside name of the records folder that a stopped clearing leaves, with the records file it
// set aside and the backup that file was on its way to (an old backup's set-aside name gives that
// backup as the file: it was on its way to a dated name beside it). None for any other name. `where`
// is the folder the name stands in: "" for the records folder itself, or "RFn" or "RFnBack".
struct SetAsideOf {
  std::string file;    // Windows path of the records file (or old backup) set aside
  std::string backup;  // Windows path of the backup the records go to
  bool oldBackup = false;
};
std::optional<SetAsideOf> setAsideOf(std::string_view folder, std::string_view where, std::string_view name,
                                     const std::vector<std::string>& unitCodes);

}  // namespace sora::records
