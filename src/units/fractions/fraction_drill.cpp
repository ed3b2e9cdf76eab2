/*
 * Runs a question as a chain of stages. Each call of step() asks the one entry that `stage` names,
 * and that entry's acceptance callback moves `stage` on, so the next call asks what follows. The
 * closing steps share `worked`, which must hold the value before the single fraction is asked, and
 * the entries typed in the editor share its slots. The functions at the end draw a question's
 * written lines from lists of marks.
 */
#include "units/fractions/fraction_drill.h"

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/written_calc.h"

namespace sora::units::fractions {

using kit::Fraction;
using platform::pf;

namespace {
// The most entries a question asks: its first, its second, the single fraction and the mixed or
// whole number.
constexpr int kMostEntries = 4;
}  // namespace

// k must be 1 to 3 to stay inside e, and the result of Fraction::of is taken unchecked, so the
// denominator slot must already be filled.
Fraction Operands::operand(int k) const { return *Fraction::of(e[size_t(2 * k - 1)], e[size_t(2 * k)]); }
// With e[0] = 2, e[1] = 1 and e[2] = 3 the numerator is 3 * 2 + 1, giving 7/3.
Fraction Operands::firstMixed() const { return *Fraction::of(firstImproper(), e[2]); }
Fraction Operands::secondMixed() const { return *Fraction::of(secondImproper(), e[4]); }

// The denominator is tested first because 6/1 is improper too and would otherwise be asked as a
// mixed number.
Stage stageAfterSingle(const Fraction& single) {
  if (single.denominator() == 1) return Stage::WholeNumber;
  if (single.numerator() > single.denominator()) return Stage::MixedNumber;
  return Stage::Done;
}

// Profile and count text are held by reference and view, so both must outlive the drill.
FractionDrill::FractionDrill(const Profile& profile, std::string_view questionCounts)
    : profile(profile), questionCounts_(questionCounts) {}

void FractionDrill::setUp() {
  shared::vars().PICTURE_MODE = "BMP";
  setHintMode(1);
  setQuestionCount(kit::countField(questionCounts_, exercise().number));
  setSteps(kMostEntries);
  shared::RND0(9);
}

// Erasing comes first, or it would wipe the header and guide. The header call is qualified because
// this class's own override draws nothing.
void FractionDrill::newScreen(int top) const {
  kit::eraseBox(0, top, 639, 479);
  kit::Drill::header();
  drawKeyGuide();
  pf().screen().color(7);
}

kit::Step FractionDrill::step() {
  if (firstStep()) stage = Stage::First;
  kit::eraseCells(20, 0, 20);
  switch (stage) {
    case Stage::First: return firstEntry();
    case Stage::Second: return secondEntry();
    case Stage::SingleFraction:
      beforeClosing(stage);
      return askSingleFraction();
    case Stage::MixedNumber:
      beforeClosing(stage);
      return askMixedNumber();
    case Stage::WholeNumber:
      beforeClosing(stage);
      return askWholeNumber();
    case Stage::Done: break;
  }
  return kit::Step::endQuestion();
}

kit::Step FractionDrill::ask(const EditorStep& step) {
  return kit::Step::ask(editorAnswer(profile, editor, step));
}

// A wrong number's "もういちど" stands while the pupil types the next: the step's start has cleared
// the message area, and the next mark or message replaces it.
kit::Step FractionDrill::askImproperNumerator(int right) {
  // Assigning onRight replaces the answer's own cue, hence the explicit OK0.
  kit::Answer a = numberAnswer(right, {6, 5}, 2);
  a.marks.beforeGiveUp = clearMarkBox;
  a.marks.onRight = [this] {
    shared::OK0();
    stage = Stage::Second;
  };
  return kit::Step::ask(a);
}

kit::Step FractionDrill::askImproperNumerators(int first, int second, Marking marking,
                                               const std::function<void(const Slots&)>& accepted) {
  // The slots outlast an entry, and a 0 counts as not filled; old numbers left here would pass as
  // typed.
  editor.values[1] = editor.values[3] = 0;
  EditorStep step;
  step.layout = 6;
  step.base = {1, 3};
  step.startSlot = 1;
  step.check = improperNumeratorsCheck(first, second);
  markAs(step, marking);
  step.accepted = [this, accepted](const Slots& s) {
    accepted(s);
    stage = Stage::Second;
  };
  return ask(step);
}

// `worked` takes the accepted entry before the unit's hook and the choice of stage read it: 3/2
// leads to the mixed number, 4/1 to the whole number.
kit::Step FractionDrill::askSingleFraction() {
  EditorStep step = singleFractionStep(profile, worked);
  step.restart();
  for (int slot = 1; slot < kSlotCount; ++slot) editor.values[size_t(slot)] = 0;
  step.accepted = [this](const Slots& s) {
    worked = *fractionOf(s, 1, 2);
    singleAccepted(s);
    stage = stageAfterSingle(worked);
  };
  return ask(step);
}

kit::Step FractionDrill::askMixedNumber() {
  EditorStep step = mixedNumberStep(profile, worked);
  step.restart();
  editor.values[0] = editor.values[1] = editor.values[2] = 0;
  step.accepted = [this](const Slots&) { stage = Stage::Done; };
  return ask(step);
}

// stageAfterSingle leads here only with denominator 1, so the division is exact. The answer's own
// cue is kept and called first.
kit::Step FractionDrill::askWholeNumber() {
  kit::Answer answer = wholeNumberAnswer(profile, worked.numerator() / worked.denominator());
  answer.marks.onRight = [this, cue = answer.marks.onRight] {
    cue();
    stage = Stage::Done;
  };
  return kit::Step::ask(answer);
}

// The number is narrowed to 32 bits and must fit.
void printNumberAt(int col, int row, int64_t number) {
  kit::printAt(col, row, 7, kit::fullWidthText(int32_t(number)));
}

void barLine(int x1, int x2, int y) { pf().screen().line(x1, y, x2, y, 14); }

void drawMarks(std::span<const Mark> marks, const Operands& x) {
  for (const Mark& m : marks) {
    switch (m.kind) {
      case Mark::Kind::Text:
        kit::printAt(m.a, m.b, 7,
                     std::string(m.text) + (m.operand < 0 ? "" : kit::fullWidthText(x.e[size_t(m.operand)])));
        break;
      case Mark::Kind::Operand: printNumberAt(m.a, m.b, x.e[size_t(m.operand)]); break;
      case Mark::Kind::Bar: barLine(m.a, m.b, m.y); break;
    }
  }
}

// Captions count from 1, so 1 to 8 are valid here.
void drawUpperTemplate(const WorkLineTemplates& t, int caption, const Operands& x) {
  kit::printAt(1, 6, 7, "＝");
  drawMarks(t.upper[size_t(caption - 1)], x);
}

void drawLowerTemplate(const WorkLineTemplates& t, int caption, const Operands& x) {
  kit::printAt(1, 10, 7, "＝");
  drawMarks(caption == 2 ? t.lowerOfMixed : t.lower, x);
}

}  // namespace sora::units::fractions
