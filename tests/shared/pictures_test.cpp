// The carried picture ZU, and two screens to look at: ZU enlarged, and a screen of key symbols,
// glyphs and hands (saved under <build>/test-shots/).
#include "platform/resources.h"
#include "shared_fixture.h"

namespace sora::test {
namespace {

class Zu : public SharedTest {
protected:
  Zu() { shared::registerPictures(); }
  const platform::Picture* zu() { return platform::carriedPicture("zu"); }
  bool black(int x, int y) { return (zu()->image().pixel(x, y) & 0xffffff) == 0; }
  // Whether every lit pixel of icon (r, k) lies inside the rectangle.
  bool litOnlyIn(int r, int k, QRect area) {
    for (int y = 40 * r; y < 40 * r + 40; ++y)
      for (int x = 40 * k; x < 40 * k + 40; ++x)
        if (!black(x, y) && !area.contains(x, y)) return false;
    return true;
  }
};

TEST_F(Zu, IsRegisteredAs480By80) {
  ASSERT_NE(zu(), nullptr);
  EXPECT_EQ(zu()->width(), 480);
  EXPECT_EQ(zu()->height(), 80);
  EXPECT_EQ(platform::carriedPicture("ZU"), zu());
}

TEST_F(Zu, EveryIconStaysInsideItsSquareOnBlack) {
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 12; ++k) {
      const QRect square(40 * k + 2, 40 * r + 3, 34, 34);
      EXPECT_TRUE(litOnlyIn(r, k, square)) << r << "," << k;
      int lit = 0;
      for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) lit += !black(x, y);
      EXPECT_GT(lit, 200) << r << "," << k;
    }
  }
}

// The units also take the car as 34 by 32, the small bean as 30 by 28, and the Enter key from one
// pixel higher.
TEST_F(Zu, TheIconsTakenInOtherSizesFitThem) {
  EXPECT_TRUE(litOnlyIn(1, 1, QRect(42, 43, 34, 32)));
  EXPECT_TRUE(litOnlyIn(1, 0, QRect(3, 43, 30, 28)));
  EXPECT_TRUE(litOnlyIn(1, 9, QRect(362, 43, 34, 33)));
}

TEST_F(Zu, LooksRightEnlarged) {
  const platform::Picture& picture = *zu();
  for (int r = 0; r < 2; ++r)
    for (int half = 0; half < 2; ++half)
      screen().drawPictureScaled(picture, QRect(0, 10 + 115 * (2 * r + half), 640, 106),
                                 QRect(240 * half, 40 * r, 240, 40));
  std::printf("look at %s\n", w.savePng("shared_zu_enlarged").c_str());
}

TEST_F(Zu, KeySymbolsGlyphsAndHandsLookRight) {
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
  std::printf("look at %s\n", w.savePng("shared_symbols").c_str());
  EXPECT_EQ(v.PEN_Y, 99);  // the last symbol followed text on row 3
}

// The carried picture CAR: five vehicles of 80 by 40 stacked from the top, each drawn in its slot.
TEST(CarPicture, HoldsFiveVehiclesOfEightyByForty) {
  platform::initResources();
  const platform::Picture* car = platform::carriedPicture("CAR");
  ASSERT_NE(car, nullptr);
  ASSERT_EQ(car->width(), 80);
  ASSERT_EQ(car->height(), 200);
  for (int slot = 0; slot < 5; ++slot) {
    int lit = 0;
    for (int y = 40 * slot; y < 40 * slot + 40; ++y)
      for (int x = 0; x < 80; ++x) lit += (car->image().pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 600) << "vehicle " << slot + 1;
  }
}

}  // namespace
}  // namespace sora::test
