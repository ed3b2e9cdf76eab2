#pragma once
// Accounts of a school that share the records folder: the teacher's and the pupils', each a user of
// its own in the room's group, with Debian's umask (022). The suite runs as root: a test acts as such
// an account for a while (AsAccount: its effective user and groups, so that the file system checks
// every access as it checks that account's), or a child process becomes one for good (becomeAccount).
// Root itself passes every check of the permission bits, so a test of what another account may do
// never plays it as root.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sora::test {

// Numbers that no account of the machine running the tests is likely to have.
struct Account {
  uid_t uid;
  const char* name;
};
inline constexpr gid_t kRoomGroup = 42400;  // the teacher's and the pupils' group
inline constexpr Account kTeacher{42410, "teacher"};
inline constexpr Account kPupilA{42401, "pupil A"};
inline constexpr Account kPupilB{42402, "pupil B"};
inline constexpr Account kPupilC{42403, "pupil C"};

// Whether this process may act as another account (it runs as root).
inline bool canActAsAccounts() { return ::geteuid() == 0; }

// The folders from / down to `folder` are searched by every account (a test's temporary folders are
// root's own, 0700).
inline void openTheWay(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  for (fs::path p = folder; !p.empty() && p != p.root_path(); p = p.parent_path()) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), st.st_mode | 0005);
  }
}

// A child process becomes the account for good, its own group that of its user number and the room's
// group beside it, with Debian's umask: false where it cannot.
inline bool becomeAccount(const Account& a) {
  const gid_t groups[] = {kRoomGroup};
  if (::setgroups(1, groups) != 0 || ::setgid(gid_t(a.uid)) != 0 || ::setuid(a.uid) != 0) return false;
  ::umask(022);
  return ::geteuid() == a.uid;
}

// A play of a child process (`together`) that becomes the account first and then plays.
inline std::function<void()> as(const Account& a, std::function<void()> play) {
  return [a, play] {
    if (!becomeAccount(a)) throw std::runtime_error(std::string("cannot become ") + a.name);
    play();
  };
}

// While it lives, this process acts as the account (its effective user and groups; Debian's umask),
// and is root again after.
class AsAccount {
public:
  explicit AsAccount(const Account& a) : account_(a), mask_(::umask(022)) {
    saved_.resize(size_t(::getgroups(0, nullptr)));
    saved_.resize(size_t(::getgroups(int(saved_.size()), saved_.data())));
    act();
  }
  ~AsAccount() {
    root();
    ::umask(mask_);
  }
  // What the administrator does meanwhile, as root.
  void meanwhileAsRoot(const std::function<void()>& what) {
    root();
    what();
    act();
  }
  AsAccount(const AsAccount&) = delete;
  AsAccount& operator=(const AsAccount&) = delete;

private:
  void act() {
    const gid_t groups[] = {kRoomGroup};
    const bool acting =
        ::setgroups(1, groups) == 0 && ::setegid(gid_t(account_.uid)) == 0 && ::seteuid(account_.uid) == 0;
    EXPECT_TRUE(acting) << "cannot act as " << account_.name;
  }
  void root() {
    (void)!::seteuid(0);
    (void)!::setegid(0);
    (void)!::setgroups(saved_.size(), saved_.data());
  }

  Account account_;
  mode_t mask_;
  std::vector<gid_t> saved_;
};

// A file or folder as another account left it: its owner and mode.
inline void ownedBy(const std::filesystem::path& p, const Account& a, mode_t mode) {
  EXPECT_EQ(::lchown(p.c_str(), a.uid, gid_t(a.uid)), 0) << p;
  EXPECT_EQ(::chmod(p.c_str(), mode), 0) << p;
}

}  // namespace sora::test
