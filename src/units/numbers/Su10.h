#pragma once
// Numbers to ten (SU10) and how many (SU7): one design, SU7 differing only in the data of its
// Design. The questions and the key counter, apart from the screen.
#include <array>
#include <string>
#include <string_view>

#include "units/kit/key_input.h"

namespace sora::units::su10 {

// What tells SU7 from SU10.
struct Design {
  std::string_view questionCounts;  // two characters per exercise 1..32
  int orderCount = 10;              // the random order holds 1..orderCount
  bool oneKeyAnswer = false;        // captions 1 to 4 take one key, without Enter
  std::string_view promptTail;      // after the full-width number in captions 1 and 2
  bool enterKeyInPrompt = true;     // the Enter-key symbol ends that prompt
};
extern const Design kSu10Design;
extern const Design kSu7Design;  // in Su7.cpp

// The exercise menu's captions, the same in both units.
inline constexpr std::array<std::string_view, 8> kCaptions = {
    "[1] ○を おして(1) -----", "[2] ○を おして(2) -----", "[3] い く つ   (1) -----",
    "[4] い く つ   (2) -----", "[5] ○かい おして  -----", "[6] ○ に し て (1) ----",
    "[7] ○ に し て (2) ----", "[8] ○ に し て (3) ----"};

int questionCount(const Design& design, int exercise);
// The number a question is built on: captions 1 to 5 count up from 1 at level 1, down from 8 at
// level 2 and take the random order at levels 3 and 4; captions 6 to 8 always take the order.
int numberOf(int caption, int level, int q, int orderA);
// The number the answer must equal: a, but in caption 8 a moved by (a MOD 3) + 1, down when a is
// above 5.
int targetOf(int caption, int a);
// The pictures in the row when the key counter starts (captions 5 to 8).
int startCount(int caption, int a);

// The key counter of captions 5 to 8: "+", right or up add a picture, "-", left or down take one
// away, within 0..10; Enter or the space bar hand the count in. Another key shows the key help in
// caption 5 and does nothing in the others.
struct Counter {
  int count = 0;
  bool helpShown = false;
  bool operator==(const Counter&) const = default;
};
kit::Keyed<Counter> counterKey(const Counter& counter, const std::string& key, int caption);

// The run entry's work for either unit.
void run(const Design& design);

}  // namespace sora::units::su10
