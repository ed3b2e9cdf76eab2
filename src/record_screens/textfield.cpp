#include "record_screens/textfield.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "record_screens/screen_steps.h"
#include "records/common.h"
#include "records/session.h"
#include "runtime/cp932.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::session;
using records_wait::waitForKey;

namespace {

constexpr int kFieldColour = 1;

// The code of a key that is one byte as the keyboard delivers it (ASCII or a half-width kana); -1
// for a double-byte character from the input method, which counts as no key.
int singleByteCode(const std::string& key) {
  const std::string bytes = rt::toCp932(key);
  return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : -1;
}

class Field {
public:
  Field() : c_(session().FIELD_COL), r_(session().FIELD_ROW) {}

  // The field starts again: `cells` cells filled in the field's colour and "_" in the first one.
  void start(int cells) {
    platform::Canvas& s = pf().screen();
    const int w = s.cellWidth(), h = s.cellHeight();
    s.box(w * c_, h * r_, w * (c_ + cells), h * r_ + h, kFieldColour, platform::kSameAsEdge);
    printAt(c_, r_, "_");
  }
  // The line of the "_" in the first cell, the cell's two lowest pixel rows, goes before the entry
  // is written there.
  void wipeCursor() {
    platform::Canvas& s = pf().screen();
    const int w = s.cellWidth(), h = s.cellHeight();
    s.box(w * c_ - 1, h * r_ + h - 1, w * c_ + w - 1, h * r_ + h, kFieldColour, platform::kSameAsEdge);
  }
  void show(const std::string& text) { printAt(c_, r_, text); }
  // The cell of a removed character, blanked as BOX0 blanks at this font size (two cells, two rows).
  void blankCell(int col) {
    pf().screen().locate(col, r_);
    shared::BOX0(1, kFieldColour);
  }
  int col() const { return c_; }

private:
  int c_, r_;
};

}  // namespace

void TEXTFIELD0() {
  const Session& s = session();
  std::string& answer = shared::vars().ANSWER;
  const int fieldLen = s.FIELD_WIDTH;
  Field field;
  int k = fieldLen;
  for (;;) {
    answer.clear();
    field.start(k);
    for (bool restart = false; !restart;) {
      const std::string key = waitForKey();
      const int code = singleByteCode(key);
      if (code < 0) continue;
      if (code == platform::key::kEsc) {
        answer = rt::kEsc;
        return;
      }
      field.wipeCursor();
      k = static_cast<int>(answer.size());
      if (code == platform::key::kEnter) {
        if (k > 0) {
          field.show(answer);
          const std::string& suffix = s.ENTRY_LABEL;
          shared::BOX0(static_cast<double>(rt::toCp932(suffix).size()), kFieldColour);
          pf().screen().print(suffix);
          return;
        }
        restart = true;
      } else if (k >= fieldLen) {
        restart = true;  // a full field drops the key, whatever it is, and starts again
      } else if (code < 42 || code > 58) {
        k = std::max(k, 1);
        answer.resize(static_cast<size_t>(k - 1));
        field.show(answer);
        field.blankCell(field.col() + k - 1);
        if (answer.empty()) {
          k = 1;
          restart = true;
        }
      } else {
        answer += key;
        field.show(answer);
      }
    }
  }
}

}  // namespace sora::record_screens
