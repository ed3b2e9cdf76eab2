#pragma once
// The run of one exercise, as every unit runs it. The frame sets the run up (RUN_MODE cleared, the
// exercise number taken apart, the run passed until something fails it, the clock started, the
// timed run's minute), then asks questions until the run ends; each question is a list of steps
// that the unit draws and that may each ask one answer through the kit's answer loop.
//
// A unit derives from Drill, says in setUp() how many questions and steps its exercise has and how
// it stops, draws its steps in step(), and its run entry is `Unit().run()`. At the top of every
// question the frame makes the checks in this order: the timed run's minute, the shared time check,
// then the run's stop rule; then MISS_COUNT is 0 (and HINT_MODE the unit's) and the question header
// is drawn. The message area is cleared at the top of every question after the first and before
// every later step (see clearMessageArea).
#include <optional>
#include <utility>

#include "units/kit/answer_loop.h"
#include "units/kit/exercise.h"
#include "units/kit/outcome.h"
#include "units/kit/race_track.h"
#include "units/kit/timed_run.h"

namespace sora::units::kit {

// What ends a run before its last question.
enum class Stop {
  OnFail,       // RESULT "不": a question given up, or the time limit ("END9")
  OnTimeLimit,  // only the time limit; a question given up is passed over (the run still passes)
  OnRaceOver,   // only the race's bar ("終"); the car at the goal passes the run
  OnEscOnly,    // nothing but Esc: every question is asked, after the time limit and after a
                // question given up alike, and RESULT stays as they left it
  OnTimeLimitOnly,  // only the time limit ("END9"); a question given up is passed over, and the
                    // RESULT "不" it left stands to the end of the run
};

// What one step of a question does.
struct Step {
  enum class Kind { Ask, Skip, EndQuestion, BreakOff };
  Kind kind = Kind::Skip;
  Answer answer;

  static Step ask(Answer answer) { return {Kind::Ask, std::move(answer)}; }
  // Nothing to ask at this step: the next step follows.
  static Step skip() { return {Kind::Skip, {}}; }
  // The question is done (answered right) without the steps that are left.
  static Step endQuestion() { return {Kind::EndQuestion, {}}; }
  // The pupil broke the run off while the step was drawn (with Esc at a wait before the question).
  static Step breakOff() { return {Kind::BreakOff, {}}; }
};

class Drill {
public:
  virtual ~Drill() = default;
  // The whole run of exercise EXERCISE_NO, up to the request and result it leaves for the shell.
  void run();

  // --- The run's state, for the unit's steps and drawings.

  const Exercise& exercise() const { return exercise_; }
  bool timedRun() const { return exercise_.timedRun(); }
  bool racing() const { return stop_ == Stop::OnRaceOver; }
  int number() const { return number_; }  // the question asked now, from 1
  int count() const { return count_; }
  int steps() const { return steps_; }
  int stepsLeft() const { return stepsLeft_; }  // the step asked now: steps() .. 1
  bool firstStep() const { return stepsLeft_ == steps_; }
  // Another question follows the one just asked: by default while the question count lasts (in a
  // race, until the car is at the goal).
  virtual bool goesOn() const;

protected:
  // --- The unit's part.

  // Called once the frame has set the run up: the unit sets its question count (and steps, stop
  // rule, race), draws its orders and its first screen.
  virtual void setUp() = 0;
  // Step stepsLeft() of question number(): draws it and says what it asks.
  virtual Step step() = 0;
  // After a question and its count: the unit's pauses and clearing. number() is already the next.
  virtual void afterQuestion(Outcome /*outcome*/) {}
  // A question answered right: in the timed run it counts; in a race it counts and drives the car.
  virtual void questionRight();
  // The timed run is over: by its minute, or with every question answered before it.
  virtual void finishTimedRun(bool byTime) { timed.finish(TimedEnd::AlwaysSave, byTime); }

  // --- Settings the unit makes in setUp().

  void setQuestionCount(int count) { count_ = count; }
  void setSteps(int steps) { steps_ = steps; }
  void setStop(Stop stop) { stop_ = stop; }
  // The run is a race on `look` over the question count: it stops only on the race's bar.
  void setRace(const TrackLook& look);
  // HINT_MODE set at the top of every question (the shared marking's hints).
  void setHintMode(double mode) { hintMode_ = mode; }
  // The unit never sets HINT_MODE: its hints and give-ups are those of the mode that the last unit
  // which set it left. A give-up then shows " まちがい " in place of the answer while that mode is
  // not 0 (what its answers say: Answer::Play::showsNoAnswer).
  void keepHintModeThatStands() { hintModeStands_ = true; }
  // The run counts from the START_TIME that the shell set, instead of restarting the clock.
  bool keepsShellClock = false;
  // MISS_COUNT is not set to 0 at the top of each question: the misses of the whole run count
  // together (the unit sets it to 0 once, in setUp()).
  bool missesCountOverRun = false;
  // The timed run's minute is tested before every step of a question; false: only at the top of a
  // question, so that a question once begun is finished.
  bool minuteStopsWithinQuestion = true;
  // The shared time check runs before every step of a question, not only at its top: a question
  // whose steps are answers of their own ends between them once the time is up.
  bool timeCheckedEveryStep = false;

  // --- What the unit's steps may change.

  // The steps after this one that the question passes over.
  void skipSteps(int n) { stepsLeft_ -= n; }
  // The question just asked is asked again under its number.
  void askSameNumberAgain() { --number_; }
  // The question header of the current question; a unit with a header of its own (or none)
  // draws that instead.
  virtual void header() const;
  // Which question of how many the header shows as the current question begins, drawn by header()
  // or by the unit's steps: the frame's own by default. A unit whose header keeps other numbers
  // (question 1 for the whole run) says which, one that shows none kNoHeader. For the test that
  // plays every unit, which reads the header against it.
  virtual QuestionAt headerShows() const { return {number_, count_}; }
  static constexpr QuestionAt kNoHeader{};

  TimedRun timed;
  RaceTrack track;

private:
  void runQuestions();
  void begin();
  bool questionStarts();
  bool runIsOver() const;
  Outcome askQuestion();
  bool givenUpLeavesScreen() const;
  void clearMessageArea(bool newQuestion) const;
  void keepTimeUpSaid() const;
  void endOfQuestions();

  Exercise exercise_;
  Stop stop_ = Stop::OnFail;
  int count_ = 0;
  int steps_ = 1;
  int stepsLeft_ = 0;
  int number_ = 1;
  std::optional<Outcome> lastOutcome_;  // of the question before the one asked now
  std::optional<double> hintMode_;
  bool hintModeStands_ = false;  // the unit keeps the hint mode that stands
};

}  // namespace sora::units::kit
