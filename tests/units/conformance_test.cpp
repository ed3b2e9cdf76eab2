// Every unit that the dispatch table reaches, as the shell, the help, the README and the tests know
// it: its UnitInfo stands in the unit table's slot of its code, its title entry sets what the UnitInfo
// says, its captions fit the exercise menu, F1 finds its help section, it has its tests, and the
// README names every unit. Grid units (codes "M_...") have no captions and no help keyword:
// their title entry leaves the captions of the unit before, and F1 opens the help's contents, which
// list their sections.
#include <QFile>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/resources.h"
#include "runtime/text.h"
#include "shell/dispatch.h"
#include "shell/unit_table.h"
#include "support/unit_harness.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// The caption column of the exercise menu holds 24 bytes.
constexpr int kCaptionBytes = 24;

// Units built with their entries that no row of the dispatch table names (the table's 99 codes
// stay as they are): only a caller of their own runs them. Their title entry, captions and help are
// checked as every unit's; they have no slot, and the README lists them nowhere.
const shell::UnitEntries kUnlisted[] = {
    {"KASA2", units::KASA2T, units::KASA2M, &units::KASA2_INFO},
};

const shell::UnitEntries& rowOf(std::string_view code) {
  for (const shell::UnitEntries& unit : kUnlisted)
    if (unit.code == code) return unit;
  return *shell::findUnit(code);
}

bool gridUnit(std::string_view code) { return code.substr(0, 2) == "M_"; }

// The id of the heading of a unit's own help section.
std::string ownHeadingId(const std::string& code) {
  std::ifstream in(std::string(SORAMITO_SOURCE_DIR "/resources/help/units/") + code + ".html");
  std::stringstream text;
  text << in.rdbuf();
  const std::string html = text.str();
  const std::string open = "<h2 id=\"";
  const size_t at = html.find(open);
  if (at == std::string::npos) return {};
  const size_t from = at + open.size();
  return html.substr(from, html.find('"', from) - from);
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The subject a unit belongs to: the folder of src/units/ that holds its source <Code>.cpp (the
// code in mixed case); empty when there is none.
std::string subjectOf(const std::string& code) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& folder : fs::directory_iterator(SORAMITO_SOURCE_DIR "/src/units")) {
    if (!folder.is_directory()) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
      if (file.path().extension() == ".cpp" && lower(file.path().stem().string()) == lower(code))
        return folder.path().filename().string();
  }
  return {};
}

std::vector<std::string> availableCodes() {
  std::vector<std::string> codes;
  for (const shell::UnitEntries& row : shell::dispatchTable())
    if (row.info) codes.emplace_back(row.code);
  return codes;
}

std::string carriedHelp() {
  platform::initResources();
  QFile help(QStringLiteral(":/help/QX.html"));
  if (!help.open(QIODevice::ReadOnly)) return {};
  return help.readAll().toStdString();
}

class UnitChecks : public UnitTest, public ::testing::WithParamInterface<std::string> {
protected:
  void titleEntrySetsItsInfo() {
    const shell::UnitEntries& row = rowOf(GetParam());
    const units::UnitInfo& info = *row.info;
    v.UNIT_MODE = "left over";
    for (size_t c = 1; c <= 8; ++c) v.CAPTION[c] = "left over " + std::to_string(c);
    row.title();
    EXPECT_EQ(v.UNIT_TITLE, info.title);
    EXPECT_EQ(v.UNIT_CODE, info.writtenCode.empty() ? info.code : info.writtenCode);
    EXPECT_EQ(v.UNIT_MODE, info.mode);
    EXPECT_EQ(v.HELP_TOPIC, info.helpTopic);
    EXPECT_TRUE(info.mode.empty() || info.mode == "33" || info.mode == "33_1m") << info.mode;
    for (size_t c = 1; c <= 8; ++c) {
      const std::string left = "left over " + std::to_string(c);
      EXPECT_EQ(v.CAPTION[c], gridUnit(row.code) ? left : std::string(info.captions[c - 1])) << "caption " << c;
    }
  }

  // Captions are written as they stand (some are a byte short of the column); each begins with its
  // number and fits the column.
  void captionsFit() {
    const units::UnitInfo& info = *rowOf(GetParam()).info;
    if (gridUnit(GetParam())) {
      for (size_t c = 1; c <= 8; ++c) EXPECT_EQ(info.captions[c - 1], "") << "a grid unit has no captions";
      return;
    }
    for (size_t c = 1; c <= 8; ++c) {
      const std::string caption(info.captions[c - 1]);
      EXPECT_LE(rt::width(caption), kCaptionBytes) << caption;
      EXPECT_EQ(caption.substr(0, 4), "[" + std::to_string(c) + "] ") << caption;
    }
  }

  // F1 opens the help at the heading whose id is the trimmed help keyword, listed in the contents; in
  // a grid unit, whose keyword is empty, at the contents, which list the unit's own section.
  void helpFound() {
    const units::UnitInfo& info = *rowOf(GetParam()).info;
    const std::string keyword =
        gridUnit(GetParam()) ? ownHeadingId(GetParam()) : rt::trim(std::string(info.helpTopic));
    EXPECT_EQ(info.helpTopic.empty(), gridUnit(GetParam())) << info.helpTopic;
    ASSERT_FALSE(keyword.empty());
    const std::string html = carriedHelp();
    EXPECT_NE(html.find("<h2 id=\"" + keyword + "\">"), std::string::npos) << keyword;
    EXPECT_NE(html.find("href=\"#" + keyword + "\""), std::string::npos) << keyword;
    // A unit that names another unit's keyword (a test beside its practice unit) is found in that
    // unit's section and has no file of its own; every other unit has its own.
    std::string sectionOwner = GetParam();
    for (const std::string& other : availableCodes())
      if (other != GetParam() && !gridUnit(other) && ownHeadingId(other) == keyword) sectionOwner = other;
    std::ifstream own(std::string(SORAMITO_SOURCE_DIR "/resources/help/units/") + GetParam() + ".html");
    EXPECT_EQ(own.good(), sectionOwner == GetParam()) << "resources/help/units/" << GetParam() << ".html";
  }
};

class AvailableUnit : public UnitChecks {};

TEST_P(AvailableUnit, StandsInTheUnitTableSlotOfItsCode) {
  shell::UNITTABLE0();
  const shell::UnitEntries& row = rowOf(GetParam());
  ASSERT_NE(row.info, nullptr);
  ASSERT_NE(row.title, nullptr);
  ASSERT_NE(row.run, nullptr);
  EXPECT_EQ(row.info->code, row.code);
  EXPECT_EQ(shell::unitRow(row.info->slot).UNIT_TABLE_CODE, row.code) << "slot " << row.info->slot;
}

TEST_P(AvailableUnit, TheTitleEntrySetsWhatItsUnitInfoSays) { titleEntrySetsItsInfo(); }

TEST_P(AvailableUnit, ItsCaptionsFitTheExerciseMenu) { captionsFit(); }

TEST_P(AvailableUnit, F1FindsItsHelpSection) { helpFound(); }

// A unit is tested by tests/units/<subject>/<code>_test.cpp; a family of units that one test runs
// over (the grid units, the kanji units) names each member's code in a test source of its subject.
TEST_P(AvailableUnit, HasItsTestsBesideItsSubject) {
  namespace fs = std::filesystem;
  const std::string code = GetParam();
  const std::string subject = subjectOf(code);
  ASSERT_FALSE(subject.empty()) << "no src/units/<subject>/" << code << ".cpp (in any case)";
  const fs::path tests = fs::path(SORAMITO_SOURCE_DIR "/tests/units") / subject;
  if (fs::exists(tests / (lower(code) + "_test.cpp"))) return;
  bool named = false;
  if (fs::is_directory(tests))
    for (const fs::directory_entry& file : fs::directory_iterator(tests))
      named = named || fileText(file.path()).find("\"" + code + "\"") != std::string::npos;
  EXPECT_TRUE(named) << "no tests/units/" << subject << "/" << lower(code) << "_test.cpp";
}

INSTANTIATE_TEST_SUITE_P(Dispatch, AvailableUnit, ::testing::ValuesIn(availableCodes()),
                         [](const auto& info) { return info.param; });

// The units without a row: the checks that ask for none.
class UnlistedUnit : public UnitChecks {};

TEST_P(UnlistedUnit, NoRowNamesItAndItHasNoSlot) {
  EXPECT_EQ(shell::findUnit(GetParam()), nullptr);
  EXPECT_EQ(rowOf(GetParam()).info->slot, 0);
}
TEST_P(UnlistedUnit, TheTitleEntrySetsWhatItsUnitInfoSays) { titleEntrySetsItsInfo(); }
TEST_P(UnlistedUnit, ItsCaptionsFitTheExerciseMenu) { captionsFit(); }
TEST_P(UnlistedUnit, F1FindsItsHelpSection) { helpFound(); }

std::vector<std::string> unlistedCodes() {
  std::vector<std::string> codes;
  for (const shell::UnitEntries& unit : kUnlisted) codes.emplace_back(unit.code);
  return codes;
}
INSTANTIATE_TEST_SUITE_P(OwnEntries, UnlistedUnit, ::testing::ValuesIn(unlistedCodes()),
                         [](const auto& info) { return info.param; });

// The README's "Units available" names every unit of the table, each in backquotes: "SU10" never
// matches inside "SU100".
TEST(UnitsReadme, ListsEveryUnit) {
  std::ifstream in(SORAMITO_SOURCE_DIR "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  const size_t from = readme.find("## Units available");
  ASSERT_NE(from, std::string::npos);
  const std::string list = readme.substr(from, readme.find("\n## ", from + 1) - from);
  for (const shell::UnitEntries& row : shell::dispatchTable())
    EXPECT_NE(list.find("`" + std::string(row.code) + "`"), std::string::npos) << row.code;
}

}  // namespace
}  // namespace sora::test
