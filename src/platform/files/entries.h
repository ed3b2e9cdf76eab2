#pragma once
// What stands at a name: whether anything is there and what (a file, a folder, a link ...), how long
// a file is and when it was written; a folder made, a file removed; and a file of a folder that every
// machine writes into opened without ever going through a link. What is refused where something else
// stands is in failures.h.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/failures.h"

namespace sora::platform::files {

// Existence tests answer false for missing paths and for drives that are not there; a bad name (55)
// still fails.
bool exists(std::string_view winPath);        // file or folder
bool folderExists(std::string_view winPath);
// Fails with 75 when the folder (or a file of that name) exists already, 63 when its parent is
// missing: a folder gone with its share (ShareTrouble Away), in whose place nothing is made.
void makeFolder(std::string_view winPath);
void removeFile(std::string_view winPath);
int64_t fileLength(std::string_view winPath);
// When a file was last written, in seconds since 1970.
int64_t modifiedTime(std::string_view winPath);

// For a folder that stands as long as its share does (the records folder): fails as a ShareTrouble
// Away (72) when it is not there or cannot be reached. A file found missing in it is then no file
// missing but a share gone; asked only once a file was not found, it costs nothing before.
void failUnlessReached(std::string_view folder);

// Refuses as SomethingElse (75) a file, a pipe or a device, or a link to one, standing where a
// folder belongs; a folder, or nothing there, passes.
void refuseNonFolder(const char* place, std::string_view folder);
// The same for the folders on the way to a path (the deepest that stands decides): a call refused as
// ENOTDIR is something else standing at a folder's name, not a share gone.
void refuseNonFolderOnTheWay(const char* place, std::string_view winPath);

// What a file or folder made in a folder that several accounts write into is given: what that folder
// gives them (WithFolder), or only what this account's umask gives (Own: the teacher's password).
enum class Sharing { WithFolder, Own };
// A file or folder that this program has just made is given what the folder it stands in gives every
// account: the folder's group (where this account may give it: it is a member) and the folder's read
// and write bits of the group and of others (a folder made, its search bits too) that this account's
// umask took away. So every account that may write the records folder may write what any of them made
// there, whichever made it first; a folder that lets no other account in gives nothing more. `fd` is
// the file or folder made, `made` its path and `st` what fstat told of it. A file of another account
// is left as it is, and so is one where the file system refuses the change: it is made, only shared
// less widely.
void shareAsItsFolder(int fd, const struct stat& st, const std::filesystem::path& made);
void shareAsItsFolder(int fd, const std::filesystem::path& made);

// What stands at the path (Entry: failures.h). Missing only where nothing stands there: a look that
// fails otherwise (the share does not answer it, EIO after a few tries a moment apart) fails as a
// read of the path does, never taken for a name where nothing is.
Entry entryAt(std::string_view winPath);
// The names a folder holds as they stand there (one listing, "." and ".." left out); none when the
// folder is not there. A folder that cannot be listed fails as a read of it does.
std::vector<std::string> namesIn(std::string_view winFolder);
// Which file stands at the path, no link followed: its file system and number there, and how many
// names it has; none when nothing is there. Two names with one identity are one file (a hard link).
// An SMB client gives each name a number of its own and one name each: there it tells nothing. A
// look that fails fails as entryAt's does.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t number = 0;
  uint64_t names = 0;
  bool sameFile(const FileIdentity& other) const { return device == other.device && number == other.number; }
};
std::optional<FileIdentity> identityOf(std::string_view winPath);
// The same for a path of this machine, as readFileWithin names a file.
Entry entryAtPath(const std::filesystem::path& path);
// What a link at the path leads to, or what stands there when it is no link: Missing for a link that
// leads nowhere, never Link.
Entry entryBehindLink(std::string_view winPath);
// Refuses (75) anything but a plain file at a name where one is written whole, before anything is
// done: a link, also one that leads nowhere (refuseLink's refusal), a folder, a pipe or a device.
// Nothing at the name passes.
void refuseUnlessFile(const char* place, std::string_view winPath);

// Opens (flags as for open(2)) a file of a folder that every machine writes into, never through a
// link in its last part: a link, also one that leads nowhere, is refused with 75 and a message
// saying so. Other failures carry their numbers as everywhere.
int openWithoutLink(const std::filesystem::path& path, int flags, const char* place, std::string_view winPath);
// The same for a Windows path, which is looked up afresh when its kept path is not found; `path` is
// the path opened.
int openByName(std::string_view winPath, int flags, const char* place, std::filesystem::path& path);
// The same in one call where no link stands anywhere on the way to the file: no look at its folders
// first. -1, with errno, where it fails or cannot tell (ELOOP: a link somewhere on the way; ENOSYS:
// a kernel without such an open): nothing is refused here, the caller looks at the folders then and
// opens by name.
int openWithNoLinkOnTheWay(std::string_view winPath, int flags, std::filesystem::path& path);

// --- For the other sources of the files layer

// A file or folder that another account has just made stands for a moment as that account's umask
// made it (rw-r--r--), until its maker gives it what its folder gives every account
// (shareAsItsFolder) in its next call or two: an opening or a making that this account is refused
// meanwhile (EACCES, EPERM) is no refusal of this account's. `answer` is what `call` (an opening or a
// making at `path`) answered first. Where it was so refused and what refused it (the file at `path`,
// else the folder it is made in) stands empty, is another account's and lacks what its folder gives,
// `call` is asked again, a moment apart, while that is so, and for a second at most: a file that
// stays refused is said so within that second, one with records or once given its bits at once.
// Returns the last answer, errno as that call left it; an answer that is no refusal as it came.
// Costs nothing where the first call goes through.
int againWhileBeingShared(int answer, const std::filesystem::path& path, const std::function<int()>& call);
// Test hook: while it lives, `beforeLooking` is called (with the path) before each look of
// againWhileBeingShared at what it was refused: a test holds the program there, refused, until the
// other account's program has given its bits.
class SharingWaitForTests {
public:
  explicit SharingWaitForTests(std::function<void(const std::filesystem::path&)> beforeLooking);
  ~SharingWaitForTests();
  SharingWaitForTests(const SharingWaitForTests&) = delete;
  SharingWaitForTests& operator=(const SharingWaitForTests&) = delete;
};

// A link at the name of a file that is read or replaced whole: followed (the user's own files), or
// refused (the files of a folder that every machine writes into).
enum class LinkAtName { Followed, Refused };

// Whether the folder of a file (or of a folder) that was refused a write takes no new file either:
// the share refuses every write there, as a share the server sets read-only answers EACCES. A probe
// file is made and removed at once; asked only once a write was refused.
bool folderRefusesWrites(std::string_view winPath);
// What this account may not write of a file that it was refused to write, make, rename or remove, as
// the file system answers for its own rights (the effective user and groups) without writing
// anything: the file itself where it stands and may not be written, else its folder where that may
// not be written (nor searched), else the file where its folder's sticky bit keeps it to its owner and
// the folder's; none where its rights let it do all of that.
std::optional<std::string> refusedToAccount(std::string_view winPath);

}  // namespace sora::platform::files
