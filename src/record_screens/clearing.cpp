// Clearing records from the records menu: the current unit's record files, or those of every unit,
// into the folder RFnBack, and the name file to nameBack.RF (records/backup.h says how nothing is lost
// on the way). A cleared file is gone from its place; the record routines make it again, blank, when
// it is next opened.
#include <string>

#include "platform/files.h"
#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/pupil_records.h"
#include "record_screens/records_menu.h"
#include "record_screens/screen_steps.h"
#include "records/backup.h"
#include "records/common.h"
#include "records/namefile.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "shared/frames.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::backUp;
using records::kBackupFolder;
using records::session;

namespace {

const std::string kConfirmLine = "( 5:消去(初期化)go!  0:中 止 )        ";
// Only the multiplication tables keep a diagnosis file beside their records.
const std::string kDiagnosisUnit = "JYOU31";

platform::Canvas& screen() { return pf().screen(); }

// A path in the records folder.
std::string recordsPath(std::string_view tail) {
  return records::recordsPath(session().RECORDS_FOLDER, tail);
}

void makeBackupFolder() { records::ensureBackupFolder(session().RECORDS_FOLDER); }

// The path line at (2,14), blanked first.
void blankPathLine() {
  screen().locate(2, 14);
  shared::BOX0(28, kMenuBackground);
}

void showMissing(const std::string& path) {
  blankPathLine();
  printAt(2, 14, path + "なし");
}

// A clearing that meets a file it must leave where it is has moved nothing of that file: one that
// stays locked by machines booking into it (to try again in a moment), or a link at the file or at a
// backup name (never moved nor moved over). It says why and waits for a key, and the teacher is back
// at the menu. Files a clearing of every unit moved before it stay moved (each is whole in its
// backup).
template <typename Clearing>
void unlessRefused(Clearing clearing) {
  try {
    clearing();
  } catch (const rt::Failure& f) {
    const bool inUse = platform::files::heldElsewhere(f);
    if (!inUse && !platform::files::refusedAsLink(f)) throw;
    blankPathLine();
    screen().color(6);
    printAt(2, 14, inUse ? "いま 記録を使っている人がいます" : "ファイルが リンクです。何も 移していません");
    pollKey();
  }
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
  const std::string source = records::unitFolderPath(session().RECORDS_FOLDER, code);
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
               {menuState().MENU_UNIT_TITLE, records::unitRecordPath(session().RECORDS_FOLDER, code)});
  printAt(2, 16, recordsPath(kBackupFolder) + " に バックアップします");
}

}  // namespace

void CLEARUNIT0() {
  const Session& s = session();
  MenuState& m = menuState();
  // The file is not opened here: opening makes a missing file, and moving that blank file would
  // put it where the last backup is.
  sessionLogin();
  const std::string path = records::unitRecordPath(s.RECORDS_FOLDER, s.CUR_UNIT_CODE);
  noteOpened(path);
  const bool missing = !records::recordsFileExists(path);
  m.CLEAR_MODE = "単元";
  platform::Canvas& c = screen();
  c.locate(2, 13);
  c.printUsing("消去 !年 ##組 &  & ", {s.GRADE, static_cast<double>(m.MENU_CLASS), m.CLEAR_MODE});
  c.print("「" + m.MENU_UNIT_TITLE + "」");
  printAt(0, 14, "  " + s.LAST_FILE_PATH + s.CUR_UNIT_CODE + (missing ? " なし" : ""));
  if (!CONFIRM0()) return;
  makeBackupFolder();
  unlessRefused(BACKUPMOVE0);
}

void CLEARALL0() {
  Session& s = session();
  CLEARHEADER0();
  if (!CONFIRM0()) return;
  makeBackupFolder();
  if (menuState().CLEAR_MODE == "単元") {
    unlessRefused(BACKUPMOVE0);
    return;
  }
  const std::string current = s.CUR_UNIT_CODE;
  unlessRefused([&] {
    for (int row = 1; row <= kUnitTableRows; ++row) {
      const std::string code = unitCode(row);
      if (code.empty() || code == "-" || code == "－") continue;
      s.CUR_UNIT_CODE = code;
      CLEARHEADER0();
      BACKUPMOVE0();
    }
    pf().wait(100);
  });
  s.CUR_UNIT_CODE = current;
}

void CLEARNAMES0() {
  platform::Canvas& c = screen();
  const std::string file = records::nameFilePath(session().RECORDS_FOLDER);
  printAt(2, 12, menuState().CLEAR_MODE + " 消去");
  blankPathLine();
  c.printUsing("  &                 &", {file});
  printAt(2, 16, recordsPath("\\nameBack.RF") + " に バックアップします");
  const bool go = CONFIRM0();
  blankPathLine();
  if (!go) return;
  unlessRefused([&] {
    if (!backUp(file, recordsPath("\\nameBack.RF"))) {
      printAt(2, 14, file + "なし");
      pf().wait(400);
    }
    pf().wait(100);
  });
}

}  // namespace sora::record_screens
