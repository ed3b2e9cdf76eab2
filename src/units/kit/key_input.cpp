#include "units/kit/key_input.h"

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/sounds.h"
#include "shared/vars.h"

namespace sora::units::kit {

std::string nextKey() {
  for (;;) {
    std::string key = platform::pf().awaitKey();
    if (!key.empty()) return key;
  }
}

std::string nextKey(const std::function<void()>& everyPoll) {
  for (std::string key = platform::pf().inkey();; key = platform::pf().awaitKey(platform::pf().nextWholeSecond())) {
    // Run at the key's coming too: the program slept since the last whole second, and what the clock
    // draws must stand for the moment the key was taken.
    everyPoll();
    if (!key.empty()) return key;
  }
}

void leaveEsc() { shared::vars().ANSWER = rt::kEsc; }

void leaveNoText() { shared::vars().ANSWER.clear(); }

void clickRefused() { shared::PI0(); }

}  // namespace sora::units::kit
