#pragma once
// Clearing records by moving their files into backups: a unit's record files into the folder RFnBack
// of the records folder, the name file to nameBack.RF. A cleared file is gone from its place; the
// storage makes it again, blank, when it is next opened.
//
// The files lie on a drive that every machine of the room books into, so nothing here may lose a
// record: each file moves whole under its exclusive lock (a booking in progress ends first), the
// backup is complete on disk before the file leaves its place, and a backup that is already there is
// never replaced but renamed to a dated name beside it, so the newest backup is always where the
// screen says.
#include <string>
#include <string_view>

namespace sora::records {

// The folder of the unit backups within the records folder.
inline constexpr std::string_view kBackupFolder = "\\RFnBack";
// folder\RFnBack, made when it is missing.
std::string ensureBackupFolder(std::string_view folder);

// Whether anything stands at the name of a records file (a link too, also one that leads nowhere).
bool recordsFileExists(const std::string& winPath);
// Moves a records file to its backup; false when there is no such file, and then the backup that is
// there stays where it is. A link at the file, at its backup or at the dated name of an old backup is
// refused at once (75, as every link of the records folder is), and nothing moves.
bool backUp(const std::string& file, const std::string& backup);

}  // namespace sora::records
