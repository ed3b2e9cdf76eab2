// The table of contents: one grade page of twenty titles at a time, a cursor moved by the arrow
// keys, the page digits and the pointer, and the way to the login.
#include <algorithm>
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/glyphs.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/unit_table.h"

namespace sora::shell {

using platform::pf;
namespace key = platform::key;
using Pointer = platform::EventSink::Pointer;

namespace {

constexpr int kPages = 6;
constexpr int kSlotsPerPage = 20;
constexpr int kRowsPerColumn = 10;
constexpr int kLastLeftMove = 10;     // left does nothing on slots 1..10
constexpr int kFirstNoRightMove = 111;  // right does nothing on slots 111..120
constexpr int kFrameColor = 11;
constexpr int kLitFrameColor = 7;
constexpr int kBarColor = 2;
constexpr int kLoginCol = 36;
constexpr int kFooterRow = 11;
constexpr int kCursorColor = 14;

const std::string kRight = key::str(key::kRight);
const std::string kLeft = key::str(key::kLeft);
const std::string kUp = key::str(key::kUp);
const std::string kDown = key::str(key::kDown);
const std::string kPointerKey = "p";

ShellState& st() { return shellState(); }
int cursor() { return int(st().CONTENTS_CURSOR); }

int pageOf(int slot) { return (slot - 1) / kSlotsPerPage + 1; }

// The same place on page g as the cursor holds on its own page.
int samePlaceOnPage(int g) { return kSlotsPerPage * (g - 1) + 1 + (cursor() - 1) % kSlotsPerPage; }

// A LAST_UNIT_NO that names no slot (the records menu or a hand-edited file) starts the cursor on
// the first slot of the logged-in grade's page, so that a page beyond the sixth is never drawn.
int startSlot() {
  const double slot = rt::val(records::session().LAST_UNIT_NO);
  if (slot >= 1 && slot <= kUnitSlots) return int(rt::roundCount(slot));
  const int grade = std::clamp(int(rt::roundCount(rt::val(records::session().GRADE))), 1, kPages);
  return kSlotsPerPage * (grade - 1) + 1;
}

std::string fullWidthPageDigit() {
  return rt::toFullWidth(rt::right(rt::numStr(st().CONTENTS_PAGE), 1));
}

void frameAt(int col, int row, int color) {
  screen().box(16 * col, 33 * row, 16 * col + 30, 33 * row + 30, color);
}

void drawKeySign(int col, int row, void (*sign)()) {
  screen().locate(col, row);
  shared::PT0();
  sign();
}

void drawFooter() {
  screen().color(4, 0, 0);
  shared::vars().SYMBOL_COLOR = kFrameColor;
  printAt(7, kFooterRow, "[          で えらんで    ] ");
  drawKeySign(9, kFooterRow, shared::UY0);
  drawKeySign(11, kFooterRow, shared::DY0);
  drawKeySign(13, kFooterRow, shared::LY0);
  drawKeySign(15, kFooterRow, shared::RY0);
  drawKeySign(30, kFooterRow, shared::RK0);
}

void showCursor(bool afterFullPage) {
  ShellState& s = st();
  if (!afterFullPage) {
    screen().color(7, 0);
    CONTENTSENTRY0(int(s.PREV_CURSOR));
  }
  screen().color(kCursorColor);
  CONTENTSENTRY0(cursor());
  s.PREV_CURSOR = s.CONTENTS_CURSOR;
}

// Draws the page of the cursor; a move to the right or left that crossed onto another page goes on
// by one more column, so that it lands in the same column of the next page.
void pageChange(const std::string& k) {
  ShellState& s = st();
  s.CONTENTS_PAGE = float(pageOf(cursor()));
  if (s.CONTENTS_PAGE == s.DRAWN_PAGE) {
    showCursor(false);
    return;
  }
  if (k == kRight && cursor() < kFirstNoRightMove) s.CONTENTS_CURSOR += kRowsPerColumn;
  if (k == kLeft && cursor() > kLastLeftMove) s.CONTENTS_CURSOR -= kRowsPerColumn;
  CONTENTSPAGE0();
  showCursor(true);
}

void startScreen() {
  ShellState& s = st();
  s.DRAWN_PAGE = 0;
  pf().setPointerHandler(Pointer::Move, CONTENTSHOVER0);
  pf().setPointerHandler(Pointer::LeftDown, CONTENTSCLICK0);
  pf().setPointerHandler(Pointer::DoubleClick, CONTENTSCLICK0);
  for (Pointer kind : {Pointer::Move, Pointer::LeftDown, Pointer::DoubleClick}) pf().setPointerOn(kind, true);
  s.HOVER_FRAME_COL = kLoginCol;
  s.HOVER_FRAME_ROW = 0;
  screen().color(7, kBarColor);
  screen().cls();
  s.CONTENTS_CURSOR = float(startSlot());
  s.CONTENTS_PAGE = float(pageOf(cursor()));
  CONTENTSHEADER0();
  pageChange("");
}

// The next key: typed, or handed over by a click (which wins over a key typed at the same time).
std::string nextKey() {
  ShellState& s = st();
  for (;;) {
    std::string k = keyOrClick();
    if (!s.PENDING_KEY.empty()) k = s.PENDING_KEY;
    if (!k.empty()) return k;
  }
}

void accept() {
  ShellState& s = st();
  records::Session& session = records::session();
  s.UNIT_NO = s.CONTENTS_CURSOR;
  session.LEARN_GRADE = rt::right(rt::numStr(s.CONTENTS_PAGE), 1);
  const std::string slot = rt::numStr(s.CONTENTS_CURSOR);
  if (session.LAST_UNIT_NO != slot) {
    session.LAST_UNIT_NO = slot;
    INIWRITE0();
  }
  for (Pointer kind : {Pointer::Move, Pointer::LeftDown, Pointer::DoubleClick}) pf().setPointerOn(kind, false);
}

enum class KeyOutcome { Again, Accept, Login };

KeyOutcome moveCursor(const std::string& k) {
  ShellState& s = st();
  const int row = 1 + (cursor() - 1) % kRowsPerColumn;
  if (k == kRight && cursor() < kFirstNoRightMove) {
    s.CONTENTS_CURSOR += kRowsPerColumn;
    pageChange(k);
  } else if (k == kLeft && cursor() > kLastLeftMove) {
    s.CONTENTS_CURSOR -= kRowsPerColumn;
    pageChange(k);
  } else if (k == kDown && row < kRowsPerColumn) {
    s.CONTENTS_CURSOR += 1;
    showCursor(false);
  } else if (k == kUp && row > 1) {
    s.CONTENTS_CURSOR -= 1;
    showCursor(false);
  } else if ((k == kUp && row == 1) || k == "0") {
    return KeyOutcome::Login;
  } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '6') {
    s.CONTENTS_CURSOR = float(samePlaceOnPage(k[0] - '0'));
    pageChange(k);
  } else if (k == key::kEnterStr) {
    return KeyOutcome::Accept;
  } else if (k == kPointerKey) {
    pageChange(k);
  }
  return KeyOutcome::Again;
}

// The key loop until a slot is accepted (true) or the login is due (false).
bool keyLoop() {
  ShellState& s = st();
  for (;;) {
    s.PENDING_KEY.clear();
    const std::string k = nextKey();
    KeyOutcome outcome = KeyOutcome::Login;
    if (s.LOGIN_ARMED == 1)
      s.LOGIN_ARMED = 0;
    else
      outcome = moveCursor(k);
    if (outcome == KeyOutcome::Accept) return true;
    // Individual learning keeps the class it started in: the login is not offered then.
    if (outcome == KeyOutcome::Login && s.INDIVIDUAL != 1) return false;
  }
}

// --- Pointer

int footerFrame(int col, std::string& hoverKey) {
  struct Button {
    int from;
    const std::string* key;
  };
  static const std::string kEnter = key::kEnterStr;
  static const Button buttons[] = {{9, &kUp}, {11, &kDown}, {13, &kLeft}, {15, &kRight}, {30, &kEnter}};
  for (const Button& b : buttons)
    if (col == b.from || col == b.from + 1) {
      hoverKey = *b.key;
      return b.from;
    }
  return -1;
}

void lightFrame(int col, int row) {
  st().HOVER_FRAME_COL = float(col);
  st().HOVER_FRAME_ROW = float(row);
  frameAt(col, row, kLitFrameColor);
}

void hoverHeader(int col) {
  ShellState& s = st();
  if (col >= 4 && col <= 15) {
    const int g = (col - 4) / 2 + 1;
    s.HOVER_KEY = kPointerKey;
    s.HOVER_TARGET = float(samePlaceOnPage(g));
    lightFrame(2 * g + 2, 0);
  } else if (col == kLoginCol || col == kLoginCol + 1) {
    s.HOVER_KEY = kUp;
    s.LOGIN_ARMED = 1;
    lightFrame(kLoginCol, 0);
  } else {
    s.LOGIN_ARMED = 0;
  }
}

}  // namespace

void CONTENTSHEADER0() {
  ShellState& s = st();
  platform::Canvas& c = screen();
  c.box(0, 0, 639, 33, 3, platform::kSameAsEdge);
  c.color(5, 0, 0, 4);
  shared::vars().SYMBOL_COLOR = kFrameColor;
  const std::string digit = fullWidthPageDigit();
  printAt(2, 0, 6, "[ １２３４５６年 もくじ ]");
  c.color(6, platform::kKeep, platform::kKeep, 0);
  printAt(4, 0, "１２３４５６");
  for (int i = 2; i <= 7; ++i) c.box(32 * i, 0, 32 * i + 30, 30, kFrameColor);
  c.color(6, 0, platform::kKeep, 4);
  printAt(2 * int(s.CONTENTS_PAGE) + 2, 0, digit);
  c.color(7, 0);
  c.locate(28, 0);
  c.printUsing(" !年##組    ", {records::session().GRADE, rt::val(records::session().CLASS)});
  drawKeySign(kLoginCol, 0, shared::UY0);
}

void CONTENTSPAGE0() {
  ShellState& s = st();
  CONTENTSHEADER0();
  screen().color(7, 0);
  const int base = kSlotsPerPage * (int(s.CONTENTS_PAGE) - 1);
  screen().box(0, 34, 639, 479, kBarColor, platform::kSameAsEdge);
  for (int r = 1; r <= kRowsPerColumn; ++r) {
    screen().locate(1, r);
    screen().printUsing("&                  &&                  &",
                        {unitRow(base + r).UNIT_TABLE_TITLE, unitRow(base + r + kRowsPerColumn).UNIT_TABLE_TITLE});
  }
  s.DRAWN_PAGE = s.CONTENTS_PAGE;
  drawFooter();
}

void CONTENTSENTRY0(int slot) {
  const int col = ((slot - 1) / kRowsPerColumn) % 2 == 0 ? 1 : 21;
  const int row = 1 + (slot - 1) % kRowsPerColumn;
  screen().box(16 * col, 33 * row, 16 * col + 319, 33 * row + 32, kBarColor, platform::kSameAsEdge);
  printAt(col, row, unitRow(slot).UNIT_TABLE_TITLE);
}

void CONTENTSHOVER0(int x, int y) {
  ShellState& s = st();
  const int col = x / 16;
  const int row = y / 33;
  if (col == int(s.LAST_POINTER_COL) && row == int(s.LAST_POINTER_ROW)) return;
  s.HOVER_KEY.clear();
  frameAt(int(s.HOVER_FRAME_COL), int(s.HOVER_FRAME_ROW), kFrameColor);
  s.LAST_POINTER_COL = float(col);
  s.LAST_POINTER_ROW = float(row);
  if (row == 0) {
    hoverHeader(col);
    return;
  }
  s.LOGIN_ARMED = 0;
  if (row == kFooterRow) {
    if (const int frame = footerFrame(col, s.HOVER_KEY); frame >= 0) lightFrame(frame, row);
  } else if (row >= 1 && row <= kRowsPerColumn) {
    s.HOVER_KEY = kPointerKey;
    s.HOVER_TARGET = float(kSlotsPerPage * ((cursor() - 1) / kSlotsPerPage) + kRowsPerColumn * (col / 21) + row);
  }
}

void CONTENTSCLICK0(int, int) {
  ShellState& s = st();
  s.PENDING_KEY = s.HOVER_KEY;
  if (s.HOVER_KEY == kPointerKey) {
    s.CONTENTS_CURSOR = s.HOVER_TARGET;
    s.HOVER_KEY = key::kEnterStr;
  }
}

void CONTENTS0() {
  for (;;) {
    startScreen();
    if (keyLoop()) break;
    LOGIN0();
  }
  accept();
}

}  // namespace sora::shell
