#include "records_tool/records_tool.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "records/class_results.h"
#include "records/common.h"
#include "records/finishing.h"
#include "records/folder_check.h"
#include "records/layout.h"
#include "records_wait/wait.h"
#include "runtime/failure.h"
#include "shell/unit_table.h"

namespace sora::records_tool {

namespace files = platform::files;

namespace {

constexpr std::string_view kName = "soramito-records";
// What the clearing screen says of a file that another machine keeps.
const std::string kInUse = "いま 記録を使っている人がいます";

// --- What it says

const char* const kUsage =
    "使い方: soramito-records check  <記録フォルダ>\n"
    "        soramito-records finish <記録フォルダ>\n"
    "        soramito-records csv    <記録フォルダ> --grade 年 --class 組 [--unit 単元]...\n"
    "  check   記録フォルダを しらべます。何も 書きかえません\n"
    "  finish  とちゅうで 止まった 記録消去の のこりを 終わらせます\n"
    "  csv     学級 記録の 表(秒正誤)を 表計算ソフト用の CSV で 出します\n"
    "記録フォルダは menu.ini の \"01記録=\" の 書き方で('d:\\QX'、ドライブは SORAMITO_DRIVES で)、\n"
    "または ふつうの パスで 書きます。くわしくは soramito-records check --help など。\n";

const char* const kCheckHelp =
    "使い方: soramito-records check <記録フォルダ>\n"
    "記録フォルダの ファイルを みな 読んで、ふつうで ない ものを 一行に 一つずつ 書きます:\n"
    "  ほかの 機械に ロックが とどかない つなぎかた(FUSE: smbnetfs、gvfs など)の 記録フォルダ\n"
    "  とちゅうで 切れた 記録ファイル(長さが 記録の 大きさで 割りきれない)\n"
    "  とちゅうで 止まった 記録消去が よけておいた ファイル(finish で バックアップへ 移ります)\n"
    "  とちゅうで 止まった 記録消去が のこした バックアップの 写し(finish で 消します)\n"
    "  同じ ファイルの 二つの 名前\n"
    "  記録ファイルの 名前の リンク、フォルダ、パイプか装置\n"
    "  記録消去の 番の しるし(.clearing)と その 門(.clearing.claim)の ところの ふつうで ない もの、\n"
    "  日付が 先に なっている しるしと 門\n"
    "  ソラミトが 作らない 名前\n"
    "  読めない ファイル\n"
    "最後に 合計の 行(単元、記録、記録の ある 人)を 書きます。何も 書きかえません。\n"
    "記録の 画面と 同じ ロックで 読むので、子どもが 記録している あいだも 使えます。\n"
    "ほかの パソコンが 使っている 記録は 画面と 同じく まちます(20 秒 ほど)。それでも 読めない\n"
    "記録ファイルが あれば、合計は 数えません。\n"
    "終わりの 値: 0 何も ない、1 見つかった、2 記録フォルダが 読めない\n";

const char* const kFinishHelp =
    "使い方: soramito-records finish <記録フォルダ>\n"
    "記録消去が とちゅうで 止まって よけておいた ファイルを、その 消去が 移す はずだった 所\n"
    "(RFnBack、nameBack.RF、古い バックアップは 日付の 名前)へ 移し、何を どこへ 移したか 書きます。\n"
    "ソラミトの 記録消去と 同じ しかたで 移します。ほかは 何も かえません。\n"
    "終わりの 値: 0 終わった(何も なかった ときも)、1 移せない ものが あった、2 記録フォルダが 読めない\n";

const char* const kCsvHelp =
    "使い方: soramito-records csv <記録フォルダ> --grade 年 --class 組 [--unit 単元]...\n"
    "学級の 記録を CSV で 書きます(標準出力)。一行に 一人: 番号、名前(名前記録の 名前)、\n"
    "そして 単元ごとに 分、正、誤、試。数は 学級 記録の 表(秒正誤)と 同じです。\n"
    "--unit は 単元の コード(KA11 など)、いくつでも。なければ この 学級に 記録の ある 単元 みな。\n"
    "UTF-8(BOM つき)、RFC 4180 の CSV なので、表計算ソフトで 名前も そのまま 開けます。\n"
    "何も 書きかえません。\n"
    "終わりの 値: 0 書いた、1 記録が 読めなかった、2 使い方の まちがい か 記録フォルダが 読めない\n";

// One line that says what is wrong with the arguments, and where the help is.
int badArguments(std::ostream& err, const std::string& what, std::string_view command = "") {
  err << kName << ": " << what << "(soramito-records " << (command.empty() ? "" : std::string(command) + " ")
      << "--help)\n";
  return kCannotRun;
}


}  // namespace

// --- The records folder as given

std::string Folder::shown(const std::string& path) const {
  if (!plain || path.compare(0, winPath.size(), winPath) != 0) return path;
  std::string rest = path.substr(winPath.size());
  std::replace(rest.begin(), rest.end(), '\\', '/');
  std::string base = given;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + rest;
}

std::optional<Folder> folderOf(const std::string& given) {
  const bool windows = (given.size() >= 2 && given[1] == ':') || given.find('\\') != std::string::npos;
  if (windows) {
    std::string folder = given;  // "d:\QX\" names d:\QX
    while (folder.size() > 2 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return Folder{folder, folder, false};
  }
  for (char letter = 'z'; letter >= 'd'; --letter) {
    if (!files::DriveTable::instance().folder(letter).empty()) continue;
    std::error_code ignored;
    files::DriveTable::instance().map(letter, std::filesystem::absolute(given, ignored));
    return Folder{std::string(1, letter) + ":", given, true};
  }
  return std::nullopt;
}

LentLetter::~LentLetter() {
  if (!folder_.plain) return;
  files::DriveTable::instance().unmap(folder_.winPath[0]);
  files::forgetFoundNames();
}

namespace {

// What a failure of the records folder or of one of its files says, in the words of the program's
// wait rows and screens: never the system's wording, an error number, a place in the code, or a
// drive that the user did not type. A file another machine keeps, or that the share keeps busy, is
// in use.
std::string failureWords(const Folder& folder, const rt::Failure& f) {
  const auto ofTheFolder = [&](std::string_view words) { return folder.given + " " + std::string(words); };
  if (const auto* t = dynamic_cast<const files::ShareTrouble*>(&f)) {
    switch (t->trouble()) {
      case files::Trouble::Away: return ofTheFolder(records_wait::kCannotBeReached);
      case files::Trouble::Full: return ofTheFolder(records_wait::kIsFull);
      case files::Trouble::ReadOnly: return ofTheFolder(records_wait::kIsReadOnly);
      case files::Trouble::NoLocks: return ofTheFolder(records_wait::kKeepsNoLocks);
      case files::Trouble::Busy: return kInUse;
    }
  }
  if (const auto* s = dynamic_cast<const files::SomethingElse*>(&f))
    return platform::standsThere(folder.shown(s->name()), s->there());
  if (const auto* l = dynamic_cast<const records::FileTooLong*>(&f))
    return platform::tooLongThere(folder.shown(l->name()), static_cast<size_t>(l->most()));
  if (files::heldElsewhere(f)) return kInUse;
  switch (f.number()) {
    case rt::err::kAccessDenied: return "この アカウントには 読み書きの 権利が ありません";
    case rt::err::kNotFound: return "見つかりませんでした";
    case rt::err::kNoDrive: return ofTheFolder(records_wait::kCannotBeReached);
    case rt::err::kBadName: return "ソラミトが 使えない 名前です";
    case rt::err::kDiskFull: return ofTheFolder(records_wait::kIsFull);
    case rt::err::kWriteProtected: return ofTheFolder(records_wait::kIsReadOnly);
    default: return "読み書きが できませんでした";
  }
}

// The same for a failure kept where it was caught.
std::string failureWords(const Folder& folder, const std::exception_ptr& why) {
  try {
    if (why) std::rethrow_exception(why);
  } catch (const rt::Failure& f) {
    return failureWords(folder, f);
  } catch (...) {
  }
  return "読み書きが できませんでした";
}

// What kept a file from moving, as the clearing's report says it: a file or folder that this account
// may not move or write into is named (the file set aside, its backup, the backup folder), never the
// records folder as a whole.
std::string movingFailureWords(const Folder& folder, const std::exception_ptr& why) {
  try {
    if (why) std::rethrow_exception(why);
  } catch (const files::Refused& r) {
    return folder.shown(r.name()) + " は " + records_wait::refusedWords(r.deed());
  } catch (...) {
  }
  return failureWords(folder, why);
}

// One line on `err`, and the status of a records folder that cannot be used.
int cannotRun(std::ostream& err, const std::string& what) {
  err << kName << ": " << what << "\n";
  return kCannotRun;
}

// Whether the folder that the given folder lies in stands (the drive's own folder is the top).
bool folderAboveStands(const Folder& folder) {
  if (folder.plain) {
    std::error_code unknown;
    const std::filesystem::path above = std::filesystem::absolute(folder.given, unknown).parent_path();
    return !above.empty() && std::filesystem::is_directory(above, unknown);
  }
  const size_t cut = folder.winPath.find_last_of('\\');
  return cut != std::string::npos && files::folderExists(folder.winPath.substr(0, cut));
}

// Why the folder given is no records folder to work on, in one line; none when it is one. A drive
// letter that names no folder is the administrator's SORAMITO_DRIVES to set.
std::optional<std::string> notARecordsFolder(const Folder& folder, const std::vector<std::string>& codes) {
  if (!folder.plain)
    if (std::string unmapped = platform::unmappedDriveWords(folder.given, folder.winPath); !unmapped.empty())
      return unmapped;
  records::GivenFolder given = records::lookAtGivenFolder(folder.winPath, codes);
  if (folder.plain && given.kind == records::GivenFolder::Missing) {
    // A letter lent to anything but a folder leads nowhere: what stands at the path is looked at here.
    std::error_code unknown;
    const std::filesystem::file_status there = std::filesystem::status(folder.given, unknown);
    if (std::filesystem::exists(there) && !std::filesystem::is_directory(there))
      given = {records::GivenFolder::NotAFolder,
               std::filesystem::is_regular_file(there) ? files::Entry::File : files::Entry::Other};
  }
  switch (given.kind) {
    case records::GivenFolder::Records: return std::nullopt;
    case records::GivenFolder::Missing:
      // Where the folder it lies in stands, the share answers: only the folder is not there. Else the
      // share itself (the drive's folder, a mount) cannot be reached.
      if (folderAboveStands(folder)) return folder.given + " が 読めません: " + folder.given + " は ありません";
      return folder.given + " が 読めません: " + folder.given + " " + std::string(records_wait::kCannotBeReached);
    case records::GivenFolder::NotAFolder:
      return platform::standsThere(folder.given, given.there) + "。記録フォルダでは ありません";
    case records::GivenFolder::NotRecords: break;
  }
  return folder.given + " は 記録フォルダでは ありません(RFn も menu.ini も ありません)";
}

// The codes of the unit table, in its order, each once.
std::vector<std::string> unitCodes() {
  std::vector<std::string> codes;
  for (int slot = 1; slot <= 120; ++slot) {
    const std::string_view line = shell::unitTableLine(slot);
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
      const size_t comma = line.find(',', start);
      fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    if (fields.size() < 6 || fields[5].empty() || shell::isEmptySlotCode(fields[5])) continue;
    const std::string code(fields[5]);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

// --- check

// How often a file another machine keeps is tried, and how long apart (WaitForTests).
int g_waitTries = kWaitTries;
std::chrono::milliseconds g_waitPause{1000};

template <class Read>
auto readWaiting(Read read, std::ostream& err) -> decltype(read());

std::string findingLine(const Folder& folder, const records::FolderFinding& f) {
  using K = records::FolderFinding;
  const std::string name = folder.shown(f.name);
  switch (f.kind) {
    case K::Torn:
      return name + " は とちゅうで 切れています(" + std::to_string(f.length) + "バイト、記録は " +
             std::to_string(f.recordLength) + "バイトずつ)";
    case K::SetAside:
      if (f.oldBackup)
        return name + " は 止まった 記録消去が よけておいた 古い バックアップです(" + folder.shown(f.other) +
               " の 日付の 名前へ。finish で 移します)";
      return name + " は 止まった 記録消去が よけておいた 記録です(" + folder.shown(f.other) +
             " へ。finish で 移します)";
    case K::CopyLeft:
      return name + " は 止まった 記録消去が のこした 写しです(" + folder.shown(f.other) +
             " への。finish で 消します)";
    case K::SecondName:
      if (f.other.empty()) return name + " は 記録フォルダの 外にも 名前の ある ファイルです(ハードリンク)";
      return name + " は " + folder.shown(f.other) + " と 同じ ファイルの 二つめの 名前です";
    case K::SomethingElse:
      if (f.mayBeAPipe) return name + " は 空の ファイルか パイプか装置です";
      return platform::standsThere(name, f.there);
    case K::DatedAhead:
      return name + " は 日付が 先に なっています(記録消去の 番の " + (f.oldBackup ? "門" : "しるし") +
             "。つぎに 番を 取る 機械が 取りのぞきます)";
    case K::TooLong: return platform::tooLongThere(name, f.most);
    case K::NotMade:
      return name + " は ソラミトが 作らない 名前です" +
             (f.there == files::Entry::File ? std::string() : "(" + platform::entryWord(f.there) + ")");
    case K::Unreadable: return name + " が 読めませんでした(" + failureWords(folder, f.why) + ")";
    case K::LocksStayHere:
      return name + " は " + std::string(records_wait::kLocksDoNotReach) + " " +
             std::string(records_wait::kKindOfMount) + "(README)";
  }
  return name;
}

int check(const Folder& folder, std::ostream& out, std::ostream& err) {
  records::FolderCheck result;
  try {
    result = records::checkRecordsFolder(folder.winPath, unitCodes(),
                                         [&](const std::function<void()>& read) { readWaiting(read, err); });
  } catch (const rt::Failure& f) {
    return cannotRun(err, folder.given + " が 読めません: " + failureWords(folder, f));
  }
  for (const records::FolderFinding& f : result.findings) out << findingLine(folder, f) << "\n";
  out << "合計: 見つかった もの " << result.findings.size();
  // A count short of the records of a file not read would pass for the folder's.
  if (result.counted)
    out << "、単元 " << result.units << "、記録 " << result.records << "、記録の ある 人 " << result.pupils << "\n";
  else
    out << "、単元と 記録は 数えていません(読めなかった 記録ファイルが あります)\n";
  return result.findings.empty() ? kNothingFound : kFound;
}

// --- finish

int finish(const Folder& folder, std::ostream& out, std::ostream& err) {
  std::vector<records::ClearingFinished> moves;
  try {
    moves = records::finishStoppedClearingsIn(folder.winPath, unitCodes());
  } catch (const rt::Failure& f) {
    return cannotRun(err, folder.given + " が 読めません: " + failureWords(folder, f));
  }
  bool allMoved = true;
  for (const records::ClearingFinished& m : moves) {
    if (!m.to.empty()) {
      out << folder.shown(m.from) << " → " << folder.shown(m.to) << "\n";
      continue;
    }
    if (!m.why) {
      out << folder.shown(m.from) << " を 消しました(止まった 記録消去が のこした 写し)\n";
      continue;
    }
    allMoved = false;
    out << folder.shown(m.from) << " は 移せませんでした(" << movingFailureWords(folder, m.why) << ")\n";
  }
  if (moves.empty()) out << "止まった 記録消去は ありません。何も 移していません\n";
  return allMoved ? kNothingFound : kFound;
}

// --- csv

// A field as RFC 4180 writes it: in quotes, with its quotes doubled, when it holds a comma, a quote, a
// line end, or the "'" that keeps a text from being a formula.
std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos && !text.starts_with('\'')) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A text that a spreadsheet takes as it stands, never as a formula: one that begins with "=", "+",
// "-", "@", a tab or a CR gets a "'" before it (and is quoted), the safe form spreadsheets read as text.
std::string spreadsheetText(const std::string& text) {
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) return text;
  return "'" + text;
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + csvField(fields[i]);
  return line + "\r\n";
}

// A number of one to three digits within [low, high].
std::optional<int> numberIn(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int n = std::stoi(text);
  if (n < low || n > high) return std::nullopt;
  return n;
}

// Reads with the waits of a screen that reads records: every try short, a file another machine keeps,
// or a share that keeps it busy, is tried again about once a second for a while; the first wait is
// said on `err`.
template <class Read>
auto readWaiting(Read read, std::ostream& err) -> decltype(read()) {
  const files::ShortLockTries shortTries(records_wait::kShortTryMs);
  for (int tries = 1;; ++tries) {
    try {
      return read();
    } catch (const rt::Failure& f) {
      const auto* t = dynamic_cast<const files::ShareTrouble*>(&f);
      const bool passes = files::heldElsewhere(f) || (t && t->trouble() == files::Trouble::Busy);
      if (!passes || tries >= g_waitTries) throw;
      if (tries == 1) err << kName << ": " << records_wait::kWaitingForRecords << "\n";
      std::this_thread::sleep_for(g_waitPause);
    }
  }
}

int csv(const Folder& folder, const std::vector<std::string>& options, std::ostream& out, std::ostream& err) {
  std::optional<int> grade, classNo;
  std::vector<std::string> units;
  const std::vector<std::string> codes = unitCodes();
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    if (option != "--grade" && option != "--class" && option != "--unit")
      return badArguments(err, option + " は 知らない オプションです", "csv");
    if (i + 1 == options.size()) return badArguments(err, option + " の あとに 値が ありません", "csv");
    const std::string& value = options[++i];
    if (option == "--grade") {
      if (!(grade = numberIn(value, 1, records::kGrades)))
        return badArguments(err, "--grade " + value + ": 年は 1 から 6 です", "csv");
    } else if (option == "--class") {
      if (!(classNo = numberIn(value, 1, records::kClasses)))
        return badArguments(err, "--class " + value + ": 組は 1 から 20 です", "csv");
    } else {
      const auto code = std::find_if(codes.begin(), codes.end(), [&](const std::string& c) {
        return c.size() == value.size() && std::equal(c.begin(), c.end(), value.begin(), [](char a, char b) {
                 return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
               });
      });
      if (code == codes.end()) return badArguments(err, "--unit " + value + ": その 単元は もくじに ありません", "csv");
      if (std::find(units.begin(), units.end(), *code) == units.end()) units.push_back(*code);
    }
  }
  if (!grade || !classNo) return badArguments(err, "--grade と --class で 学級を 書いてください", "csv");

  const records::Login at = records::login(folder.winPath, std::to_string(*grade), std::to_string(*classNo));
  std::vector<records::Bytes> names;
  std::vector<std::pair<std::string, std::vector<records::Bytes>>> blocks;
  try {
    names = readWaiting([&] { return records::storedNameBlock(at); }, err);
    for (const std::string& code : units.empty() ? codes : units) {
      std::vector<records::Bytes> block = readWaiting([&] { return records::storedUnitBlock(at, code); }, err);
      if (units.empty() && !records::anyRecorded(block)) continue;
      blocks.emplace_back(code, std::move(block));
    }
  } catch (const rt::Failure& f) {
    err << kName << ": " << records_wait::kRecordsNotRead << ": " << failureWords(folder, f) << "\n";
    return kFound;
  }

  out << "\xEF\xBB\xBF";  // the byte-order mark, by which a spreadsheet reads the names as UTF-8
  std::vector<std::string> heading = {"番号", "名前"};
  for (const auto& [code, block] : blocks)
    for (const char* figure : {" 分", " 正", " 誤", " 試"}) heading.push_back(code + figure);
  out << csvLine(heading);
  for (int pupil = 1; pupil <= records::kPupilsPerClass; ++pupil) {
    const size_t i = static_cast<size_t>(pupil - 1);
    std::vector<std::string> row = {std::to_string(pupil),
                                    spreadsheetText(records::shownName(records::decodeNameRecord(names[i])))};
    for (const auto& [code, block] : blocks) {
      const records::TableFigures f = records::tableFigures(block[i]);
      row.insert(row.end(), {records::tableMinutes(f), std::to_string(f.passes), std::to_string(f.fails),
                             std::to_string(f.best)});
    }
    out << csvLine(row);
  }
  out.flush();
  return kNothingFound;
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

WaitForTests::WaitForTests(int tries, std::chrono::milliseconds pause) : tries_(g_waitTries), pause_(g_waitPause) {
  g_waitTries = tries;
  g_waitPause = pause;
}
WaitForTests::~WaitForTests() {
  g_waitTries = tries_;
  g_waitPause = pause_;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return badArguments(err, "check、finish、csv の どれかを 書いてください");
  const std::string& command = args[0];
  if (isHelp(command)) {
    out << kUsage;
    return kNothingFound;
  }
  const char* help = command == "check" ? kCheckHelp : command == "finish" ? kFinishHelp : command == "csv" ? kCsvHelp : nullptr;
  if (!help) return badArguments(err, command + " は 知らない コマンドです。check、finish、csv の どれかです");
  if (std::any_of(args.begin() + 1, args.end(), isHelp)) {
    out << help;
    return kNothingFound;
  }
  if (args.size() < 2 || args[1].empty() || args[1][0] == '-')
    return badArguments(err, "記録フォルダを 書いてください('d:\\QX' など)", command);
  const std::vector<std::string> options(args.begin() + 2, args.end());
  if (command != "csv" && !options.empty())
    return badArguments(err, options[0] + " は いりません。記録フォルダ だけです", command);
  const std::optional<Folder> folder = folderOf(args[1]);
  if (!folder) return badArguments(err, "あいている ドライブ文字が ありません(SORAMITO_DRIVES)", command);
  const LentLetter lent(*folder);
  try {
    if (const std::optional<std::string> no = notARecordsFolder(*folder, unitCodes())) {
      // A records folder not yet used (a new share, no RFn yet) is checked for what matters most
      // first: whether the mount it lies on keeps its locks to this machine.
      if (command == "check" && files::folderExists(folder->winPath) && files::locksStayOnThisMachine(folder->winPath))
        out << findingLine(*folder, {records::FolderFinding::LocksStayHere, folder->winPath}) << "\n";
      return cannotRun(err, *no);
    }
    if (command == "check") return check(*folder, out, err);
    if (command == "finish") return finish(*folder, out, err);
    return csv(*folder, options, out, err);
  } catch (const rt::Failure& f) {
    // A name the program cannot use (55) or a drive that is not there (72), met before any file.
    return cannotRun(err, folder->given + " が 読めません: " + failureWords(*folder, f));
  }
}

}  // namespace sora::records_tool
