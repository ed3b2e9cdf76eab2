// IN0K: a hiragana word typed with the left hand on a grid of 15 keys (q w e r t / a s d f g /
// z x c v b). The first key chooses a row of the kana table, the second the kana in it.
#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/field_keys.h"
#include "shared/fields.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;
namespace fk = fieldkeys;

namespace {

constexpr std::string_view kKeys = "qwertasdfgzxcvb";
constexpr int kKeyCount = 15;
constexpr int kBackspace = 8;
constexpr int kLeftArrow = 29;

const std::string kRowLabels = "わらやまはなたさかあ・・・・・";
// The kana of each row, one per key position; the bottom keys give "・".
const std::array<std::string, 10> kKanaRows = {
    "・・・・・を・・・わ・・・・・", "・・っ・・ろれるりら・・・・・", "ょ・ゅ・ゃよ・ゆ・や・・・・・",
    "ぽぺぷぴぱもめむみま・・・・・", "ぼべぶびばほへふひは・・・・・", "・・ん・・のねぬにな・・・・・",
    "どでづぢだとてつちた・・・・・", "ぞぜずじざそせすしさ・・・・・", "ごげぐぎがこけくきか・・・・・",
    "ぉぇぅぃぁおえういあ・・・・・"};
constexpr std::string_view kColumnColors = "46322";

// Key position 1..15, 0 for a key outside the grid.
int keyPosition(const std::string& key) {
  if (key.size() != 1) return 0;
  const size_t at = kKeys.find(char(std::tolower(static_cast<unsigned char>(key[0]))));
  return at == std::string_view::npos ? 0 : int(at) + 1;
}

void drawGridAndHints() {
  auto& s = pf().screen();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c)
      s.boxBy(16 + 48 * c + 16 * r, 33 * (r + 8), 31, 32, 14, platform::kNoFill,
              platform::LineStyle::Dotted);
  struct Text {
    int col, row, color;
    const char* text;
  };
  static constexpr Text kTexts[] = {
      {23, 8, 1, "{ホームポジョン}"}, {22, 9, 1, "人さしゆび→か(F)"}, {24, 11, 1, "まちがい→ＢＳ"},
      {16, 8, 1, "Ｙ"},  {17, 9, 1, "Ｈ"},   {18, 10, 1, "Ｎ"},
      {3, 11, 4, "小"},  {6, 11, 6, "薬"},   {9, 11, 3, "中"},  {12, 11, 2, "人 指"}};
  for (const Text& t : kTexts) {
    s.color(t.color);
    s.locate(t.col, t.row);
    s.print(t.text);
  }
}

class KanaGrid {
public:
  KanaGrid(int x, int y, int limit) : x_(x), y_(y), limit_(limit) {}

  void run() {
    pf().setInputMethod(false);
    drawGridAndHints();
    vars().ANSWER.clear();
    chooseRowLevel();
    for (;;) {
      const std::string key = pf().waitKey();
      const int c = fk::code(key);
      if (c == fk::kEsc) {
        vars().NEXT_ACTION = rt::kEsc;
        return;
      }
      if (c == fk::kEnter) {
        if (!vars().ANSWER.empty()) return;
        continue;
      }
      handle(key, c);
    }
  }

private:
  std::string& answer() { return vars().ANSWER; }

  void handle(const std::string& key, int c) {
    if (c == kBackspace || c == kLeftArrow) {
      if (kanaLevel_) {
        chooseRowLevel();
      } else if (!answer().empty()) {
        const int before = rt::width(answer());
        answer().resize(answer().size() - rt::chars(answer()).back().size());
        showAnswer(before);
      }
      return;
    }
    if (rt::width(answer()) > limit_) {
      answer().clear();  // too long: the answer is wiped
      chooseRowLevel();
      return;
    }
    const int position = keyPosition(key);
    if (position == 0) return;
    if (!kanaLevel_) {
      chooseRow(position);
    } else {
      const int before = rt::width(answer());
      if (row_ >= 0) answer() += rt::chars(kKanaRows[size_t(row_)])[size_t(position - 1)];
      chooseRowLevel(before);
    }
  }

  void chooseRowLevel(int widthBefore = -1) {
    kanaLevel_ = false;
    labels_ = rt::chars(kRowLabels);
    drawLabels();
    pf().screen().boxBy(175, 297, 33, 33, 15);
    showAnswer(widthBefore < 0 ? rt::width(answer()) : widthBefore);
  }

  void chooseRow(int position) {
    row_ = position <= 10 ? position - 1 : -1;
    labels_ = row_ >= 0 ? rt::chars(kKanaRows[size_t(row_)]) : std::vector<std::string>(kKeyCount, "");
    kanaLevel_ = true;
    drawLabels();
  }

  void drawLabels() {
    auto& s = pf().screen();
    const int offset = kanaLevel_ ? 0 : 8;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 5; ++c) {
        const int x = 16 + 48 * c + 16 * r;
        const int y = 33 * (r + 8);
        // Inside the dotted key frame only, so the frame stays and no old label shows through.
        s.boxBy(x + 1, y + 1, 29, 30, 0, platform::kSameAsEdge);
        s.color(kColumnColors[size_t(c)] - '0' + offset);
        s.locate(1 + 3 * c + r, r + 8);
        s.print(labels_[size_t(5 * r + c)]);
        s.newline();
      }
    }
  }

  // The answer, the cursor and blanks over what a longer answer left; the line is filled first, as
  // blanks alone do not erase.
  void showAnswer(int widthBefore) {
    auto& s = pf().screen();
    const std::string line = answer() + "_" + rt::spaces(std::max(0, limit_ - widthBefore + 2));
    s.locate(x_, y_);
    s.boxBy(16 * x_ - 1, 33 * y_, 16 * std::max(rt::width(line), limit_ + 3), 33, 0,
            platform::kSameAsEdge);
    s.locate(x_, y_);
    s.color(int(rt::roundCount(vars().SYMBOL_COLOR)));
    s.print(line);
  }

  int x_, y_, limit_;
  bool kanaLevel_ = false;
  int row_ = -1;
  std::vector<std::string> labels_;
};

}  // namespace

void IN0K(double X, double Y, double L) {
  KanaGrid(int(rt::roundCount(X)), int(rt::roundCount(Y)), int(rt::roundCount(L))).run();
}

}  // namespace sora::shared
