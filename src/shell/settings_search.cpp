#include "shell/common.h"
#include "shell/settings_search.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/paths.h"
#include "platform/files/reads.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/sound_files.h"
#include "records/common.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/local_folder.h"
#include "shell/settings.h"
#include "shell/state.h"

namespace sora::shell {

namespace files = platform::files;
using platform::pf;

namespace {

constexpr std::string_view kDialogTitle = "ドリルの場所名　(ドリルのアイコン→右クリック→リンク先）";
constexpr std::string_view kDialogPrompt = "LANなし→「OK」(場所名＝ドリルのリンク先)";
constexpr std::string_view kDialogDefault = "c:\\QX";
constexpr int kPathCells = 28;
constexpr int kTryCells = 33;  // the longest try line, to the end of the row

// A place whose drive or folder is not there, or whose device failed, is simply passed by.
bool notThere(int number) {
  using namespace rt::err;
  return number == kDeviceIo || number == kNotFound || number == kNoDrive;
}

void showSearchStart() {
  screen().color(1, 0);
  screen().locate(0, 11);
  screen().print("設定>読");
}

// The path being tried, in row 12; the longer path tried before is cleared first so that the two
// never show overprinted.
void showPathTried() {
  screen().locate(0, 12);
  shared::BOX0(kPathCells, 0);
  screen().print(shellState().INI_PATH);
}

void showNextTry(int n) {
  screen().color(1, 0);
  screen().locate(7, 11);
  shared::BOX0(kTryCells, 0);
  screen().print(rt::printItem(float(n)) + "回→" + shellState().INI_PATH + "ﾁｪｯｸ");
}

// No setting is anywhere near this long: a longer line is a damaged file, refused as a whole
// before any of it is taken.
constexpr size_t kLongestSettingsLine = 1024;

// A place of the settings where something else than a settings file stands (a link that leads
// nowhere, a folder, a pipe, a device, a file far too long) stops the start, as a file that cannot be
// read does, and says what stands there and what to remove: the next start then reads the next place,
// or asks for the drill's folder. Nothing is written there.
[[noreturn]] void refuseStart(const std::string& place, const std::string& what) {
  sayLines(11, {place + " は", what + "です。", "これを 消してから 始めてください"});
  pf().pause(" INIREAD0");
  throw platform::ProgramExit{0};
}
[[noreturn]] void refuseSettings(const std::string& what) { refuseStart(shellState().INI_PATH, what); }

std::vector<std::string> settingsLines() {
  const ShellState& s = shellState();
  const std::optional<files::LimitedLines> within =
      files::readOwnLinesWithin(s.INI_PATH, records::kMostSettingsBytes, kLongestSettingsLine);
  if (!within) refuseSettings(std::to_string(records::kMostSettingsBytes) + "バイトより 長い ファイル");
  const files::LimitedLines& read = *within;
  if (read.tooLong.empty()) return read.lines;
  const std::string which = std::to_string(read.tooLong.front()) + "行目が長すぎます";
  screen().locate(0, 12);
  shared::BOX0(40, 0);
  screen().print(s.INI_PATH + " " + which);
  rt::fail(rt::err::kBufferOverflow, "INIREAD0",
                 s.INI_PATH + ": line " + std::to_string(read.tooLong.front()) + " is longer than " +
                     std::to_string(kLongestSettingsLine) + " bytes");
}

[[noreturn]] void stopSearch(int number) {
  screen().locate(0, 13);
  screen().print(rt::printItem(float(number)) + shellState().INI_PATH);
  pf().pause(" INIREAD0");
  throw platform::ProgramExit{0};
}

// Tries the places in turn; nothing when one was read, else the number of the last failure.
std::optional<int> readFirstPlace() {
  ShellState& s = shellState();
  for (size_t n = 0;; ++n) {
    s.INI_PATH = kSettingsPlaces[n];
    if (n > 0) showNextTry(int(n - 1));
    showPathTried();
    try {
      INIPARSE0(settingsLines());
      return std::nullopt;
    } catch (const rt::Failure& f) {
      if (const std::optional<std::string> what = settingsInTheWay(s.INI_PATH)) refuseSettings(*what);
      if (!notThere(f.number())) stopSearch(f.number());
      if (n + 1 == kSettingsPlaces.size()) return f.number();
    }
  }
}

// --- First run

void showWhyAsked(FirstRun cause, int lastError) {
  screen().color(2);
  screen().locate(0, 0);
  if (cause == FirstRun::Incomplete)
    screen().print("設定ファイル(menu.ini)が不完全です。");
  else
    screen().print("設定ファイル(menu.ini)がありません。" + rt::printItem(float(lastError)));
}

// The folder typed in the dialog, half-width and cut after "\qx": in lower case as the settings keep
// it, and as typed, which is how it is made (a folder made in lower case would be spelt one way on
// disk and another by everyone who types its name).
struct DrillFolder {
  std::string setting;
  std::string asTyped;
};

// Esc ends the program; nothing when the answer holds no "\qx".
std::optional<DrillFolder> askDrillFolder() {
  const std::string typed = rt::toHalfWidth(
      pf().inputBox(std::string(kDialogTitle), std::string(kDialogPrompt), std::string(kDialogDefault)));
  const std::string answer = rt::lower(typed);  // A-Z only, so every byte keeps its place
  if (answer == rt::kEsc) throw platform::ProgramExit{0};
  const size_t at = answer.find("\\qx");
  if (at == std::string::npos) return std::nullopt;
  return DrillFolder{answer.substr(0, at + 3), typed.substr(0, at + 3)};
}

// The program folder and its "box" with the sounds the program carries, so that a first run clicks
// and chimes. Something else at either place stops the start as at the settings' place.
void makeProgramFolders(const std::string& programFolder) {
  const std::string box = programFolder + "\\box";
  for (const std::string& folder : {programFolder, box}) {
    if (const std::optional<std::string> what = placeInTheWay(folder, files::Entry::Folder)) refuseStart(folder, *what);
    makeFolderIfMissing(folder);
  }
  platform::installSounds(files::resolve(box));
}

// Every missing folder of the path, from the drive down.
void makeFolderTree(const std::string& winPath) {
  if (files::folderExists(winPath)) return;
  if (winPath.starts_with("\\\\")) files::resolve(winPath);  // a network path: fails as the drive does
  std::string path;
  for (const std::string& part : files::splitPath(winPath)) {
    const bool drive = path.empty() && part.size() == 2 && part[1] == ':';
    path += path.empty() ? part : "\\" + part;
    if (!drive) makeFolderIfMissing(path);
  }
}

// The records folder must exist before the first pupil number is booked; a folder that cannot be
// made is shown, and the dialog comes again.
bool makeRecordsFolder(const DrillFolder& drill) {
  const std::string& folder = drill.setting;
  try {
    makeFolderTree(drill.asTyped);
    return true;
  } catch (const rt::Failure& f) {
    screen().color(2);
    screen().locate(0, 2);
    screen().print("記録フォルダを作れません" + rt::printItem(float(f.number())) + folder);
    return false;
  }
}

void setFirstRunValues(const std::string& folder, std::string_view settingsPath) {
  ShellState& s = shellState();
  s.BASE_SETTING = {};
  s.RUN_SETTING = {};
  auto& base = s.BASE_SETTING;
  base[1] = folder;
  base[2] = folder;
  base[3] = "1";
  base[4] = "1";
  base[5] = "20";
  base[8] = "学校n";
  s.INI_PATH = settingsPath;
  for (int key = 1; key <= 10; ++key) s.BASE_SETTING_READ[size_t(key)] = base[size_t(key)];
  auto& run = s.RUN_SETTING;
  run[1] = "そよかさん";
  run[2] = "1";
  run[3] = kDefaultLastUnits;
  run[7] = "目次有";
  run[8] = "名前無";
  run[11] = "年組有";
}

}  // namespace

void INISETUP0(FirstRun cause, int lastError) {
  // A file that was found but names no records folder is written again where it lies, so that the
  // next start finds the mended file first.
  const std::string settingsPath =
      cause == FirstRun::Incomplete ? shellState().INI_PATH : std::string(kLocalSettings);
  const std::string programFolder = cutAfterQx(settingsPath);
  std::optional<DrillFolder> folder;
  do {
    showWhyAsked(cause, lastError);
    folder = askDrillFolder();
    if (!folder) continue;
    makeProgramFolders(programFolder);
    if (!makeRecordsFolder(*folder)) folder.reset();
  } while (!folder);
  setFirstRunValues(folder->setting, settingsPath);
  INIAPPLY0();
  shared::vars().PROGRAM_FOLDER = programFolder;
  INIWRITE0(Progress::Hidden);
  screen().locate(0, 1);
  screen().print(folder->setting + "\\box\\bu.wav" + programFolder + "\\box\\bu.wav");
}

void INIREAD0() {
  showSearchStart();
  if (const std::optional<int> lastError = readFirstPlace())
    INISETUP0(FirstRun::Missing, *lastError);
  else if (!settingsUsable())
    INISETUP0(FirstRun::Incomplete, 0);
  INIFOLDERS0();
}

}  // namespace sora::shell
