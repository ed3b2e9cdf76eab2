#include "shared/sounds.h"

#include <string>

#include "platform/platform.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;

namespace {

// Result codes are deliberately not looked at: a missing file makes the play and close fail just as
// silently, and a drill never stops for a sound.
void playCue(const char* fileUnderFolder, const char* playCommand) {
  pf().mci("open " + vars().PROGRAM_FOLDER + fileUnderFolder + " alias wave0");
  pf().mci(playCommand);
  pf().mci("close wave0");
}

}  // namespace

// "box" as the first run makes it: another case finds it too, but only by listing the folder.
void PIPO0() { playCue("\\box\\pinpon.wav", "play wave0 from 0 to 400 notify wait"); }

void PI0() { playCue("\\box\\pi.wav", "play wave0 from 0 to 10 notify wait"); }

void BU0() { playCue("\\box\\bu.wav", "play wave0 notify wait"); }

void TIMER0(double n) {
  const double bound = n;
  double count = 1;
  do {
    pf().wait(10);
    if (!pf().inkey().empty()) return;
    count += 1;
  } while (count <= bound);
}

}  // namespace sora::shared
