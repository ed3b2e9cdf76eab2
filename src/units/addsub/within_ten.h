#pragma once
// The design that KA11 (sums up to ten) and GEN11 (differences within ten) share: captions 1 to 4
// are picture stories of objects to count, 5 and 6 plain sums or differences, 7 and 8 the same on the
// race track, and exercise 33 the timed run. The run and its question loop are one; each unit says
// how its questions look and what they ask.
#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "units/addsub/timed_pairs.h"
#include "units/kit/drill.h"
#include "units/kit/exercise.h"

namespace sora::units::addsub {

using Order = std::array<int16_t, 101>;

// Questions of exercise 1..32 (0 for any other number).
inline constexpr auto tenQuestionCount =
    kit::countTable<" 4 5 6 7 5 6 7 8 5 6 7 8 6 7 8 9 4 5 6 7 6 7 8 91012141617181920">;

// A total and a part of it: the operands of one question.
struct TenOperands {
  int total = 0;
  int part = 0;
  bool operator==(const TenOperands&) const = default;
};

// The smallest total of a caption's questions: by level in the picture stories (captions 1 to 4),
// 5 in caption 5, 7 in captions 6 to 8. E is the exercise index (8 for caption 1 .. 1 for caption 8).
int smallestTotal(int E, int L);

// The total (the smallest total and up to 3 more) and the part (1 .. total - 1) that the entries of
// ORDER_B and ORDER_C at a question's order index give.
TenOperands tenOperands(int E, int L, int orderB, int orderC);
// The same from the entries at order index i of the orders.
TenOperands tenOperandsAt(int E, int L, int i, const Order& B, const Order& C);

// The run of one exercise. A unit derives from it and its run entry runs a fresh one, so that two
// runs never share a value.
class TenDrill : public kit::Drill {
protected:
  // --- What the unit asks and draws.
  // The order index of question q.
  virtual int orderIndex(int q) const = 0;
  // The count that RND0 draws new orders with at question 11 of captions 5 to 8.
  virtual int ordersAtEleven() const = 0;
  // The number the pupil must type for the question's operands.
  virtual int answerOf(const TenOperands& ops) const = 0;
  virtual void drawStory() = 0;    // captions 1 to 4, answer field at (30,3)
  virtual void drawPlain() = 0;    // captions 5 to 8, answer field at (24,3)
  // The pictures of a try are drawn only for a try that reads as a number, before it is marked:
  // "2*" is told "もういちど", and triangles up to 2 would say that 2 was counted, so the first such
  // try is the one that brings the objects and closes the groups up.
  // The objects of a plain question, drawn at its first try that is a number.
  virtual void drawObjects() = 0;
  // Drawn at every such try of exercises 1 to 32, `first` at the first of the question (the groups
  // closed up; the numbers under the marks' places at the second try).
  virtual void illustrate(double typed, bool first) = 0;
  // The marks that count the typed value, drawn after `illustrate`.
  virtual void countTyped(double typed) = 0;
  // Timed run: the grid's area, cleared before the first question of a screen, and one question in
  // colour 7 with its block at `column` in text row `row`; returns the right answer.
  virtual platform::Rect timedGridArea() const = 0;
  virtual int drawTimedQuestion(const TimedPair& pair, int column, int row) = 0;
  // The pause after a question outside the timed run, and whether the race track pauses too.
  virtual void pauseAfterQuestion() = 0;
  virtual bool pausesOnTrack() const = 0;
  virtual kit::TrackLook trackLook() const = 0;

  // --- The run's state, for the unit's drawings.
  int E() const { return exercise().index; }
  int L() const { return exercise().level; }
  int q() const { return number(); }
  int caption() const { return exercise().caption; }
  bool onTrack() const { return racing(); }
  const TenOperands& ops() const { return ops_; }
  void frame(int left, int bottom) const;  // the dotted frame of a question, and the header
  static constexpr int kFrameRight = 620;   // the frame's right edge

private:
  void setUp() override;
  kit::Step step() override;
  void questionRight() override;
  void afterQuestion(kit::Outcome outcome) override;
  kit::Answer timedQuestion();
  void drawTyped(double typed);

  TenOperands ops_;
  bool illustrated_ = false;  // a try of the question has been drawn
  MixedPairs timedPairs_;
};

// Shared drawing of the two units.
// "▲" at cells (2 + 3d, 8) for d = 1 .. typed, at most `most`, in the current colour; the marks
// drawn.
int drawTriangles(double typed, int most);
// The question as a number sentence at cell (9,3): "a ＋ b ＝" or "a － b ＝", `sign` with its
// blanks.
void drawSentence(int a, const char* sign, int b);
// "１ ２ ３ ４ ５ ６ ７ ８ ９ 10" at cell (5,9): the numbers under the marks.
void drawNumberRow();
// The round object of the race captions: a filled circle of radius 16 centred at (x, y).
void drawBall(int x, int y, int border, int fill);

}  // namespace sora::units::addsub
