#pragma once
// soramito-records, the command of the records folder for a terminal: `check` looks over the whole
// folder and writes nothing, `finish` finishes what stopped clearings left, `csv` writes a class's
// results for a spreadsheet with the figures of the class table. The program's main() only hands its
// arguments and streams here.
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sora::records_tool {

// The exit statuses.
constexpr int kNothingFound = 0;  // also: done
constexpr int kFound = 1;         // check: something found; finish, csv: something not done
constexpr int kCannotRun = 2;     // bad arguments, or a records folder that cannot be read

// Runs the command with its arguments (the program's name not among them); what it says goes to
// `out` (findings, moves, the CSV, help asked for) and `err` (what went wrong). Returns the status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The records folder as an administrator names it on a command line (this command's and
// soramito-password's): as the setting "01記録=" of menu.ini spells it ("d:\QX", its drive mapped by
// SORAMITO_DRIVES), taken as it is; or as a path of this machine ("/mnt/qx-share/QX"), put under a
// drive letter that SORAMITO_DRIVES leaves free (from z: down), lent while a LentLetter lives.
struct Folder {
  std::string winPath;  // as the files layer takes it
  std::string given;    // as typed
  bool plain = false;   // a path of this machine, reached through a drive letter of its own
  // A path of the records as the user wrote the folder.
  std::string shown(const std::string& path) const;
};
// None where no letter is left free for a path of this machine.
std::optional<Folder> folderOf(const std::string& given);
// Gives the letter lent to a path of this machine back when it ends, and forgets the paths found
// through it.
class LentLetter {
public:
  explicit LentLetter(const Folder& folder) : folder_(folder) {}
  ~LentLetter();
  LentLetter(const LentLetter&) = delete;
  LentLetter& operator=(const LentLetter&) = delete;

private:
  const Folder& folder_;
};

// A file that another machine keeps is waited for as the screens wait: tried again about once a
// second, kWaitTries times in all, before it is told as in use.
constexpr int kWaitTries = 20;
// Test hook: while it lives, such a file is tried `tries` times, `pause` apart.
class WaitForTests {
public:
  WaitForTests(int tries, std::chrono::milliseconds pause);
  ~WaitForTests();
  WaitForTests(const WaitForTests&) = delete;
  WaitForTests& operator=(const WaitForTests&) = delete;

private:
  int tries_;
  std::chrono::milliseconds pause_;
};

}  // namespace sora::records_tool
