// Two totals screens of the logged-in class, unit by unit over the six grade pages of the unit
// table: the passes of each of the 49 pupils as one coloured digit (集計(時回)), and one pupil's
// passes, runs and minutes (個人 集計). Under each page the runs and minutes of every unit shown so
// far.
#include <optional>
#include <string>

#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/screen_steps.h"
#include "record_screens/textfield.h"
#include "record_screens/totals_pages.h"
#include "records/layout.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::kPupilsPerClass;
using records::session;
using records_wait::RFLOAD0;
using records_wait::kRecordsNotRead;
using records_wait::sessionSlot;
using records_wait::whenRecordsFree;

namespace {

platform::Canvas& screen() { return pf().screen(); }

// --- Totals by pupil number

const std::string kNumberHeading =
    "年生の学習    1     6    11    16    21    26    31    36    41    46番";

// The column of pupil n's digit: ten groups of five with a blank column between them.
int pupilColumn(int n) { return 18 + n + (n - 1) / 5; }

// The colour of a pass count by its tens: 7, 6, 3, 2.
int passColour(int passes) {
  const int colour = 7 - passes / 10;
  return colour < 6 ? colour - 2 : colour;
}

bool numberRow(int unit, int slot) {
  Session& s = session();
  MenuState& m = menuState();
  platform::Canvas& c = screen();
  const int y = slot + 1;
  const std::string code = unitCode(unit);
  c.locate(2, y);
  if (code == "-") {
    shared::BOX0(77, kMenuBackground);
    return true;
  }
  s.CUR_UNIT_CODE = code;
  c.color(6);
  shared::BOX0(40, kMenuBackground);
  c.printUsing("&              &", {unitTitle(unit)});
  const int64_t first = sessionSlot(1);
  const std::optional<UnitRecords> read = readUnitRecords(first, first + kPupilsPerClass - 1);
  if (!read) return false;
  const UnitRecords& records = *read;
  c.locate(19, y);
  if (records.count < first) {
    c.print("記録なし");
    return true;
  }
  shared::BOX0(60, kMenuBackground);
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(n);
    RFSUMS0(records.record(first + n - 1));
    c.color(passColour(s.PASS_COUNT));
    c.locate(pupilColumn(n), y);
    c.printUsing("#", {static_cast<double>(s.PASS_COUNT % 10)});
    m.SUM_SECONDS += m.RECORD_SECONDS;
    m.SUM_RUNS += s.PASS_COUNT + s.FAIL_COUNT;
  }
  return true;
}

// --- Personal totals

constexpr int kPupilField = 25;
constexpr int kNameColumn = 30;

// Asks for a pupil number until one of 1..49 comes; false for "0" or Esc, which leave as every
// screen of the menu is left. A number outside the class has no record of it (0 and below none at
// all, 50 and above another grade's or class's pupils).
bool askPupil() {
  Session& s = session();
  platform::Canvas& c = screen();
  s.FIELD_COL = kPupilField;
  s.FIELD_ROW = 0;
  s.FIELD_WIDTH = 2;
  s.ENTRY_LABEL = "番";
  for (;;) {
    TEXTFIELD0();
    const std::string& answer = shared::vars().ANSWER;
    if (answer == "0" || answer == rt::kEsc) return false;
    const int16_t pupil = rt::toInt16(rt::val(answer));  // a text without a number gives 0
    shared::vars().PUPIL_NO = pupil;
    if (pupil >= 1 && pupil <= kPupilsPerClass) return true;
    clearCells(kPupilField, 0, 40, kMenuBackground);
    c.color(2);
    printAt(kNameColumn, 0, "番号は 1～49");
    c.color(7);
  }
}

bool pupilRow(int unit, int slot, int page) {
  Session& s = session();
  MenuState& m = menuState();
  platform::Canvas& c = screen();
  const int y = slot + 1;
  c.locate(2, y);
  shared::BOX0(45, kMenuBackground);
  const std::string code = unitCode(unit);
  if (code == "-") return true;
  s.CUR_UNIT_CODE = code;
  if (!whenRecordsFree([] { RFLOAD0(records::Reading::AsItStands); }, kRecordsNotRead, kMenuWaitRows)) return false;
  const int pupil = shared::vars().PUPIL_NO;
  c.color(6);
  c.locate(2, y);
  c.printUsing("#年 &              &  ##回 ###回 ###分 &        &",
               {static_cast<double>(page), unitTitle(unit), static_cast<double>(s.PASS_COUNT),
                static_cast<double>(s.PASS_COUNT + s.FAIL_COUNT), minutesOf(s.STUDY_TIME),
                s.NAME_TABLE.of(s.GRADE, s.CLASS, pupil)});
  m.SUM_SECONDS += s.STUDY_TIME;
  m.SUM_RUNS += s.PASS_COUNT + s.FAIL_COUNT;
  return true;
}

}  // namespace

void NUMBERTOTALS0() {
  const Session& s = session();
  MenuState& m = menuState();
  platform::Canvas& c = screen();
  c.color(6, kMenuBackground);
  c.cls();
  printAt(3, 0, " <" + s.GRADE + "年 " + s.CLASS + "組>");
  c.locate(19, 0);
  struct Key {
    int colour;
    const char* text;
  };
  for (const Key& k : {Key{7, "1-9 "}, Key{6, "10-19 "}, Key{3, "20-29 "}, Key{2, "30-32"}}) {
    c.color(k.colour);
    c.print(k.text);
  }
  m.SUM_SECONDS = 0;
  m.SUM_RUNS = 0;
  const bool pastLastPage = walkTotalsPages({
      [&](int page) {
        c.color(1);
        clearCells(2, 1, 3, kMenuBackground);  // the page number of the page before
        c.locate(2, 1);
        c.printNumber(static_cast<float>(page));
        c.print(kNumberHeading);
      },
      numberRow,
      [&](int) {
        c.color(4);
        c.locate(8, kTotalsRow);
        shared::BOX0(30, kMenuBackground);
        c.printUsing("#######回 #####分", {static_cast<double>(m.SUM_RUNS), minutesOf(m.SUM_SECONDS)});
      },
  });
  if (pastLastPage) c.color(7, 0);
}

void PUPILTOTALS0() {
  Session& s = session();
  MenuState& m = menuState();
  platform::Canvas& c = screen();
  m.SUM_SECONDS = 0;
  m.SUM_RUNS = 0;
  c.color(7, kMenuBackground);
  c.cls();
  printAt(1, 0, " <" + s.GRADE + "年 " + s.CLASS + "組> 学習者のNoは");
  if (!askPupil()) return;
  const std::optional<ClassBlock> names = readNameBlock(kPupilsPerClass);
  if (!names) return;
  NAMEFETCH0(*names);
  clearCells(kNameColumn, 0, 40, kMenuBackground);  // the refusal of an earlier number
  c.color(4);
  printAt(kNameColumn, 0, m.FETCHED_NAME);
  c.color(1);
  printAt(8, 1, "単元名          合格  学習  時間");
  int page = 0;
  walkTotalsPages({
      [&](int p) { page = p; },
      [&](int unit, int slot) { return pupilRow(unit, slot, page); },
      [&](int) {
        c.color(4);
        clearCells(8, kTotalsRow, 13, kMenuBackground);
        c.locate(8, kTotalsRow);
        c.printUsing("####回 ####分", {static_cast<double>(m.SUM_RUNS), minutesOf(m.SUM_SECONDS)});
      },
  });
}

}  // namespace sora::record_screens
