#include "record_screens/diagsheet.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "record_screens/screen_steps.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/fields.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using records::session;
using records_wait::DIAGLOAD0;
using records_wait::RFLOAD0;
using records_wait::awayFromTheScreen;
using records_wait::kRecordsNotRead;
using records_wait::sessionLogin;
using records_wait::whenRecordsFree;

namespace {

constexpr int kSheetFontSize = 24;
constexpr int kPaper = 15;
constexpr int kInk = 0;
constexpr int kNameBytesShown = 16;
const std::string kTitle = "=== かけ算九九(しんだん) ===";
const std::string kFooterMask = "## 番" + rt::spaces(20) + "(##/32)";
constexpr int kFooterRow = 11;
// The number's prompt under a sheet: the row under its footer, with no text under the field.
constexpr int kUnderTheSheet = kFooterRow + 1;

// The colours of the sheet's parts: on the screen, and on a drawing object.
struct SheetColors {
  int title, labels, fewMisses, someMisses, manyMisses, footer;
};
constexpr SheetColors kScreenColors = {4, 7, 1, 6, 2, 5};
constexpr SheetColors kPaperColors = {1, 0, 5, 4, 2, 1};

// The count a mark stands for: its digit, 0 for anything else.
int markCount(char mark) { return mark >= '0' && mark <= '9' ? mark - '0' : 0; }

int markColor(int count, const SheetColors& k) {
  if (count > 5) return k.manyMisses;
  return count > 2 ? k.someMisses : k.fewMisses;
}

// The name the screens last showed for the pupil in the class logged in.
std::string displayNameOfPupil() {
  const records::Session& s = session();
  return s.NAME_TABLE.of(s.GRADE, s.CLASS, shared::vars().PUPIL_NO);
}

// What a printing of the sheet is called (the print job, and the file the print dialog offers): the
// sheet, the class and the pupil, with his name where the list has one. A "/" in a name would make
// the offered file a path into a folder that is not there.
std::string sheetName() {
  const records::Session& s = session();
  const int pupil = shared::vars().PUPIL_NO;
  std::string name = "かけ算九九 " + s.GRADE + "年" + s.CLASS + "組 " + std::to_string(pupil) + "番";
  const std::string shown = displayNameOfPupil();
  if (!shown.empty() && shown != std::to_string(pupil) + "番さん") name += " " + shown;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// A sheet, on paper above all, names its pupil as the name list has him, not only when a screen has
// shown him since the start: his name is read with his marks and becomes the one the screens showed
// last. Read without a progress text, which would stand on a sheet's footer while the print dialog is
// open. Runs within the wait for records.
void takeNameFromList() {
  const records::Session& s = session();
  const int pupil = shared::vars().PUPIL_NO;
  if (pupil < 1 || pupil > records::kPupilsPerClass) return;
  finishStoppedNameClearing();
  const std::vector<platform::Bytes> names =
      awayFromTheScreen([at = sessionLogin(), pupil] { return records::readNameBlock(at, pupil); });
  session().NAME_TABLE.set(s.GRADE, s.CLASS, pupil, displayName(names.back(), pupil));
}

// The marks of one table, each under its multiplier. A place that TABLE_MARKS does not reach stays
// empty; a mark that is no printable character shows as "?".
template <class Target>
void drawMarks(Target& t, int table, const SheetColors& k) {
  const std::string& marks = shared::vars().TABLE_MARKS;
  for (int m = 1; m <= 9; ++m) {
    const size_t at = static_cast<size_t>((table - 2) * 10 + m - 1);
    if (at >= marks.size()) {
      t.print("   ");
      continue;
    }
    const char mark = marks[at] >= 0x20 && marks[at] < 0x7f ? marks[at] : '?';
    t.color(markColor(markCount(mark), k));
    t.print(std::string(1, mark) + "  ");
  }
}

// The sheet in text cells, the same on every target.
template <class Target>
void drawSheet(Target& t, const SheetColors& k) {
  t.color(k.title);
  t.locate(7, 0);
  t.print(kTitle);
  t.color(k.labels);
  for (int m = 1; m <= 9; ++m) {
    t.locate(6 + 3 * m, 1);
    t.printNumber(static_cast<float>(m));
  }
  for (int table = 2; table <= 9; ++table) {
    t.color(k.labels);
    t.locate(4, table);
    t.printUsing("#の段 ", {static_cast<double>(table)});
    drawMarks(t, table, k);
  }
  t.color(k.footer);
  t.locate(4, kFooterRow);
  t.printUsing(kFooterMask, {static_cast<double>(shared::vars().PUPIL_NO),
                             static_cast<double>(session().DIAG_PASSES)});
  // The name is centred on column 18 by its whole length, and never starts left of the screen.
  const std::string name = displayNameOfPupil();
  t.locate(std::max(0, 18 - rt::width(name) / 2), kFooterRow);
  t.print("[" + rt::left(name, kNameBytesShown) + "]");
}

// Paper is mapped in tenths of a millimetre; the window draws in pixels only, and the sheet's text
// cells follow its font either way.
template <class Target>
void drawOnTarget(Target& t) {
  if constexpr (requires { t.setScaleMode(platform::ScaleMode::TenthsOfMm); })
    t.setScaleMode(platform::ScaleMode::TenthsOfMm);
  t.color(kInk, kPaper);
  t.cls();
  const std::string fontName = t.fontName();
  const int fontSize = t.fontSize();
  t.setFontName(platform::kSheetFontName);
  t.setFontSize(kSheetFontSize);
  drawSheet(t, kPaperColors);
  t.setFontName(fontName);
  t.setFontSize(fontSize);
}

}  // namespace

void DRAW(platform::Canvas& target) { drawOnTarget(target); }
void DRAW(platform::Page& target) { drawOnTarget(target); }

void DIAGSHEET0() {
  platform::Canvas& c = pf().screen();
  c.box(0, 0, 639, 479, 0, platform::kSameAsEdge);
  drawSheet(c, kScreenColors);
}

void DIAGPRINT0() {
  platform::Canvas& c = pf().screen();
  if (std::unique_ptr<platform::PrintJob> job = pf().host().startPrint(sheetName())) {
    DRAW(c);
    pf().present();
    {
      platform::Page page(*job);
      DRAW(page);
    }
    job->finish();  // a printer that fails says so itself, and the lesson goes on
  }
  c.color(1, 0);
  c.cls();
}

void PERSONALREC0() {
  shared::SharedVars& v = shared::vars();
  platform::Canvas& c = pf().screen();
  c.color(5);
  c.locate(0, 7);
  shared::BOX0(39, 0);
  c.print(rt::spaces(12) + "[ 個 人 記 録 ]" + rt::spaces(12));
  // The shell's entry goes whole: its field's cell and the number it echoed a cell further with its
  // label. Left, a label would stand beside this prompt's own, whichever label that is.
  c.locate(30, 10);
  shared::BOX0(3 + rt::width(session().NUMBER_LABEL), 0);
  c.locate(7, record_screens::kRecordsHintRow);
  shared::BOX0(30, 0);
  // Under a sheet the number is asked a row below its footer: right under the field, the cursor,
  // which stands at the foot of its cell, would read as a mark over the footer's text.
  int row = 10;
  const auto showSheet = [&] {
    DIAGSHEET0();
    row = kUnderTheSheet;
    c.color(7);
    c.locate(4, row);
    c.print(" 番号は (0:中止  +:印刷)");
  };
  for (;;) {
    shared::IN0(30, row, 2, session().ENTRY_LABEL);
    if (v.ANSWER == "+") {
      // The pupil of the marks in hand: the one the shell loaded last, before any number here. The
      // sheet and its prompt stand again after the dialog, printed or not.
      whenRecordsFree(takeNameFromList, kRecordsNotRead);
      DIAGPRINT0();
      showSheet();
      continue;
    }
    const int16_t shown = v.PUPIL_NO;
    v.PUPIL_NO = rt::toInt16(rt::val(v.ANSWER));
    if (v.PUPIL_NO < 1 || v.PUPIL_NO > records::kPupilsPerClass) break;
    const int promptColor = c.textColor();
    if (whenRecordsFree(
            [] {
              finishStoppedClearingsOf(session().CUR_UNIT_CODE);
              RFLOAD0(records::Reading::AsItStands);
              DIAGLOAD0(records::Reading::AsItStands);
              takeNameFromList();
            },
            kRecordsNotRead)) {
      showSheet();
      continue;
    }
    // Not read: the number is asked again, over the sheet shown before, drawn again where the
    // opening's progress text stood on its footer, or on the prompt's screen without that text.
    v.PUPIL_NO = shown;
    if (row == kUnderTheSheet) {
      showSheet();
    } else {
      c.locate(0, 11);
      shared::BOX0(12, 0);
      c.color(promptColor);
    }
  }
  v.ANSWER = "*START0";
}

}  // namespace sora::record_screens
