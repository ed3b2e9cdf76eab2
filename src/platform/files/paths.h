#pragma once
// Files and folders as the settings name them: Windows paths ("c:\QX\menu.ini") mapped through a drive
// table onto Linux folders, every component found without regard to case.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace sora::platform::files {

// Drive letters to Linux folders. By default c: is the user's home folder (so "c:\QX" is ~/QX) and
// no other letter is mapped. The environment variable SORAMITO_DRIVES adds or replaces letters:
// entries "letter=folder" separated by ";", for example SORAMITO_DRIVES="d=/srv/qx;e=/mnt/share".
// "c=/some/folder" moves c: away from home; "d=" with no folder unmaps d:. Letters are
// case-insensitive; relative folders are taken from the current folder; malformed entries are
// reported on stderr and ignored.
class DriveTable {
public:
  static DriveTable& instance();
  void map(char letter, std::filesystem::path folder);
  void unmap(char letter);
  void clear();
  // The folder of a letter, or empty when unmapped.
  std::filesystem::path folder(char letter) const;
  // Reset to the defaults (home for c:, then the environment).
  void loadDefaults();

private:
  std::map<char, std::filesystem::path> drives_;
};

// Splits a Windows path on "\" (and "/") without ever splitting a double-byte character. Empty
// components (repeated or trailing separators) are dropped, so "c:\QX\\box\" gives c:, QX, box.
std::vector<std::string> splitPath(std::string_view winPath);

// Whether two names are one as the files are found (ASCII letters without regard to case).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The Linux path of a Windows path: drive letter through the table, every existing component matched
// without regard to case (ASCII letters; an exact match wins), missing components kept as written.
// UNC paths, unmapped drives and drives whose folder is missing fail with 72; a path without a drive
// is taken from the c: drive's root. "." and ".." are applied to the text; a ".." that would leave the
// drive's folder, an empty path and a name with a character Windows forbids (<>:"|?* or a control
// character) fail with 55.
std::filesystem::path resolve(std::string_view winPath);

// A path whose every component was found is kept for the session and used again without a look-up;
// the calls of this layer that then fail as "not found" look it up afresh. forgetResolved drops one
// kept path and says whether there was one; forgetFoundNames (below) drops them all.
bool forgetResolved(std::string_view winPath);

// A name written in another case than the entry on disk is found by listing its folder, once in a
// session: the entry found is reused while it exists. folderListings() counts the listings made so
// far; forgetFoundNames() starts afresh, as a new session would (tests).
uint64_t folderListings();
void forgetFoundNames();

// The names that a listing of a folder found there (the folder as `found` resolved it): each is kept
// as the resolution of winFolder + "\\" + name, as a look-up that found it would keep it, so that
// opening one of them next costs no look-up.
void keepListed(std::string_view winFolder, const std::filesystem::path& found, const std::vector<std::string>& names);

// --- For the other sources of the files layer

// Whether an errno says that nothing stands at the path (or a file stands where a folder was meant).
inline bool notFound(int e) { return e == ENOENT || e == ENOTDIR; }

// Runs `attempt` on the path of winPath; when it fails as "not found" (errno) on a path kept from an
// earlier look-up, the path is looked up afresh and `attempt` runs once more. Returns its last result.
template <typename Attempt>
auto retryLookedUp(std::string_view winPath, Attempt attempt) {
  auto result = attempt(resolve(winPath));
  if (!result && notFound(errno) && forgetResolved(winPath)) result = attempt(resolve(winPath));
  return result;
}

// A descriptor of the file, or -1 with errno.
struct Opened {
  int fd = -1;
  explicit operator bool() const { return fd >= 0; }
};

// The file opened (flags as for open(2)), or -1 with errno.
int openLookedUp(std::string_view winPath, int flags);
// The status of the file, or none with errno.
std::optional<struct stat> statLookedUp(std::string_view winPath);

}  // namespace sora::platform::files
