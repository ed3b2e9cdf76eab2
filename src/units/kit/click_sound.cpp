#include "units/kit/click_sound.h"

#include <string>

#include "platform/platform.h"
#include "shared/vars.h"

namespace sora::units::kit {

using platform::pf;

void openClick(bool orProblemFolder) {
  const auto& v = shared::vars();
  const std::string file = "\\BOX\\pi.wav alias wave0";
  if (pf().mci("open " + v.PROGRAM_FOLDER + file) != 0 && orProblemFolder)
    pf().mci("open " + v.PROBLEM_FOLDER + file);
}

void playClick(int fromMs, int toMs) {
  pf().mci("play wave0 from " + std::to_string(fromMs) + " to " + std::to_string(toMs) +
           " notify wait");
}

void closeClick() { pf().mci("close wave0"); }

ClickScope::~ClickScope() {
  // A destructor that runs while the window closes must not throw: the sound is given up quietly.
  try {
    closeClick();
  } catch (...) {
  }
}

}  // namespace sora::units::kit
