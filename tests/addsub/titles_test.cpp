// The title entries: what the shell shows of each unit, and the help section that F1 opens for it.
#include <QFile>

#include "addsub_fixture.h"
#include "platform/resources.h"
#include "runtime/text.h"
#include "shell/dispatch.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// What one unit's title entry must leave in the shared variables. The function takes and returns
// nothing, so the test calls it and then reads v.
struct Title {
  const char* code;
  void (*title)();
  const char* unitTitle;
  const char* helpTopic;
  const char* caption1;
  const char* caption8;
};

// Captions are compared character by character, so their padding counts. Each fills 24 half-width
// cells: "[8] " takes 4, the five kana 10, "(2)" 3, the blank 1 and the dashes 6.
const Title kTitles[] = {
    {"KA11", units::KA11T, "    たしざん (1)", "たしざん (1)", "[1] み ん な で   ------",
     "[8] れんしゅう(2) ------"},
    {"GEN11", units::GEN11T, "    ひきざん (1)", "ひきざん (1)", "[1] の こ り は  -------",
     "[8] れんしゅう(2) ------"},
    {"KAGEN1", units::KAGEN1T, " たしざんとひきざん", "たしざんとひきざん",
     "[1] 20+30, 20+5  -------", "[8] れんしゅう(2) ------"},
    {"KA12", units::KA12T, "    たしざん (2)", "たしざん (2)", "[1] 10になるかず -------",
     "[8] れんしゅう(2) ------"},
    {"GEN12", units::GEN12T, "    ひきざん (2)", "ひきざん (2)", "[1] 10  と  □   -------",
     "[8] れんしゅう(2) ------"},
};

class Titles : public AddSubTest, public ::testing::WithParamInterface<Title> {};

TEST_P(Titles, TheTitleEntrySetsTheUnitsFaceAndOffersTheTimedRun) {
  const Title& t = GetParam();
  t.title();
  EXPECT_EQ(v.UNIT_TITLE, t.unitTitle);
  EXPECT_EQ(v.UNIT_CODE, t.code);
  EXPECT_EQ(v.HELP_TOPIC, t.helpTopic);
  EXPECT_EQ(v.UNIT_MODE, "33");
  EXPECT_EQ(v.CAPTION[1], t.caption1);
  EXPECT_EQ(v.CAPTION[8], t.caption8);
  // The table holds the texts of captions 1 and 8 only; this loop also holds captions 2 to 7 to
  // the width and the numbered start.
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(rt::width(v.CAPTION[size_t(c)]), 24) << "caption " << c << ": " << v.CAPTION[size_t(c)];
    // substr counts bytes, which is right here because the bracket, the one-digit number and the
    // blank are one byte each.
    EXPECT_EQ(v.CAPTION[size_t(c)].substr(0, 4), "[" + std::to_string(c) + "] ");
  }
}

TEST_P(Titles, TheDispatchReachesTheUnit) {
  EXPECT_TRUE(shell::unitAvailable(GetParam().code));
}

// F1 opens the help file at the heading whose id is the help keyword.
TEST_P(Titles, TheHelpFileHasASectionForTheHelpKeyword) {
  // A path that starts with ":/" lies in Qt's resources, so these are set up before the file is
  // opened.
  platform::initResources();
  QFile help(QStringLiteral(":/help/QX.html"));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  const std::string html = help.readAll().toStdString();
  // The closing quote belongs to the search text: without it a longer id that begins with the same
  // topic would match.
  const std::string id = std::string("id=\"") + GetParam().helpTopic + "\"";
  EXPECT_NE(html.find(id), std::string::npos) << id;
  EXPECT_NE(html.find(std::string("href=\"#") + GetParam().helpTopic + "\""), std::string::npos)
      << "a line in the contents";
}

// GoogleTest allows only letters, digits and underscores in these names, so a unit code must keep
// to them.
INSTANTIATE_TEST_SUITE_P(Units, Titles, ::testing::ValuesIn(kTitles),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test

namespace sora::test {
namespace {

// The carried picture CAR: five vehicles of 80 by 40 stacked from the top, each drawn in its slot.
TEST(CarPicture, HoldsFiveVehiclesOfEightyByForty) {
  platform::initResources();
  const platform::Picture* car = platform::carriedPicture("CAR");
  ASSERT_NE(car, nullptr);
  ASSERT_EQ(car->width(), 80);
  ASSERT_EQ(car->height(), 200);
  // Slot k covers rows 40k to 40k+39, so slot 4 ends at row 199. The size is asserted above
  // because pixel() needs coordinates inside the image.
  for (int slot = 0; slot < 5; ++slot) {
    int lit = 0;
    for (int y = 40 * slot; y < 40 * slot + 40; ++y)
      for (int x = 0; x < 80; ++x) lit += (car->image().pixel(x, y) & 0xFFFFFF) != 0;
    // A slot has 80 * 40 = 3200 pixels; more than 600 that are not black, a little under a fifth,
    // tells a drawn vehicle from an empty or nearly empty slot.
    EXPECT_GT(lit, 600) << "vehicle " << slot + 1;
  }
}

}  // namespace
}  // namespace sora::test
