// The typing screens as a pupil sees them: the keyboard with the guidance and the hands on either
// side, wrong-key boxes, the case hint, the home-key wait, the timed run, and the test's track, hints
// and weak-key chart.
#include <string>

#include "scenes.h"
#include "support/unit_harness.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

// Plays typing exercises up to a chosen moment and saves the screen there. Each test hands
// typist() a callback that counts its looks at the screen and returns the next key, then play()
// starts the exercise; letter case and seed are set before that. A picture is saved inside the
// callback before its key is returned, so it shows the effect of earlier keys and not of that one.
// Returning kEscKey breaks the exercise off.
class TypingScreens : public TypingTest {
protected:
  void shot(const std::string& name) { screens::savePicture(screen(), "typing-" + name); }
};

TEST_F(TypingScreens, Abc51WithWrongKeysOnTheLeftHand) {
  v.KEYCASE = "小";
  int look = 0;
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look == 1) shot("abc51-first-key");
    // Two keys go in before the next picture, so that it shows the marks of both g and r.
    if (look <= 2) return look == 1 ? "g" : "r";
    if (look == 3) {
      shot("abc51-two-wrong-keys");
      return kEscKey;
    }
    return letterAbove(screen(), cursor);
  });
  play("ABC51", 1);
}

TEST_F(TypingScreens, Abc52RightHandKeyInUpperCase) {
  v.KEYCASE = "大";
  seed(4);
  int look = 0;
  typist([&](Field cursor) -> std::string {
    ++look;
    const std::string key = letterAbove(screen(), cursor);
    if (look == 1) shot("abc52-first-key");
    // The run stops at L or at the twelfth look, whichever comes first, and the file name carries
    // the number of that look.
    if (rt::upper(key) == "L" || look == 12) {
      shot("abc52-key-" + std::to_string(look));
      return kEscKey;
    }
    return key;
  });
  play("ABC52", 2);
}

TEST_F(TypingScreens, Rome61HomeKeyWaitAndAWrongKey) {
  int look = 0, waits = 0;
  typist(
      [&](Field cursor) -> std::string {
        ++look;
        if (look == 1) return "Q";
        if (look == 2) {
          shot("rome61-wrong-key");
          return kEscKey;
        }
        return romajiLetter(screen(), cursor);
      },
      [&]() -> std::string {
        if (++waits == 1) shot("rome61-home-key-wait");
        return homeKeyAsked(screen()).value_or("");
      });
  play("ROME61", 5);
}

TEST_F(TypingScreens, Rome62WordsOneAtATime) {
  int look = 0;
  typist([&](Field cursor) -> std::string {
    if (++look == 4) {
      shot("rome62-word");
      return kEscKey;
    }
    return romajiLetter(screen(), cursor);
  });
  play("ROME62", 29);
}

TEST_F(TypingScreens, Rome61TimedRun) {
  int look = 0;
  typist([&](Field cursor) -> std::string {
    if (++look == 25) {
      shot("rome61-timed-run");
      return kEscKey;
    }
    return romajiLetter(screen(), cursor);
  });
  play("ROME61", 33);
}

TEST_F(TypingScreens, Rome63TrackHintsAndWeakKeys) {
  int look = 0;
  typist(
      [&](Field cursor) -> std::string {
        ++look;
        if (look == 3) shot("rome63-track");
        // Looks 4 to 7 type D four times, look 8 pictures the outcome, and its four backspaces
        // take the letters back before right typing goes on.
        if (look >= 4 && look <= 7) return "D";
        if (look == 8) {
          shot("rome63-four-hints");
          return "\b\b\b\b";
        }
        if (look > 40) return kEscKey;
        return testLetter(screen(), cursor);
      },
      [&]() -> std::string {
        if (rt::trim(text(10, 0, 16)) == "［苦手を練習！］") {
          shot("rome63-weak-keys");
          return "0";
        }
        return "";
      });
  play("ROME63", 30);
}

}  // namespace
}  // namespace sora::test
