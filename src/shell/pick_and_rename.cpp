// Two codes of the exercise prompt: a star that walks to an exercise not yet passed (44), and the
// rename of the pupil with his extra time (88).
#include <cmath>
#include <string>

#include "platform/platform.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

namespace {

constexpr int kStarOnlyOneOpen = 31;

void redrawCell(int n, int color, bool star) {
  screen().locate(exerciseCellCol(n), exerciseCellRow(n));
  shared::BOX0(2, 0);
  screen().color(color);
  if (star)
    screen().print("★");
  else
    screen().printUsing("##", {double(n)});
}

int openCells() {
  int open = 0;
  for (int n = 1; n <= kExercises; ++n) open += exercisePassed(n) ? 0 : 1;
  return open;
}

// Steps the star over the open cells in exercise order, round and round, for `steps` steps; the
// cell it stops on.
int walkStar(int steps) {
  for (int s = 0, n = 0;;) {
    n = n % kExercises + 1;
    if (exercisePassed(n)) continue;
    ++s;
    redrawCell(n, 6, true);
    shared::PI0();
    pf().wait(2);
    if (s == steps) return n;
    redrawCell(n, 3, false);
  }
}

}  // namespace

bool RANDOMPICK0() {
  shared::SharedVars& v = shared::vars();
  const int steps = shellState().STAR_COUNT == kStarOnlyOneOpen ? 1 : int(std::floor(pf().rnd() * 32)) + 1;
  if (openCells() == 0) return false;
  v.EXERCISE_NO = int16_t(walkStar(steps));
  shared::TIMER0(5);
  screen().locate(31, 11);
  shared::BOX0(2, 0);
  screen().printUsing("##", {double(v.EXERCISE_NO)});
  shared::TIMER0(5);
  return true;
}

namespace {

constexpr const char* kRenameTitle = "名前をかえます";
constexpr const char* kRenamePrompt = "８字まで「○○くん,さん」";
// The name list ends a name at a comma: such a name would come back cut in two.
constexpr const char* kNoCommaPrompt = "「,」は なまえに つかえません";

}  // namespace

// A name with a comma brings the dialog back with what was typed; an extra time that a time limit
// could not hold is refused with a beep. Nothing is stored then.
bool RENAME0() {
  records::Session& session = records::session();
  pf().setInputMethod(true);
  std::string prompt = kRenamePrompt;
  std::string text = rt::trim(session.PUPIL_NAME);
  for (;;) {
    const std::string typed = pf().inputBox(kRenameTitle, prompt, text);
    session.NEW_NAME = rt::toHalfWidth(typed);
    if (session.NEW_NAME == rt::kEsc) return true;
    if (session.NEW_NAME.find(',') == std::string::npos) break;
    prompt = kNoCommaPrompt;
    text = typed;
  }
  bool stored = true;
  if (!records_wait::whenRecordsFree([&] { stored = records_wait::NAMESTORE0(); },
                                       records_wait::kNameNotStored))
    return false;
  if (!stored) pf().beep();
  return true;
}

}  // namespace sora::shell
