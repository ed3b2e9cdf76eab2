/*
 * Sets out one question of the timed run and writes its result once the tens are right.
 * showTimedQuestion lists the question in the grid and works it in the panel's column form; the
 * place it returns goes through completeOnRight to writeTimedResult, so that the result lands
 * behind the same question.
 */
#include "units/addsub/column_timed.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/addsub/written_common.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"

namespace sora::units::addsub {

using platform::pf;

// Questions 1 to 8 take places 2 to 9, so the orders must already be drawn before the first one;
// question 9 draws them anew and takes place 1.
TimedDraw drawTimedQuestion(int number) {
  if (number % 9 == 0) shared::RND0(9);
  TimedDraw draw;
  draw.place = number % 9 + 1;
  draw.kind = 1 + int(rt::intFloor(8 * pf().rnd()));
  return draw;
}

kit::TimedGrid::Place showTimedQuestion(const TimedPanel& panel, kit::TimedRun& timed, int first, int second) {
  auto& s = pf().screen();
  s.boxBy(464, 95, panel.frameWidth, panel.frameHeight, 1, platform::kNoFill, platform::LineStyle::Dotted);
  const kit::TimedGrid::Place place = kTimedGrid.place(timed.nextQuestion());
  if (place.startsScreen) kit::eraseBox(0, 33, 463, 479);
  timed.drawRecordLine(panel.recordCells);
  s.boxBy(465, 96, panel.clearWidth, panel.clearHeight, 0, platform::kSameAsEdge);
  s.color(7, 0);
  s.locate(place.column, place.row);
  s.printUsing("##" + panel.form.sign + "##=", {double(first), double(second)});
  drawColumnForm(panel.form, first, second);
  return place;
}

void writeTimedPrompt(int row, int color, const std::string& place) {
  kit::printAt(30, row, color, place);
  kit::printAt(30, row + 1, color, " こたえ");
}

void writeTimedResult(const ColumnForm& form, const kit::TimedGrid::Place& place, int ones, int tens) {
  auto& s = pf().screen();
  const int color = int(shared::vars().SYMBOL_COLOR);
  s.color(color);
  // "##＋##=" fills 2 + 2 + 2 + 1 = 7 columns, so the result starts right behind it.
  s.locate(place.column + 7, place.row);
  s.printUsing("##", {double(10 * tens + ones)});
  kit::writeAnswerDigit(form.tensColumn(), form.answerRow(), tens, color);
}

void completeOnRight(kit::Answer& answer, bool tensAsked, const ColumnForm& form,
                     const kit::TimedGrid::Place& place, int ones, int tens) {
  // Everything is captured by value, since the handler runs after this call has returned.
  answer.marks.onRight = [tensAsked, form, place, ones, tens] {
    shared::PI0();
    if (tensAsked) writeTimedResult(form, place, ones, tens);
  };
}

}  // namespace sora::units::addsub
