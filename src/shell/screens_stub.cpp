// Stand-ins for the login, the table of contents and the pupil-number prompt until those screens
// are written: each shows where the program stands and goes on at the next key, so that the start-up
// and the main loop can be walked through.
#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "records/session.h"
#include "runtime/number.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "shell/unit_table.h"

namespace sora::shell {

using platform::pf;

namespace {

// A key read between steps, so that F1 is answered while the stand-in waits.
std::string nextKey() {
  for (;;) {
    if (std::string k = pf().inkey(); !k.empty()) return k;
    pf().wait(1);
  }
}

void showStandIn(const std::string& line) {
  auto& screen = pf().screen();
  screen.color(7);
  screen.locate(0, 0);
  shared::BOX0(40, 0);
  screen.print(line);
}

}  // namespace

void LOGIN0() {
  const records::Session& session = records::session();
  showStandIn("LOGIN0 " + session.GRADE + "年" + session.CLASS + "組");
  nextKey();
}

void CONTENTS0() {
  records::Session& session = records::session();
  const int slot = std::clamp(int(rt::val(session.LAST_UNIT_NO)), 1, kUnitSlots);
  showStandIn("CONTENTS0 " + std::to_string(slot) + " " + unitRow(slot).UNIT_TABLE_TITLE);
  nextKey();
  shellState().UNIT_NO = float(slot);
  session.LEARN_GRADE = std::to_string(pageOfSlot(slot));
}

Place START0() {
  showStandIn("START0 " + shared::vars().UNIT_TITLE);
  nextKey();
  return Place::ContentsClear;
}

}  // namespace sora::shell
