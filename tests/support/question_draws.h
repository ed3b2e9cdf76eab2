#pragma once
// The questions of an exercise drawn as its real run asks them: a pupil who types every answer right
// at its first try (the answer loop tells him what is right: kit::watchAnswers, kit::rightTry), and
// at each answer asked a look at the screen, where the test reads the question as a pupil does and
// holds it to the rule of its caption. Runs differ by the random source's seed and by the clock
// they start at, so that a unit that seeds its draws from the clock draws otherwise too.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"

// Its names stand in a namespace of their own, beside those of the subjects' readers.
namespace sora::test::draws {

// A range of whole numbers that a rule allows, its ends included.
struct Range {
  int lo = 0, hi = -1;
  bool has(int v) const { return v >= lo && v <= hi; }
};
inline std::string outside(const std::string& what, int value, Range r) {
  return what + " " + std::to_string(value) + " outside " + std::to_string(r.lo) + ".." + std::to_string(r.hi);
}

// The level of an exercise within its caption, 1 to 4.
inline int levelOf(int exercise) { return (exercise - 1) % 4 + 1; }

// One answer asked, as the look sees it.
struct Asked {
  int question = 0;   // the run's questions as its frame begins them: 1 for the first
  int answer = 0;     // the answer's place within its question: 1 for the first
  std::string right;  // the right answer as the pupil types it
  const units::kit::Answer* kit = nullptr;
};

// What a look found wrong with a question, or "" where it keeps its rule.
using Look = std::function<std::string(const Asked&, const platform::Canvas&)>;

class QuestionDraws : public UnitTest {
public:
  // The values a rule's range was seen to take, by the name of the range: the draws reach both its
  // ends, or too few were drawn to tell a range too wide from one kept.
  struct Reach {
    int lo = 0, hi = 0;
    std::set<int> seen;
  };
  std::map<std::string, Reach> reached;
  void note(const std::string& range, int lo, int hi, int value) {
    Reach& r = reached[range];
    r.lo = lo;
    r.hi = hi;
    r.seen.insert(value);
  }

  // `value` kept within `range`, which the draws of `group` share and reach from end to end (a
  // range of more than twenty values by its fifths: its first and its last fifth): "" or what is
  // wrong.
  std::string within(const std::string& what, int value, Range range, const std::string& group) {
    if (!range.has(value)) return outside(what, value, range);
    const int width = range.hi - range.lo + 1;
    if (width > 20)
      note(group + ": " + what + " by fifths of " + std::to_string(range.lo) + ".." + std::to_string(range.hi), 0, 4,
           int(int64_t(value - range.lo) * 5 / width));
    else
      note(group + ": " + what + " of " + std::to_string(range.lo) + ".." + std::to_string(range.hi), range.lo, range.hi,
           value);
    return "";
  }

  // Every exercise 1 to 32 of `code`, about `questions` questions each: `look` holds each question
  // to its rule, given the exercise; then no fault was found and every range noted reached its ends.
  void everyExercise(const std::string& code, int questions,
                     const std::function<std::string(int exercise, const Asked&, const platform::Canvas&)>& look) {
    everyExercise(code, [questions](int) { return questions; }, look);
  }
  // The same with a number of questions of its own for each exercise (a caption whose rare values
  // want more draws to be reached).
  void everyExercise(const std::string& code, const std::function<int(int exercise)>& questions,
                     const std::function<std::string(int exercise, const Asked&, const platform::Canvas&)>& look) {
    for (int exercise = 1; exercise <= 32; ++exercise)
      drawExercise(code, exercise, questions(exercise),
                   [&](const Asked& a, const platform::Canvas& c) { return look(exercise, a, c); });
    EXPECT_TRUE(faults.empty()) << faultsFound();
    expectEndsReached();
  }

  ~QuestionDraws() override {
    units::kit::watchAnswers(nullptr);
    units::kit::watchQuestions(nullptr);
  }

  // Exercise `exercise` of `code` run from `seedValue`, every answer right at once: `look` at every
  // answer asked. `holdMinute`: the timed run's minute held back at every question, so that it
  // reaches its last question. The faults the looks found (at most a few of a run, each with the
  // screen it was found on) go into `faults`; returns the questions the run asked.
  int drawRun(const std::string& code, int exercise, int seedValue, const Look& look, bool holdMinute = false) {
    shared::resetTimerDisplay();
    seed(seedValue);
    w.host.setClock(9 * 3600 + 37.25 * seedValue);
    prepareRun(code, exercise);
    int question = 0, answer = 0, looked = 0;
    Asked asked;
    std::string keys;      // the right answer's, typed once its try is taken
    bool pending = false;  // a try is taken: the pupil looks at the screen and types
    bool fresh = false;    // the answer asked is not looked at yet
    int tries = 0;         // of the answer asked
    bool leaving = false;  // the run went wrong: the pupil breaks it off
    std::string awaited;   // a key a step waits for before it asks
    const std::string where = code + " exercise " + std::to_string(exercise) + " seed " + std::to_string(seedValue);
    const auto fault = [&](const std::string& what) {
      faults.push_back(where + " question " + std::to_string(question) + ": " + what + "\n" + screenText(screen()));
    };
    units::kit::watchQuestions([&] {
      ++question;
      answer = 0;
      if (holdMinute) v.START_TIME = shared::wholeSeconds();
    });
    units::kit::watchAnswers([&](units::kit::AnswerMoment m, const units::kit::Answer& a) {
      if (m == units::kit::AnswerMoment::KeyAwaited) awaited = a.typedRight;
      if (m == units::kit::AnswerMoment::Try) {
        pending = true;
        if (++tries == 2 && !leaving) {
          fault("the right answer " + asked.right + " was not taken");
          leaving = true;
        }
      }
      if (m != units::kit::AnswerMoment::Asked) return;
      asked = {question, ++answer, units::kit::rightTry(a), &a};
      keys = a.read.keys ? a.read.keys(asked.right) : asked.right + kEnter;
      fresh = true;
      tries = 0;
    });
    int idle = 0, idleKeys = 0;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (leaving) {
        // Whatever waits, the run ends: Esc, and a script run dry where Esc ends nothing.
        if (++idleKeys > 20) throw platform::fake::ScriptDry("the pupil leaves");
        host.type(kEscKey);
      } else if (pending) {
        // The question as its field waits for the first try.
        pending = false;
        idle = idleKeys = 0;
        if (fresh) {
          fresh = false;
          if (const std::string found = look(asked, screen()); !found.empty() && ++looked <= 3) fault(found);
        }
        host.type(keys);
      } else if (!awaited.empty()) {
        host.type(awaited);
        awaited.clear();
      } else if (++idle % 50 == 0) {
        // A wait outside the answers (a key to go on), a few times at most without a try.
        if (++idleKeys > 20) {
          fault("the run waits for keys the pupil does not know");
          leaving = true;
        }
        host.type(kEnter);
      }
    });
    w.host.setDryLimit(120);
    try {
      run();
    } catch (const platform::fake::ScriptDry& e) {
      faults.push_back(where + ": " + e.what() + "\n" + screenText(screen()));
    }
    units::kit::watchAnswers(nullptr);
    units::kit::watchQuestions(nullptr);
    standUp();
    if (v.RESULT != "合" && exercise != 33)
      faults.push_back(where + ": the run of right answers did not pass\n" + screenText(screen()));
    return question;
  }

  // Exercise `exercise` of `code` in runs from seeds of its own until `questions` questions are
  // drawn (two runs at least): `look` at every answer asked. Returns the questions drawn.
  int drawExercise(const std::string& code, int exercise, int questions, const Look& look) {
    int drawn = 0;
    for (int run = 0; run < 2 || drawn < questions; ++run) {
      const int asked = drawRun(code, exercise, exercise * 1009 + run * 7 + 1, look);
      drawn += asked;
      if (asked == 0) break;
    }
    return drawn;
  }


  // Every range noted reached both its ends.
  void expectEndsReached() {
    for (const auto& [range, r] : reached)
      EXPECT_TRUE(r.seen.contains(r.lo) && r.seen.contains(r.hi))
          << range << ": the draws reach " << *r.seen.begin() << ".." << *r.seen.rbegin() << " of " << r.lo << ".." << r.hi;
  }

  // What the looks found, as one message; empty where every question kept its rule.
  std::string faultsFound() const {
    std::string all;
    for (size_t i = 0; i < faults.size() && i < 4; ++i) all += faults[i] + "\n";
    if (faults.size() > 4) all += std::to_string(faults.size() - 4) + " more\n";
    return all;
  }

  std::vector<std::string> faults;
};

}  // namespace sora::test::draws
