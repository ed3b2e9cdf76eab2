#include "record_screens/name_transfer.h"

#include <algorithm>
#include <cstdio>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/platform.h"
#include "record_screens/screen_steps.h"
#include "record_screens/textfield.h"
#include "records/namefile.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;
using platform::refusedAt;
using platform::standsThere;
using platform::tooLongThere;
using records::ImportCount;
using records::session;
using records_wait::Told;
using records_wait::awayFromTheScreen;
using records_wait::openingNameFile;
using records_wait::waitForKey;
using records_wait::sayRefused;
using records_wait::whenRecordsFree;

namespace {

const std::string kNamesUnchanged = "名前記録は 何も 変えていません";

// How far a transfer away from the screen has come: the lines it took or made, and the last of them.
struct Transferred {
  int count = 0;
  int64_t record = 0;
  std::string line;
};

// Row 5 shows the line being transferred, row 8 the outcome.
void showLine(int row, double number, std::string_view text) {
  platform::Canvas& c = pf().screen();
  c.locate(2, row);
  shared::BOX0(40, 0);
  c.printNumber(static_cast<float>(number));
  c.print(text);
}

void showMessage(int row, std::string_view text) {
  platform::Canvas& c = pf().screen();
  c.locate(2, row);
  shared::BOX0(40, 0);
  c.print(text);
}

// What the import says of the lines it did not take as they stood, a note a row from kFirstNoteRow,
// a page at a time; the row under them says whether a key shows more.
constexpr int kFirstNoteRow = 12;
constexpr int kNotesOnAPage = 15;
// A note is cut to the width of the message rows.
constexpr int kNoteBytes = 76;

// Under what stands until a key, that a key leaves it.
void sayAnyKeyReturns(int row) {
  platform::Canvas& c = pf().screen();
  c.color(6);
  printAt(2, row, "(どの キーでも もどります)");
  c.color(7);
}

std::string lineWord(int line) { return std::to_string(line) + "行目"; }

std::string whyExcluded(records::NameListItem::Why why) {
  using Item = records::NameListItem;
  switch (why) {
    case Item::NotAKey: return "年組番が 5けたの 数字では ありません";
    case Item::NoGrade: return "学年が 1～" + std::to_string(records::kGrades) + "では ありません";
    case Item::NoClass: return "組が 1～" + std::to_string(records::kClasses) + "では ありません";
    case Item::NoNumber: return "番号が 1～" + std::to_string(records::kPupilsPerClass) + "では ありません";
    case Item::ExtraOutOfRange:
      return "延長時間が " + std::to_string(records::kMinExtraTime) + "～" + std::to_string(records::kMaxExtraTime) +
             "では ありません";
    case Item::NoSeparator: return "「=」が ありません";
    case Item::Control:
    case Item::Unstorable:
    case Item::Fine: break;
  }
  return "";
}

// "40101 が 2、51行目に: 2行目を 取込(あとの 行は 名前なし)".
std::string repeatedNote(const records::NameListNote& n) {
  std::string lines;
  for (size_t i = 0; i < n.lines.size(); ++i) lines += (i == 0 ? "" : "、") + std::to_string(n.lines[i]);
  const std::string head = n.key + " が ";
  const std::string stored = "行目に: " + lineWord(n.stored) + "を 取込" +
                             (n.stored == n.lines.back() ? "" : "(あとの 行は 名前なし)");
  // However many lines gave the key, the line stored is said whole.
  const int room = kNoteBytes - rt::width(head) - rt::width(stored);
  if (rt::width(lines) > room) lines = rt::left(lines, room - 2) + "…";
  return head + lines + stored;
}

// A character by its code, "U+20BB7", which a teacher finds in an editor where the font has no form
// of it; after the character itself where it is one that shows (not a control character).
std::string charCode(const std::string& c, bool shown) {
  size_t at = 0;
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(rt::nextChar(c, at)));
  return shown ? c + "(" + hex + ")" : std::string(hex);
}

// "2行目 除外: 𠮷(U+20BB7) 김(U+AE40) は 名前記録に 書けない 字です": each character once, as many as
// the row holds.
std::string charsNote(const std::string& head, const std::string& chars, bool shown, const std::string& tail) {
  std::string named;
  for (const std::string& c : rt::chars(chars)) {
    const std::string one = (named.empty() ? "" : " ") + charCode(c, shown);
    if (rt::width(head) + rt::width(named) + rt::width(one) + 3 + rt::width(tail) > kNoteBytes) {
      named += " …";
      break;
    }
    named += one;
  }
  return head + named + " " + tail;
}

std::string noteText(const records::NameListNote& n) {
  switch (n.kind) {
    case records::NameListNote::Excluded:
      if (n.why == records::NameListItem::Unstorable)
        return charsNote(lineWord(n.line) + " 除外: ", n.unstorable, true, "は 名前記録に 書けない 字です");
      if (n.why == records::NameListItem::Control)
        return charsNote(lineWord(n.line) + " 除外: 名前に 制御文字 ", n.unstorable, false, "が あります");
      return lineWord(n.line) + " 除外: " + whyExcluded(n.why);
    case records::NameListNote::TooLong:
      return lineWord(n.line) + " 除外: " + platform::tooLongWords(records::kLongestNameLine);
    case records::NameListNote::Repeated: return repeatedNote(n);
  }
  return "";
}

// The notes a page at a time, on a band of colour 0 as the messages above stand: a key shows the
// next page ("0" none), and after the last the screen is left.
void showNotes(const std::vector<records::NameListNote>& notes) {
  platform::Canvas& c = pf().screen();
  for (size_t first = 0; first < notes.size(); first += kNotesOnAPage) {
    for (int row = kFirstNoteRow; row <= kFirstNoteRow + kNotesOnAPage; ++row) clearCells(0, row, 82, kMenuBackground);
    const size_t end = std::min(notes.size(), first + kNotesOnAPage);
    c.color(7);
    int row = kFirstNoteRow;
    for (size_t i = first; i < end; ++i, ++row) {
      clearCells(2, row, 80, 0);
      printAt(2, row, noteText(notes[i]));
    }
    if (end < notes.size()) {
      c.color(6);
      printAt(2, row, "(↓:つぎの ページ  ０:おわり)");
      c.color(7);
    } else {
      sayAnyKeyReturns(row);
    }
    if (waitForKey() == "0") return;
  }
}

// The name list is left alone when it is not what a name list is: what stands at its name, or why
// (and, when given, what else tells it), and what was not done; the message stays until a key.
void sayRefused(const std::string& what, const std::string& notDone, const std::string& more = "") {
  showMessage(5, what);
  if (!more.empty()) showMessage(6, more);
  showMessage(8, notDone);
  sayAnyKeyReturns(kFirstNoteRow);
  waitForKey();
}

}  // namespace

void NAMEXFER0() {
  const std::string& mode = session().TRANSFER_MODE;
  platform::Canvas& c = pf().screen();
  c.box(0, 0, 640, 480, 1, platform::kSameAsEdge);
  const std::string direction = mode == "+" ? "から入力" : mode == "-" ? "に出力" : "";
  c.color(6);
  c.locate(2, 1);
  c.print("名前記録をテキストname.txt" + direction);
  c.color(7);
  c.locate(2, 10);
  c.print("(5:実行  0:中止)");
  session().FIELD_COL = 24;
  session().FIELD_ROW = 10;
  session().FIELD_WIDTH = 5;
  TEXTFIELD0();
  if (shared::vars().ANSWER != "5") return;
  // The question answered, its row goes: only what the transfer does stands under its title.
  clearCells(0, 10, 40, 1);
  if (mode == "+") NAMEIMPORT0();
  if (mode == "-") NAMEEXPORT0();
}

ImportCount NAMEIMPORT0() {
  const std::string path = records::nameListPath(session().RECORDS_FOLDER);
  pf().screen().locate(0, 0);
  pf().screen().print("open " + path);
  // A name list not found where the records folder is not reached is a share gone away: waited for.
  if (!whenRecordsFree(
          [] {
            awayFromTheScreen(
                [folder = session().RECORDS_FOLDER] { platform::files::failUnlessReached(folder); });
          },
          kNamesUnchanged, kMenuWaitRows))
    return ImportCount{};
  std::optional<records::NameListText> text;
  const std::optional<platform::files::Entry> refused =
      refusedAt(path, [&] { text = records::readNameList(session().RECORDS_FOLDER); });
  if (refused || (text && (text->longerThanAnyList || text->noText))) {
    sayRefused(refused                    ? standsThere(path, *refused)
               : text->longerThanAnyList ? tooLongThere(path, records::kLongestNameList)
                                          : path + " は Shift-JIS でも UTF-8 でも UTF-16 でも ありません",
               kNamesUnchanged);
    return ImportCount{};
  }
  if (!text) {
    ImportCount count;
    count.found = false;
    showMessage(5, path + "はありません");
    sayAnyKeyReturns(kFirstNoteRow);
    waitForKey();
    return count;
  }
  ImportCount count;
  // Told by the writes away from the screen as they go: how many items are stored, by the tries
  // before too (when another machine kept a record of the name file), and the last of them.
  const Told<Transferred> stored;
  const auto showStored = [&] {
    if (const Transferred t = stored.get(); t.count > 0) showLine(5, static_cast<double>(t.record), t.line);
  };
  const bool imported = whenRecordsFree(
      [&] {
        try {
          count = awayFromTheScreen([at = openingNameFile(), text = *text, stored] {
            const int before = stored.get().count;
            int now = before;
            return records::importNameList(
                at, text,
                [&](int64_t record, const std::string& item) { stored.set({++now, record, item}); }, before);
          });
        } catch (...) {
          showStored();
          throw;
        }
        showStored();
      },
      [&] {
        const int n = stored.get().count;
        return n == 0 ? kNamesUnchanged
                      : "名前記録は " + std::to_string(n) + "件 取り込みました。のこりは 取り込んでいません";
      },
      kMenuWaitRows);
  if (!imported) {
    count.taken = stored.get().count;
    return count;
  }
  showMessage(8, "取込 " + std::to_string(count.taken) + "行  除外 " + std::to_string(count.skipped) + "行" +
                     (count.repeated > 0 ? "  重複 " + std::to_string(count.repeated) + "行" : ""));
  // The count stands until a key, and the notes under it a page at a time.
  if (count.notes.empty()) {
    sayAnyKeyReturns(kFirstNoteRow);
    waitForKey();
  } else {
    showNotes(count.notes);
  }
  return count;
}

void NAMEEXPORT0() {
  const std::string path = records::nameListPath(session().RECORDS_FOLDER);
  const std::string nothingWritten = "何も 書いていません";
  bool exported = true;
  records::NameListExport done;
  std::string dated;  // where the list that stood there was kept
  const std::optional<platform::files::Entry> refused = refusedAt(path, [&] {
    // Looked at before the names are read, so that it is said as the import says it; a share that
    // fails the look is waited for below, as the export waits for it.
    try {
      platform::files::refuseUnlessFile("NAMEEXPORT0", path);
    } catch (const platform::files::ShareTrouble&) {
    }
    // Told by the export away from the screen as it goes: the line it made last, and where the list
    // that stood there went.
    const Told<Transferred> made;
    const Told<std::string> keptAt;
    const auto showMade = [&] {
      if (const Transferred t = made.get(); t.count > 0) showLine(5, static_cast<double>(t.record - 1), t.line);
      dated = keptAt.get();
    };
    exported = whenRecordsFree(
        [&] {
          finishStoppedNameClearing();
          try {
            done = awayFromTheScreen([at = openingNameFile(), made, keptAt] {
              int lines = 0;
              return records::exportNameList(
                  at, [&](int64_t record, const std::string& line) { made.set({++lines, record, line}); },
                  [&](const std::string& list) { keptAt.set(list); });
            });
          } catch (...) {
            showMade();
            throw;
          }
          showMade();
        },
        path + " に " + nothingWritten, kMenuWaitRows);
  });
  if (refused) {
    sayRefused(standsThere(path, *refused), nothingWritten);
    return;
  }
  if (exported && !done.written) {
    // A name file longer than the classes' blocks is no name file the list can hold: its length says
    // how far off it is.
    sayRefused(tooLongThere(records::nameFilePath(session().RECORDS_FOLDER), size_t(records::kLongestNameFile)),
               nothingWritten, "いまは " + std::to_string(done.nameFileBytes) + "バイトです");
    return;
  }
  if (!dated.empty()) {
    // The list that stood there may be the teacher's own, which the new one replaced: where it went
    // stands until a key, whether or not the new one was written.
    showMessage(8, "前の name.txt は " + dated + " に のこしました");
    sayAnyKeyReturns(kFirstNoteRow);
    waitForKey();
  } else if (exported) {
    sayAnyKeyReturns(kFirstNoteRow);
    waitForKey();
  }
}

}  // namespace sora::record_screens
