#pragma once
// The clock of the clock units (TOKEI1, TOKEI2, TOKEI3): the face with its minute and hour dots,
// hands drawn from a table of 60 directions, the pair of hands that the pupil sets with the arrow
// keys, and the time strip below the clock with the triangles that mark the right time and the
// pupil's tries. TOKEI3 draws its strip in measures of its own and adds the stopwatch's elapsed
// sector and a time bar.
//
// A direction is a whole number 0..59 in minute steps clockwise from 12 o'clock (15 is 3 o'clock).
// Every direction is taken into 0..59 by floor modulo, so that one step left of 12 o'clock is 59.
#include <array>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "units/kit/key_input.h"

namespace sora::units::clock {

// The horizontal offset of a point about 100 px from the centre in each direction (about
// 100 x sin(6k degrees)); the vertical offset of direction k is the entry of k + 45. The table is
// the clock's own and is kept as it stands, its six uneven entries in the second half included.
extern const std::array<int, 60> kHandTable;

inline const platform::Point kCentre{440, 180};

// Hand lengths as factors of the table: about 130 and 80 px in TOKEI1 and TOKEI2, 120 in TOKEI3.
inline constexpr double kMinuteHand = 1.3;
inline constexpr double kHourHand = 0.8;
inline constexpr double kLongHand = 1.2;
inline constexpr int kMinuteColor = 9;
inline constexpr int kHourColor = 13;
inline constexpr int kSecondsColor = 15;
// A time given up stands on the face in the give-up's red, in which "答は" and " まちがい " are
// written: the text colour 2 of the drill's display mode (4, the bright half of the text table) is
// the drawing table's 5.
inline constexpr int kGivenUpColor = 5;

int direction(int k);
// The minute hand of a time `minutes` after the hour base stands at its minutes; the hour hand
// moves one step every 12 minutes (2 steps past the hour at half past).
int minuteDirection(int minutes);
int hourDirection(int hourBase, int minutes);

// Where a hand of `factor` in direction k ends, rounded to the pixel.
platform::Point handEnd(platform::Point centre, int k, double factor);
// A hand line from the centre; drawn in colour 0 it erases a hand (and whatever lies under it).
void handLine(platform::Point centre, int k, double factor, int color);
inline void eraseHand(platform::Point centre, int k, double factor) {
  handLine(centre, k, factor, 0);
}

// The face at the clock centre: the rim, the sixty minute dots and the twelve hour dots. Nothing is
// cleared first: each unit clears its own area.
void drawFace();

// The hands of a time: the minute hand, then the hour hand, `minuteFactor` long.
void drawHands(int hourBase, int minutes, double minuteFactor = kMinuteHand);

// The hands the pupil sets with the arrow keys (TOKEI2 and TOKEI3). Each move erases the hands
// last drawn and the 12 o'clock direction, draws the hands at the time set and, where the question
// shows a start time with hands of their own, draws those again over what the erasing took.
class SettingHands {
public:
  // `minuteFactor`: the minute hand's length. `standingAtZero`: the hands at 0:00 are on the face
  // and are the ones that move; otherwise the first move erases nothing, since the hands on the
  // face (at `startTime`, if any) are the start time's and stay.
  SettingHands(double minuteFactor, bool standingAtZero,
               std::optional<int> startTime = std::nullopt);
  void moveTo(int minutes);
  // At a give-up: the hands the pupil set are taken away and the right time's hands stand in their
  // place in the give-up's colour, so that the face never keeps a wrong time as if it were so; the
  // start time's hands stay.
  void showGivenUp(int minutes);

private:
  struct Drawn {
    int minute = 0;
    int hour = 0;
  };
  // Erases the hands last drawn and draws the start time's again over what that took.
  void eraseDrawn();
  double minuteFactor_;
  std::optional<Drawn> drawn_;
  std::optional<int> startTime_;
};

// How the arrow keys move the hands: → and ← by `fine` minutes, ↓ and ↑ by `coarse`; a move that
// would leave 0..`top` does nothing.
struct HandSteps {
  int fine = 1;
  int coarse = 15;
  int top = 1440;
};
// Enter hands the time in, Esc breaks the run off, any other key does nothing.
kit::Keyed<int> handKey(int minutes, const std::string& key, const HandSteps& steps);

// --- The time strip.

// A strip's measures: the frame from (left, top) to (right, bottom), value t at origin + unit x t,
// ticks at the values 1..ticks, and where the two markers stand.
struct StripLook {
  int left = 8;
  int right = 620;
  double origin = 8;
  double unit = 48;
  int ticks = 12;
  platform::LineStyle tickStyle = platform::LineStyle::Solid;
  int rightMarkTop = 400;     // the right-time marker points up at this row
  int rightMarkDepth = 24;
  int answerMarkTip = 360;    // the answer marker points down at this row
  bool rightMarkFilled = false;
  bool answerMarkFilled = true;
  int labelColumnOffset = -1;  // label i is printed at text column 3i + offset of row 11
};
extern const StripLook kStripOfTokei1;
extern const StripLook kStripOfTokei2;
extern const StripLook kStripOfTokei3;

int stripX(const StripLook& look, double t);
// The frame and the ticks.
void drawStrip(const StripLook& look);
// Tick i labelled `step` x i, as a printed number, in the current text colour.
void labelTicks(const StripLook& look, int step);
// The right time's triangle (colour 13) under the strip, the try's triangle (colour
// 2 x SYMBOL_COLOR + 1) over it. Neither is erased while the question lasts.
void rightTimeMarker(const StripLook& look, double t);
void answerMarker(const StripLook& look, double t);

// --- TOKEI3's stopwatch and time bar.

// The band under the clock that TOKEI3's strip stands in, cleared.
void clearStripBand();
// The sector swept from 12 o'clock to direction p, in colour 2, and the dotted line straight up
// that marks where it began (`radius` 120 for the stopwatch, 80 for the clock).
void elapsedSector(int p, int radius);
// A bar of colour 2 from value 0 to t inside TOKEI3's strip, which is drawn again over it.
void timeBar(double t);

}  // namespace sora::units::clock
