// The marks that the tries at an answer draw at their values over the step's picture: a wrong try's
// stands while the pupil tries again, and goes as the answer is right, the step's picture back under
// it and the right try's mark drawn again as it was.
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/try_pictures.h"

namespace sora::test {
namespace {

using units::kit::Answer;
using units::kit::Outcome;

class TryPictures : public UnitTest {};

// A box over the step's line at ten pixels to one (markTyped), or an arrow under it at the column
// of the value's tens in the colour the try is typed in (showTyped).
TEST_F(TryPictures, AWrongTrysMarkStandsWhileTriedAgainAndGoesAtTheRight) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "showTyped" : "markTyped");
    w.screen().cls();
    v.MISS_COUNT = 0;
    w.screen().line(0, 200, 639, 200, 14);
    Answer a;
    a.right = 50;
    a.read = units::kit::numberField(10, 3, 4);
    const auto box = [](double t) { platform::pf().screen().box(int(10 * t), 190, int(10 * t) + 5, 210, 11, 11); };
    const auto arrow = [](double t) {
      units::kit::printAt(int(t) / 10, 6, platform::pf().screen().textColor(), "↑");
      platform::pf().screen().color(7);
    };
    (shown ? a.pictures.showTyped : a.pictures.markTyped) = shown ? std::function<void(double)>(arrow) : box;
    units::kit::rightTryPictureAlone(a, 0, 180, 639, 231);
    int tries = 0;
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      if (++tries == 1) return "30";
      if (shown) {
        EXPECT_EQ(text(3, 6, 2), "↑") << "the wrong try's arrow while the pupil tries again";
      } else {
        EXPECT_EQ(pixel(302, 195), 11) << "the wrong try's box while the pupil tries again";
      }
      return "50";
    };
    seat(pupil);
    EXPECT_EQ(units::kit::askUntilRight(a).outcome, Outcome::Right);
    EXPECT_EQ(tries, 2);
    if (shown) {
      EXPECT_EQ(text(3, 6, 2), "  ");
      EXPECT_EQ(text(5, 6, 2), "↑");
      EXPECT_EQ(w.screen().cellAt(5, 6).color, 6) << "in the colour of the try after one miss";
      EXPECT_EQ(pixel(52, 200), 14);
    } else {
      EXPECT_EQ(pixel(302, 195), 0);
      EXPECT_EQ(pixel(502, 195), 11);
    }
    EXPECT_EQ(pixel(302, 200), 14) << "the step's line under the wrong mark";
    standUp();
  }
}

}  // namespace
}  // namespace sora::test
