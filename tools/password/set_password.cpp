// soramito-password: sets the two-key password that guards the teacher's records screens and the
// hidden clearing, for one records folder.
//
//   soramito-password 'd:\QX'
//   soramito-password /mnt/qx-share/QX
//
// The folder is written as the setting "01記録=" of menu.ini names it, and found through the same
// drive table as the program (SORAMITO_DRIVES), or as a path of this machine, as soramito-records
// takes it. The two keys are read from standard input: at a terminal twice and without echo,
// otherwise from the first line.
#include <termios.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/paths.h"
#include "records/password.h"
#include "records_tool/records_tool.h"
#include "records_wait/wait.h"
#include "runtime/failure.h"

namespace {

namespace files = sora::platform::files;

constexpr const char* kName = "soramito-password";
const std::string kNothingChanged = "何も 変えていません";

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
  out << "使い方: soramito-password <記録フォルダ>\n"
         "記録の 画面と かくれた 記録消去を 開く パスワード(2つの キー)を 決めます。\n"
         "記録フォルダは menu.ini の \"01記録=\" の 書き方で('d:\\QX'、ドライブは SORAMITO_DRIVES で)、\n"
         "または この パソコンの パス(/mnt/qx-share/QX)で 書きます。\n"
         "キーは 標準入力から 読みます: 端末なら 画面に 出さずに 2回、そうでなければ 最初の 行を。\n"
         "キーは 1バイトの 印字できる 文字 2つで、空白と \"0\" は 使えません。\n"
         "終わりの 値: 0 決めた、1 決められなかった、2 使い方の まちがい\n";
}

int usage() {
  printUsage(std::cerr);
  return 2;
}

// One line on standard error, and the status of a password not set.
int notSet(const std::string& why) {
  std::cerr << kName << ": " << why << "\n";
  return 1;
}

// A records folder is a Windows path and never starts with "-": such an argument is an option.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

using sora::records_tool::Folder;

// Why the folder given is no folder to keep the password in, in one line; "" when it is one. A drive
// letter that names no folder is the administrator's SORAMITO_DRIVES to set.
std::string folderProblem(const Folder& given) {
  const std::string& folder = given.winPath;
  if (std::string unmapped = sora::platform::unmappedDriveWords(given.given, folder); !unmapped.empty()) return unmapped;
  if (files::folderExists(folder)) return "";
  files::Entry there = files::Entry::Missing;
  try {
    // A path of this machine is its drive's own folder, which is looked at where it stands.
    std::error_code unknown;
    there = given.plain ? files::entryAtPath(std::filesystem::absolute(given.given, unknown)) : files::entryAt(folder);
  } catch (const sora::rt::Failure&) {
    // a name the program cannot use is not there for it
  }
  if (there == files::Entry::Missing) return given.given + " は ありません";
  return sora::platform::standsThere(given.given, there) + "。記録フォルダでは ありません";
}

// What stands at the password file's name when it is not a plain file (a link, a folder, ...), or ""
// when a plain file or nothing does: a file there that cannot be written is another account's.
std::string whatIsThere(const Folder& given, const std::string& file) {
  try {
    const files::Entry there = files::entryAt(file);
    if (there != files::Entry::File && there != files::Entry::Missing)
      return sora::platform::standsThere(given.shown(file), there);
  } catch (const sora::rt::Failure&) {
    // a name the program cannot use says so when it is written
  }
  return "";
}

// Says what stands in the way of the password file, and whether anything does.
bool sayWhatIsThere(const Folder& given, const std::string& file) {
  const std::string there = whatIsThere(given, file);
  if (there.empty()) return false;
  notSet(there + "。取りのぞいてから もう一度 実行してください。" + kNothingChanged);
  return true;
}

// Why the password file could not be written, in the words of the program's screens.
std::string writeProblem(const std::string& folder, const sora::rt::Failure& f) {
  namespace words = sora::records_wait;
  if (const auto* t = dynamic_cast<const files::ShareTrouble*>(&f)) {
    switch (t->trouble()) {
      case files::Trouble::Away: return folder + " " + std::string(words::kCannotBeReached);
      case files::Trouble::Full: return folder + " " + std::string(words::kIsFull);
      case files::Trouble::ReadOnly: break;
      case files::Trouble::NoLocks: return folder + " " + std::string(words::kKeepsNoLocks);
      case files::Trouble::Busy: return "ファイル サーバーが パスワードの ファイルを 使っています。あとで もう一度";
    }
  }
  switch (f.number()) {
    case sora::rt::err::kAccessDenied:
    case sora::rt::err::kWriteProtected:
      break;
    case sora::rt::err::kDiskFull: return folder + " " + std::string(words::kIsFull);
    default: return "パスワードの ファイルを 書けませんでした(エラー " + std::to_string(f.number()) + ")";
  }
  return folder + " の パスワードの ファイルを 書けません(ほかの アカウントの ファイルか、この アカウントには "
                  "読み取り専用の フォルダです)。その ファイルの 持ち主の アカウントで 実行してください";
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
    std::cerr << kName << ": " << folder << " と いう オプションは ありません\n";
    return usage();
  }
  const bool terminal = isatty(STDIN_FILENO) != 0;
  const std::optional<Folder> given = sora::records_tool::folderOf(folder);
  if (!given) return notSet("あいている ドライブ文字が ありません(SORAMITO_DRIVES)。" + kNothingChanged);
  const sora::records_tool::LentLetter lent(*given);
  const std::string file = sora::records::passwordFilePath(given->winPath);
  try {
    if (const std::string problem = folderProblem(*given); !problem.empty()) return notSet(problem + "。" + kNothingChanged);
    if (sayWhatIsThere(*given, file)) return 1;
    const std::string keys = readLine("新しい パスワード(2つの キー): ", terminal);
    if (terminal && readLine("もう一度 同じ 2つの キー: ", true) != keys)
      return notSet("2回の 入力が ちがいます。" + kNothingChanged);
    const std::string problem = sora::records::passwordKeysProblem(keys);
    if (!problem.empty()) return notSet(problem + "。" + kNothingChanged);
    sora::records::setRecordsPassword(given->winPath, keys);
  } catch (const sora::rt::Failure& f) {
    // Something may have been put at the name while the keys were typed.
    if (sayWhatIsThere(*given, file)) return 1;
    return notSet(writeProblem(folder, f) + "。" + kNothingChanged);
  } catch (const std::exception& e) {
    return notSet(std::string("パスワードを 決められませんでした(") + e.what() + ")。" + kNothingChanged);
  }
  std::cerr << kName << ": " << folder << " の 記録の パスワードを 決めました\n";
  return 0;
}
