#pragma once
// What a pupil heard and saw on the test clock (the fake back end's elapsed seconds, which the waits,
// the cues and every look at the keyboard move on): each sound as it began, and each screen shown
// with the moment it was shown, so that a test measures how long a line stood and how far apart two
// sounds were.
#include <QHashFunctions>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_host.h"
#include "support/world.h"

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

// The screens shown while it watches (the host's onPresent, which it passes on to what watched
// before), each with the moment it was shown and the text of its rows.
class ScreenTimes {
public:
  struct Shown {
    double at = 0;
    std::vector<std::string> rows;
    size_t picture = 0;  // a hash of its pixels
  };
  explicit ScreenTimes(World& w) : w_(w), before_(w.host.onPresent) {
    w.host.onPresent = [this](const platform::Canvas& s) {
      if (before_) before_(s);
      // A screen drawn again as it stood (blanks over blanks) is not another screen.
      const QImage& image = s.image();
      const size_t picture = qHashBits(image.constBits(), size_t(image.sizeInBytes()));
      if (!shown_.empty() && shown_.back().picture == picture) return;
      Shown shown{w_.host.elapsed(), {}, picture};
      for (int row = 0; row < 15; ++row) shown.rows.push_back(s.rowText(row));
      shown_.push_back(std::move(shown));
    };
  }
  ~ScreenTimes() { w_.host.onPresent = before_; }
  ScreenTimes(const ScreenTimes&) = delete;
  ScreenTimes& operator=(const ScreenTimes&) = delete;

  const std::vector<Shown>& shown() const { return shown_; }

  // The first screen shown with `text` in a row, and how long it stood (until the next screen shown,
  // or to now): none where `text` never showed.
  struct Held {
    const Shown* screen = nullptr;
    double seconds = 0;
  };
  std::optional<Held> firstHolding(const std::string& text) const {
    for (size_t i = 0; i < shown_.size(); ++i) {
      const auto& rows = shown_[i].rows;
      if (std::none_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; }))
        continue;
      const double until = i + 1 < shown_.size() ? shown_[i + 1].at : w_.host.elapsed();
      return Held{&shown_[i], until - shown_[i].at};
    }
    return std::nullopt;
  }

  // The first screen shown with `text` in a row, and how long the text stood through the screens
  // after it that still show it (a picture drawn beside it does not end it): none where it never showed.
  std::optional<Held> firstStanding(const std::string& text) const {
    const auto holds = [&](const Shown& s) {
      return std::any_of(s.rows.begin(), s.rows.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
    };
    for (size_t i = 0; i < shown_.size(); ++i) {
      if (!holds(shown_[i])) continue;
      size_t end = i + 1;
      while (end < shown_.size() && holds(shown_[end])) ++end;
      const double until = end < shown_.size() ? shown_[end].at : w_.host.elapsed();
      return Held{&shown_[i], until - shown_[i].at};
    }
    return std::nullopt;
  }

private:
  World& w_;
  std::function<void(const platform::Canvas&)> before_;
  std::vector<Shown> shown_;
};

// A pupil who does not wait for a pause to end: he presses `key` once, the first time a screen
// shows `text`; the program takes it at its next look at the keyboard (a pause that a key ends looks
// at every tenth, a plain wait never).
class KeyWhenShown {
public:
  KeyWhenShown(World& w, std::string text, char key) : w_(w), before_(w.host.onPresent) {
    w.host.onPresent = [this, text = std::move(text), key](const platform::Canvas& s) {
      if (before_) before_(s);
      if (pressed_) return;
      for (int row = 0; row < 15 && !pressed_; ++row) {
        if (s.rowText(row).find(text) == std::string::npos) continue;
        w_.host.key(key);
        pressed_ = true;
      }
    };
  }
  ~KeyWhenShown() { w_.host.onPresent = before_; }
  KeyWhenShown(const KeyWhenShown&) = delete;
  KeyWhenShown& operator=(const KeyWhenShown&) = delete;

  bool pressed() const { return pressed_; }

private:
  World& w_;
  std::function<void(const platform::Canvas&)> before_;
  bool pressed_ = false;
};

}  // namespace sora::test
