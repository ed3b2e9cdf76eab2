// Clearing records from the records menu: the current unit's record files, or those of every unit,
// into the folder RFnBack, and the name file to nameBack.RF (records/backup.h says how nothing is lost
// on the way). A cleared file is gone from its place; the record routines make it again, blank, when
// it is next opened.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/moves.h"
#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/records_menu.h"
#include "record_screens/screen_steps.h"
#include "records/backup.h"
#include "records/common.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "shared/frames.h"

namespace sora::record_screens {

using platform::pf;
using platform::standsThere;
using records::Backup;
using records::Session;
using records::kBackupFolder;
using records::session;
using records_wait::Told;
using records_wait::awayFromTheScreen;
using records_wait::kPressAKey;
using records_wait::noteOpened;
using records_wait::waitForKey;
using records_wait::refusedWords;
using records_wait::sessionLogin;
using records_wait::shareTroubleRow;
using records_wait::whenRecordsFree;

namespace {

const std::string kConfirmLine = "( 5:消去(初期化)go!  0:中 止 )        ";

platform::Canvas& screen() { return pf().screen(); }

// A path in the records folder.
std::string recordsPath(std::string_view tail) {
  return records::recordsPath(session().RECORDS_FOLDER, tail);
}

// The backup folder, made when missing; false when the teacher gave up waiting for a share that
// failed (gone away, full, ...).
bool makeBackupFolder() {
  return whenRecordsFree(
      [] { awayFromTheScreen([folder = session().RECORDS_FOLDER] { records::ensureBackupFolder(folder); }); },
      "何も 移していません", kMenuWaitRows);
}

// The path line at (2,14), blanked first.
void blankPathLine() {
  screen().locate(2, 14);
  shared::BOX0(28, kMenuBackground);
}

void showMissing(const std::string& path) {
  blankPathLine();
  printAt(2, 14, path + "なし");
}

// The report of a clearing that stopped, rows 14 to 19, on the path line's background: wide enough
// for a path and what stands there.
constexpr int kReportCells = 48;
const std::string kInUse = "いま 記録を使っている人がいます";

std::string fileName(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// What a clearing has moved so far, in the order it moved them, as the teacher reads it: each file
// that left its name lies in its backup, or waits set aside on its way there (where the clearing
// stopped before it could place it, another machine keeping the old backup open).
class Moved {
public:
  void add(const Backup& b) { moved_.push_back(b); }
  bool none() const { return moved_.empty(); }
  // Those that wait set aside, looked at now (one that cannot be looked at, where the share fails,
  // as waiting: it lies whole either there or in its backup).
  std::vector<Backup> waiting() const {
    std::vector<Backup> aside;
    for (const Backup& b : moved_) {
      bool waits = true;
      try {
        waits = platform::files::entryAt(platform::files::setAsideName(b.file)) == platform::files::Entry::File;
      } catch (const rt::Failure&) {
      }
      if (waits) aside.push_back(b);
    }
    return aside;
  }
  // The names of those that lie in their backups.
  std::vector<std::string> placed() const {
    const std::vector<Backup> aside = waiting();
    std::vector<std::string> names;
    for (const Backup& b : moved_)
      if (std::none_of(aside.begin(), aside.end(), [&](const Backup& a) { return a.file == b.file; }))
        names.push_back(fileName(b.file));
    return names;
  }
  // What lies in the backups; where nothing does and files wait set aside, that they do.
  std::string said() const {
    const std::vector<Backup> aside = waiting();
    const std::vector<std::string> names = placed();
    if (names.empty() && !aside.empty()) {
      std::string waits = fileName(aside.front().file);
      for (size_t i = 1; i < aside.size(); ++i) waits += " と " + fileName(aside[i].file);
      return waits + " は よけてあります";
    }
    if (names.empty()) return "何も 移していません";
    if (names.size() == 1) return names.front() + " を 移しました";
    if (names.size() == 2) return names.front() + " と " + names.back() + " を 移しました";
    return names.front() + " から " + names.back() + " まで " + std::to_string(names.size()) + "個 移しました";
  }

private:
  std::vector<Backup> moved_;
};

// The rows of a clearing's report, 14 to 20, erased as wide as the path line's box, and its colour
// set: the confirmation's line (row 20) goes too, its question answered.
constexpr int kReportLastRow = 20;
void eraseReport() {
  platform::Canvas& c = screen();
  const int left = 2 * c.cellWidth() - 1;
  c.box(left, 14 * c.cellHeight(), left + kReportCells * 16 - 1, (kReportLastRow + 1) * c.cellHeight() - 1,
        kMenuBackground, platform::kSameAsEdge);
  c.color(6);
}

// A clearing stops at a file it must leave where it is: one that machines kept busy until the
// teacher gave up waiting for it (to try again later), or a name where something else than a plain
// file stands (a link, never moved nor moved over; a folder; a pipe). The screen says why, exactly what was moved
// before (in the table's order, so the teacher can tell which units are cleared) and from which
// file on nothing was, and waits for a key; the teacher is back at the menu. What was moved stays
// moved, each file whole in its backup.
// Files that wait set aside are named where they wait, and where they go: whoever next reads them
// (a screen, the start, soramito-records finish, the next clearing) places them in the backup once the
// old backup there is let go.
void sayStopped(const std::string& why, const std::string& file, const Moved& moved, bool nameTheRest) {
  eraseReport();
  int row = 14;
  printAt(2, row++, why);
  const std::vector<Backup> aside = moved.waiting();
  if (aside.empty() || !moved.placed().empty()) printAt(2, row++, moved.said());
  for (const Backup& b : aside)
    printAt(2, row++, fileName(b.file) + " の 記録は " + platform::files::setAsideName(b.file) + " に あります");
  if (!aside.empty()) printAt(2, row++, "つぎに 記録を 開くとき " + recordsPath(kBackupFolder) + " へ 移ります");
  if (nameTheRest) printAt(2, row, file + " から後は 移していません");
  printAt(2, kReportLastRow, std::string(kPressAKey));
  waitForKey();
}

// A clearing that is done says what it moved, in the table's order, and where it lies now (`where`:
// RFnBack unless told), or with `none` (the path of what it looked for) "なし" where no records were
// there to move; until a key, so that the teacher reads it before the menu comes back.
void sayDone(const Moved& moved, const std::string& none, const std::string& where = "") {
  eraseReport();
  if (moved.none()) {
    printAt(2, 14, none + "なし");
  } else {
    printAt(2, 14, moved.said());
    printAt(2, 15, (where.empty() ? recordsPath(kBackupFolder) : where) + " に あります");
  }
  printAt(2, 16, std::string(kPressAKey));
  waitForKey();
}

// Every name the clearing will meet is looked at before anything moves, the unit folders it moves
// between first (where `unitFolders`): what stands in the way stops it with nothing moved. (What
// comes in the way only while it moves is told as it is met.) A share that fails the looks is waited
// for as records are; given up, the clearing stops there too, nothing moved.
bool stoppedBeforeMoving(bool unitFolders, const std::vector<Backup>& backups) {
  std::optional<records::InTheWay> in;
  const bool looked = whenRecordsFree(
      [&] {
        in = awayFromTheScreen([folder = session().RECORDS_FOLDER, unitFolders, backups] {
          std::optional<records::InTheWay> there;
          if (unitFolders) there = records::unitFoldersInTheWay(folder);
          if (!there) there = records::inTheWay(backups);
          return there;
        });
      },
      "何も 移していません", kMenuWaitRows);
  if (!looked) return true;
  if (!in) return false;
  sayStopped(standsThere(in->name, in->there), in->name, Moved{}, false);
  return true;
}

// What stands in the way of the files, as far as the share lets them be looked at now: nothing where
// the look fails (the caller says why the clearing stopped).
std::optional<records::InTheWay> inTheWayIfSeen(const std::vector<Backup>& backups) {
  try {
    return records::inTheWay(backups);
  } catch (const rt::Failure&) {
    return std::nullopt;
  }
}

// Moves files that belong together (a unit's records and its diagnosis file, or the name file) to
// their backups: true when the first of them moved, false when it is not there, nothing when the
// clearing stopped (and said so). None of them moves while another machine keeps one of them busy (a
// pupil's machine hung in the middle of a booking keeps its record until the file server lets it go):
// that is waited for as records are; given up, the clearing stops there and says which files left
// their names before (one set aside on its way, its backup's old one kept busy, goes there with the
// next that reads it). The clearing has the records folder's turn while it waits, so that no other
// machine moves what it set aside meanwhile.
std::optional<bool> moveTogether(const std::vector<Backup>& backups, Moved& moved, const std::string& thenNext = "") {
  // The moves are made away from the screen (awayFromTheScreen), the clearing held by them too: work
  // given up goes on with it until its call comes back, changes nothing more, and lets its turn go as
  // it ends; what it set aside is finished by whoever next has the turn.
  const auto clearing = std::make_shared<records::Clearing>(backups);
  // The files that left their names, in the order they left, as the moves tell them; `moved` takes
  // them between the tries.
  const Told<std::vector<Backup>> left;
  // Those that have not left their names yet, as the moves last told them.
  const Told<std::vector<Backup>> notMoved;
  notMoved.set(backups);
  size_t taken = 0;
  const auto takeLeft = [&] {
    const std::vector<Backup> now = left.get();
    for (; taken < now.size(); ++taken) moved.add(now[taken]);
  };
  const auto hasLeft = [&](const Backup& b) {
    const std::vector<Backup> now = left.get();
    return std::any_of(now.begin(), now.end(), [&](const Backup& l) { return l.file == b.file; });
  };
  // What the report says of the rest: from which file on nothing moved, where any is left (of these
  // files, or the next to clear after them, `thenNext`).
  const auto stopped = [&](const std::string& why, bool nameTheRest) {
    takeLeft();
    const std::vector<Backup> notYet = notMoved.get();
    const std::string rest = notYet.empty() ? thenNext : notYet.front().file;
    sayStopped(why, rest, moved, nameTheRest && !rest.empty());
  };
  try {
    // The share's trouble at the last try, if that was what stopped it: the report then says that, not
    // that a pupil uses the records.
    std::optional<platform::files::Trouble> trouble;  // none for a file a machine keeps busy
    std::optional<platform::files::Refused> refused;  // a file or folder this account may not move
    // A file not found where the records folder is no longer reached is a share gone away, waited for.
    const auto move = [&] {
      trouble.reset();
      refused.reset();
      try {
        awayFromTheScreen([folder = session().RECORDS_FOLDER, clearing, left, notMoved] {
          try {
            platform::files::failUnlessReached(folder);
            clearing->goOn([&](const Backup& b) {
              std::vector<Backup> now = left.get();
              now.push_back(b);
              left.set(std::move(now));
              notMoved.set(clearing->notMoved());
            });
          } catch (...) {
            notMoved.set(clearing->notMoved());
            throw;
          }
          notMoved.set(clearing->notMoved());
        });
        takeLeft();
      } catch (const platform::files::ShareTrouble& f) {
        takeLeft();
        if (f.trouble() != platform::files::Trouble::Busy) trouble = f.trouble();
        throw;
      } catch (const platform::files::Refused& f) {
        takeLeft();
        refused = f;
        throw;
      } catch (...) {
        takeLeft();
        throw;
      }
    };
    if (!whenRecordsFree(move, [&] { return moved.said(); }, kMenuWaitRows)) {
      // Not waited for when something else than a file stands at one of its names: the report
      // names that, not a pupil using the records; nor for a file this account may not move.
      const std::optional<records::InTheWay> in = trouble || refused ? std::nullopt : inTheWayIfSeen(backups);
      stopped(in        ? standsThere(in->name, in->there)
              : refused ? refused->name() + " は " + refusedWords(refused->deed())
              : trouble ? shareTroubleRow(*trouble)
                        : kInUse,
              true);
      return std::nullopt;
    }
  } catch (const rt::Failure&) {
    const std::optional<records::InTheWay> in = inTheWayIfSeen(backups);
    if (!in) throw;
    stopped(standsThere(in->name, in->there), !moved.none());
    return std::nullopt;
  }
  takeLeft();
  return hasLeft(backups.front());
}

// The confirmation: true for "5", false for any other key, which stays in MENU_KEY.
bool CONFIRM0() {
  screen().color(6);
  printAt(6, 20, kConfirmLine);
  MENUKEY0();
  return menuState().MENU_KEY == "5";
}

std::vector<Backup> currentUnitBackups() {
  return records::unitBackups(session().RECORDS_FOLDER, session().CUR_UNIT_CODE);
}

// The current unit's record files into RFnBack (records::unitBackups says which), together or not at
// all; false when the clearing stopped.
bool BACKUPMOVE0(Moved& moved, const std::string& thenNext = "") {
  const std::vector<Backup> backups = currentUnitBackups();
  blankPathLine();
  const std::optional<bool> done = moveTogether(backups, moved, thenNext);
  if (!done) return false;
  if (!*done) showMissing(backups.front().file);
  return true;
}

// One unit's clearing, once confirmed: what moved said until a key.
void clearCurrentUnit() {
  if (stoppedBeforeMoving(true, currentUnitBackups())) return;
  if (!makeBackupFolder()) return;
  Moved moved;
  if (BACKUPMOVE0(moved)) sayDone(moved, currentUnitBackups().front().file);
}

// Which of a unit's record files will move: set aside by a clearing that stopped half-way (this one
// moves them on), or at their names holding records; a blank one only with one that holds records
// (its lot moves whole: records::Clearing). A blank file alone is removed, not moved, and is not named.
// None where the teacher gave up waiting for the share, or for a machine that keeps a record as the
// file is read. A file not found where the records folder cannot be reached is no file missing but
// a share gone: waited for as every screen waits for it, never listed as "なし".
std::optional<std::vector<bool>> withRecords(const std::vector<Backup>& backups) {
  std::vector<bool> there(backups.size(), false);
  const bool looked = whenRecordsFree(
      [&] {
        there = awayFromTheScreen([folder = session().RECORDS_FOLDER, backups] {
          std::vector<bool> seen(backups.size(), false);
          std::vector<bool> standing(backups.size(), false);
          bool lot = false;
          for (size_t i = 0; i < backups.size(); ++i) {
            const bool aside = platform::files::entryAt(platform::files::setAsideName(backups[i].file)) ==
                               platform::files::Entry::File;
            standing[i] = records::recordsFileExists(backups[i].file);
            seen[i] = aside || (standing[i] && records::holdsRecords(backups[i].file));
            lot = lot || seen[i];
          }
          for (size_t i = 0; i < backups.size(); ++i) seen[i] = seen[i] || (lot && standing[i]);
          if (std::find(standing.begin(), standing.end(), true) == standing.end() && !lot)
            platform::files::failUnlessReached(folder);
          return seen;
        });
      },
      "何も 移していません", kMenuWaitRows);
  if (!looked) return std::nullopt;
  return there;
}

// What a clearing of one unit will move, after the record file's path as `shown`: " と JYOU31.RF2"
// where the diagnosis file moves with it, " なし" where the unit has no records to move.
std::string unitFilesWords(const std::string& shown, const std::vector<Backup>& backups, const std::vector<bool>& there) {
  std::string words = shown;
  for (size_t i = 1; i < backups.size(); ++i)
    if (there[i]) words += " と " + fileName(backups[i].file);
  if (std::find(there.begin(), there.end(), true) == there.end()) words += " なし";
  return words;
}

// The kind line at (2,12): "単元 消去" or "全部 消去", and whose records: the unit's of every grade and
// class (its file holds them all), or every unit's.
void kindLine() {
  const MenuState& m = menuState();
  const std::string whose = m.CLEAR_MODE == "単元" ? "「" + m.MENU_UNIT_TITLE + "」" : std::string("全単元");
  printAt(2, 12, m.CLEAR_MODE + " 消去 " + whose + " 全学年 全組の 記録");
}

// The path line of the unit being moved, as every unit's clearing walks the table.
void unitPathLine() {
  blankPathLine();
  screen().printUsing("  &              & &                 &",
                      {menuState().MENU_UNIT_TITLE,
                       records::unitRecordPath(session().RECORDS_FOLDER, session().CUR_UNIT_CODE)});
}

void backupLine() { printAt(2, 16, recordsPath(kBackupFolder) + " に バックアップします"); }

}  // namespace

void CLEARUNIT0() {
  const Session& s = session();
  MenuState& m = menuState();
  // The file is not opened here: opening makes a missing file, and moving that blank file would
  // put it where the last backup is.
  sessionLogin();
  const std::string path = records::unitRecordPath(s.RECORDS_FOLDER, s.CUR_UNIT_CODE);
  noteOpened(path);
  const std::vector<Backup> backups = currentUnitBackups();
  const std::optional<std::vector<bool>> there = withRecords(backups);
  if (!there) return;
  m.CLEAR_MODE = "単元";
  // The unit's file holds the records of every grade and class, and moves whole: the teacher is told
  // so, not the class the header shows.
  printAt(2, 13, "消去 " + m.CLEAR_MODE + " 「" + m.MENU_UNIT_TITLE + "」 全学年 全組の 記録");
  printAt(0, 14, "  " + unitFilesWords(s.LAST_FILE_PATH, backups, *there));
  if (!CONFIRM0()) return;
  clearCurrentUnit();
}

void CLEARALL0() {
  Session& s = session();
  const bool oneUnit = menuState().CLEAR_MODE == "単元";
  // Before the key: whose records move (the unit's, of every grade and class; or every unit's), and
  // which files.
  // Every unit's: the record files, and the diagnosis file where it moves with the tables' records.
  const std::vector<Backup> tables = records::unitBackups(s.RECORDS_FOLDER, "JYOU31");
  const std::optional<std::vector<bool>> there = withRecords(oneUnit ? currentUnitBackups() : tables);
  if (!there) return;
  kindLine();
  blankPathLine();
  printAt(2, 14, oneUnit ? unitFilesWords(records::unitRecordPath(s.RECORDS_FOLDER, s.CUR_UNIT_CODE),
                                          currentUnitBackups(), *there)
                         : recordsPath(records::kUnitFolder) + "\\*.RF" + ((*there)[1] ? " と JYOU31.RF2" : ""));
  backupLine();
  if (!CONFIRM0()) return;
  if (oneUnit) {
    clearCurrentUnit();
    return;
  }
  std::vector<std::string> codes;
  std::vector<Backup> backups;
  for (int row = 1; row <= kUnitTableRows; ++row) {
    const std::string code = unitCode(row);
    if (code.empty() || code == "-" || code == "－") continue;
    codes.push_back(code);
    for (Backup& b : records::unitBackups(s.RECORDS_FOLDER, code)) backups.push_back(std::move(b));
  }
  if (stoppedBeforeMoving(true, backups)) return;
  if (!makeBackupFolder()) return;
  const std::string current = s.CUR_UNIT_CODE;
  Moved moved;
  for (size_t i = 0; i < codes.size(); ++i) {
    s.CUR_UNIT_CODE = codes[i];
    unitPathLine();
    const std::string next = i + 1 < codes.size() ? records::unitRecordPath(s.RECORDS_FOLDER, codes[i + 1]) : "";
    if (!BACKUPMOVE0(moved, next)) {
      s.CUR_UNIT_CODE = current;
      return;
    }
  }
  pf().wait(100);
  s.CUR_UNIT_CODE = current;
  sayDone(moved, recordsPath(records::kUnitFolder) + "\\*.RF ");
}

void CLEARNAMES0() {
  platform::Canvas& c = screen();
  const Backup names = records::nameBackup(session().RECORDS_FOLDER);
  // Its own clearing's word, never the kind of the records clearing before it.
  printAt(2, 12, "名前 消去");
  blankPathLine();
  c.printUsing("  &                 &", {names.file});
  printAt(2, 16, names.backup + " に バックアップします");
  const bool go = CONFIRM0();
  blankPathLine();
  if (!go) return;
  if (stoppedBeforeMoving(false, {names})) return;
  Moved moved;
  const std::optional<bool> done = moveTogether({names}, moved);
  if (!done) return;
  sayDone(moved, names.file, names.backup);
}

}  // namespace sora::record_screens
