#pragma once
// What the storage calls share: where a call reads and writes (the records folder and the block of
// the grade and class logged in), the record slot of a pupil there, and the records folder's paths.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/failures.h"
#include "platform/recordfile.h"

namespace sora::records {

// Pupil number of everyone mode: no per-pupil record is read or written for it.
constexpr int kEveryone = 77;

// A grade 1..6 and a class 1..20 written in digits (blanks around them allowed, "05" is 5): the
// only logins a record number may be computed from.
bool gradeInRange(std::string_view grade);
bool classInRange(std::string_view classNo);

// Where a storage call reads and writes: the records folder (a Windows path, as the settings name
// it) and the block of records of the grade and class logged in.
struct Login {
  std::string folder;
  int grade = 0;       // 1..6
  int classIndex = 0;  // 0..19: the class minus 1
};
// The login of a grade and class as typed. One out of range is a failure (5) here, before any file
// is opened: nothing is then read, grown or booked in another class's records.
Login login(std::string_view folder, std::string_view grade, std::string_view classNo);
// The record slot of a pupil 1..49 in the login's block; a failure (5) for any other pupil, grade or
// class.
int64_t pupilSlot(const Login& at, int pupil);
// The last record of the login's block.
int64_t blockEnd(const Login& at);

// The folder followed by a Windows path part ("\name.RF").
std::string recordsPath(std::string_view folder, std::string_view tail);
// The folder of the unit record files within the records folder, spelt as it is made: any other
// case names it too, but is found only by listing the records folder (a network folder, often).
inline constexpr std::string_view kUnitFolder = "\\RFn";
// A file of the unit folder: folder + "\RFn\" + name.
std::string unitFolderPath(std::string_view folder, std::string_view name);
// The folder of the unit record files, made when missing. Another machine making it at the same
// moment is no failure; a link, a file or a pipe in its place is (75, files::SomethingElse).
std::string ensureUnitFolder(std::string_view folder);
void ensureFolder(const std::string& winPath);

// Something else than a plain file where the records folder should hold one: a link (also one that
// leads nowhere), a folder, a pipe or a device; or, where a folder is meant, anything but a folder.
struct InTheWay {
  std::string name;
  platform::files::Entry there;
};

// The settings file menu.ini, which the records folder may hold too: the program writes some four
// hundred bytes of it, so a file far longer is no settings file, and nothing of it is read.
inline constexpr size_t kMostSettingsBytes = 64 * 1024;

// An open record file; closing is dropping the pointer.
using RecordFilePtr = std::unique_ptr<platform::RecordFile>;
// A record file of the records folder, opened and grown with `blank` records to the end of the
// login's block.
RecordFilePtr openGrown(const Login& at, const std::string& winPath, const platform::Bytes& blank);
// How a caller that only reads opens a record file. Grown, as openGrown grows it: a pupil's load
// before his run, which a share that takes no writes then refuses at once rather than after a run it
// could not book. AsItStands, for a screen that only shows records (and the name list's export,
// which writes only its text): nothing is made or grown in the records folder, whatever the share;
// the file is read as it stands, every record past its end up to the end of the login's block
// reading as `blank`, as a grown file would, and a file that is not there as one without records
// (where the records folder is reached; else the share is gone). Only a write is told read-only.
enum class Reading { Grown, AsItStands };
// A record file opened for a caller that only reads, in the unit folder (made first, as every
// opening makes it) or in the records folder itself.
enum class Where { UnitFolder, RecordsFolder };
RecordFilePtr openForReading(const Login& at, const std::string& winPath, const platform::Bytes& blank, Where where,
                             Reading reading);
// Records first..last of the login's block read as a pupil's load reads them before his run (Reading::Grown),
// in as few round trips as keep what that reading guarantees (platform::RecordFile::readOnceAndClose):
// the file opened for writing where no link stands on the way (made when missing, its folder looked at
// only where that fails), read under a shared lock on through the block's end, grown to it only where
// the read finds it shorter, and closed, the lock going with the closing. The records, one after the
// other.
platform::Bytes readOnceGrown(const Login& at, const std::string& winPath, const platform::Bytes& blank, Where where,
                              int64_t first, int64_t last);

}  // namespace sora::records
