#include "record_screens/classview.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/entry_words.h"
#include "platform/platform.h"
#include "record_screens/assist.h"
#include "record_screens/screen_steps.h"
#include "records/classlog.h"
#include "records/layout.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/fields.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using platform::entryWord;
using records::Session;
using records::kPupilsPerClass;
using records::session;
using records_wait::RFDECODE0;
using records_wait::kDrillWaitRows;
using records_wait::sayRefused;

namespace {

constexpr int kFirstSecondGroupPupil = 21;
constexpr int kSecondGroupSlot = 21;
constexpr int kBaseY = 370;
constexpr int kReadingColumn = 3;

// With a split chart pupils 1..20 form the first group and 21..49 the second.
bool inFirstGroup(int pupil) {
  return session().DISPLAY_SETTING.empty() || pupil < kFirstSecondGroupPupil;
}

// None when the records were not read.
std::optional<ClassTally> readClass() {
  const std::optional<ClassBlock> block = readClassBlock(kPupilsPerClass, false, kDrillWaitRows);
  if (!block) return std::nullopt;
  ClassTally tally;
  platform::Canvas& c = pf().screen();
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    RFDECODE0(block->units[static_cast<size_t>(n - 1)]);
    CLASSSUM0(tally);
    c.locate(18, 8);
    c.printNumber(static_cast<float>(n));
    const auto passed = static_cast<size_t>(std::clamp<int>(session().PASSED_COUNT, 0, 32));
    (inFirstGroup(n) ? tally.group1 : tally.group2)[passed] += 1;
  }
  return tally;
}

void drawBars(const std::array<int, 33>& bins, int slot, int color) {
  for (int b = 0; b <= 32; ++b)
    for (int i = 0; i < bins[static_cast<size_t>(b)]; ++i) CLASSBAR0(slot, color, b);
}

void drawChart(const ClassTally& tally) {
  const Session& s = session();
  platform::Canvas& c = pf().screen();
  CLASSFRAME0();
  c.box(8, 48, 620, 382, 14);
  for (int k = 1; k <= 3; ++k)
    c.line(8, 372 - 100 * k, 620, 372 - 100 * k, 1, platform::LineStyle::Dotted);
  c.color(4);
  c.locate(10, 0);
  c.print((s.KANJI_LABELS == 1 ? "[ 記  録 ]  " : "[ き ろ く ]  ") + pf().date());
  c.locate(0, 12);
  c.printUsing("#####回####分 (0:おわり 補:+-)", {tally.runs, minutesOf(static_cast<int64_t>(tally.seconds))});
  drawBars(tally.group1, 1, s.DISPLAY_SETTING == "W" ? 5 : 3);
  if (!s.DISPLAY_SETTING.empty())
    drawBars(tally.group2, kSecondGroupSlot, s.DISPLAY_SETTING == "M" ? 5 : 3);
}

constexpr double kReportPause = 20;  // tenths of a second
constexpr std::string_view kLogLineNotWritten = "クラスの記録は 書けませんでした";

// The log is no reason to end a lesson: when the line cannot be written (another machine holds
// the log past the retries, the disk is full, a link stands in its place) the screen says so for a
// moment and the lesson goes on. The append adds the line whole or not at all.
void appendClassLog(const ClassTally& tally) {
  const Session& s = session();
  const std::string line =
      records::classLogLine(pf().date(), pf().time(), s.GRADE, s.CLASS, tally.runs, tally.seconds,
                            s.LEARN_GRADE, s.CUR_UNIT_TITLE);
  try {
    records::appendClassLog(s.RECORDS_FOLDER, s.GRADE, s.CLASS, line);
  } catch (const platform::files::Refused& f) {
    // A log (or REC) that another account made and this one may not write: said as a booking says
    // it, which file and what it may not do, until a key; then that the line is not written.
    sayRefused(f, kLogLineNotWritten);
  } catch (const rt::Failure& f) {
    platform::Canvas& c = pf().screen();
    c.color(2);
    if (const std::optional<records::InTheWay> in = records::classLogInTheWay(s.RECORDS_FOLDER, s.GRADE, s.CLASS)) {
      // Something else than a log where it should be: which file, and what stands there.
      const std::string said[] = {in->name + " は", entryWord(in->there) + "です。何も 書いていません"};
      for (int row : {12, 13}) {
        c.locate(0, row);
        shared::BOX0(40, 0);
        c.print(said[row - 12]);
      }
    } else {
      c.locate(0, 13);
      c.print("クラスの記録を書けません" + rt::printItem(static_cast<float>(f.number())));
    }
    shared::TIMER0(kReportPause);
  }
}

}  // namespace

void CLASSFRAME0() { pf().screen().box(0, 0, 639, 469, 0, platform::kSameAsEdge); }

void CLASSSUM0(ClassTally& tally) {
  const Session& s = session();
  tally.runs += s.PASSED_COUNT + s.FAIL_COUNT;
  tally.seconds += s.STUDY_TIME;
}

void CLASSBAR0(int& slot, int color, int b) {
  const int x = 12 * slot + 8;
  platform::Canvas& c = pf().screen();
  if (b == 0) c.line(x, kBaseY, x + 8, kBaseY, color);
  for (int j = 1; j <= b; ++j) c.box(x, 380 - 10 * j, x + 8, 374 - 10 * j, color);
  ++slot;
}

void CLASSVIEW0() {
  Session& s = session();
  platform::Canvas& c = pf().screen();
  CLASSFRAME0();
  // While the class is read: the unit's title cut to what the window leaves it, so the line stays
  // whole on the screen with a title of any length.
  const std::string before = "/////　読み取り  (", after = ") /////";
  const int room = c.columns() - kReadingColumn - rt::width(before) - rt::width(after);
  c.locate(kReadingColumn, 3);
  c.print(before + rt::left(s.CUR_UNIT_TITLE, room) + after);
  const std::optional<ClassTally> read = readClass();
  if (!read) {
    // No entry was made, and nothing was read to go into the log.
    shared::vars().ANSWER.clear();
    return;
  }
  const ClassTally& tally = *read;
  drawChart(tally);
  c.color(6);
  s.ENTRY_LABEL = s.NUMBER_LABEL;
  shared::IN0(34, 12, 2, "");
  appendClassLog(tally);
  if (shared::vars().ANSWER == "+-") {
    s.TRANSFER_MODE = "+-";
    ASSIST0();
  }
}

}  // namespace sora::record_screens
