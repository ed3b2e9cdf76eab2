#include "units/typing/kana_keyboard.h"

#include <algorithm>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"

namespace sora::units::typing {

using kit::printAt;
using platform::pf;

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 166;
constexpr int kLeftHalfColor = 1;
constexpr int kRightHalfColor = 10;
constexpr int kKeyLetterColor = 2;
constexpr int kDigitColor = 14;
constexpr double kTwice = 2;
constexpr int kHandColor = 15;

// Key (r, c) in the pictures.
int capX(int r, int c) { return 48 * c + 16 * r + 14; }
int capY(int r) { return 66 * r + 35; }

void fill(platform::Surface& s, int x1, int y1, int x2, int y2, int color) {
  s.box(x1, y1, x2, y2, color, platform::kSameAsEdge);
}

// The bright text mode, in which a text colour c shows as its bright half.
constexpr int kBrightMode = 4;
constexpr int kPlainMode = 0;

void textColor(int color, int mode) { pf().screen().color(color, platform::kKeep, platform::kKeep, mode); }

// "BS" and "な お し" down the panel at column 35, on its box in colour 14.
void drawBackspaceLabel() {
  textColor(7, kBrightMode);
  pf().screen().boxBy(556, 223, 39, 41, 14, platform::kSameAsEdge);
  printAt(35, 7, 7, "BS ");
  textColor(1, kBrightMode);
  printAt(35, 8, 1, "な");
  printAt(35, 9, 1, "お");
  printAt(35, 10, 1, "し");
}

}  // namespace

KanaKeyboard::KanaKeyboard() : keyboard_(pf().screen().newPicture(kWidth, kHeight)) {
  platform::Surface& p = *keyboard_;
  fill(p, 0, 0, 260, kHeight, kLeftHalfColor);
  fill(p, 261, 0, kWidth, kHeight, kRightHalfColor);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 10; ++c) {
      drawKeyCap(p, capX(r, c), capY(r));
      p.graphicText(capX(r, c) + 18, capY(r) + 35, kKanaKeys.substr(size_t(10 * r + c), 1), kKeyLetterColor);
    }
  // The bump of F; J has none.
  p.boxBy(186, 132, 21, 2, 0);
  p.graphicText(32, 0, "1  2  3  4  5  6  7  8  9  0", kDigitColor, kTwice, kTwice);
  drawBackspaceLabel();
}

KanaKeyboard::~KanaKeyboard() = default;

// A run shows a few layouts over and over (the row layout at every other key): each is composed
// once, and again only should the colour table have changed since.
void KanaKeyboard::showHint(std::string_view layout) const {
  auto it = std::find_if(hints_.begin(), hints_.end(), [&](const Hint& hint) { return hint.layout == layout; });
  if (it == hints_.end())
    it = hints_.insert(hints_.end(), {std::string(layout), std::nullopt, pf().screen().newPicture(kWidth, kHeight)});
  platform::Surface& h = *it->picture;
  if (it->table != *h.colorTable()) {
    it->table = *h.colorTable();
    h.drawPicture(*keyboard_, 0, 0);
    for (int place = 0; place < kKanaKeyCount; ++place) {
      const int r = place / 10, c = place % 10;
      h.graphicText(capX(r, c) + 7, capY(r) + 5, layoutCharacter(layout, place), labelColor(place), kTwice, kTwice);
    }
  }
  pf().screen().drawPicture(h, kWindowX, kWindowY);
}

void drawBackspacePanel(Hand hand) {
  drawBackspaceLabel();
  auto& v = shared::vars();
  auto& s = pf().screen();
  v.SYMBOL_COLOR = 1;
  s.locate(34, 11);
  shared::PT0();
  shared::BOX0(2, 0);
  shared::LY0();
  s.locate(36, 11);
  shared::PT0();
  shared::BOX0(2, 0);
  shared::RY0();
  drawHandName(hand);
}

void drawHandName(Hand hand) {
  textColor(7, kPlainMode);
  kit::eraseCells(34, 12, 4);
  printAt(34, 12, 7, std::string(handLabel(hand)));
  brightText();
}

void brightText() { textColor(7, kBrightMode); }

platform::Point HandOutline::start(const KanaKey& key) {
  const int c = key.anchorColumn(), r = key.anchorRow();
  const int step = (c + 2) % 3 * 16;
  const platform::Point placed = key.leftHand()
                                     ? platform::Point(step + 10 + (c > 14 ? 48 : 0) - 30, (r - 7) * 32 + 342)
                                     : platform::Point(step + 400 - (c < 19 ? 48 : 0) - 30, (r - 7) * 32 + 358);
  // Placed so, the left hand of the upper row would reach five pixels past the window's left edge
  // and both hands of the home row five and eight past its foot: each is moved in by as much, so
  // that the whole hand is seen, its fingers a few pixels off their caps.
  const platform::Rect reach = shared::handOutlineBounds(key.leftHand(), placed.x(), placed.y());
  const kit::Room window;
  const int dx = std::max(0, window.left - reach.left()) - std::max(0, reach.right() - window.right);
  const int dy = std::max(0, window.top - reach.top()) - std::max(0, reach.bottom() - window.bottom);
  return placed + platform::Point(dx, dy);
}

int HandOutline::lowestRow() {
  int lowest = 0;
  for (const char letter : kKanaKeys) {
    const KanaKey key = *kanaKey(std::string(1, letter));
    const platform::Point from = start(key);
    lowest = std::max(lowest, shared::handOutlineBounds(key.leftHand(), from.x(), from.y()).bottom());
  }
  return lowest;
}

void HandOutline::draw(const KanaKey& key, Hand hand) {
  (key.leftHand() ? left_ : right_) = start(key);
  if (hand == Hand::Left)
    shared::YUBIL(left_.x(), left_.y(), kHandColor);
  else
    shared::YUBIR(right_.x(), right_.y(), kHandColor);
}

void drawKanaFingerMark(const KanaKey& key) {
  printAt(key.anchorColumn() + 1, key.anchorRow(), key.fingerColor, key.fingerMark());
}

void drawKanaKeyLabel(const KanaKey& key, const std::string& label) {
  printAt(key.anchorColumn() + 1, key.anchorRow() - 1, key.fingerColor + 8, label);
}

void drawStepLabels(int k) {
  auto& s = pf().screen();
  s.graphicText(144, 186, "1:行は？", k == 1 ? 13 : 12);
  s.graphicText(304, 186, "2:字は？", k == 1 ? 12 : 13);
}

void drawWrongKanaKeyBox(const std::string& typed, BoxOrigin origin) {
  const std::optional<Key> struck = gridKey(typed);
  if (struck && struck->row() < 2) drawWrongKeyBox(*struck, origin);
}

}  // namespace sora::units::typing
