// Clearing records by moving their files into backups: the current unit's record files, or those of
// every unit, into the folder RFnBack, and the name file to nameBack.RF. A cleared file is gone from
// its place; the record routines make it again, blank, when it is next opened.
//
// The files lie on a drive that every machine of the room books into, so nothing here may lose a
// record: each file moves whole under its exclusive lock (a booking in progress ends first), the
// backup is complete on disk before the file leaves its place, and a backup that is already there is
// never replaced but renamed to a dated name beside it, so the newest backup is always where the
// screen says.
#include <ctime>
#include <string>

#include "platform/files.h"
#include "platform/platform.h"
#include "records/common.h"
#include "records/layout.h"
#include "records/menu_screens.h"
#include "records/menu_state.h"
#include "records/namefile.h"
#include "records/records_menu.h"
#include "records/screen_steps.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "runtime/failure.h"
#include "shared/frames.h"

namespace sora::records {

namespace files = platform::files;
using platform::pf;

namespace {

constexpr std::string_view kBackupFolder = "\\RFnBack";
const std::string kConfirmLine = "( 5:消去(初期化)go!  0:中 止 )        ";
// Only the multiplication tables keep a diagnosis file beside their records.
const std::string kDiagnosisUnit = "JYOU31";
// Dated names tried for one old backup before giving up: far more than one second's clearings.
constexpr int kMostDatedNames = 100;

platform::Canvas& screen() { return pf().screen(); }

// The moment a file was last written, as "20250314-103000" in local time.
std::string dateStamp(const std::string& winPath) {
  const std::time_t t = static_cast<std::time_t>(files::modifiedTime(winPath));
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "...\JYOU31.RF" with a tag before its extension: "...\JYOU31_<tag>.RF".
std::string tagged(const std::string& winPath, const std::string& tag) {
  const size_t dot = winPath.rfind('.');
  const size_t slash = winPath.find_last_of("\\/");
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const size_t cut = hasExtension ? dot : winPath.size();
  return winPath.substr(0, cut) + "_" + tag + winPath.substr(cut);
}

// An old backup goes to a name dated by when its records were last written, beside it; a counter
// follows the date when that name is taken.
void dateOldBackup(const std::string& backup) {
  const std::string stamp = dateStamp(backup);
  for (int n = 1; n <= kMostDatedNames; ++n) {
    const std::string name = tagged(backup, n == 1 ? stamp : stamp + "_" + std::to_string(n));
    if (files::moveToNew(backup, name) != files::MoveResult::TargetExists) return;
  }
  rt::fail(rt::err::kExists, "dateOldBackup", backup + ": no free dated name for it");
}

// Moves a records file to its backup; false when there is no such file, and then the backup that
// is there stays where it is.
bool backUp(const std::string& file, const std::string& backup) {
  if (!files::exists(file)) return false;
  for (int tries = 0; tries < kMostDatedNames; ++tries) {
    if (files::exists(backup)) dateOldBackup(backup);
    switch (files::moveToNew(file, backup)) {
      case files::MoveResult::Moved: return true;
      case files::MoveResult::SourceMissing: return false;
      case files::MoveResult::TargetExists: break;  // another machine's backup came meanwhile
    }
  }
  rt::fail(rt::err::kExists, "backUp", backup + ": keeps being replaced");
}

void makeBackupFolder() { ensureFolder(recordsPath(kBackupFolder)); }

// The path line at (2,14), blanked first.
void blankPathLine() {
  screen().locate(2, 14);
  shared::BOX0(28, kMenuBackground);
}

void showMissing(const std::string& path) {
  blankPathLine();
  printAt(2, 14, path + "なし");
}

// The confirmation: true for "5", false for any other key, which stays in MENU_KEY.
bool CONFIRM0() {
  screen().color(6);
  printAt(6, 20, kConfirmLine);
  MENUKEY0();
  return menuState().MENU_KEY == "5";
}

// The current unit's record files into RFnBack: its ".RF", and for the multiplication tables the
// ".RF2" of the diagnosis. The timing file ".RF3" stays.
void BACKUPMOVE0() {
  const std::string code = session().CUR_UNIT_CODE;
  const std::string source = recordsPath(std::string(kUnitFolder) + "\\" + code);
  const std::string backup = recordsPath(std::string(kBackupFolder) + "\\" + code);
  blankPathLine();
  if (!backUp(source + ".RF", backup + ".RF")) showMissing(source + ".RF");
  if (code == kDiagnosisUnit) backUp(source + ".RF2", backup + ".RF2");
}

void CLEARHEADER0() {
  const std::string& code = session().CUR_UNIT_CODE;
  platform::Canvas& c = screen();
  printAt(2, 12, menuState().CLEAR_MODE + " 消去");
  blankPathLine();
  c.printUsing("  &              & &                 &",
               {menuState().MENU_UNIT_TITLE, recordsPath(std::string(kUnitFolder) + "\\" + code + ".RF")});
  printAt(2, 16, recordsPath(kBackupFolder) + " に バックアップします");
}

}  // namespace

void CLEARUNIT0() {
  const Session& s = session();
  MenuState& m = menuState();
  // The file is not opened here: opening makes a missing file, and moving that blank file would
  // put it where the last backup is.
  setClassIndex();
  const std::string path = unitRecordPath();
  noteOpened(path);
  const bool missing = !files::exists(path);
  m.CLEAR_MODE = "単元";
  platform::Canvas& c = screen();
  c.locate(2, 13);
  c.printUsing("消去 !年 ##組 &  & ", {s.GRADE, static_cast<double>(m.MENU_CLASS), m.CLEAR_MODE});
  c.print("「" + m.MENU_UNIT_TITLE + "」");
  printAt(0, 14, "  " + s.LAST_FILE_PATH + s.CUR_UNIT_CODE + (missing ? " なし" : ""));
  if (!CONFIRM0()) return;
  makeBackupFolder();
  BACKUPMOVE0();
}

void CLEARALL0() {
  Session& s = session();
  CLEARHEADER0();
  if (!CONFIRM0()) return;
  makeBackupFolder();
  if (menuState().CLEAR_MODE == "単元") {
    BACKUPMOVE0();
    return;
  }
  const std::string current = s.CUR_UNIT_CODE;
  for (int row = 1; row <= kUnitTableRows; ++row) {
    const std::string code = unitCode(row);
    if (code.empty() || code == "-" || code == "－") continue;
    s.CUR_UNIT_CODE = code;
    CLEARHEADER0();
    BACKUPMOVE0();
  }
  pf().wait(100);
  s.CUR_UNIT_CODE = current;
}

void CLEARNAMES0() {
  platform::Canvas& c = screen();
  const std::string file = nameFilePath();
  printAt(2, 12, menuState().CLEAR_MODE + " 消去");
  blankPathLine();
  c.printUsing("  &                 &", {file});
  printAt(2, 16, recordsPath("\\nameBack.RF") + " に バックアップします");
  const bool go = CONFIRM0();
  blankPathLine();
  if (!go) return;
  if (!backUp(file, recordsPath("\\nameBack.RF"))) {
    printAt(2, 14, file + "なし");
    pf().wait(400);
  }
  pf().wait(100);
}

}  // namespace sora::records
