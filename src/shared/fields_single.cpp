// IN0S, IN0SZ and IN0SM: a one-character answer taken with a single key press, no Enter.
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/field_keys.h"
#include "shared/fields.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;
namespace fk = fieldkeys;

namespace {

using SingleKind = FieldPlace::Look;

bool takesKey(const std::string& key) {
  const int c = fk::code(key);
  return !fk::isDoubleByte(key) && c >= '0' && c <= ':';
}

// The cell (two of a full-width field) erased, the drawing position left at its start.
void eraseKey(SingleKind kind, int x, int y) {
  pf().screen().locate(x, y);
  switch (kind) {
    case SingleKind::Plain: BOX0(1, 0); break;
    case SingleKind::FullWidth: BOX0(2, 0); break;
    case SingleKind::GridCell: BOX0M(1, 0); break;
  }
}

void drawEmpty(SingleKind kind, int x, int y) {
  auto& s = pf().screen();
  eraseKey(kind, x, y);
  s.print(kind == SingleKind::FullWidth ? "＿" : "_");
  s.newline();
}

void echo(SingleKind kind, int x, int y, const std::string& key, const std::string& unit) {
  auto& s = pf().screen();
  s.locate(x, y);
  s.print(kind == SingleKind::FullWidth ? fk::fullWidth(key) + unit : key);
  s.newline();
}

void runSingle(SingleKind kind, double X, double Y, const std::string& U) {
  const int x = int(rt::roundCount(X));
  const int y = int(rt::roundCount(Y));
  if (kind != SingleKind::FullWidth) pf().setInputMethod(false);
  drawEmpty(kind, x, y);
  for (;;) {
    const std::string key = fk::pollKey(kind == SingleKind::GridCell);
    // The other fields want an Enter after the answer, and a pupil presses it here too, after the
    // digit the field before took at once: that Enter must not take away the only sign of where
    // the next digit goes.
    if (fk::code(key) == fk::kEnter) continue;
    fk::removeUnderline(16 * x, 33 * y + 30, kind == SingleKind::FullWidth ? 31 : 16, 1);
    if (fk::code(key) == fk::kEsc) {
      vars().ANSWER = rt::kEsc;
      return;
    }
    if (!takesKey(key)) continue;
    echo(kind, x, y, key, U);
    vars().ANSWER = key;
    return;
  }
}

}  // namespace

void IN0S(double X, double Y, const std::string& U) { runSingle(SingleKind::Plain, X, Y, U); }

void IN0SZ(double X, double Y, const std::string& U) { runSingle(SingleKind::FullWidth, X, Y, U); }

void IN0SM(double X, double Y, const std::string& U) { runSingle(SingleKind::GridCell, X, Y, U); }

namespace fieldkeys {
// The key's cell shows `text` where it is one key the field takes, as the field echoes it: a
// full-width key with its unit text after it, which goes with the key otherwise.
bool showInKey(const FieldPlace& place, const std::string& text) {
  auto& s = pf().screen();
  const bool withUnit = place.look == SingleKind::FullWidth && !place.unit.empty();
  if (withUnit) {
    s.locate(place.col + 2, place.row);
    BOX0(rt::width(place.unit), 0);
  }
  eraseKey(place.look, place.col, place.row);
  if (text.size() != 1 || !takesKey(text)) return false;
  s.print(place.look == SingleKind::FullWidth ? fullWidth(text) + place.unit : text);
  s.newline();
  return true;
}
}  // namespace fieldkeys

}  // namespace sora::shared
