#pragma once
// Rows of full-width marks (★ ■ ● ◇ ▽ ↑ ↓) that stand for the quantities of a question in the
// carrying and borrowing units (KA12, GEN12), the numbers written beside them (text goes out in the
// current colour), and the run the two units share.
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/addsub/timed_pairs.h"
#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/race_track.h"

namespace sora::units::addsub {

// One mark at its own cell; a cell outside columns 0..39 gets none.
void putMark(int col, int row, std::string_view mark);
// `count` marks written as one run of text from (col, row): a mark that no longer fits the row
// continues at the start of the next row, as a line of text runs on.
void putMarkRun(int col, int row, std::string_view mark, int count);
// A number in its print form (sign place, digits, one blank) from (col, row).
void putNumber(int col, int row, double value);
// A number right-aligned in two columns ("##") from (col, row).
void putTwoColumns(int col, int row, int value);
// A text from (col, row).
void putText(int col, int row, std::string_view text);

// The cells (column, row) that the writing above wrote in while a NotedCells is alive: what one
// echo of a typed answer drew.
using MarkCells = std::set<std::pair<int, int>>;
class NotedCells {
public:
  explicit NotedCells(MarkCells& into);
  ~NotedCells();
  NotedCells(const NotedCells&) = delete;
  NotedCells& operator=(const NotedCells&) = delete;

private:
  MarkCells* outer_;
};

// How many marks a typed answer is drawn with: its whole part, held to 20 so that the marks stay on
// the screen; the value marked right or wrong stays the one typed.
int marksFor(double typed);

// The run of KA12 and GEN12: each step asks a number at a field and draws every try that is a
// number outside the timed run as marks, by the step's kind of echo (the unit's Echo, whose
// Echo::None draws nothing), before it is marked: "2*", told "もういちど", counts nothing. Captions 7
// and 8 run on the race track, exercise 33 is the timed run.
template <class Echo>
class MarksDrill : public kit::Drill {
protected:
  // The run's questions (the timed run's `timedQuestions`) and steps, the race track of captions 7
  // and 8, the orders drawn anew, and the screen cleared.
  void setUpMarks(int questions, int questionSteps, int timedQuestions, const kit::TrackLook& track) {
    setQuestionCount(timedRun() ? timedQuestions : questions);
    setSteps(questionSteps < 1 ? 1 : questionSteps);
    if (!timedRun() && E() <= 2) setRace(track);
    shared::RND0(10);
    platform::pf().screen().cls();
  }

  // The number the step asks, its field, and how its tries are drawn.
  void expect(int answer, int col, int row, Echo kind) {
    field.expect(answer, col, row);
    echo = kind;
  }
  // The echoes of a step's wrong tries stand while the step is asked, for the pupil to compare the
  // next try with; with its right try what they drew beyond the right echo goes, so that no mark of
  // a wrong number stands into the next step beside the right one (a 9 beside the 10 of the ten
  // made).
  kit::Answer markedAnswer() const {
    kit::Answer answer = field.answer();
    auto wrongMarks = std::make_shared<MarkCells>();
    answer.pictures.markTyped = [this, wrongMarks](double typed) {
      if (timedRun()) return;
      MarkCells drawn;
      {
        NotedCells noting(drawn);
        drawEcho(marksFor(typed));
      }
      if (typed != field.right) {
        wrongMarks->insert(drawn.begin(), drawn.end());
        return;
      }
      bool erased = false;
      for (const auto& [col, row] : *wrongMarks)
        if (!drawn.contains({col, row})) {
          kit::eraseCells(col, row, 1);
          erased = true;
        }
      if (erased && onTrack()) drawTrackLine();
    };
    return answer;
  }
  virtual void drawEcho(int typed) const = 0;
  // The dotted line above the race track, which the echoes' rows reach.
  virtual void drawTrackLine() const = 0;

  int E() const { return exercise().index; }
  int L() const { return exercise().level; }
  int q() const { return number(); }
  int n() const { return exercise().number; }
  int caption() const { return exercise().caption; }
  bool onTrack() const { return racing(); }

  kit::Field field;
  Echo echo = Echo::None;
  MixedPairs timedPairs;
};

}  // namespace sora::units::addsub
