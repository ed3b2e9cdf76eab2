#pragma once
// The times-table engine of the units 九九 (1), (2) and (3) (QQ21, QQ22, QQ23): each question runs
// as steps on the kit's frame; a number answer is compared by value, a text answer ("2+2+2", "2x3"
// typed with "*") character for character; the table picture shows d per group in m groups; and
// the engine runs the exercises the three units share: the learn exercise of a table, its test (with
// mixed tables at levels 3 and 4), the splitting of the groups and the timed run. A unit describes
// itself with a TimesTableUnit and runs its own captions in ownStep().
#include <array>
#include <string>
#include <string_view>

#include "units/kit/drill.h"
#include "units/multiplication/table_facts.h"

namespace sora::units::times_table {

using multiplication::Orders;

// What a caption of a times-table unit drills: the table d of its learn exercise or of its test; a
// test draws mixed tables at levels 3 and 4 from 2 to mixedRange + 1. A table of 0 marks a caption
// that the unit runs itself.
struct TableCaption {
  int table = 0;
  int mixedRange = 0;  // 0 for a learn exercise
  bool test() const { return mixedRange > 0; }
};

enum class TimedForm {
  Product,        // "3x4=": the product
  MissingFactor,  // "3x   = 12": the second factor
  Alternating,    // odd questions "3x4 =", even ones "3x  = 12"
};

struct TimesTableUnit {
  std::string_view questionCounts;  // two characters per exercise 1..32
  std::string_view stepCounts;
  std::array<TableCaption, 9> captions;  // by exercise index 1..8 (caption 8 .. caption 1)
  int lastIconQuestion = 10;             // the table picture shows icons up to here, circles after
  TimedForm timedForm = TimedForm::Product;
  bool rightTextClearsMessage = false;   // a right text answer clears the message area first
  bool clearsRowEveryStep = false;       // row 0 right of the header is cleared at every step
};

// --- The questions, apart from the screen.

// "2+2+2": the digit of d written m times with "+" between.
std::string repeatedSum(int d, int m);
// "2x3", as typed with the "*" key.
std::string productText(int d, int m);

// The table picture of question q: m groups of d, each group a column when q is odd and a row when
// q is even.
struct PictureGrid {
  int rows = 0;
  int columns = 0;
};
PictureGrid pictureGrid(int d, int m, int q);

// Question q (1..20) of a test of table d, or of level 2 of a learn exercise. Questions 1 to 10 ask
// the product d × A(q), where the tenth asks A(5) again; questions 11 to 20 show d × _ = d × C(q - 10)
// and ask the multiplier, where the twentieth asks C(5) again. With mixedRange r the table is
// ((A(q') + C(q')) MOD r) + 2, q' = q or q - 10; C(10) is 0 until question 11.
struct TestQuestion {
  int d = 0;
  int m = 0;
  bool multiplierAsked = false;
  int right() const { return multiplierAsked ? m : d * m; }
};
TestQuestion testQuestion(const Orders& orders, int q, int d, int mixedRange);

// Levels 3 and 4 of a learn exercise: d × m split into d × a and the m - a groups left, a from 2 to 5,
// m - a from 1 to 4.
struct SplitQuestion {
  int m = 0;
  int a = 0;
  int rest() const { return m - a; }
};
SplitQuestion splitQuestion(const Orders& orders, int q);

// The fill colour of the circles that stand for the objects of table d.
int circleColor(int d);

// Clears everything under the question header: whole text rows, so that no cell keeps a character
// of the question before.
void clearQuestionArea();

// --- The engine.

class Run : public kit::Drill {
public:
  explicit Run(const TimesTableUnit& unit) : unit_(unit) {}
  bool goesOn() const override { return !runEnds_ && kit::Drill::goesOn(); }

protected:
  // A caption whose table is 0: the unit's own step stepsLeft() of question number().
  virtual kit::Step ownStep() { return kit::Step::skip(); }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
  void finishTimedRun(bool byTime) override;

  // --- For the units' own steps.
  int E() const { return exercise().index; }
  int L() const { return exercise().level; }
  const Orders& orders() const { return orders_; }
  // A number typed into the field of `width` characters at (col, row), right when its value is `right`.
  kit::Step askNumber(int right, int col, int row, int width);
  // A text typed into the field at (col, row), right only when it is `right` exactly.
  kit::Step askText(const std::string& right, int col, int row, int width);
  // An answer asked with the engine's cues: the chime or the timed run's click when right, the
  // message row cleared before the answer is shown at the last miss.
  kit::Step ask(kit::Answer answer);
  // The table picture of d in m groups for question q (icons up to the unit's last icon question).
  void drawTablePicture(int d, int m, int q) const;
  // The dotted lines between the groups: between the columns when `betweenColumns`, else the rows.
  void drawSeparators(PictureGrid grid, bool betweenColumns) const;
  // "[" seconds left "]" at (14,0).
  void showSecondsLeft() const;
  // The question ends without the pause that follows the others, and the run with it.
  void endRunAfterThisQuestion() { runEnds_ = true; }

private:
  kit::Step learnStep(int d);
  kit::Step testStep(const TableCaption& caption);
  kit::Step splitStep(int d);
  kit::Step timedStep();

  const TimesTableUnit& unit_;
  Orders orders_;
  int m_ = 0;  // the multiplier of the learn question under way
  bool runEnds_ = false;
};

}  // namespace sora::units::times_table
