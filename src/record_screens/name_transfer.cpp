#include "record_screens/name_transfer.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "record_screens/textfield.h"
#include "records/common.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records/session.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/vars.h"

namespace sora::records {

namespace files = platform::files;
using platform::Bytes;
using platform::pf;

namespace {

constexpr double kClosingPause = 20;  // tenths of a second
// A line as the export writes it is at most 31 bytes ("10101=", 18 bytes of name, "+-14683"); one
// far longer is no line of the list and is not read.
constexpr size_t kLongestNameLine = 256;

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

void importItem(platform::RecordFile& file, const std::string& item, ImportCount& count) {
  const NameListItem parsed = parseNameListItem(item);
  if (parsed.verdict == NameListItem::Ignored) return;
  if (parsed.verdict == NameListItem::Skipped) {
    ++count.skipped;
    return;
  }
  showLine(5, static_cast<double>(parsed.record), item);
  const SlotKey k = slotKey(parsed.record);
  file.growTo(blockEnd(k.grade, k.classNo - 1), blankNameRecord());
  file.write(parsed.record, encodeNameRecord(parsed.entry.name, parsed.entry.extra));
  ++count.taken;
}

}  // namespace

std::string nameListPath() { return recordsPath("\\name.txt"); }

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
  if (mode == "+") NAMEIMPORT0();
  if (mode == "-") NAMEEXPORT0();
}

ImportCount NAMEIMPORT0() {
  const std::string path = nameListPath();
  ImportCount count;
  pf().screen().locate(0, 0);
  pf().screen().print("open " + path);
  if (!files::exists(path)) {
    count.found = false;
    showMessage(5, path + "はありません");
    shared::TIMER0(kClosingPause);
    return count;
  }
  const files::LimitedLines lines = files::readLinesUpTo(path, kLongestNameLine);
  count.tooLong = static_cast<int>(lines.tooLong.size());
  count.skipped = count.tooLong;
  {
    RecordFilePtr file = NAMEOPEN0();
    for (const std::string& line : lines.lines)
      for (const std::string& item : files::lineItems(line)) importItem(*file, item, count);
  }
  showMessage(8, "取込 " + std::to_string(count.taken) + "行  除外 " +
                     std::to_string(count.skipped) + "行");
  if (count.tooLong > 0)
    showMessage(9, std::to_string(count.tooLong) + "行が長すぎます(" + std::to_string(kLongestNameLine) +
                       "バイトまで)");
  shared::TIMER0(kClosingPause);
  return count;
}

void NAMEEXPORT0() {
  std::vector<std::string> lines{kNameListHeader};
  std::vector<Bytes> records;
  {
    RecordFilePtr file = NAMEOPEN0();
    records = file->readAll();
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const auto r = static_cast<int64_t>(i + 1);
    if (r % kBlockRecords == 0) continue;
    lines.push_back(nameListLine(r, decodeNameRecord(records[i])));
    showLine(5, static_cast<double>(r - 1), lines.back());
  }
  files::writeLines(nameListPath(), lines);
  shared::TIMER0(kClosingPause);
}

}  // namespace sora::records
