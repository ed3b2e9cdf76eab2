#pragma once
// What the division tests watch on the screen while a run goes on.
#include <string>
#include <vector>

#include "support/unit_harness.h"

namespace sora::test {

// Every text the header row showed with a give-up ("答は ..." or " まちがい "), once each time it
// appeared. Call after seat(): it takes the place of the pupil's own record of them.
inline void watchGiveUps(World& w, std::vector<std::string>& seen) {
  w.host.onPresent = [&seen](const platform::Canvas& s) {
    const std::string top = s.rowText(0);
    const bool giveUp = top.find("答は") != std::string::npos || top.find("まちがい") != std::string::npos;
    if (giveUp && (seen.empty() || seen.back() != top)) seen.push_back(top);
  };
}

}  // namespace sora::test
