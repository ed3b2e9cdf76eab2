// The three map pictures KEN5 carries, against the places the unit puts things on them: every
// label's middle, every star's and double circle's middle and the far end of every arrow and
// leader lies on a land pixel of its own prefecture (a region's: one of its prefectures), by the
// area maps the map tool wrote beside the pictures (tests/fixtures/maps). Also the pictures' sizes,
// palettes, land bounds, borders and insets.
#include <QFile>
#include <QImage>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "platform/surface.h"
#include "units/kanji_social/Ken5.h"

namespace sora::test {
namespace {

namespace ken5 = units::ken5;

constexpr QRgb kSea = qRgb(0, 0, 125);
constexpr QRgb kLand = qRgb(0, 255, 0);
constexpr QRgb kInsetLine = qRgb(125, 125, 0);
constexpr int kOkinawa = 47;

const std::array<std::string, 47> kPrefectures = {
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県",
    "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県",
    "山梨県", "長野県", "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府",
    "兵庫県", "奈良県", "和歌山県", "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県",
    "香川県", "愛媛県", "高知県", "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県",
    "鹿児島県", "沖縄県"};

// A region's prefectures, by its first and last number.
struct Region {
  std::string name;
  int first, last;
};
const std::array<Region, 9> kRegions = {{{"北海道", 1, 1},
                                         {"東北地方", 2, 7},
                                         {"関東地方", 8, 14},
                                         {"中部地方", 15, 23},
                                         {"近畿地方", 24, 30},
                                         {"中国地方", 31, 35},
                                         {"四国地方", 36, 39},
                                         {"九州地方", 40, 46},
                                         {"沖縄", 47, 47}}};

std::string withoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

// The prefectures a record's name stands for.
std::set<int> prefecturesOf(const std::string& name) {
  const std::string bare = withoutBlanks(name);
  for (const Region& r : kRegions) {
    if (r.name != bare) continue;
    std::set<int> members;
    for (int p = r.first; p <= r.last; ++p) members.insert(p);
    return members;
  }
  for (size_t p = 0; p < kPrefectures.size(); ++p)
    if (kPrefectures[p] == bare) return {int(p) + 1};
  return {};
}

struct MapPicture {
  std::string name;  // as the unit loads it
  std::string file;  // resources/pictures/<file>.png, tests/fixtures/maps/<file>_areas.png
  int width, height;
  std::vector<std::pair<int, QRgb>> palette;  // the entries the picture relies on
  bool borders;
  QRect landBounds;  // an empty one: none stated
  QRect inset;       // where Okinawa stands, inside a dotted line; empty: no inset (the west's ends
                     // at x 82, short of the Osumi islands)
};

const std::array<MapPicture, 3> kPictures = {{
    {"KenA", "kena", 319, 479, {{0, kSea}, {2, kLand}, {3, kInsetLine}}, false, {}, QRect(QPoint(199, 339), QPoint(302, 395))},
    {"KenE", "kene", 325, 445, {{0, kSea}, {2, kLand}}, true, QRect(QPoint(58, 3), QPoint(275, 397)), {}},
    {"KenW", "kenw", 380, 439, {{0, kSea}, {1, kInsetLine}, {2, kLand}}, true, QRect(QPoint(19, 53), QPoint(336, 394)), QRect(QPoint(22, 325), QPoint(82, 378))},
}};
void PrintTo(const MapPicture& p, std::ostream* os) { *os << p.name; }

QByteArray fileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint32_t bigEndian(const QByteArray& b, qsizetype at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
         uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

// The PNG's header fields and palette, read from its chunks.
struct PngInfo {
  int bitDepth = 0, colorType = 0;
  std::vector<QRgb> palette;
};
PngInfo pngInfo(const QByteArray& png) {
  PngInfo info;
  for (qsizetype at = 8; at + 8 <= png.size();) {
    const uint32_t length = bigEndian(png, at);
    const QByteArray type = png.mid(at + 4, 4);
    const qsizetype data = at + 8;
    if (type == "IHDR") {
      info.bitDepth = uint8_t(png[data + 8]);
      info.colorType = uint8_t(png[data + 9]);
    } else if (type == "PLTE") {
      for (uint32_t i = 0; i + 2 < length; i += 3)
        info.palette.push_back(qRgb(uint8_t(png[data + i]), uint8_t(png[data + i + 1]), uint8_t(png[data + i + 2])));
    }
    at = data + qsizetype(length) + 4;
  }
  return info;
}

// A point the unit puts on a picture, and the prefectures it must stand on.
struct Spot {
  std::string what;
  QPoint at;  // picture pixel
  std::set<int> prefectures;
};

QPoint onPicture(ken5::View view, QPoint window) {
  const ken5::ViewCut& cut = ken5::cutOf(view);
  return window - QPoint(cut.x - cut.left, cut.y - cut.top);
}

std::string pictureOf(ken5::View view) { return std::string(ken5::cutOf(view).picture); }

// Every spot of every area on the picture `picture`: labels on the views of the label exercises,
// stars on those of the star exercises, double circles on those of the capital exercises.
std::vector<Spot> spotsOn(const std::string& picture) {
  // Labels that stand off their prefecture, with a stroke from them to its far end on the map.
  const std::vector<std::pair<std::string, QPoint>> strokeEnds = {
      {"北海道", {530, 40}}, {"埼玉県", {488, 346}}, {"東京都", {488, 362}}, {"神奈川県", {490, 380}}, {"大阪府", {565, 131}}};
  std::vector<Spot> spots;
  for (int area = 1; area <= ken5::kAreas; ++area) {
    const int count = ken5::questionCount(area);
    const auto first = ken5::readBlock(ken5::blockOf(area, false), count);
    const auto second = ken5::readBlock(ken5::blockOf(area, true), count);
    const ken5::View labels = ken5::exerciseRow(area).view;
    const ken5::View stars = ken5::exerciseRow(8 + area).view;
    const ken5::View circles = ken5::exerciseRow(16 + area).view;
    for (int j = 0; j < count; ++j) {
      const auto& r = first[size_t(j)];
      const std::set<int> own = prefecturesOf(r.name);
      EXPECT_FALSE(own.empty()) << r.name;
      bool standsOff = false;
      for (const auto& [name, end] : strokeEnds) {
        if (name != r.name || area == 1) continue;
        standsOff = true;
        const ken5::View view = area == 5 ? ken5::View::WestRight : ken5::View::East;
        if (pictureOf(view) == picture) spots.push_back({"stroke end " + name, onPicture(view, end), own});
      }
      if (!standsOff && pictureOf(labels) == picture)
        spots.push_back({"label " + r.name, onPicture(labels, {16 * r.labelCol + 16, 33 * r.labelRow + 16}), own});
      if (pictureOf(stars) == picture)
        spots.push_back({"star " + r.name, onPicture(stars, {r.glyphX + 16, r.glyphY + 16}), own});
      const auto& c = second[size_t(j)];
      if (pictureOf(circles) == picture)
        spots.push_back({"double circle " + c.name, onPicture(circles, {c.glyphX + 16, c.glyphY + 16}), own});
    }
  }
  return spots;
}

class MapPictures : public ::testing::TestWithParam<MapPicture> {
protected:
  void SetUp() override {
    platform::initResources();
    const MapPicture& p = GetParam();
    const platform::Picture* carried = platform::carriedPicture(p.name);
    ASSERT_NE(carried, nullptr) << p.name;
    picture = carried->image();
    areas = platform::carriedPng(QString::fromStdString(std::string(SORAMITO_FIXTURES "/maps/") + p.file + "_areas.png"));
    ASSERT_FALSE(areas.isNull()) << p.file << "_areas.png";
  }
  QRgb colorAt(QPoint at) const { return picture.pixel(at) & 0xFFFFFF; }
  int areaAt(QPoint at) const { return qRed(areas.pixel(at)); }

  QImage picture, areas;
};

TEST_P(MapPictures, EverySpotOfTheUnitLiesOnLandOfItsOwnPrefecture) {
  const std::vector<Spot> spots = spotsOn(GetParam().name);
  EXPECT_GE(spots.size(), 27u);
  for (const Spot& s : spots) {
    ASSERT_TRUE(picture.rect().contains(s.at)) << s.what;
    EXPECT_EQ(colorAt(s.at), kLand & 0xFFFFFF) << s.what << " at " << s.at.x() << "," << s.at.y();
    EXPECT_TRUE(s.prefectures.contains(areaAt(s.at)))
        << s.what << " at " << s.at.x() << "," << s.at.y() << " stands on prefecture " << areaAt(s.at);
  }
}

TEST_P(MapPictures, SizeAndPaletteAsTheUnitDrawsThem) {
  const MapPicture& p = GetParam();
  EXPECT_EQ(picture.size(), QSize(p.width, p.height));
  EXPECT_EQ(areas.size(), picture.size());
  const PngInfo png = pngInfo(fileBytes(std::string(SORAMITO_SOURCE_DIR "/resources/pictures/") + p.file + ".png"));
  EXPECT_EQ(png.bitDepth, 4);
  EXPECT_EQ(png.colorType, 3) << "indexed";
  ASSERT_LE(png.palette.size(), 16u);
  std::set<QRgb> allowed;
  for (const auto& [entry, rgb] : p.palette) {
    ASSERT_LT(size_t(entry), png.palette.size());
    EXPECT_EQ(png.palette[size_t(entry)], rgb) << "entry " << entry;
    allowed.insert(rgb & 0xFFFFFF);
  }
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      ASSERT_TRUE(allowed.contains(colorAt({x, y}))) << x << "," << y;
}

// Land stands where the area map has a prefecture, less its borders; the borders are one pixel of
// sea colour with the neighbour prefecture's land right beside them.
TEST_P(MapPictures, LandAndBordersFollowTheAreaMap) {
  const MapPicture& p = GetParam();
  int borderPixels = 0;
  for (int y = 1; y + 1 < picture.height(); ++y) {
    for (int x = 1; x + 1 < picture.width(); ++x) {
      const QPoint at(x, y);
      const int area = areaAt(at);
      const QRgb c = colorAt(at);
      if (area == 0) {
        EXPECT_NE(c, kLand & 0xFFFFFF) << "land off the area map at " << x << "," << y;
        continue;
      }
      if (c == (kLand & 0xFFFFFF)) {
        if (!p.borders) continue;
        for (QPoint next : {QPoint(x + 1, y), QPoint(x, y + 1)})
          if (colorAt(next) == (kLand & 0xFFFFFF))
            ASSERT_EQ(areaAt(next), area) << "two prefectures touch without a border at " << x << "," << y;
        continue;
      }
      ASSERT_TRUE(p.borders) << "a border on a picture without borders at " << x << "," << y;
      ASSERT_EQ(c, kSea & 0xFFFFFF) << x << "," << y;
      ++borderPixels;
      bool otherBeside = false;
      for (QPoint next : {QPoint(x + 1, y), QPoint(x, y + 1)})
        otherBeside = otherBeside || (areaAt(next) != 0 && areaAt(next) != area);
      EXPECT_TRUE(otherBeside) << "a border pixel with no other prefecture beside it at " << x << "," << y;
    }
  }
  if (p.borders) EXPECT_GT(borderPixels, 1000);
}

TEST_P(MapPictures, LandWithinItsBoundsAndOkinawaInItsInset) {
  const MapPicture& p = GetParam();
  int okinawa = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QPoint at(x, y);
      const int area = areaAt(at);
      if (area == 0) continue;
      if (!p.landBounds.isEmpty()) ASSERT_TRUE(p.landBounds.contains(at)) << "land at " << x << "," << y;
      if (!p.inset.isEmpty()) ASSERT_EQ(area == kOkinawa, p.inset.contains(at)) << area << " at " << x << "," << y;
      okinawa += area == kOkinawa;
    }
  }
  if (!p.inset.isEmpty()) EXPECT_GT(okinawa, 100);
  // The inset's dotted line.
  int line = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) line += colorAt({x, y}) == (kInsetLine & 0xFFFFFF);
  EXPECT_EQ(line > 0, !p.inset.isEmpty());
}

// Shikoku stays an island: no pixel of its four prefectures touches, side by side or corner to
// corner, a pixel of a Honshu prefecture (Aomori .. Yamaguchi), so the Inland Sea stays open.
// Kyushu may touch Yamaguchi at this scale.
TEST_P(MapPictures, ShikokuTouchesNoPartOfHonshu) {
  const auto shikoku = [](int area) { return area >= 36 && area <= 39; };
  const auto honshu = [](int area) { return area >= 2 && area <= 35; };
  std::vector<std::string> contacts;
  for (int y = 0; y < areas.height(); ++y)
    for (int x = 0; x < areas.width(); ++x) {
      if (!shikoku(areaAt({x, y}))) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QPoint next(x + dx, y + dy);
          if (areas.rect().contains(next) && honshu(areaAt(next)))
            contacts.push_back(kPrefectures[size_t(areaAt({x, y}) - 1)] + " at " + std::to_string(x) + "," +
                               std::to_string(y) + " touches " + kPrefectures[size_t(areaAt(next) - 1)]);
        }
    }
  EXPECT_TRUE(contacts.empty()) << contacts.size() << " contacts, the first: " << contacts.front();
}

// Every view is drawn within the window. The whole country's part, asked 460 rows high from window
// row 40, would run twenty rows past the window's foot: it is cut there, so that every row of it that
// is seen is drawn and no other.
TEST(Ken5Views, EveryViewIsDrawnWithinTheWindow) {
  const QRect window(0, 0, 640, 480);
  for (const ken5::View view :
       {ken5::View::Whole, ken5::View::East, ken5::View::WestRight, ken5::View::Kinki, ken5::View::WestLeft}) {
    const ken5::ViewCut& cut = ken5::cutOf(view);
    EXPECT_TRUE(window.contains(QRect(cut.x, cut.y, cut.width, cut.height))) << cut.picture << " at " << cut.x;
  }
  const ken5::ViewCut& whole = ken5::cutOf(ken5::View::Whole);
  EXPECT_EQ(whole.y + whole.height, 480);
  EXPECT_EQ(whole.width, 310);
}

INSTANTIATE_TEST_SUITE_P(Ken5, MapPictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace sora::test
