// The assist screen and the records menu: the password keys, the window and font while the menu is
// open and after it, the menu tree with its row texts, and the header keys after every action.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "password_set.h"
#include "menu_fixture.h"
#include "platform/files/calls.h"
#include "record_screens/assist.h"
#include "record_screens/menu_header.h"
#include "record_screens/records_menu.h"
#include "records/password.h"
#include "runtime/text.h"
#include "support/printing.h"

namespace sora::test {
namespace {

using records::session;

const std::string kEsc = platform::key::kEscStr;

class RecordsMenu : public MenuTest {
protected:
  RecordsMenu() {
    w.screen().color(6);  // as the class screen leaves it
    setPassword(session().RECORDS_FOLDER, "qx");
  }
  void removePassword() { std::filesystem::remove(qx() / "password.txt"); }
  // Keys typed one after the other; `look` runs whenever the program waits with none left.
  void run(const std::vector<std::string>& keys, std::function<void()> look = {}) {
    size_t next = 0;
    w.host.setResponder([&, look](platform::fake::FakeHost& host) {
      if (look) look();
      if (next < keys.size()) host.type(keys[next++]);
    });
    record_screens::ASSIST0();
    EXPECT_EQ(next, keys.size()) << "the menu ended before every key was read";
  }
  bool drillWindow() {
    return w.screen().viewSize() == QSize(640, 480) && w.screen().fontSize() == 32 &&
           session().SAVED_FONT_SIZE == 0;
  }
};

TEST_F(RecordsMenu, TheAssistScreenAsksForThePassword) {
  run({"z"});
  EXPECT_EQ(w.screen().rowText(1), "         「 補 助 」");
  EXPECT_EQ(w.screen().rowText(3), "        学習中はダメ");
  EXPECT_EQ(w.screen().rowText(5), "       パスワードは？");
  EXPECT_EQ(w.screen().rowText(7), "         (中止：０)");
  EXPECT_EQ(w.screen().cellAt(9, 1).color, 6);
  EXPECT_EQ(w.screen().point(600, 400), 1);
  EXPECT_TRUE(drillWindow());
  EXPECT_EQ(shared::vars().ANSWER, "z");
}

TEST_F(RecordsMenu, WithoutThePasswordFileTheAssistScreenSaysHowToSetOne) {
  removePassword();
  run({"q"});
  EXPECT_EQ(w.screen().rowText(9), " パスワードが まだ ありません");
  EXPECT_EQ(w.screen().rowText(10), " 先生が soramito-password で");
  EXPECT_EQ(w.screen().rowText(11), " 決めてください");
  EXPECT_TRUE(drillWindow());
}

// A password file that holds no password (written wrong, longer than a password can be, a link)
// lets no one in, and the screen says how to set the keys again.
TEST_F(RecordsMenu, ADamagedPasswordFileLetsNoOneInAndTheAssistScreenSaysHowToSetTheKeys) {
  const std::filesystem::path file = qx() / "password.txt";
  const Bytes good = readBytes(file);
  const std::vector<std::function<void()>> damages = {
      [&] { writeBytes(file, Bytes{'x'}); },
      [&] { std::filesystem::resize_file(file, uintmax_t(100) << 20); },
      [&] {
        std::filesystem::remove(file);
        std::filesystem::create_symlink(w.driveC() / "missing.txt", file);
      },
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    SCOPED_TRACE(i);
    std::filesystem::remove(file);
    writeBytes(file, good);
    damages[i]();
    run({"q"}, [&] { w.keepScreen("assist-damaged-password"); });
    EXPECT_EQ(shared::vars().ANSWER, "q");
    EXPECT_EQ(w.screen().rowText(9), " パスワードが こわれています");
    EXPECT_EQ(w.screen().rowText(10), " 先生が soramito-password で");
    EXPECT_EQ(w.screen().rowText(11), " 決めてください");
    EXPECT_TRUE(drillWindow());
  }
}

// The password is read once for the prompt, and both keys are checked against what was read.
TEST_F(RecordsMenu, TheAssistScreenReadsThePasswordFileOnceForBothKeys) {
  for (const std::vector<std::string>& keys : {std::vector<std::string>{"q", "z"}, std::vector<std::string>{"z"}}) {
    const platform::files::CallCounts before = platform::files::fileSystemCalls();
    run(keys);
    EXPECT_EQ((platform::files::fileSystemCalls() - before).of(platform::files::CallKind::Open), 1u) << keys.size();
  }
}

// Each key is checked the moment it is typed; a wrong one returns at once with the drill window.
struct PasswordCase {
  const char* stored;  // keys in password.txt, "" for no file
  std::vector<std::string> typed;
  bool opens;
};
void PrintTo(const PasswordCase& c, std::ostream* os) {
  *os << (*c.stored ? c.stored : "no") << " keys, typed";
  for (const std::string& k : c.typed) *os << " " << readable(k);
}

class PasswordKeys : public RecordsMenu, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordKeys, OpenTheMenuOnlyWhenBothAreRight) {
  const PasswordCase& c = GetParam();
  if (*c.stored)
    setPassword(session().RECORDS_FOLDER, c.stored);
  else
    removePassword();
  bool opened = false;
  std::vector<std::string> keys = c.typed;
  if (c.opens) keys.push_back("0");
  run(keys, [&] { opened = opened || w.screen().fontSize() == 16; });
  EXPECT_EQ(opened, c.opens);
  EXPECT_TRUE(drillWindow());
}

INSTANTIATE_TEST_SUITE_P(
    Assist, PasswordKeys,
    ::testing::Values(PasswordCase{"qx", {"x"}, false}, PasswordCase{"qx", {"q", "q"}, false},
                      PasswordCase{"qx", {"0"}, false}, PasswordCase{"qx", {kEsc}, false},
                      PasswordCase{"qx", {"q", "x"}, true}, PasswordCase{"", {"q"}, false},
                      PasswordCase{"ab", {"q"}, false},
                      PasswordCase{"ab", {"a", "c"}, false}, PasswordCase{"ab", {"a", "b"}, true}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return "case_" + std::to_string(info.index); });

TEST_F(RecordsMenu, TheMenuRunsLargeAndSmallAndGivesTheDrillWindowBack) {
  std::vector<std::string> rows;
  int font = 0;
  QSize view;
  run({"q", "x", "0"}, [&] {
    if (w.screen().fontSize() != 16) return;
    font = session().SAVED_FONT_SIZE;
    view = w.screen().viewSize();
    for (int r = 0; r <= 8; ++r) rows.push_back(w.screen().rowText(r));
  });
  EXPECT_EQ(font, 32);
  EXPECT_EQ(view, QSize(800, 600));
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], " " + std::string(39, '*')) << "no ↑ before a step";
  EXPECT_EQ(rows[1], "  3年 2組  内容3年 [かけ算 ３年生JYOU31]");
  EXPECT_EQ(rows[2], " " + std::string(25, '*') + "↓" + std::string(12, '*'));
  EXPECT_EQ(rows[4], " [1] 学級 記録");
  EXPECT_EQ(rows[5], " [2] 記録 集計");
  EXPECT_EQ(rows[6], " [3] 記録 整理");
  EXPECT_EQ(rows[7], " [4] 設定 表示");
  EXPECT_EQ(rows[8], " [0] 中    止");
  EXPECT_TRUE(drillWindow());
  EXPECT_EQ(shared::vars().ANSWER, "x") << "the last key read at the assist screen";
}

// The rows each list shows, read while the menu waits for the key after `path`.
struct ListCase {
  std::vector<std::string> path;
  int column;
  std::vector<std::string> rows;  // rows 4 to 8, trailing blanks left out
};
void PrintTo(const ListCase& c, std::ostream* os) {
  for (const std::string& k : c.path) *os << readable(k) << " ";
}

class MenuLists : public RecordsMenu, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MenuLists, ShowTheirRowTexts) {
  const ListCase& c = GetParam();
  std::vector<std::string> keys = {"q", "x"};
  keys.insert(keys.end(), c.path.begin(), c.path.end());
  const size_t listShown = keys.size() + 1;  // the wait for the key after the path
  keys.insert(keys.end(), {"0", "0"});       // back to the main menu, and out
  std::vector<std::string> shown;
  size_t waits = 0;
  run(keys, [&] {
    if (++waits != listShown) return;
    for (int r = 4; r <= 8; ++r) shown.push_back(rt::rtrim(w.screen().textAt(c.column, r, 16)));
  });
  EXPECT_EQ(shown, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuLists,
    ::testing::Values(
        ListCase{{"1"}, 16, {"(1) 表(秒正誤)", "(2) 表(各問題)", "(3) グラフ", "(4) 集計(時回)", "(0)  中   止"}},
        ListCase{{"2"}, 16, {"(1) 個人 集計", "(2) 学級 集計", "(3) 学年 集計", "(4) 学校 集計", "(0) 中    止"}},
        ListCase{{"3"}, 16, {"(1) 記録訂正", "(2) 記録消去", "(3) 名前記録", "(0) 中    止", ""}},
        ListCase{{"4"}, 16, {"(1) Rec .txt", "(2) もくじ", "(3) 名  前", "(4) 基本・動作", "(0) 中  止"}},
        ListCase{{"3", "2"}, 29, {"1:１単元分", "2:単元全部", "3:全 記 録", "0:中    止", ""}},
        ListCase{{"3", "3"}, 29, {"1:txt→rf", "2:rf→txt", "3:名前消去", "0:中    止", ""}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
      std::string name = "keys";
      for (const std::string& k : info.param.path) name += "_" + k;
      return name;
    });

TEST_F(RecordsMenu, TheChosenRowsAreMarked) {
  menuWindow();
  record_screens::MENUMAIN0();
  menu().MENU_KEY = "2";
  record_screens::MARKMAIN0();
  EXPECT_EQ(w.screen().cellAt(1, 5).color, 13);
  EXPECT_EQ(w.screen().cellAt(1, 4).color, 5);
  record_screens::SUBTOTALS0();
  menu().MENU_KEY = "1";
  record_screens::MARKSUB0();
  EXPECT_EQ(w.screen().textAt(16, 4, 13), "(1) 個人 集計");
  EXPECT_EQ(w.screen().cellAt(16, 4).color, 14);
  EXPECT_EQ(w.screen().textColor(), 7);
  record_screens::SUBCLEAR0();
  menu().MENU_KEY = "3";
  record_screens::MARKCHOICE0();
  EXPECT_EQ(w.screen().cellAt(29, 6).color, 15);
  menu().MENU_KEY = kDown;  // no digit: row 0, which holds nothing
  record_screens::MARKCHOICE0();
  EXPECT_EQ(w.screen().cellAt(29, 4).color, 7);
}

// What a path through the tree leaves behind; every path ends in the main menu, left with "0".
struct PathCase {
  std::vector<std::string> path;
  const char* clearMode;
  const char* transferMode;
  const char* namesViewMode;
};
void PrintTo(const PathCase& c, std::ostream* os) {
  for (const std::string& k : c.path) *os << readable(k) << " ";
}

class MenuPaths : public RecordsMenu, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MenuPaths, SetTheModesOfWhatTheyStart) {
  const PathCase& c = GetParam();
  std::vector<std::string> keys = {"q", "x"};
  keys.insert(keys.end(), c.path.begin(), c.path.end());
  keys.push_back("0");
  run(keys);
  EXPECT_EQ(menu().CLEAR_MODE, c.clearMode);
  EXPECT_EQ(session().TRANSFER_MODE, c.transferMode);
  EXPECT_EQ(menu().NAMES_VIEW_MODE, c.namesViewMode);
  EXPECT_TRUE(drillWindow());
  EXPECT_EQ(session().LAST_UNIT_NO, "41") << "no header key among them";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPaths,
    ::testing::Values(PathCase{{"3", "2", "2", "0"}, "単元", "", ""}, PathCase{{"3", "2", "3", "0"}, "全部", "", ""},
                      PathCase{{"3", "2", "1", "0"}, "単元", "", ""}, PathCase{{"3", "2", "0"}, "", "", ""},
                      PathCase{{"3", "2", "7"}, "", "", ""},
                      PathCase{{"3", "3", "1", "0", "\r"}, "", "+", ""},
                      PathCase{{"3", "3", "2", "0", "\r"}, "", "-", ""},
                      PathCase{{"3", "3", "0"}, "", "", ""}, PathCase{{"4", "3", "0"}, "", "", "NAME"},
                      PathCase{{"5"}, "", "", ""}, PathCase{{"9"}, "", "", ""}, PathCase{{"a"}, "", "", ""},
                      PathCase{{kEsc}, "", "", ""}, PathCase{{"2", "0"}, "", "", ""},
                      PathCase{{"2", "1", "0", "\r"}, "", "", ""}, PathCase{{"1", "0"}, "", "", ""},
                      PathCase{{"1", "9"}, "", "", ""}, PathCase{{"4", "4", "x"}, "", "", ""}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return "path_" + std::to_string(info.index); });

// A step the header refuses is marked with "－" over the unit field's arrow, and the main menu, drawn
// anew right after it, keeps the mark until the next key; then the star line or the "↓" under the
// field is as before. Up from unit 41, the first of its page, is refused on row 0; down from unit 16,
// before the empty row 17, on row 2.
TEST_F(RecordsMenu, ARefusedStepsEndMarkStandsUntilTheNextKey) {
  struct Refusal {
    const char* unit;
    const char* learn;
    std::string key;
    int row;
    const char* before;  // what the mark stands on
  };
  for (const Refusal& r : {Refusal{"41", "3", kUp, 0, "**"}, Refusal{"16", "1", kDown, 2, "↓"}}) {
    SCOPED_TRACE(r.unit);
    session().LAST_UNIT_NO = r.unit;
    session().LEARN_GRADE = r.learn;
    std::vector<std::string> shown;
    std::vector<int> colours;
    run({"q", "x", r.key, "9", "0"}, [&] {
      shown.push_back(w.screen().textAt(26, r.row, 2));
      colours.push_back(w.screen().cellAt(26, r.row).color);
    });
    ASSERT_EQ(shown.size(), 5u) << "the password's two keys, then three in the main menu";
    EXPECT_EQ(shown[2], r.before);
    EXPECT_EQ(shown[3], "－") << "the main menu drawn again with the mark";
    EXPECT_EQ(colours[3], 6);
    EXPECT_EQ(shown[4], r.before) << "gone with the next key";
    EXPECT_EQ(session().LAST_UNIT_NO, r.unit);
  }
}

// The header keys act once on the menu's last key after every action: a key of the menus, the key
// that ended the graph; the class and pass tables read their own keys, so the sub-menu's "1" or "2"
// is what the header sees after them.
struct AfterCase {
  std::vector<std::string> path;
  const char* unit;
};
void PrintTo(const AfterCase& c, std::ostream* os) {
  for (const std::string& k : c.path) *os << readable(k) << " ";
}

class HeaderAfterActions : public RecordsMenu, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(HeaderAfterActions, StepTheUnitFieldOnceOrNotAtAll) {
  std::vector<std::string> keys = {"q", "x"};
  keys.insert(keys.end(), GetParam().path.begin(), GetParam().path.end());
  keys.push_back("0");
  std::vector<std::string> header;
  run(keys, [&] { header.push_back(w.screen().rowText(1)); });
  EXPECT_EQ(session().LAST_UNIT_NO, GetParam().unit);
  EXPECT_EQ(header.back().find("[かけ算のひっ算JYOU3]") != std::string::npos, std::string(GetParam().unit) == "42")
      << header.back();
}

INSTANTIATE_TEST_SUITE_P(
    Menu, HeaderAfterActions,
    ::testing::Values(AfterCase{{kDown}, "42"}, AfterCase{{"4", kDown}, "42"}, AfterCase{{"2", kDown}, "42"},
                      AfterCase{{"3", "2", kDown}, "42"}, AfterCase{{"1", "3", kDown}, "42"},
                      AfterCase{{"1", "1", kDown}, "41"}, AfterCase{{"1", "2", kDown}, "41"},
                      AfterCase{{"1", kDown}, "42"}, AfterCase{{kDown, kUp}, "41"}),
    [](const ::testing::TestParamInfo<AfterCase>& info) { return "path_" + std::to_string(info.index); });

}  // namespace
}  // namespace sora::test
