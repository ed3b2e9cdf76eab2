// Four views behind "[4] 設定 表示", drawn over the records menu: the class log of the current grade
// and class ten lines a page, the unit table a grade page at a time, the names and extra times of a
// class chosen in the view (which becomes the current class), and the lines of the records folder's
// settings file.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/reads.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/records_menu.h"
#include "record_screens/screen_steps.h"
#include "records/classlog.h"
#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "records_wait/wait.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"

namespace sora::record_screens {

namespace files = platform::files;
namespace key = platform::key;
using platform::pf;
using platform::refusedAt;
using platform::standsThere;
using platform::tooLongThere;
using records::NameRecord;
using records::Session;
using records::classLogName;
using records::kClasses;
using records::kGrades;
using records::kPupilsPerClass;
using records::session;
using records_wait::awayFromTheScreen;
using records_wait::kRecordsNotRead;
using records_wait::waitForKey;
using records_wait::whenRecordsFree;

namespace {

platform::Canvas& screen() { return pf().screen(); }

// --- The class log

constexpr int kLogFirstRow = 12;
constexpr int kLogRows = 10;
// What a view says of a file it leaves alone.
const std::string kNothingRead = "何も 読んでいません";

void blankLogRow(int row) {
  screen().locate(0, row);
  shared::BOX0(40, kMenuBackground);
}

// The lines of the log ten a page, numbered on: rows past the log's end show their numbers only.
void pageThroughLog(const std::vector<std::string>& lines) {
  if (lines.empty()) return;  // nothing to page through: the menu comes back at once
  platform::Canvas& c = screen();
  c.color(1);
  printAt(41, 1, " (↓:次  ０:中止)");
  c.color(7);
  size_t next = 0;
  for (int number = 1;;) {
    for (int row = kLogFirstRow; row < kLogFirstRow + kLogRows; ++row, ++number) {
      const std::string line = next < lines.size() ? lines[next++] : "";
      blankLogRow(row);
      c.printUsing("### &" + rt::spaces(60) + "&", {static_cast<double>(number), line});
    }
    MENUKEY0();
    if (next >= lines.size() || menuState().MENU_KEY == "0") return;
  }
}

// A log the view does not read, since something else stands where it should be or it is longer than
// any log: the first rows say which file and why, and that nothing of it was read, until a key.
void sayLogNotRead(const std::string& why) {
  screen().color(2);
  for (const auto& [row, text] : {std::pair{kLogFirstRow, why}, std::pair{kLogFirstRow + 1, kNothingRead}}) {
    blankLogRow(row);
    printAt(0, row, text);
  }
  waitForKey();
}

// --- The names view

constexpr int kDefaultClasses = 10;

// The highest class the view steps to: the setting "05組mx=" within 1..20, 10 when it holds no number.
int highestClass() {
  const std::optional<double> v = rt::typedValue(session().CLASS_COUNT_SETTING);
  if (!v) return kDefaultClasses;
  return static_cast<int>(std::clamp<long>(rt::roundCount(*v), 1, kClasses));
}

int heldNumber(const std::string& text, int top) {
  return static_cast<int>(std::clamp<long>(rt::roundCount(rt::val(text)), 1, top));
}

// Each pupil's entry: number, name in 11 bytes, extra time in four places.
constexpr int kEntryCells = 18;
struct EntryPlace {
  int col, row;
};
EntryPlace entryPlace(int n) {
  if (n <= 10) return {8, n + 12};
  if (n <= 30) return {33, n - 8};
  return {58, n - 28};
}

void NAMESHEADER0(int grade, int classNo) {
  platform::Canvas& c = screen();
  c.color(6);
  clearCells(45, 1, 18, kMenuBackground);  // the class shown before, maybe one digit longer
  c.locate(45, 1);
  c.print("[");
  c.printNumber(static_cast<float>(grade));
  c.print("年 ");
  c.printNumber(static_cast<float>(classNo));
  c.print("組] ");
  c.color(7);
  printAt(7, 12, "(No 名 前　延長時間)");
}

// False when the names were not read: the class shown before stays the current one.
bool NAMESREAD0(int grade, int classNo) {
  Session& s = session();
  const auto shownBefore = std::tuple(s.GRADE, s.CLASS, s.CLASS_INDEX);
  s.GRADE = std::to_string(grade);
  s.CLASS = std::to_string(classNo);
  s.CLASS_INDEX = classNo - 1;
  const std::optional<ClassBlock> block = readNameBlock(kPupilsPerClass);
  if (!block) {
    std::tie(s.GRADE, s.CLASS, s.CLASS_INDEX) = shownBefore;
    return false;
  }
  std::array<NameRecord, kPupilsPerClass + 1> names{};
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    names[static_cast<size_t>(n)] = records::decodeNameRecord(block->names[static_cast<size_t>(n - 1)]);
    s.NAME_TABLE.set(s.GRADE, s.CLASS, n, names[static_cast<size_t>(n)].name);
  }
  NAMESHEADER0(grade, classNo);
  platform::Canvas& c = screen();
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    const EntryPlace at = entryPlace(n);
    clearCells(at.col, at.row, kEntryCells, kMenuBackground);
    c.locate(at.col, at.row);
    const NameRecord& r = names[static_cast<size_t>(n)];
    c.printUsing("## &         &####", {static_cast<double>(n), r.name, static_cast<double>(r.extra)});
  }
  return true;
}

void CONTENTSLIST0(int page) {
  const Session& s = session();
  platform::Canvas& c = screen();
  for (int i = 1; i <= kUnitsPerPage; ++i) {
    const auto& f = s.UNIT_FIELDS[static_cast<size_t>(kUnitsPerPage * (page - 1) + i)];
    c.locate(33, i + 2);
    shared::BOX0(40, kMenuBackground);
    c.printUsing("! && & & &" + rt::spaces(15) + "&!&" + rt::spaces(10) + "&!",
                 {f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
  }
}

// --- The settings file

constexpr int kIniColumn = 42;

}  // namespace

void LOGVIEW0() {
  const Session& s = session();
  const std::string name = "REC\\" + classLogName(s.GRADE, s.CLASS);
  platform::Canvas& c = screen();
  try {
    // Another machine holds the log while it appends its line; one that hung doing so keeps it until
    // the file server lets it go. The view waits for it as for records, or is given up.
    std::optional<std::vector<std::string>> lines;
    if (whenRecordsFree(
            [&] {
              lines = awayFromTheScreen([folder = s.RECORDS_FOLDER, grade = s.GRADE, classNo = s.CLASS] {
                return records::readClassLog(folder, grade, classNo);
              });
            },
            kRecordsNotRead, kMenuWaitRows)) {
      if (lines)
        pageThroughLog(*lines);
      else
        sayLogNotRead(
            tooLongThere(records::classLogPath(s.RECORDS_FOLDER, s.GRADE, s.CLASS), records::kLongestClassLog));
    }
  } catch (const rt::Failure& f) {
    if (const std::optional<records::InTheWay> in = records::classLogInTheWay(s.RECORDS_FOLDER, s.GRADE, s.CLASS)) {
      sayLogNotRead(standsThere(in->name, in->there));
    } else if (f.number() == rt::err::kNotFound) {
      // A log that is not there is said so, with its name: after the header's unit alone the words
      // would seem to say that the unit is missing. Any other failure only ends the view, as a log is
      // no record the program needs.
      c.color(2);
      printAt(41, 1, name + " はありません");
      pf().wait(100);  // long enough to read before the menu draws itself again
    }
  }
  for (int row = kLogFirstRow; row < kLogFirstRow + kLogRows; ++row) blankLogRow(row);
}

void CONTENTSVIEW0() {
  platform::Canvas& c = screen();
  c.color(7);
  printAt(41, 1, "もくじ (↑↓:学年  ０:中止)");
  int page = 1;
  for (;;) {
    CONTENTSLIST0(page);
    const std::string k = waitForKey();
    menuState().SCREEN_KEY = k;
    if (k == key::str(key::kDown) && page < kGrades) ++page;
    if (k == key::str(key::kUp) && page > 1) --page;
    if (k == "0") return;
  }
}

void NAMESVIEW0() {
  const Session& s = session();
  screen().color(4);
  printAt(41, 0, " (↑↓:学年 ←→:組 ０:中止)");
  const int highest = highestClass();
  int grade = heldNumber(s.GRADE, kGrades);
  int classNo = heldNumber(s.CLASS, highest);
  for (;;) {
    if (!NAMESREAD0(grade, classNo)) return;
    const std::string k = waitForKey();
    menuState().SCREEN_KEY = k;
    if (k == key::str(key::kDown) && grade < kGrades) ++grade;
    if (k == key::str(key::kUp) && grade > 1) --grade;
    if (k == key::str(key::kRight) && classNo < highest) ++classNo;
    if (k == key::str(key::kLeft) && classNo > 1) --classNo;
    if (k == "0") return;
  }
}

void INIVIEW0() {
  const std::string path = records::recordsPath(session().RECORDS_FOLDER, "\\menu.ini");
  platform::Canvas& c = screen();
  c.color(7);
  std::optional<std::vector<std::string>> lines;
  std::optional<files::Entry> refused;
  bool missing = false;
  try {
    missing = files::entryAt(path) == files::Entry::Missing;
  } catch (const files::ShareTrouble&) {
    // Not known to be missing: the reading below meets the share's failure.
  }
  // The file of every machine, read as the records are: never through a link, never waited on at a
  // pipe, no further than any settings file.
  if (!missing) refused = refusedAt(path, [&] { lines = files::readLinesWithin(path, records::kMostSettingsBytes); });
  if (missing) {
    printAt(kIniColumn, 1, path);
    c.color(2);
    printAt(kIniColumn, 2, "はありません");
  } else if (!lines) {
    c.color(2);
    const std::string said[] = {refused ? standsThere(path, *refused) : tooLongThere(path, records::kMostSettingsBytes),
                                kNothingRead};
    for (int row : {1, 2}) {
      clearCells(kIniColumn, row, c.columns() - kIniColumn, kMenuBackground);
      printAt(kIniColumn, row, said[row - 1]);
    }
  } else {
    // No paging: the lines that find no row below row 0 are left out.
    const size_t shown = std::min(lines->size(), static_cast<size_t>(c.rows() - 1));
    for (size_t i = 0; i < shown; ++i) printAt(kIniColumn, static_cast<int>(i) + 1, (*lines)[i]);
  }
  c.color(3);
  printAt(22, 22, "終わり(0番)");
  WAITKEY0();
}

}  // namespace sora::record_screens
