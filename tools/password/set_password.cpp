// soramito-password: sets the two-key password that guards the teacher's records screens and the
// hidden clearing, for one records folder.
//
//   soramito-password 'd:\QX'
//
// The folder is written as the setting "01記録=" of menu.ini names it, and found through the same
// drive table as the program (SORAMITO_DRIVES). The two keys are read from standard input: at a
// terminal twice and without echo, otherwise from the first line.
#include <termios.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <ostream>
#include <string>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "records/password.h"
#include "runtime/failure.h"

namespace {

std::string readLine(const char* prompt, bool hidden) {
  termios saved{};
  if (hidden) {
    std::cerr << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (hidden) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << '\n';
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void printUsage(std::ostream& out) {
  out << "usage: soramito-password <records folder, e.g. d:\\QX>\n"
         "The two new keys are read from standard input: at a terminal twice and without echo,\n"
         "otherwise from the first line. Two printable one-byte keys, neither a blank nor \"0\".\n";
}

int usage() {
  printUsage(std::cerr);
  return 2;
}

// A records folder is a Windows path and never starts with "-": such an argument is an option.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// What stands at the password file's name when it is not a plain file (a link, a folder, ...), or ""
// when a plain file or nothing does: a file there that cannot be written is another account's.
std::string whatIsThere(const std::string& file) {
  using sora::platform::files::Entry;
  try {
    switch (sora::platform::files::entryAt(file)) {
      case Entry::Link: return "a link, which the password is never written through";
      case Entry::Folder: return "a folder";
      case Entry::Other: return "not a plain file";
      case Entry::File:
      case Entry::Missing: return "";
    }
  } catch (const sora::rt::Failure&) {
    // a name the program cannot use says so when it is written
  }
  return "";
}

// Says what stands in the way of the password file, and whether anything does.
bool sayWhatIsThere(const std::string& file) {
  const std::string there = whatIsThere(file);
  if (there.empty()) return false;
  std::cerr << "soramito-password: " << file << " is " << there << "; remove it and run this again; nothing changed\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return usage();
  const std::string folder = argv[1];
  if (folder == "--help" || folder == "-h") {
    printUsage(std::cout);
    return 0;
  }
  if (isOption(folder)) {
    std::cerr << "soramito-password: unknown option " << folder << "\n";
    return usage();
  }
  const bool terminal = isatty(STDIN_FILENO) != 0;
  const std::string file = sora::records::passwordFilePath(folder);
  try {
    if (!sora::platform::files::folderExists(folder)) {
      std::cerr << "soramito-password: no records folder " << folder << "\n";
      return 1;
    }
    if (sayWhatIsThere(file)) return 1;
    const std::string keys = readLine("New two keys: ", terminal);
    if (terminal && readLine("The same two keys again: ", true) != keys) {
      std::cerr << "soramito-password: the two entries differ; nothing changed\n";
      return 1;
    }
    const std::string problem = sora::records::passwordKeysProblem(keys);
    if (!problem.empty()) {
      std::cerr << "soramito-password: " << problem << "; nothing changed\n";
      return 1;
    }
    sora::records::setRecordsPassword(folder, keys);
  } catch (const sora::rt::Failure& f) {
    // Something may have been put at the name while the keys were typed.
    if (sayWhatIsThere(file)) return 1;
    if (f.number() == sora::rt::err::kAccessDenied || f.number() == sora::rt::err::kWriteProtected) {
      std::cerr << "soramito-password: cannot write the password file of " << folder
                << " (it belongs to another account, or the folder is read-only for this one); run this as "
                   "the account that owns it. Nothing changed.\n";
      return 1;
    }
    std::cerr << "soramito-password: error " << f.number() << ": " << f.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "soramito-password: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "soramito-password: the records password of " << folder << " is set\n";
  return 0;
}
