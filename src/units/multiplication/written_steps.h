#pragma once
// The step engine of written multiplication (JYOU32, JYOU33, JYOU34, JYOU4). A question is a list of
// numbered steps: each shows a piece of the working and asks one number or one digit, asks nothing
// and hands on to the next step, or finishes the question. What a step asks and which step follows
// is a plain plan of the question's operands (each unit's header gives it, for the tests); drawing a
// step is the unit's. The engine runs the plan on the kit's step runner and answer loop: the misses
// of all steps of a question count together, the third gives the question up.
#include <QPoint>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "units/kit/drill.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"

namespace sora::units::written {

// No hint or carry shown with a step.
inline constexpr int32_t kNone = INT32_MIN;

struct PlannedStep {
  enum class Kind {
    Ask,          // asks `right` at `field`
    Pass,         // asks nothing: step s + 1 follows at once
    Finish,       // asks nothing and finishes the question
    FinishRight,  // asks nothing and finishes the question as a right answer does
  };
  int s = 0;
  Kind kind = Kind::Ask;
  int32_t right = 0;
  kit::EntryField field{};
  int next = 0;            // the step that follows a right answer; 0 when the question is done
  int32_t carry = kNone;   // the carry or hint the step shows
  bool operator==(const PlannedStep&) const = default;
};
using Plan = std::vector<PlannedStep>;

// Plan entries.
PlannedStep ask(int s, int32_t right, kit::EntryField field, int next, int32_t carry = kNone);
PlannedStep pass(int s);
PlannedStep finish(int s);
PlannedStep finishRight(int s);

// The colour of a box drawn for a typed value, by the question's misses so far: none, one, two.
int colorByMisses(int none, int one, int two);

// An arrow, bracket or connector of the working: a polyline through pixel points.
using Path = std::vector<QPoint>;
void drawPath(const Path& path, int color,
              platform::LineStyle style = platform::LineStyle::Solid);
// The same path shifted down by dy pixels.
Path shifted(const Path& path, int dy);

// "←" at (col, 12) beside the sum to type, the hint of the step that asks it; the step after it
// takes it away.
void pointAtTheSum(int col);
void sumPointerGoes(int col);

// The arrow from the multiplier's digit to the multiplicand's digit being worked: a new arrow takes
// the place of the one before, which is drawn over in black.
class WorkArrow {
public:
  void point(const Path& arrow);
  void takeAway();
  void forget() { current_.clear(); }

private:
  Path current_;
};

// How a unit runs the engine.
struct EngineStyle {
  int firstStep = 0;             // the number of a question's first step
  int steps = 1;                 // the most steps a question of the unit can pass through
  bool ownMarking = false;       // kit::markWrongBySize, whatever HINT_MODE holds, instead of
                                 // the shared marking
  int firstMissColor = 6;        // its colour on a question's first miss
  bool pauseAfterRight = false;  // a question finished by a right answer waits 10 hundredths
  int pauseTenths = 3;           // the pause after every question, that a key ends
  int clearColumn = 30;          // 16 cells from here are cleared after it
  int boxPenWidth = 1;           // the pen of the boxes drawn for a typed value
  // Where the boxes of the typed values stand, where a wrong try's box goes once its step is right
  // (kit/try_pictures.h); none: they stand to the question's end.
  std::optional<kit::TryPictureCells> tryPictures = std::nullopt;
};

class StepRun : public kit::Drill {
protected:
  explicit StepRun(EngineStyle style) : style_(style) {}

  // The unit's part. A new question: its operands are picked and its plan returned (nothing drawn).
  virtual Plan newQuestion() = 0;
  // Drawn at every step before its own display.
  virtual void startStep(int /*s*/) {}
  // The display of step s (its set-up for the first).
  virtual void show(int s) = 0;
  // Drawn after each try is typed, right or wrong, before it is marked.
  virtual void showTyped(int /*s*/, double /*typed*/) {}
  // The box of a typed value, drawn after showTyped only for a try that reads as a number: "2*" is
  // told "もういちど", and a box as large as 2 would stand for it.
  virtual void markTyped(int /*s*/, double /*typed*/) {}
  // The tries of the exercise draw pictures (the boxes of typed values) where the style says they
  // stand; an exercise whose tries draw none has nothing to put back, and its fields may lie there.
  virtual bool triesDrawPictures() const { return true; }

  const PlannedStep& planned(int s) const;
  const Plan& plan() const { return plan_; }
  // The step being shown.
  int currentStep() const { return style_.firstStep + steps() - stepsLeft(); }

  // The run's set-up: `questions` questions of the unit's steps, on orders drawn anew.
  void setUpSteps(int questions);
  // A question's screen: cleared whole, under the header.
  void newScreen();
  void afterQuestion(kit::Outcome outcome) override;

private:
  kit::Step step() final;
  kit::Answer answerOf(const PlannedStep& p);

  EngineStyle style_;
  Plan plan_;
  bool done_ = false;        // the last answer of the question was right: nothing more to show
  bool endedRight_ = false;  // the question was finished by a right answer (or as one)
};

}  // namespace sora::units::written
