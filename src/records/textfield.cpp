/*
 * Runs a blocking entry loop: a key edits the shared ANSWER in place, then the field is redrawn
 * from it at the session's position.
 */
#include "records/textfield.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/common.h"
#include "records/session.h"
#include "runtime/text.h"
#include "shared/vars.h"

namespace sora::records {

using platform::pf;

namespace {

bool accepted(const std::string& k) { return k.size() == 1 && k[0] >= 42 && k[0] <= 58; }

// The field's cells cleared (one more than its width, for the cursor), the text and "_" after it.
void drawField(const std::string& text) {
  const Session& s = session();
  platform::Canvas& c = pf().screen();
  const int w = c.cellWidth(), h = c.cellHeight();
  // With column 10, width 3 and cells 8 wide, this clears x 80 to 111: three characters and the
  // cursor.
  c.box(s.FIELD_COL * w, s.FIELD_ROW * h, (s.FIELD_COL + s.FIELD_WIDTH + 1) * w - 1,
        (s.FIELD_ROW + 1) * h - 1, 0, platform::kSameAsEdge);
  c.locate(s.FIELD_COL, s.FIELD_ROW);
  c.print(text + "_");
}

}  // namespace

void TEXTFIELD0() {
  std::string& answer = shared::vars().ANSWER;
  // A width of 0 would make every key clear the text, and Enter could never end the loop.
  const auto width = static_cast<size_t>(std::max(session().FIELD_WIDTH, 1));
  answer.clear();
  drawField(answer);
  for (;;) {
    const std::string k = pollKey();
    if (k == platform::key::kEscStr) {
      answer = rt::kEsc;
      return;
    }
    if (k == platform::key::kEnterStr) {
      if (!answer.empty()) return;
      continue;
    }
    // Comes before the key is examined, so that key is lost: at width 2, typing 1, 2, 3 leaves an
    // empty field.
    if (answer.size() >= width)
      answer.clear();
    else if (accepted(k))
      answer += k;
    else if (!answer.empty())
      answer.pop_back();
    drawField(answer);
  }
}

}  // namespace sora::records
