// The totals of a class, a grade and the whole school, unit by unit over the six grade pages of the
// unit table, on one page frame: a title, a heading per page, one row per unit blanked before it is
// built, and a total line of every unit read so far. The class totals show each unit's runs and
// minutes; the grade totals each class's hours; the school totals each grade's passes and hours.
#include <optional>
#include <string>

#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/screen_steps.h"
#include "record_screens/totals_pages.h"
#include "records/layout.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::kBlockRecords;
using records::kClasses;
using records::kGrades;
using records::kPupilsPerClass;
using records::recordSlot;
using records::session;
using records_wait::currentGrade;
using records_wait::sessionLogin;

namespace {

platform::Canvas& screen() { return pf().screen(); }

// The sums of some records.
struct Sums {
  int64_t seconds = 0;
  int64_t passes = 0;
  int64_t fails = 0;
  int64_t runs() const { return passes + fails; }
  Sums& operator+=(const Sums& more) {
    seconds += more.seconds;
    passes += more.passes;
    fails += more.fails;
    return *this;
  }
};

// Pupils 1..49 of the block that begins after `base`, through RFSUMS0 as each is read: every one
// the file holds, also when it ends inside the block (a pupil past its end has no record yet).
Sums sumPupils(const UnitRecords& records, int64_t base) {
  Sums sums;
  for (int k = 1; k <= kPupilsPerClass && base + k <= records.last; ++k) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(k);
    RFSUMS0(records.record(base + k));
    sums.seconds += menuState().RECORD_SECONDS;
    sums.passes += session().PASS_COUNT;
    sums.fails += session().FAIL_COUNT;
  }
  return sums;
}

// The block of a class in a grade begins after this record.
int64_t blockBase(int classIndex, int grade) { return recordSlot(grade, classIndex, 0); }

// One of the three screens on the frame.
struct AreaScreen {
  int screenColour;
  std::string columnHeading;        // at (4,1) in colour 1, for the whole screen
  int blankWidth;                   // BOX0 width that blanks a unit row
  int blankColumn;
  std::string totalMask;
  int hourPlaces;                   // of the hours in the total line
  std::function<void(int page)> heading;
  std::function<bool(int unit, int slot)> row;  // a filled row of the unit table; false: not read
};

// The screen's own sums: every unit read since it opened.
Sums g_screenSums;

void runAreaScreen(const std::string& title, int titleColumn, int titleColour, const AreaScreen& a) {
  platform::Canvas& c = screen();
  c.color(a.screenColour, kMenuBackground);
  c.cls();
  g_screenSums = {};
  MenuState& m = menuState();
  m.SUM_SECONDS = 0;
  m.SUM_RUNS = 0;
  c.color(titleColour);
  printAt(titleColumn, 0, title);
  if (!a.columnHeading.empty()) {
    c.color(1);
    printAt(4, 1, a.columnHeading);
  }
  walkTotalsPages({
      a.heading,
      [&](int unit, int slot) {
        c.color(6);
        c.locate(a.blankColumn, slot + 1);
        shared::BOX0(a.blankWidth, kMenuBackground);
        return unitCode(unit) == "-" || a.row(unit, slot);
      },
      [&](int) {
        c.locate(0, kTotalsRow);
        shared::BOX0(38, kMenuBackground);
        c.color(4);
        c.printUsing(a.totalMask, {static_cast<double>(g_screenSums.runs()), minutesOf(g_screenSums.seconds),
                                   hoursOf(g_screenSums.seconds, a.hourPlaces)});
      },
  });
}

// The page number with a blank before it and "年の学習" after it, at (0,1) in colour 1.
void areaPageHeading(int page, const std::string& columns) {
  platform::Canvas& c = screen();
  c.color(1);
  c.locate(0, 1);
  shared::BOX0S(2, kMenuBackground);
  c.print(" " + std::to_string(page) + "年の学習" + columns);
}

// --- Class totals

bool classRow(int unit, int slot) {
  platform::Canvas& c = screen();
  const int y = slot + 1;
  session().CUR_UNIT_CODE = unitCode(unit);
  const int64_t base = blockBase(sessionLogin().classIndex, currentGrade());
  const std::optional<UnitRecords> read = readUnitRecords(base + 1, base + kBlockRecords);
  if (!read) return false;
  const UnitRecords& records = *read;
  c.locate(2, y);
  if (records.count < base + 1) {
    c.printUsing("  &              &     記録なし", {unitTitle(unit)});
    return true;
  }
  Sums unitSums;
  const MenuState& m = menuState();
  for (int64_t k = 1; k <= kBlockRecords && base + k <= records.last; ++k) {
    RFFIELDS0(records.record(base + k));
    unitSums.seconds += m.SCAN_SECONDS;
    unitSums.passes += m.SCAN_PASSES;
    unitSums.fails += m.SCAN_FAILS;
  }
  g_screenSums += unitSums;
  c.printUsing("&              & #####回  #####分",
               {unitTitle(unit), static_cast<double>(unitSums.runs()), minutesOf(unitSums.seconds)});
  return true;
}

// --- Grade totals

// The start of a row of the grade or school totals: the unit becomes the current one, and its title
// stands at the row's start in colour 6, in a field of the mask's width.
void rowTitle(int unit, int y, const std::string& mask) {
  platform::Canvas& c = screen();
  session().CUR_UNIT_CODE = unitCode(unit);
  c.color(6);
  c.locate(0, y);
  shared::BOX0(8, kMenuBackground);
  c.printUsing(mask, {unitTitle(unit)});
}

bool gradeRow(int unit, int slot) {
  Session& s = session();
  platform::Canvas& c = screen();
  const int y = slot + 1;
  rowTitle(unit, y, "&        &");
  const int grade = currentGrade();
  const std::optional<UnitRecords> read = readUnitRecords(1, blockBase(kClasses - 1, grade) + kPupilsPerClass);
  if (!read) return false;
  const UnitRecords& records = *read;
  for (int classNo = 1; classNo <= kClasses; ++classNo) {
    s.CLASS_INDEX = classNo - 1;
    const int64_t base = blockBase(classNo - 1, grade);
    if (records.count <= base) break;  // no record of this class's block, nor of a later class's
    const Sums classSums = sumPupils(records, base);
    c.locate(10 + (classNo - 1) * 3, y);
    shared::BOX0(8, kMenuBackground);
    c.color(classNo % 2 + 5);
    c.printUsing("###", {hoursOf(classSums.seconds)});
    g_screenSums += classSums;
  }
  return true;
}

// --- School totals

bool schoolRow(int unit, int slot) {
  Session& s = session();
  platform::Canvas& c = screen();
  const int y = slot + 1;
  // The row below was blanked with this one (a box two rows high).
  rowTitle(unit, y, "&            &");
  const std::optional<UnitRecords> read = readUnitRecords(1, blockBase(kClasses - 1, kGrades) + kPupilsPerClass);
  if (!read) return false;
  const UnitRecords& records = *read;
  for (int grade = 1; grade <= kGrades; ++grade) {
    Sums gradeSums;
    for (int classNo = 1; classNo <= kClasses; ++classNo) {
      s.CLASS_INDEX = classNo - 1;
      const int64_t base = blockBase(classNo - 1, grade);
      if (records.count <= base) break;
      gradeSums += sumPupils(records, base);
    }
    c.locate(14 + (grade - 1) * 9, y);
    shared::BOX0(10, kMenuBackground);
    c.color(7);
    c.printUsing("#####", {static_cast<double>(gradeSums.passes)});
    c.color(6);
    c.printUsing("###", {hoursOf(gradeSums.seconds)});
    g_screenSums += gradeSums;
  }
  return true;
}

}  // namespace

void CLASSTOTALS0() {
  const Session& s = session();
  platform::Canvas& c = screen();
  runAreaScreen("「" + s.GRADE + "年 " + s.CLASS + "組 学級集計」", 4, 5,
                {6, "単元名           回数(回) 時間(分)", 45, 2, "累計######回######分####.#時間", 1,
                 [&](int page) {
                   c.color(5);
                   c.locate(24, 0);
                   shared::BOX0S(2, kMenuBackground);
                   c.printNumber(static_cast<float>(page));
                   c.print("年の学習");
                 },
                 classRow});
}

void GRADETOTALS0() {
  runAreaScreen(" < " + session().GRADE + "年生 >", 5, 7,
                {7, "", 79, 0, "#########回########分#####時間", 0,
                 [](int page) {
                   areaPageHeading(page, "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20組");
                 },
                 gradeRow});
}

void SCHOOLTOTALS0() {
  runAreaScreen(" < 全年生 >", 5, 7,
                {7, "", 40, 0, "#########回########分#####時間", 0,
                 [](int page) {
                   areaPageHeading(page, "         1年      2年      3年      4年      5年      6年");
                 },
                 schoolRow});
}

}  // namespace sora::record_screens
