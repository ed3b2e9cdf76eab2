#pragma once
// How a pupil who knows his tables and can count reads the multiplication-table screens: the facts
// written in the rows, the counters and the objects of the pictures and how they are grouped, the
// values already written into the product table. A reader says what he types (without Enter), or
// nullopt when the screen shows no question it knows.
#include <QColor>
#include <map>
#include <optional>
#include <string>

#include "support/unit_harness.h"
#include "units/kit/zu_icons.h"

namespace sora::test::tables {

using Typed = std::optional<std::string>;

inline Typed number(std::optional<int> n) { return n ? std::optional(std::to_string(*n)) : std::nullopt; }

// A timed question of its block: "3x4=" and "3x4 =" ask the product, "3x   = 12" and "3x  = 12" the
// factor missing.
inline std::optional<int> timedAnswer(const platform::Canvas& s, Field f) {
  const int block = (f.col - 1) / 10 * 10;
  const std::string text = s.textAt(block + 1, f.row, 9);
  const std::vector<int> n = numbersIn(text);
  if (n.size() != 2 || text.size() < 3 || text[1] != 'x') return std::nullopt;
  const bool product = text[2] >= '0' && text[2] <= '9';
  return product ? n[0] * n[1] : n[1] / n[0];
}

// --- JYOU31: "(q)  t  ×  m  ＝" in row q + 1, or at level 4 "(q)  t  ×     ＝  product".
inline Typed jyou31(const platform::Canvas& s, Field f) {
  if (timedRunShown(s)) return number(timedAnswer(s, f));
  const std::vector<int> n = numbersIn(s.textAt(11, f.row, 18));
  if (f.col == 30 && n.size() == 3) return number(n[1] * n[2]);
  const std::vector<int> product = numbersIn(s.textAt(28, f.row, 4));
  if (f.col == 23 && n.size() == 2 && product.size() == 1) return number(product[0] / n[1]);
  return std::nullopt;
}

// --- The counters of QQ21, the small bean of ZU, counted by the pixels of its own body colour.
struct Sprite {
  QRgb body = 0;   // the colour most of its pixels have
  int pixels = 0;  // how many of its pixels have it
};
inline Sprite counterSprite() {
  const QImage bean = units::kit::zuPicture().image().copy(3, 43, 30, 28);
  std::map<QRgb, int> counts;
  for (int y = 0; y < bean.height(); ++y)
    for (int x = 0; x < bean.width(); ++x)
      if (QColor(bean.pixel(x, y)).value() > 40) ++counts[bean.pixel(x, y) & 0xFFFFFF];
  Sprite s;
  for (const auto& [rgb, n] : counts)
    if (n > s.pixels) s = {rgb, n};
  return s;
}

// Counters within x0..x1, y0..y1: whole beans only.
inline int countersIn(const platform::Canvas& s, int x0, int x1, int y0 = 100, int y1 = 479) {
  static const Sprite bean = counterSprite();
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += (s.image().pixel(x, y) & 0xFFFFFF) == bean.body ? 1 : 0;
  return n / bean.pixels;
}

// Runs of columns (or rows) that hold some of the beans' colour: the columns (rows) of a grid.
inline int beanRuns(const platform::Canvas& s, bool acrossX) {
  static const Sprite bean = counterSprite();
  int runs = 0;
  bool inRun = false;
  for (int a = acrossX ? 300 : 100; a < (acrossX ? 640 : 470); ++a) {
    bool lit = false;
    for (int b = acrossX ? 100 : 300; b < (acrossX ? 470 : 640) && !lit; ++b) {
      const QRgb p = acrossX ? s.image().pixel(a, b) : s.image().pixel(b, a);
      lit = (p & 0xFFFFFF) == bean.body;
    }
    if (lit && !inRun) ++runs;
    inRun = lit;
  }
  return runs;
}

// The gathered counters of QQ21 captions 2 to 4: groups are columns when dotted lines stand between
// the columns, else rows.
struct Groups {
  int size = 0, count = 0;
};
inline Groups gatheredGroups(const platform::Canvas& s) {
  const int columns = beanRuns(s, true), rows = beanRuns(s, false);
  int upright = 0;
  for (int y = 130; y <= 404; ++y) upright += s.point(362, y) == 14 ? 1 : 0;
  return upright > 10 ? Groups{rows, columns} : Groups{columns, rows};
}

// --- The table picture of the times-table units: icons (or circles) in rows from the bottom,
// groups parted by dotted lines.
struct Picture {
  int d = 0, m = 0;  // m groups of d
};
inline Picture tablePicture(const platform::Canvas& s) {
  int columns = 0, rows = 0;
  while (columns < 10 && anyIconAt(s, 84 + 48 * columns, 382)) ++columns;
  while (rows < 10 && anyIconAt(s, 84, 420 - 38 * (rows + 1))) ++rows;
  int upright = 0, across = 0;
  for (int y = 417 - 38 * rows + 2; y < 419; ++y) upright += s.point(126, y) == 14 ? 1 : 0;
  for (int x = 83; x < 77 + 48 * columns; ++x) across += s.point(x, 380) == 14 ? 1 : 0;
  if (upright > 10) return {rows, columns};
  if (across > 10) return {columns, rows};
  return {rows * columns, 1};
}

inline std::string repeatedSum(int d, int m) {
  std::string sum = std::to_string(d);
  for (int i = 2; i <= m; ++i) sum += "+" + std::to_string(d);
  return sum;
}

// --- QQ21, QQ22, QQ23 by the field and the words around it.
inline Typed timesTable(const platform::Canvas& s, Field f) {
  if (timedRunShown(s)) return number(timedAnswer(s, f));
  const std::string row1 = s.rowText(1);
  // Learn, level 1: the addition, then the multiplication of the picture.
  if (s.textAt(0, 1, 12) == "たしざんでは" && f.col == 15) {
    const Picture p = tablePicture(s);
    return repeatedSum(p.d, p.m);
  }
  if (s.textAt(0, 1, 12) == "かけざんでは" && f.row == 1) {
    const Picture p = tablePicture(s);
    return std::to_string(p.d) + "*" + std::to_string(p.m);
  }
  // Splitting the groups: d x m = d x a + ... .
  if (f.row == 1 && (f.col == 21 || f.col == 29)) {
    const std::vector<int> n = numbersIn(s.textAt(0, 1, f.col));
    if (n.size() < 4) return std::nullopt;
    return f.col == 21 ? Typed(repeatedSum(n[0], n[1] - n[3])) : number(n[1] - n[3]);
  }
  // A test question: d x m = , or d x _ = product.
  if (f.row == 1 && (f.col == 20 || f.col == 15)) {
    const std::vector<int> n = numbersIn(s.textAt(10, 1, 12));
    if (n.size() != 2) return std::nullopt;
    return number(f.col == 20 ? n[0] * n[1] : n[1] / n[0]);
  }
  // QQ23 caption 5: d x m = _ x d.
  if (f.row == 1 && f.col == 19) {
    const std::vector<int> n = numbersIn(s.textAt(10, 1, 16));
    return n.size() == 3 ? number(n[1]) : std::nullopt;
  }
  // QQ21 caption 1: how many counters.
  if (f.row == 2 && (f.col == 20 || f.col == 22) && s.textAt(8, 2, 6) == "いくつ")
    return number(countersIn(s, 0, 639));
  // QQ21 captions 2 to 4: the groups gathered.
  if (f.row == 1 && f.col == 22 && row1.find("なんこ") != std::string::npos)
    return number(gatheredGroups(s).size);
  if (f.row == 1 && f.col == 32) return number(gatheredGroups(s).count);
  if (f.row == 6 && f.col == 2 && s.textAt(1, 5, 12) == "たしざんでは") {
    const Groups g = gatheredGroups(s);
    return repeatedSum(g.size, g.count);
  }
  if (f.row == 9 && f.col == 3) {
    const Groups g = gatheredGroups(s);
    return std::to_string(g.size) + "*" + std::to_string(g.count);
  }
  // QQ23 captions 6 and 7: the next product of the line not written in colour 3 yet.
  if (f.row == 8 && f.col == 5) {
    const std::vector<int> n = numbersIn(s.textAt(0, 6, 8));
    if (n.size() != 1) return std::nullopt;
    const int N = n[0];
    const bool byMultiplier = s.textAt(0, 3, 6) == "かける";
    for (int t = 1; t <= 9; ++t) {
      const int col = byMultiplier ? 3 * N + 10 : 3 * t + 10, row = byMultiplier ? t + 1 : N + 1;
      if (s.cellAt(col + 1, row).color != 3) return number(N * t);
    }
    return std::nullopt;
  }
  // QQ23 caption 8: the next expression of the product not written in colour 3 yet.
  if (f.col == 2 && f.row >= 6 && s.textAt(0, 3, 8) == "こたえが") {
    const std::vector<int> n = numbersIn(s.textAt(0, 4, 8));
    if (n.size() != 1) return std::nullopt;
    const int P = n[0];
    for (int a = 1; a <= 9; ++a) {
      if (P % a != 0 || P / a > 9) continue;
      const int b = P / a;
      if (s.cellAt(3 * b + 11, a + 1).color != 3) return std::to_string(a) + "*" + std::to_string(b);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace sora::test::tables
