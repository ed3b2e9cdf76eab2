#include "shared/frames.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/pictures.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;

namespace {

constexpr int kCellW = 16;
constexpr int kCellH = 33;

// Fills a box whose top-left is offset from the drawing position and puts the position back, so a
// caller can place the cursor, clear and then write from the same place.
void boxAtPosition(int w, int h, int dy, double color) {
  auto& s = pf().screen();
  const QPoint at = s.pos();
  s.boxBy(at.x() - 1, at.y() + dy, w, h, int(rt::roundCount(color)), platform::kSameAsEdge);
  s.setPos(at.x(), at.y());
}

const platform::Picture& zuPicture() {
  const platform::Picture* zu = platform::carriedPicture("ZU");
  if (!zu) {
    registerPictures();  // a caller that runs before the shell's start-up still finds it
    zu = platform::carriedPicture("ZU");
  }
  if (!zu) throw rt::Failure(rt::err::kNotFound, "ZU0", "the picture ZU is not carried");
  return *zu;
}

}  // namespace

void PT0() {
  auto& v = vars();
  auto& s = pf().screen();
  v.PEN_X = rt::toInt16(s.pos().x());
  v.PEN_Y = rt::toInt16(s.pos().y());
  s.locate(int(rt::idiv(v.PEN_X, kCellW)), int(rt::idiv(v.PEN_Y, kCellH)));
}

void BOX0(double W, double C) { boxAtPosition(int(kCellW * rt::roundCount(W)), kCellH, 0, C); }

void BOX0M(double W, double C) { boxAtPosition(int(kCellW * rt::roundCount(W)), 30, 1, C); }

void BOX0S(double W, double C) { boxAtPosition(int(8 * rt::roundCount(W)), 16, 0, C); }

namespace detail {
double frameWidth(double N) {
  if (N == 0) N = 32;
  const long count = std::max(0L, rt::roundCount(N));
  auto& s = pf().screen();
  s.color(7);
  const std::string row = rt::repeat("=", int(count));
  s.locate(4, 1);
  s.print(row);
  s.newline();
  s.locate(4, 3);
  s.print(row);
  s.newline();
  s.color(7);
  return N;
}
}  // namespace detail

void WAKU0(double&& N) { detail::frameWidth(N); }

// The picture was put below the drawing area for the copies taken from it later; here every copy
// reads it from the carried picture itself, so nothing is drawn past the window's foot.
void ZU0() { zuPicture(); }

void RTN0(double X, double Y, double /*A*/) {
  const int x = int(kCellW * rt::roundCount(X)) + 2;
  const int y = int(kCellH * rt::roundCount(Y)) + 2;
  pf().screen().drawPicture(zuPicture(), x, y, 362, 42, 34, 34);
}

}  // namespace sora::shared
