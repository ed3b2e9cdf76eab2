#pragma once
// soramito-records, the command of the records folder for a terminal: `check` looks over the whole
// folder and writes nothing, `finish` finishes what stopped clearings left, `csv` writes a class's
// results for a spreadsheet with the figures of the class table. The program's main() only hands its
// arguments and streams here.
#include <chrono>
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
