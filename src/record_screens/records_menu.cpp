#include "record_screens/records_menu.h"

#include <array>
#include <string>

#include "platform/platform.h"
#include "record_screens/menu_header.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/name_transfer.h"
#include "record_screens/screen_steps.h"
#include "records/common.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::session;
using records_wait::waitForKey;

namespace {

constexpr int kMenuWidth = 800;
constexpr int kMenuHeight = 600;
constexpr int kDrillWidth = 639;
constexpr int kDrillHeight = 479;
constexpr int kMenuFontSize = 16;
constexpr int kMainColumn = 1;
constexpr int kSubColumn = 16;
constexpr int kChoiceColumn = 29;
constexpr int kFirstRow = 3;  // row text i stands on row 3 + i

using Rows = std::array<std::string, 5>;
const Rows kMainRows = {"[1] 学級 記録", "[2] 記録 集計", "[3] 記録 整理", "[4] 設定 表示",
                        "[0] 中    止"};
const Rows kClassRows = {"(1) 表(秒正誤)", "(2) 表(各問題)", "(3) グラフ", "(4) 集計(時回)",
                         "(0)  中   止"};
const Rows kTotalsRows = {"(1) 個人 集計", "(2) 学級 集計", "(3) 学年 集計", "(4) 学校 集計",
                          "(0) 中    止"};
const Rows kTidyRows = {"(1) 記録訂正", "(2) 記録消去", "(3) 名前記録", "(0) 中    止",
                        rt::spaces(12)};
const Rows kSetupRows = {"(1) Rec .txt", "(2) もくじ", "(3) 名  前", "(4) 基本・動作", "(0) 中  止"};
const Rows kClearRows = {"1:１単元分", "2:単元全部", "3:全 記 録", "0:中    止", rt::spaces(10)};
const Rows kNameRows = {"1:txt→rf ", "2:rf→txt ", "3:名前消去", "0:中    止", rt::spaces(10)};

platform::Canvas& screen() { return pf().screen(); }
MenuState& menu() { return menuState(); }

// Rows 1..5 of a list stored and printed one under the other from row 4 at a column.
template <size_t N>
void drawRows(std::array<std::string, N>& into, const Rows& rows, int column) {
  for (size_t i = 1; i <= rows.size(); ++i) {
    into[i] = rows[i - 1];
    printAt(column, kFirstRow + static_cast<int>(i), into[i]);
  }
}

// The number a key names: its numeric value, 0 for a key that is no digit.
int keyNumber() { return static_cast<int>(rt::roundCount(rt::val(menu().MENU_KEY))); }

// A row of a list in a colour: written over the same text, so it needs no clearing.
template <size_t N>
void markRow(const std::array<std::string, N>& rows, int column, int colour) {
  const int n = keyNumber();
  if (n < 0 || static_cast<size_t>(n) >= N) return;
  screen().color(colour);
  printAt(column, kFirstRow + n, rows[static_cast<size_t>(n)]);
}

void namesView() {
  menu().NAMES_VIEW_MODE = "NAME";
  NAMESVIEW0();
}

void transfer(const char* direction) {
  session().TRANSFER_MODE = direction;
  NAMEXFER0();
}

void clearAll(const char* mode) {
  menu().CLEAR_MODE = mode;
  CLEARALL0();
}

// The entries of a list by key "1" to "4"; false for any other key, which starts nothing.
using Action = void (*)();
using Actions = std::array<Action, 4>;
bool actOn(const Actions& actions) {
  const std::string& k = menu().MENU_KEY;
  if (k.size() != 1 || k[0] < '1' || k[0] > '0' + static_cast<int>(actions.size())) return false;
  if (Action a = actions[static_cast<size_t>(k[0] - '1')]) a();
  return true;
}

const Actions kClassActions = {CLASSTABLE0, PROBLEMTABLE0, UNITGRAPH0, NUMBERTOTALS0};
const Actions kTotalsActions = {PUPILTOTALS0, CLASSTOTALS0, GRADETOTALS0, SCHOOLTOTALS0};
const Actions kSetupActions = {LOGVIEW0, CONTENTSVIEW0, namesView, INIVIEW0};
const Actions kClearActions = {CLEARUNIT0, [] { clearAll("単元"); }, [] { clearAll("全部"); }, nullptr};
const Actions kNameActions = {[] { transfer("+"); }, [] { transfer("-"); }, CLEARNAMES0, nullptr};

// A third-level list: drawn, one key read and its row marked; "1" to "3" act.
void choose(void (*draw)(), const Actions& actions) {
  draw();
  MENUKEY0();
  MARKCHOICE0();
  actOn(actions);
}

void tidy() {
  const std::string k = menu().MENU_KEY;
  if (k == "1") RECEDIT0();
  if (k == "2") choose(SUBCLEAR0, kClearActions);
  if (k == "3") choose(SUBNAMES0, kNameActions);
}

// The sub-menu of a main-menu key, through to the end of what it starts. False when its "0" leads
// straight back to the main menu; true when the header keys are to act on MENU_KEY first.
bool runSubMenu(const std::string& mainKey) {
  if (mainKey == "1") {
    SUBCLASS0();
    MENUKEY0();  // no row of this sub-menu is marked
    if (menu().MENU_KEY == "0") return false;
    actOn(kClassActions);
    return true;
  }
  void (*draw)() = mainKey == "2" ? SUBTOTALS0 : mainKey == "3" ? SUBTIDY0 : mainKey == "4" ? SUBSETUP0 : nullptr;
  if (!draw) return true;  // no entry: nothing starts
  draw();
  MENUKEY0();
  MARKSUB0();
  if (menu().MENU_KEY == "0") return false;
  if (mainKey == "2") actOn(kTotalsActions);
  if (mainKey == "3") tidy();
  if (mainKey == "4") actOn(kSetupActions);
  return true;
}

void closeRecordsMenu() {
  Session& s = session();
  pf().setFontSize(s.SAVED_FONT_SIZE);
  pf().setDrawingSize(kDrillWidth, kDrillHeight);
  s.SAVED_FONT_SIZE = 0;
}

}  // namespace

void MENUKEY0() { menu().MENU_KEY = waitForKey(); }

void MENUMAIN0() {
  platform::Canvas& c = screen();
  c.color(7, kMenuBackground);
  c.cls();
  drawHeader();
  c.color(5, kMenuBackground);
  drawRows(menu().MENU_ROWS, kMainRows, kMainColumn);
}

void SUBCLASS0() {
  screen().color(6, kMenuBackground);
  drawRows(menu().SUBMENU_ROWS, kClassRows, kSubColumn);
}

// The totals sub-menu keeps the background the menu loop set.
void SUBTOTALS0() {
  screen().color(6);
  drawRows(menu().SUBMENU_ROWS, kTotalsRows, kSubColumn);
}

void SUBTIDY0() {
  screen().color(6, kMenuBackground);
  drawRows(menu().SUBMENU_ROWS, kTidyRows, kSubColumn);
}

void SUBSETUP0() {
  screen().color(6, kMenuBackground);
  drawRows(menu().SUBMENU_ROWS, kSetupRows, kSubColumn);
}

void SUBCLEAR0() {
  screen().color(7, 0);
  drawRows(menu().CHOICE_ROWS, kClearRows, kChoiceColumn);
}

void SUBNAMES0() {
  screen().color(7, 0);
  drawRows(menu().CHOICE_ROWS, kNameRows, kChoiceColumn);
}

void MARKMAIN0() { markRow(menu().MENU_ROWS, kMainColumn, 13); }

void MARKSUB0() {
  markRow(menu().SUBMENU_ROWS, kSubColumn, 14);
  screen().color(7);
}

void MARKCHOICE0() {
  markRow(menu().CHOICE_ROWS, kChoiceColumn, 15);
  screen().color(7);
}

void openRecordsMenu() {
  Session& s = session();
  pf().setDrawingSize(kMenuWidth, kMenuHeight);
  screen().box(0, 0, kMenuWidth, kMenuHeight, 0, platform::kSameAsEdge);
  s.SAVED_FONT_SIZE = screen().fontSize();
  pf().setFontSize(kMenuFontSize);
  MENUHEADER0();
  for (;;) {
    MENUMAIN0();
    MENUKEY0();
    dropEndMark();
    const std::string mainKey = menu().MENU_KEY;
    const int n = keyNumber();
    if (n > 0 && n < 5) MARKMAIN0();
    screen().color(7, 0);
    if (mainKey == "0") {
      closeRecordsMenu();
      return;
    }
    if (runSubMenu(mainKey)) MENUSELECT0();
  }
}

}  // namespace sora::record_screens
