#pragma once
// A pupil who hands in the same wrong try at every try of the first answer until the question is
// given up (a device set with keys: a cup's water, a tape, an arrow, the lit choice of a list; a
// value typed), then breaks the run off; and what a box of the screen showed as the answer was
// asked, as his last try was taken and as the give-up stood. Where a try stood, a give-up shows the
// right answer or what stood there as the question began: never the pupil's wrong try.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/text.h"
#include "shared/vars.h"
#include "support/keys.h"
#include "support/observing.h"
#include "support/world.h"
#include "units/kit/answer_loop.h"

namespace sora::test {

// A box of pixels, both corners in.
struct PixelBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline std::vector<int> pixelsIn(const platform::Canvas& s, PixelBox b) {
  std::vector<int> pixels;
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x = b.x1; x <= b.x2; ++x) pixels.push_back(s.point(x, y));
  return pixels;
}

class WrongTryPupil {
public:
  // `keys` (the moves and the key that hands a setting in, or a value and Enter) at every try.
  WrongTryPupil(World& w, std::string keys, PixelBox box) : w_(w) {
    using units::kit::AnswerMoment;
    watching_.emplace([this, &w, box](AnswerMoment m, const units::kit::Answer&) {
      const platform::Canvas& s = w.screen();
      switch (m) {
        case AnswerMoment::Asked:
          if (asked_.empty()) asked_ = pixelsIn(s, box);
          break;
        case AnswerMoment::Try: pending_ = true; break;
        case AnswerMoment::Taken:
          if (!givenUp_) tried_ = pixelsIn(s, box);
          break;
        case AnswerMoment::GivenUp:
          if (givenUp_) break;
          givenUp_ = true;
          atGiveUp_ = pixelsIn(s, box);
          message_ = rt::trim(s.textAt(30, 0, 10));
          break;
        default: break;
      }
    });
    w.host.setResponder([this, keys = std::move(keys)](platform::fake::FakeHost& host) {
      if (!pending_) return;
      pending_ = false;
      host.type(givenUp_ ? kEscKey : keys);
    });
  }
  // The host's responder and the kit's observer call into this pupil: neither outlives it.
  ~WrongTryPupil() {
    w_.host.setResponder(nullptr);
  }
  WrongTryPupil(const WrongTryPupil&) = delete;
  WrongTryPupil& operator=(const WrongTryPupil&) = delete;

  // The question was given up with the box as the question began, though the tries changed it, and
  // no word on the size of a try that no longer stands.
  void expectBackWhereItBegan() const {
    ASSERT_TRUE(givenUp_) << "the question was not given up";
    EXPECT_NE(tried_, asked_) << "the wrong try changed nothing there";
    EXPECT_EQ(atGiveUp_, asked_) << "given up, it is not as the question began";
    EXPECT_EQ(message_.find("大きい"), std::string::npos);
    EXPECT_EQ(message_.find("小さい"), std::string::npos);
  }

private:
  World& w_;
  bool pending_ = false;
  bool givenUp_ = false;
  std::vector<int> asked_, tried_, atGiveUp_;
  std::string message_;
  std::optional<WatchingAnswers> watching_;
};

// A wrong try handed in at every try of an exercise's first answer, and the box where it stands.
struct WrongTryCase {
  int exercise = 0;
  std::string keys;
  PixelBox box;
};

// Each case played by a WrongTryPupil (`runExercise`: the shell up to the run of the exercise, then
// the run): the question given up and the run not passed, the box as the question began.
inline void expectWrongTriesGoAtTheGiveUp(World& w, const std::vector<WrongTryCase>& cases,
                                          const std::function<void(int exercise)>& runExercise) {
  for (const WrongTryCase& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    const WrongTryPupil pupil(w, c.keys, c.box);
    runExercise(c.exercise);
    pupil.expectBackWhereItBegan();
    EXPECT_EQ(shared::vars().RESULT, "不");
  }
}

}  // namespace sora::test
