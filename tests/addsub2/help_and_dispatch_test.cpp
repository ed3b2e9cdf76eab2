// The written units as the shell reaches them: their rows in the dispatch table, and the help section
// F1 opens at their (trimmed) help keyword.
#include <QFile>

#include "platform/resources.h"
#include "shell/dispatch.h"
#include "units/registry.h"
#include "written_fixture.h"

namespace sora::test {
namespace {

struct Unit {
  const char* code;
  void (*title)();
};

const Unit kUnits[] = {
    {"KA21", units::KA21T}, {"GEN21", units::GEN21T}, {"KA22", units::KA22T},
    {"GEN22", units::GEN22T}, {"KAGEN3", units::KAGEN3T},
};

class Reached : public WrittenUnitTest, public ::testing::WithParamInterface<Unit> {};

TEST_P(Reached, TheDispatchTableNamesBothEntries) {
  EXPECT_TRUE(shell::unitAvailable(GetParam().code));
  const shell::UnitEntries* row = shell::findUnit(GetParam().code);
  // The next line reads through the pointer, so a missing row has to end the test here.
  ASSERT_NE(row, nullptr);
  // Compares function addresses: a row that carries another unit's title function fails even
  // though its code is found.
  EXPECT_EQ(row->title, GetParam().title);
}

TEST_P(Reached, TheHelpFileHasASectionAndAContentsLineForTheKeyword) {
  // The title entry sets HELP_TOPIC, so it has to run before the keyword is read. Blanks around
  // the keyword are trimmed, since the ids in the help file are searched without them.
  GetParam().title();
  const std::string keyword = rt::trim(v.HELP_TOPIC);
  // An empty keyword would turn the searches below into ones for an empty id and an empty link.
  ASSERT_FALSE(keyword.empty());
  platform::initResources();
  QFile help(QStringLiteral(":/help/QX.html"));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  const std::string html = help.readAll().toStdString();
  EXPECT_NE(html.find("<h2 id=\"" + keyword + "\">"), std::string::npos) << keyword;
  EXPECT_NE(html.find("href=\"#" + keyword + "\""), std::string::npos) << keyword;
}

INSTANTIATE_TEST_SUITE_P(WrittenUnits, Reached, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
