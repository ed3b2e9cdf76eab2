#pragma once
// The two-key password of the records (the hidden clearing and the assist screen). It is a setting of
// the school, kept as salted hashes in a small file in the records folder, one hash per key so that
// each key is still checked the moment it is typed. Without the file no key opens: the pupils' accounts
// write the records folder too, and deleting a file must not bring back keys everyone knows.
#include <string>
#include <string_view>

namespace sora::records {

// The file's name in the records folder.
inline constexpr std::string_view kPasswordFileName = "password.txt";
// The file of the records folder `recordsFolder` (a Windows path as the settings name it).
std::string passwordFilePath(std::string_view recordsFolder);

// The password of a records folder as one prompt reads it, once for both keys.
class StoredPassword {
public:
  enum class State {
    NotSet,   // no password file
    Damaged,  // a file that holds no password: unreadable, too long, not the tool's form, or a link
    Set,
  };
  State state() const { return state_; }
  // Whether `key` is password key `index` (0 or 1). Nothing matches unless the state is Set, so a
  // broken setting locks rather than opens.
  bool matches(int index, std::string_view key) const;

private:
  friend StoredPassword readPassword(std::string_view recordsFolder);
  State state_ = State::NotSet;
  std::string salt_;
  std::string hashes_[2];
};

// The password of the records folder `recordsFolder` (a Windows path as the settings name it), read
// no further than a password file can reach: a longer file is damaged, whatever it holds. A share
// that fails (the records folder gone, its server refusing: platform::files::ShareTrouble) sets no
// state: it is the caller's to wait for.
StoredPassword readPassword(std::string_view recordsFolder);

// Why a pair of keys cannot be a password, in the words the password tool says, or "" when it can:
// exactly two printable one-byte characters, none of them a blank or "0" (the key that breaks off at
// the password prompt).
std::string passwordKeysProblem(std::string_view keys);

// Stores new keys for the records folder `recordsFolder` (a Windows path as the settings name it).
// Throws std::invalid_argument for keys that passwordKeysProblem refuses. A link at the file's name is
// refused (75) and nothing is written: the pupils' accounts could have planted it.
void setRecordsPassword(std::string_view recordsFolder, std::string_view keys);

}  // namespace sora::records
