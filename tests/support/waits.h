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

// Less than this apart is one moment: the clock moves on by a millisecond at every reading of it.
inline constexpr double kOneMoment = 0.005;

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
    for (size_t i = 0; i < shown_.size(); ++i)
      if (holds(i, text)) return heldAt(i);
    return std::nullopt;
  }

  // The last screen shown with `text` in a row, and how long it stood: none where it never showed.
  std::optional<Held> lastHolding(const std::string& text) const {
    for (size_t i = shown_.size(); i-- > 0;)
      if (holds(i, text)) return heldAt(i);
    return std::nullopt;
  }

  // The screen that stood before the first one with `text`, and how long until that one came: a pause
  // that holds no line of its own, measured until the screen it leads to (the next question's header).
  // Screens shown for less than a moment just before (the message area blanked on the way) belong to
  // the pause.
  std::optional<Held> heldBefore(const std::string& text) const {
    const std::vector<Held> stages = stagesBefore(text, 1);
    if (stages.empty()) return std::nullopt;
    return stages.front();
  }

  // The `count` screens that stood before the first one with `text`, the earliest first, each with
  // how long it stood (a screen shown for less than a moment belongs to the one before it): the
  // stages of a picture built with a pause after each. Fewer where fewer came before it.
  std::vector<Held> stagesBefore(const std::string& text, size_t count) const {
    for (size_t i = 1; i < shown_.size(); ++i) {
      if (!holds(i, text)) continue;
      std::vector<Held> stages;
      for (size_t end = i; end > 0 && stages.size() < count;) {
        size_t stood = end - 1;
        while (stood > 0 && shown_[stood + 1].at - shown_[stood].at < kOneMoment) --stood;
        stages.insert(stages.begin(), Held{&shown_[stood], shown_[end].at - shown_[stood].at});
        end = stood;
      }
      return stages;
    }
    return {};
  }

  // The last screen shown and how long it has stood: what a run leaves while its last pauses run out.
  // Screens shown for less than a moment just before it belong to it.
  std::optional<Held> lastHeld() const {
    if (shown_.empty()) return std::nullopt;
    size_t stood = shown_.size() - 1;
    while (stood > 0 && shown_[stood].at - shown_[stood - 1].at < kOneMoment) --stood;
    return Held{&shown_[stood], w_.host.elapsed() - shown_[stood].at};
  }

  // The first screen shown with `text` in a row, and how long the text stood through the screens
  // after it that still show it (a picture drawn beside it does not end it): none where it never showed.
  std::optional<Held> firstStanding(const std::string& text) const {
    for (size_t i = 0; i < shown_.size(); ++i) {
      if (!holds(i, text)) continue;
      size_t end = i + 1;
      while (end < shown_.size() && holds(end, text)) ++end;
      const double until = end < shown_.size() ? shown_[end].at : w_.host.elapsed();
      return Held{&shown_[i], until - shown_[i].at};
    }
    return std::nullopt;
  }

private:
  bool holds(size_t i, const std::string& text) const {
    const auto& rows = shown_[i].rows;
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
  }
  // Screen i and how long it stood: until the next, or to now.
  Held heldAt(size_t i) const {
    const double until = i + 1 < shown_.size() ? shown_[i + 1].at : w_.host.elapsed();
    return Held{&shown_[i], until - shown_[i].at};
  }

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
