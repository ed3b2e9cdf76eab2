// The carried picture ZU enlarged, and the key symbols, unit glyphs and hands of the shared drill
// routines, each after the text it follows.
#include "platform/resources.h"
#include "scenes.h"
#include "shared/shared_fixture.h"

namespace sora::test {
namespace {

TEST_F(SharedTest, ZuEnlarged) {
  shared::registerPictures();
  const platform::Picture& picture = *platform::carriedPicture("zu");
  for (int r = 0; r < 2; ++r)
    for (int half = 0; half < 2; ++half)
      screen().drawPictureScaled(picture, QRect(0, 10 + 115 * (2 * r + half), 640, 106),
                                 QRect(240 * half, 40 * r, 240, 40));
  screens::savePicture(screen(), "shared_zu_enlarged");
}

TEST_F(SharedTest, KeySymbolsGlyphsAndHands) {
  auto& s = screen();
  // Each symbol follows its word and takes two cells of its own.
  const std::pair<const char*, void (*)()> keys[] = {
      {"つぎは", shared::RK0}, {"まえ", shared::LY0}, {"つぎ", shared::RY0},
      {"うえ", shared::UY0},   {"した", shared::DY0}};
  v.SYMBOL_COLOR = 11;
  s.color(7);
  int col = 1;
  for (auto [word, symbol] : keys) {
    s.locate(col, 1);
    s.print(word);
    shared::PT0();
    symbol();
    col += int(std::string(word).size() / 3 * 2) + 3;
  }
  v.SYMBOL_COLOR = 14;
  s.locate(1, 3);
  s.print("2");
  shared::PT0();
  shared::LL0();
  s.print(" 3");
  shared::PT0();
  shared::DL0();
  s.print(" 5cm");
  shared::PT0();
  shared::K02();
  s.locate(13, 3);
  s.print(" 8m");
  shared::PT0();
  shared::K03();
  s.locate(19, 3);
  shared::PT0();
  shared::X0();
  s.locate(21, 3);
  s.print("+");
  shared::PT0();
  shared::Y0();
  s.locate(1, 5);
  s.print("こたえを いれたら");
  shared::RTN0(19, 5, 0);
  shared::YUBIL(40, 440, 13);
  shared::YUBIR(380, 440, 11);
  screens::savePicture(s, "shared_symbols");
}

}  // namespace
}  // namespace sora::test
