#pragma once
// What a pupil heard on the test clock (the fake back end's elapsed seconds, which the waits, the
// cues and every look at the keyboard move on): each sound as it began, so that a test measures how
// far apart two sounds were.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fake/fake_host.h"

namespace sora::test {

// One sound: a cue's stretch, or the system beep (whose length the program does not know).
struct Heard {
  platform::fake::FakeHost::SoundMoment began;
  double seconds = 0;  // how long it sounds: a cue its stretch, a beep none
  bool beep = false;
};

// The sounds since the host had played `sounds` cues and `beeps` beeps, in the order they began (a
// beep at the moment a cue began sounded before it: the cue waits its stretch).
inline std::vector<Heard> soundsHeard(const platform::fake::FakeHost& host, size_t sounds = 0, size_t beeps = 0) {
  std::vector<Heard> heard;
  for (size_t i = beeps; i < host.beepMoments.size(); ++i) heard.push_back({host.beepMoments[i], 0, true});
  for (size_t i = sounds; i < host.sounds.size(); ++i) {
    const auto& s = host.sounds[i];
    heard.push_back({s.began, (s.toMs - s.fromMs) / 1000.0, false});
  }
  std::stable_sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) { return a.began.at < b.began.at; });
  return heard;
}

// Sounds heard as one: a beep at the moment of the beep before it, with no key of the pupil's between
// them (the test's pupil types at once: two beeps around his key are his doing), and any sound that
// begins while a cue still sounds its stretch. A pause that keeps two beeps apart is no pause where
// they sound at once. (A cue may follow a beep at once, as a mark's chime follows the beep of the
// picture a try drew.) Each such pair, said.
inline std::vector<std::string> soundsAtOnce(const std::vector<Heard>& heard) {
  // Less than this apart is one moment: the clock moves on by a millisecond at every reading of it.
  constexpr double kOneMoment = 0.005;
  std::vector<std::string> faults;
  for (size_t i = 1; i < heard.size(); ++i) {
    const Heard &before = heard[i - 1], &now = heard[i];
    const double apart = now.began.at - before.began.at;
    const bool beepOnBeep =
        before.beep && now.beep && now.began.inputsBefore == before.began.inputsBefore && apart < kOneMoment;
    const bool overCue = !before.beep && apart < before.seconds - 1e-6;
    if (!beepOnBeep && !overCue) continue;
    char gap[64];
    std::snprintf(gap, sizeof gap, " at %.3f s began %.3f s after ", now.began.at, apart);
    faults.push_back(std::string(now.beep ? "a beep" : "a cue") + gap +
                     (before.beep ? "a beep" : "a cue of " + std::to_string(int(before.seconds * 1000 + 0.5)) + " ms"));
  }
  return faults;
}

}  // namespace sora::test
