#pragma once
// The keyboard of the one-handed kana units: the upper and the home row of ten caps each, the left
// hand's half blue and the right hand's green, with the key letters low on the caps; over it, at
// every key, the layout of what each key gives at this step, a kana in its finger's colour on each
// cap (the hint picture, shown at (28,222)). Beside it the Backspace panel, the two hand signs
// (← left hand, → right hand) and the name of the hand in use; over it the outline of that hand.
//
// Key (r, c) (r 0 the upper row, 1 the home row) stands on the window at (48c + 16r + 42,
// 66r + 257); its anchor cells (kana_keys.h) lie on its cap.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"
#include "platform/geometry.h"
#include "units/typing/kana_keys.h"
#include "units/typing/keyboard.h"

namespace sora::platform {
class Surface;
}

namespace sora::units::typing {

class KanaKeyboard {
public:
  // The keyboard picture, built once for the run: the halves, the caps with their letters, the bump
  // of F and the digit row; and the Backspace label on the window.
  KanaKeyboard();
  ~KanaKeyboard();
  KanaKeyboard(const KanaKeyboard&) = delete;
  KanaKeyboard& operator=(const KanaKeyboard&) = delete;

  // The hint picture of the layout (the keyboard, then the layout's twenty labels at twice the
  // picture's text size) shown on the window; it wipes the labels and boxes of the key before.
  void showHint(std::string_view layout) const;

  static constexpr int kWindowX = 28;
  static constexpr int kWindowY = 222;

private:
  std::unique_ptr<platform::Surface> keyboard_;
  // The hint pictures composed so far, each with the colour table it was composed in.
  struct Hint {
    std::string layout;
    std::optional<platform::ColorTable> table;
    std::unique_ptr<platform::Surface> picture;
  };
  mutable std::vector<Hint> hints_;
};

// The Backspace panel ("BS", "な お し" on a box in colour 14) and the hand signs at cells (34,11) and
// (36,11), with the name of `hand` at (34,12). The text colour is left at 7 in the bright mode.
void drawBackspacePanel(Hand hand);
// The name of the hand at (34,12), written in the plain mode; the bright mode is taken up again.
void drawHandName(Hand hand);
// Text colour 7 in the bright mode (colour mode 4), in which the kana units write their text.
void brightText();

// The outline of the hand in use, placed from the anchor of the key expected so that its fingers
// rest on that key's row. Each hand keeps the place of the last key of its own; a hand that has had
// no key yet rests on its home row (F or J).
class HandOutline {
public:
  void draw(const KanaKey& key, Hand hand);
  // Where the figure of the key's own hand starts for that key, the whole figure within the window:
  // (1,406) for Q W E R T, (12,465) for A S D F, (60,465) for G; (386,422) for U I O P, (338,422)
  // for Y, (402,478) for J K L ;, (354,478) for H.
  static platform::Point start(const KanaKey& key);
  // The lowest pixel row that an outline of either hand reaches from any key. The band the run wipes
  // under the keyboard goes down to it, so that nothing of an outline outlives the key it was drawn
  // for.
  static int lowestRow();

private:
  platform::Point left_ = start(*kanaKey("F"));
  platform::Point right_ = start(*kanaKey("J"));
};

// The finger's mark on the key's cap, at (c + 1, r), in the finger's colour.
void drawKanaFingerMark(const KanaKey& key);
// A label over the key's cap at (c + 1, r - 1), in the finger's bright colour: what the key gives at
// this step, or its letter.
void drawKanaKeyLabel(const KanaKey& key, const std::string& label);

// The two steps of a kana over the keyboard, "1:行は？" and "2:字は？", the one of key k (1 or 2)
// in colour 13 and the other in 12.
void drawStepLabels(int k);

// The box on a wrong key among the twenty: the wrong-key box of the frame with its origin on the hint
// picture's caps. None for any other key: the lower row has no cap there, and its box would fall on
// the reminder line below the picture.
void drawWrongKanaKeyBox(const std::string& typed, BoxOrigin origin);

}  // namespace sora::units::typing
