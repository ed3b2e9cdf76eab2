// The class's passes in the current unit as bars, pupils 1 to 20 in one panel and 21 to 50 (the
// block's spare record included) in a second, with the class's runs, minutes and hours beside them.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/records_menu.h"
#include "record_screens/screen_steps.h"
#include "records/layout.h"
#include "records/session.h"
#include "runtime/number.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using records::kBlockRecords;
using records::session;

namespace {

constexpr int kBars = kBlockRecords;       // the spare record is drawn and counted too
constexpr int kFirstPanelPupils = 20;
constexpr int kLeft = 30;
constexpr int kPanelHeight = 192;
constexpr int kPanelGap = 220;             // from one panel's top to the next
constexpr int kPixelsPerPass = 6;
constexpr int kMaxBarPasses = kPanelHeight / kPixelsPerPass;  // 32, the most a record holds

struct Panel {
  int top, width, verticals, barColor;
  int baseline() const { return top + kPanelHeight; }
};
constexpr Panel kPanels[2] = {{20, 400, 3, 2}, {20 + kPanelGap, 600, 5, 5}};

platform::Canvas& screen() { return pf().screen(); }

void drawPanel(const Panel& p) {
  platform::Canvas& c = screen();
  c.box(kLeft, p.top, kLeft + p.width, p.baseline(), 0);
  for (int j = 1; j <= p.verticals; ++j) c.line(kLeft + 100 * j, p.top, kLeft + 100 * j, p.baseline(), 0);
  for (int j = 1; j <= 6; ++j) c.line(kLeft, p.baseline() - 30 * j, kLeft + p.width, p.baseline() - 30 * j, 0);
}

// Pupil n's bar, 8 to 14 pixels into his 20-pixel slot. A damaged record's count is held to what a
// panel can show, so no bar leaves its panel.
void drawBar(int n, double passes) {
  const bool first = n <= kFirstPanelPupils;
  const Panel& p = kPanels[first ? 0 : 1];
  const int x = first ? 20 * n + 18 : 20 * n - 382;
  const int height = kPixelsPerPass * static_cast<int>(std::clamp<double>(passes, 0, kMaxBarPasses));
  screen().box(x, p.baseline(), x + 6, p.baseline() - height, p.barColor, platform::kSameAsEdge);
}

// The bars, the class's sums and the panels' labels; false, with none of them drawn, when the
// records were not read.
bool drawClass() {
  MenuState& m = menuState();
  platform::Canvas& c = screen();
  m.SUM_RUNS = 0;
  m.SUM_SECONDS = 0;
  const std::optional<ClassBlock> block = readClassBlock(kBars, false);
  if (!block) return false;
  for (int n = 1; n <= kBars; ++n) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(n);
    RFFIELDS0(block->units[static_cast<size_t>(n - 1)]);
    m.SUM_SECONDS += m.SCAN_SECONDS;
    m.SUM_RUNS += m.SCAN_PASSES + m.SCAN_FAILS;
    drawBar(n, m.SCAN_PASSES);
  }
  c.color(6);
  // Places for the most 50 records hold (27305 minutes, 455.0 hours, 39850 runs), one more than a
  // small class needs, taken on the left (clear of the first panel) so that each ends where it did.
  c.locate(59, 2);
  c.printUsing("##### 分", {minutesOf(m.SUM_SECONDS)});
  c.locate(59, 4);
  c.printUsing("###.# 時間", {hoursOf(m.SUM_SECONDS, 1)});
  c.locate(59, 9);
  c.printUsing("##### 回", {static_cast<double>(m.SUM_RUNS)});
  // The first half's label in colour 1 would stand on the background of the same code: it takes
  // the menu's own text colour instead.
  c.color(7);
  printAt(0, 3, "前");
  printAt(0, 6, "半");
  c.color(2);
  printAt(0, 15, "後");
  printAt(0, 18, "半");
  return true;
}

}  // namespace

void UNITGRAPH0() {
  platform::Canvas& c = screen();
  const double u = rt::val(session().LAST_UNIT_NO);
  c.color(platform::kKeep, kMenuBackground);
  c.cls();
  c.color(4);
  printAt(6, 0, "[" + unitTitle(currentUnitRow()) + "]");
  c.printNumber(static_cast<float>(u));
  for (const Panel& p : kPanels) drawPanel(p);
  if (drawClass()) MENUKEY0();
  c.cls();
  c.color(7, 0);
}

}  // namespace sora::record_screens
