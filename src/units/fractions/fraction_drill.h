#pragma once
// The run of the grade-6 fraction calculation units (BUNJYOU6, BUNJYO6, BUNJJ61): a kit drill whose
// questions are worked in written steps on two work lines, each step one entry of the fraction
// entry editor (or a full-width field for a single number). A question goes through its unit's own
// first steps, then the closing steps every unit shares: the single fraction, then the mixed number
// when it is improper or the whole number when its denominator is 1.
//
// A unit derives from FractionDrill, keeps its questions in plain functions, and in step() draws
// and asks the stage the question has reached; an accepted entry moves `stage` on.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "units/fractions/editor_steps.h"
#include "units/fractions/fraction_editor.h"
#include "units/kit/drill.h"
#include "units/kit/fraction.h"

namespace sora::units::fractions {

// The stages of a question.
enum class Stage {
  First,           // the question is drawn and its first entry asked
  Second,          // the unit's second entry (the chain or the product as one fraction)
  SingleFraction,  // the value as one fraction in lowest terms
  MixedNumber,     // an improper single fraction as a mixed number
  WholeNumber,     // a whole value as a number
  Done,
};

// The random orders ORDER_A, ORDER_B and ORDER_C that questions are drawn from, and fresh random
// numbers in [0, 1), one per call.
using Orders = std::array<int16_t, 101>;
using Random = std::function<double()>;

// The numbers of a multiplication or division question as its operand slots hold them: e[0] the
// whole part of the first mixed number; e[1]/e[2], e[3]/e[4] and e[5]/e[6] the first, second and
// third operand, a whole number over 1; where the second operand is a mixed number, e[5] holds its
// whole part.
struct Operands {
  std::array<int, 7> e{};

  // Operand k (1 to 3) as it is written, e[2k - 1]/e[2k].
  kit::Fraction operand(int k) const;
  // The improper numerators of the first and the second mixed number, and the two as fractions.
  int firstImproper() const { return e[2] * e[0] + e[1]; }
  int secondImproper() const { return e[4] * e[5] + e[3]; }
  kit::Fraction firstMixed() const;
  kit::Fraction secondMixed() const;
  // The check of the two improper numerators typed side by side (slots 1 and 3).
  EntryCheck improperCheck() const { return improperNumeratorsCheck(firstImproper(), secondImproper()); }
};

// What follows an accepted single fraction: the whole-number step for a denominator of 1, the
// mixed-number step for an improper fraction, else nothing. In lowest terms n/n is 1/1, so every
// single fraction falls under one of the three.
Stage stageAfterSingle(const kit::Fraction& single);

class FractionDrill : public kit::Drill {
protected:
  FractionDrill(const Profile& profile, std::string_view questionCounts);

  // The run's set-up: PICTURE_MODE "BMP", the hint mode 1 ("もういちど", " まちがい " at the third
  // miss), the question count, the random orders.
  void setUp() override;
  // The header is drawn with the question's screen.
  void header() const override {}
  // The stage the question has reached, after the step's start (the header's right side cleared).
  kit::Step step() final;

  // --- The unit's part.

  // The question drawn and its first entry asked.
  virtual kit::Step firstEntry() = 0;
  // The unit's second entry.
  virtual kit::Step secondEntry() = 0;
  // Drawn before a closing step: the unit's line and work line shift.
  virtual void beforeClosing(Stage /*closing*/) {}
  // Called when a single fraction is accepted, before `stage` moves on.
  virtual void singleAccepted(const Slots& /*values*/) {}

  // --- What the unit's entries use.

  int caption() const { return exercise().caption; }

  // A new question's screen: cleared from pixel row `top` down, the header, the key guide; the text
  // colour is 7.
  void newScreen(int top = 0) const;
  // Asks an entry of the editor.
  kit::Step ask(const EditorStep& step);
  // The improper numerator of a mixed number in the full-width field at (6,5), marked as the run
  // marks an answer; the second entry follows.
  kit::Step askImproperNumerator(int right);
  // Two improper numerators side by side (layout 6 from base cell (1,3)); the second entry follows.
  // `accepted` is told the slots.
  kit::Step askImproperNumerators(int first, int second, Marking marking,
                                  const std::function<void(const Slots&)>& accepted);

  // The stage of the question; First at the top of every question.
  Stage stage = Stage::First;
  // The fraction the next closing step builds on: the value just accepted.
  kit::Fraction worked;
  const Profile& profile;
  EditorState editor;

private:
  kit::Step askSingleFraction();
  kit::Step askMixedNumber();
  kit::Step askWholeNumber();

  std::string_view questionCounts_;
};

// --- Drawing shared by the units' question screens.

// A whole number in full width (its leading blank included) at a cell, in colour 7.
void printNumberAt(int col, int row, int64_t number);
// A bar in colour 14 from (x1, y) to (x2, y).
void barLine(int x1, int x2, int y);

// One mark of a question's written template: a text in colour 7 (with operand e[operand] after it
// in full width where one is named), an operand e[operand] in full width, or a bar. A template is a
// list of marks, drawn in its order.
struct Mark {
  enum class Kind { Text, Operand, Bar };
  Kind kind;
  int a;  // a text or an operand: its column; a bar: its left end
  int b;  // a text or an operand: its row; a bar: its right end
  int y;  // a bar: its pixel row
  std::string_view text;
  int operand;
};
constexpr Mark textMark(int col, int row, std::string_view text, int operand = -1) {
  return {Mark::Kind::Text, col, row, 0, text, operand};
}
constexpr Mark operandMark(int col, int row, int operand) { return {Mark::Kind::Operand, col, row, 0, {}, operand}; }
constexpr Mark barMark(int x1, int x2, int y) { return {Mark::Kind::Bar, x1, x2, y, {}, -1}; }
void drawMarks(std::span<const Mark> marks, const Operands& x);

// The templates of a unit's two work lines: the upper line's of each caption, and the lower line's
// for caption 2 (a mixed number's product with a whole number) and for every other caption.
struct WorkLineTemplates {
  std::array<std::vector<Mark>, 8> upper;
  std::vector<Mark> lowerOfMixed;
  std::vector<Mark> lower;
};
// "＝" at (1,6), then the caption's upper template.
void drawUpperTemplate(const WorkLineTemplates& t, int caption, const Operands& x);
// "＝" at (1,10), then the caption's lower template.
void drawLowerTemplate(const WorkLineTemplates& t, int caption, const Operands& x);

}  // namespace sora::units::fractions
