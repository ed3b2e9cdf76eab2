#pragma once
// A pupil at the ratio units: he looks at the screen whenever the program reads the keyboard and
// types when it has moved on since his last keys (a new question or step, a message, the buzzer),
// never during a pause before the next question nor after " まちがい ". He thinks a second before
// typing, so that a message's pause has ended when his keys come. A reading pupil who types the
// wrong tries a test gives him, noting the hints he saw. Runs whose random orders are known before
// they start, and the ends of a run with their bookings.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/number.h"
#include "shared/drill.h"
#include "support/unit_harness.h"

namespace sora::test {

// The seed whose RND0(9) at the start of the run makes orders that `fit`. The run draws once, right
// after it mixes in the clock, which stands still between the shell's presets and that draw; so the
// draw is made here as the run will make it. Call it after prepareRun(), then seed() with it; the
// test checks the orders after the run.
inline double seedWhere(World& w, const std::function<bool(const shared::SharedVars&)>& fit) {
  for (int s = 1; s < 1'000'000; ++s) {
    w.pf().rng().reseed(s);
    w.pf().randomizeFromClock();
    shared::fillOrders(9, rt::drawText(w.pf().rnd()));
    if (fit(shared::vars())) return s;
  }
  ADD_FAILURE() << "no seed gives the orders";
  return 0;
}

// ORDER_A begins with these numbers.
inline std::function<bool(const shared::SharedVars&)> orderABegins(std::vector<int> first) {
  return [first](const shared::SharedVars& v) {
    for (size_t i = 0; i < first.size(); ++i)
      if (v.ORDER_A[i + 1] != first[i]) return false;
    return true;
  };
}

class RatioUnit : public UnitTest {
protected:
  // `keys` reads the screen and says what he types (nullopt: nothing).
  void answerBy(std::function<std::optional<std::string>(const platform::Canvas&)> keys) {
    w.host.setResponder([this, keys](platform::fake::FakeHost& host) {
      const std::string message = text(30, 0, 10);
      if (message.find("まちがい") != std::string::npos) return;
      // A message is news when it comes anew; the chime's clearing of the area is none.
      if (message != shownMessage_ && message != std::string(10, ' ')) ++messages_;
      shownMessage_ = message;
      // So is a field's cursor shown anew; it goes once the answer is typed.
      const std::optional<Field> cursor = findCursor(screen());
      if (cursor && cursor != shownCursor_) ++cursors_;
      shownCursor_ = cursor;
      const std::string now = text(0, 0, 14) + "|" + std::to_string(messages_) + "|" +
                              std::to_string(soundsOf(kBuzzerMs)) + "|" + std::to_string(cursors_);
      if (now == lastLook_) return;
      lastLook_ = now;
      const std::optional<std::string> typed = keys(screen());
      if (!typed) return;
      ++answers;
      host.after(1.0);
      host.type(*typed);
    });
  }
  // A reading pupil (support's seatReadingPupil) who types `tries` in turn where they are not empty
  // and the right answers elsewhere. As each field opens, the message area and the colour the field
  // is typed in are noted, and `onField` may look at the screen.
  void pupilTrying(Reader read, std::vector<std::string> tries = {}) {
    seatReadingPupil(std::move(read), [this, tries](int n, const Answered&) -> std::optional<std::string> {
      messages.push_back(text(30, 0, 10));
      typingColors.push_back(screen().textColor());
      if (onField) onField(n);
      if (n <= int(tries.size()) && !tries[size_t(n - 1)].empty()) return tries[size_t(n - 1)];
      return std::nullopt;
    });
  }
  std::vector<std::string> messages;  // the message area as each field opened
  std::vector<int> typingColors;      // the text colour each field was typed in
  std::function<void(int)> onField;   // called before the pupil answers field n (1, 2, ...)

  // The time limit, tested at the top of a question, ended the run.
  void expectTimeLimitEnded(const std::string& code) {
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(text(30, 0, 8), "時間です");
    expectFailBooked(code);
  }
  // Esc broke the run off: a failed run is booked, without an end screen.
  void expectBrokenOff(const std::string& code) {
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    EXPECT_EQ(v.RESULT, "合");
    expectFailBooked(code);
  }

  int answers = 0;                // the times he typed

private:
  std::string lastLook_;
  std::string shownMessage_;
  int messages_ = 0;
  std::optional<Field> shownCursor_;
  int cursors_ = 0;
};

}  // namespace sora::test
