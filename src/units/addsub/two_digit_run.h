#pragma once
// The run of the two-digit written units (KA21, GEN21): every step of a question draws a piece of
// the working and asks one digit, asks nothing (the next step follows at once), or ends the
// question; the steps follow each unit's plan. The timed run (exercise 33) asks a question's ones,
// then its tens, in the column form of its panel (column_timed.h).
#include <utility>

#include "platform/surface.h"
#include "units/addsub/column_timed.h"
#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/kit/timed_run.h"

namespace sora::units::addsub {

class TwoDigitRun : public kit::Drill {
protected:
  explicit TwoDigitRun(const TimedPanel& timedPanel) : timedPanel_(timedPanel) {}

  // --- The unit's part.
  // A step of exercises 1 to 32, by the unit's plan.
  virtual void runStep() = 0;
  // The timed run: its question of a kind (1..8) from the order entries A, B and C, returning its two
  // numbers as the grid and the panel write them; what the panel shows when the ones are asked, and
  // when the tens are.
  virtual std::pair<int, int> pickTimedQuestion(int kind, int A, int B, int C) = 0;
  virtual void showTimedOnes() = 0;
  virtual void showTimedTens() = 0;
  // The digits of the current question's answer.
  virtual int onesDigit() const = 0;
  virtual int tensDigit() const = 0;
  // Takes one try at the digit asked, echoed in full width in its cell at answerCol, answerRow.
  virtual bool readDigit() const = 0;
  // Exercises 1 to 32: the typed digit drawn over the counters or blocks it stands for.
  virtual void drawTypedFrame(int typed) const = 0;
  // The frame of a typed digit from (x, y), a counter's 34 pixels a unit and `height` high: a large
  // wrong digit framed after the first ten counters runs past the window and is cut at its edge.
  static void frameTyped(int x, int y, int typed, int height, platform::LineStyle style);
  // The timed run: after a wrong tens digit, the carry or the borrow pointed out if it was
  // forgotten.
  virtual void showForgotten(double typed) const = 0;

  // The run's questions and the steps of a question (the timed run's are its two).
  void setUpDigits(int (*questionCount)(int exercise), int questionSteps);
  // A step that asks nothing: the next one follows at once. A tens check is one: a tens digit never
  // reaches 10.
  void jump() { signal_ = Signal::Jump; }
  void endQuestion() { signal_ = Signal::NextQuestion; }

  int right = 0;  // the digit the current step asks
  int answerCol = 0, answerRow = 0;

private:
  // What the step just drawn asks: a digit, nothing (the next step follows), or nothing more.
  enum class Signal { Digit, Jump, NextQuestion };

  kit::Step step() final;
  void timedQuestion();
  void timedTens();
  kit::Answer digitAnswer() const;

  const TimedPanel& timedPanel_;
  Signal signal_ = Signal::Digit;
  kit::TimedGrid::Place gridPlace_{};
};

}  // namespace sora::units::addsub
