// The carried pictures ZU and CAR: their sizes, and every icon and vehicle inside its own square.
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
