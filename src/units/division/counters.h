#pragma once
// The counters of the grade-4 division units (JYO41, JYO42): a pile of counters in columns of ten,
// counters taken from it and dealt into rows of share boxes, and the arrow and rule screen that ask
// how two numbers of the divisions are related.
namespace sora::units::division {

// A counter: a filled box of colour 13 from (x, y), 18 across and `dy` down (12) or up (-12).
void drawCounter(int x, int y, int dy = 12);
// A counter taken away: its box outlined in `edge` and emptied, so that the place stays in sight.
void takeCounter(int x, int y, int dy = 12, int edge = 12);

// The pile whose area lies from (x0, 272) to (x0 + 240, 432): counter k from the bottom of column
// k \ 10 up, at (x0 + 24 (k \ 10), 420 - 16 (k MOD 10)), each 12 down from there.
int pileX(int x0, int k);
int pileY(int k);
void clearPile(int x0);
// The area cleared and n counters drawn.
void drawPile(int x0, int n);
void takeFromPile(int x0, int k, int edge = 12);

// A row of outline boxes: box i (0 .. count - 1) from (left + pitch i, bottom), `width` across and
// `height` up.
struct BoxRow {
  int count = 0;
  int left = 0;
  int pitch = 0;
  int width = 0;
  int bottom = 0;
  int height = 0;
  int color = 14;
};
void drawBoxRow(const BoxRow& row);

// The downward arrow in colour 3 from (x, 109) to (x, 185) that links a number of the first division
// to the same number of the second.
void drawRelationArrow(int x);
// The pause before the relation is asked, a click, the arrow at x, and the legend of the relation
// keys: "↓の関係は「x○,÷○」" in the header row, "[Ｘ]は[＊]" and "[÷]は[／]" under the divisions.
void showRuleScreen(int x);

}  // namespace sora::units::division
