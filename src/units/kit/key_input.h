#pragma once
// A unit's own key input, taken in place of an answer field: a counter moved with "+" and "-", a
// pointer or a divider moved with the arrow keys. The unit writes its rule as a plain function from
// the input's state and one key to the new state and what the key did, so that tests drive it
// without a screen; its drawing of a change is apart from it. readKeys() runs the two at the
// keyboard; as an Answer's `read` (with `value` giving the number the state stands for) the kit's
// answer loop takes the tries, marks them and gives up as it does for a field, and leaves that
// number in ANSWER as a field leaves what was typed.
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/number.h"
#include "units/kit/answer_loop.h"

namespace sora::units::kit {

// What one key did to a key input.
enum class KeyAct {
  None,       // nothing: the input waits for the next key
  Changed,    // the state may have changed: it is drawn, then the next key
  HandedIn,   // the answer is handed in
  BrokenOff,  // Esc: the run is broken off
  Refused,    // a key the input does not take: it clicks, then the next key
};

template <class State>
struct Keyed {
  State state;
  KeyAct act = KeyAct::None;
};

// The next key typed, sleeping until it comes.
std::string nextKey();
// The same, with `everyPoll` run at each look at the keyboard that finds no key (a clock drawn or
// checked in whole seconds while the pupil thinks): at once, then at every whole second, and at the
// look that finds the key.
std::string nextKey(const std::function<void()>& everyPoll);
// Esc left in ANSWER, as every answer field leaves it.
void leaveEsc();
// ANSWER emptied as a key input hands its state in: the keys typed no text (the answer loop writes
// the number the state stands for, unless the unit writes ANSWER itself).
void leaveNoText();
// The click of a refused key.
void clickRefused();

// Keys into `state` until one hands the answer in (true) or breaks the run off (false).
// `press(state, key)` returns a Keyed<State>; `show(before, after)` draws a change.
template <class State, class Press, class Show>
bool readKeys(State& state, Press&& press, Show&& show) {
  for (;;) {
    const Keyed<State> next = press(state, nextKey());
    const State before = state;
    state = next.state;
    switch (next.act) {
      case KeyAct::None: break;
      case KeyAct::Changed: show(before, state); break;
      case KeyAct::HandedIn: leaveNoText(); return true;
      case KeyAct::BrokenOff: leaveEsc(); return false;
      case KeyAct::Refused: clickRefused(); break;
    }
  }
}

// The first state found by the fewest of the keys a pupil moves key inputs with (the arrows, "+",
// "-") from `state` that is `wanted`, with those keys; none within `most` states. The rule is a plain
// function, so its states are found by trying it.
template <class State, class Press, class Wanted>
std::optional<std::pair<State, std::string>> reach(const State& state, const Press& press, const Wanted& wanted,
                                                   int most = 4000) {
  static const std::string kMoves[] = {"\x1c", "\x1d", "\x1e", "\x1f", "+", "-"};
  std::vector<std::pair<State, std::string>> seen = {{state, ""}};
  std::deque<size_t> next = {0};
  while (!next.empty() && int(seen.size()) < most) {
    const auto [at, keys] = seen[next.front()];
    next.pop_front();
    if (wanted(at)) return std::pair{at, keys};
    for (const std::string& key : kMoves) {
      const Keyed<State> moved = press(at, key);
      if (moved.act != KeyAct::Changed) continue;
      bool known = false;
      for (const auto& [s, k] : seen) known = known || s == moved.state;
      if (known) continue;
      seen.push_back({moved.state, keys + key});
      next.push_back(seen.size() - 1);
    }
  }
  return std::nullopt;
}

// A state of a key input worth `value` (`valueOf`) that can be handed in there.
template <class Press, class ValueOf>
auto worth(const Press& press, const ValueOf& valueOf, double value) {
  return [&press, &valueOf, value](const auto& at) {
    return valueOf(at) == value && press(at, "\r").act == KeyAct::HandedIn;
  };
}

// The keys that move a key input from `state` to a state worth `value` and hand it in there, Enter
// last; empty where no such keys reach it within `most` states. How a pupil types at a key input,
// for the test that plays every unit.
template <class State, class Press, class ValueOf>
std::string keysTo(const State& state, const Press& press, const ValueOf& valueOf, double value,
                   int most = 4000) {
  const auto found = reach(state, press, worth(press, valueOf, value), most);
  return found ? found->second + "\r" : std::string();
}

// The place of a key input whose picture is the state itself (a cup's water, a tape, a pointer, the
// lit one of a list): the state set to `text`'s value, reached from `start` (where the answer was
// asked), or back at `start` where `text` is no value it reaches, key by key as the pupil moves it, each
// change drawn by `show`. The pupil's setting never stands where no try does.
template <class State, class Press, class Show, class ValueOf>
Place settingPlace(State& state, State start, Press press, Show show, ValueOf valueOf) {
  return [&state, start = std::move(start), press, show, valueOf](const std::string& text) {
    State to = start;
    if (const std::optional<double> number = rt::typedValue(text))
      if (const auto found = reach(start, press, worth(press, valueOf, *number))) to = found->first;
    const auto path = reach(state, press, [&to](const State& at) { return at == to; });
    if (!path) return;
    for (size_t k = 0; k < path->second.size(); ++k) {
      const State before = state;
      state = press(state, path->second.substr(k, 1)).state;
      show(before, state);
    }
  };
}

// The values other than `right` that keys move a key input to from `state` and hand in there
// (within `most` states), the nearest to `right` first.
template <class State, class Press, class ValueOf>
std::vector<double> valuesReached(const State& state, const Press& press, const ValueOf& valueOf, double right,
                                  int most = 4000) {
  std::vector<double> values;
  // Every state the keys reach is looked at, none wanted: the search itself is what is kept.
  reach(
      state, press,
      [&](const State& here) {
        if (const double v = valueOf(here); v != right && press(here, "\r").act == KeyAct::HandedIn &&
                                            std::find(values.begin(), values.end(), v) == values.end())
          values.push_back(v);
        return false;
      },
      most);
  std::stable_sort(values.begin(), values.end(),
                   [right](double a, double b) { return std::abs(a - right) < std::abs(b - right); });
  return values;
}

// A key input as an answer's `read`: readKeys() into `state` (which outlives the answer), with the
// keys that hand a value in (keysTo) and the other values it hands in (valuesReached). Its place is
// the unit's picture of the state (`place`: the state drawn at the right value in the colour set, or
// nothing), or else the state itself, set where the place's text says or back where it stood as the
// input was made (settingPlace).
template <class State, class Press, class Show, class ValueOf>
Input keyInput(State& state, Press press, Show show, ValueOf valueOf, Place place = {}) {
  if (!place) place = settingPlace(state, state, press, show, valueOf);
  return {[&state, press, show] { return readKeys(state, press, show); }, std::move(place),
          [&state, press, valueOf](const std::string& value) {
            const std::optional<double> number = rt::typedValue(value);
            return number ? keysTo(state, press, valueOf, *number) : std::string();
          },
          [&state, press, valueOf](const std::string& right) {
            std::vector<std::string> others;
            for (const double v : valuesReached(state, press, valueOf, rt::typedValue(right).value_or(-1)))
              others.push_back(rt::numStr(float(v)));
            return others;
          }};
}

}  // namespace sora::units::kit
