// The two tables of the class for the current unit behind "[1] 学級 記録": minutes, passes, failed
// runs and best score per pupil with the class's totals, and the pass flags of every exercise, which
// reads the records again from time to time so that what the pupils' machines book shows up.
#include <optional>
#include <string>

#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/screen_steps.h"
#include "records/class_results.h"
#include "records/layout.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "runtime/text.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::kPupilsPerClass;
using records::session;
using records_wait::RFDECODE0;

namespace {


// Class table: three blocks of 20 lines, 26 columns apart, from row 2.
constexpr int kTableBlockLines = 20;
constexpr int kTableBlockWidth = 26;
// Each heading over the last two places of its figure.
const std::string kTableHeading = " 名  前    分 正  誤  試";
// Name in 9 bytes, minutes in four places, passes in two; failed runs (up to 765) and the best (up to
// 999) in three, so that every figure stands whole in its column: 24 of the block's 26 columns.
const std::string kTableLine = "&" + rt::spaces(7) + "&" + std::string(records::kTableMinutesMask) + " ## ### ###";

// Pass table: two blocks of 25 lines, 44 columns apart, from row 1, under a ruler.
constexpr int kPassBlockLines = 25;
constexpr int kPassBlockWidth = 44;
// Name in 8 bytes, the 32 pass flags, best in three places.
const std::string kPassLine = "&" + rt::spaces(6) + "&&" + rt::spaces(30) + "&###";
// While the table stands it is drawn again, with what other machines booked meanwhile: first 10 s
// after it stood, then every 6.7 s.
constexpr double kFirstRefreshSeconds = 10;
constexpr double kLaterRefreshSeconds = 6.7;

platform::Canvas& screen() { return pf().screen(); }

// Pupil n's record decoded into the session and his name fetched, as every line needs them.
void takePupil(const ClassBlock& block, int n) {
  shared::vars().PUPIL_NO = static_cast<int16_t>(n);
  RFDECODE0(block.units[static_cast<size_t>(n - 1)]);
  NAMEFETCH0(block);
}

// False, with the table not drawn, when the records were not read.
bool drawPassTable() {
  const MenuState& m = menuState();
  const Session& s = session();
  platform::Canvas& c = screen();
  c.color(7, kMenuBackground);
  c.cls();
  const std::optional<ClassBlock> read = readClassBlock(kPupilsPerClass, true);
  if (!read) return false;
  const ClassBlock& block = *read;
  printAt(8, 0, m.EXERCISE_RULER + "try");
  printAt(8 + kPassBlockWidth, 0, m.EXERCISE_RULER + "try");
  printAt(46, 25, "｢" + m.MENU_UNIT_TITLE + "｣  (0:終了)" + s.CUR_UNIT_CODE + ".RF");
  c.color(5);
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    takePupil(block, n);
    const int i = n - 1;
    c.locate(i / kPassBlockLines * kPassBlockWidth, i % kPassBlockLines + 1);
    c.printUsing(kPassLine, {m.FETCHED_NAME, s.EXERCISE_STATUS,
                             static_cast<double>(shared::vars().BEST_RECORD)});
  }
  return true;
}

}  // namespace

void CLASSTABLE0() {
  MenuState& m = menuState();
  const Session& s = session();
  platform::Canvas& c = screen();
  m.SUM_SECONDS = 0;
  m.SUM_RUNS = 0;
  const std::optional<ClassBlock> read = readClassBlock(kPupilsPerClass, true);
  if (!read) return;
  const ClassBlock& block = *read;
  c.color(7, kMenuBackground);
  c.cls();
  printAt(4, 0, "｢" + m.MENU_UNIT_TITLE + "｣");
  c.nextZone();
  c.print("[" + s.CUR_UNIT_CODE + ".RF]");
  for (int b = 0; b < 3; ++b) printAt(b * kTableBlockWidth, 1, kTableHeading);
  c.color(5);
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    takePupil(block, n);
    const int i = n - 1;
    // The figures that the class's results copied out of the program give too.
    const records::TableFigures f = records::tableFigures(block.units[static_cast<size_t>(i)]);
    c.locate(i / kTableBlockLines * kTableBlockWidth, i % kTableBlockLines + 2);
    c.printUsing(kTableLine, {m.FETCHED_NAME, f.minutes, static_cast<double>(f.passes),
                              static_cast<double>(f.fails), static_cast<double>(f.best)});
    m.SUM_SECONDS += f.seconds;
    m.SUM_RUNS += f.passes + f.fails;
  }
  printAt(58, 22, "(0:終了)");
  c.color(6);
  // Places for the most 49 records hold (39053 runs, 26759 minutes, 445.99 hours), one more than a
  // small class needs, taken on the left so that each total ends where it always did.
  c.locate(55, 15);
  c.printUsing("合計 #####回", {static_cast<double>(m.SUM_RUNS)});
  c.locate(60, 17);
  c.printUsing("#####分", {minutesOf(m.SUM_SECONDS)});
  c.locate(55, 19);
  c.printUsing("(###.## 時間)", {hoursOf(m.SUM_SECONDS, 2)});
  WAITKEY0();
}

void PROBLEMTABLE0() {
  MenuState& m = menuState();
  if (!drawPassTable()) return;
  for (double refresh = pf().timer() + kFirstRefreshSeconds;;) {
    m.SCREEN_KEY = pf().awaitKey(refresh);
    if (!m.SCREEN_KEY.empty()) return;
    if (pf().clockReached(refresh)) {
      if (!drawPassTable()) return;
      refresh = pf().timer() + kLaterRefreshSeconds;
    }
  }
}

}  // namespace sora::record_screens
