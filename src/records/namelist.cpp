/*
 * Converts the name list text to name file records and back. For an import, readNameList supplies
 * the lines and importNameList parses them all, chooses one item per key and only then opens the
 * name file and writes, in line order. For an export, the records are read and turned into lines
 * first; then the old list is put aside and the new one written. Both directions report their
 * progress through callbacks, one call per record.
 */
#include "records/namelist.h"

#include <algorithm>
#include <map>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "records/backup.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "runtime/cp932.h"
#include "runtime/text.h"

namespace sora::records {

namespace files = platform::files;

std::string nameListPath(std::string_view folder) { return recordsPath(folder, "\\name.txt"); }

std::optional<NameListText> readNameList(std::string_view folder) {
  const std::string path = nameListPath(folder);
  // Only a missing entry means "no list". Whatever else stands at the name goes on to the bounded
  // read.
  if (files::entryAt(path) == files::Entry::Missing) return std::nullopt;
  // No value means longer than the limit of (6 * 20 * 49 + 1) * 258 = 1517298 bytes, which is
  // reported by a flag and not as a missing list.
  const std::optional<std::string> bytes = files::readBytesWithin(path, kLongestNameList);
  if (!bytes) return NameListText{{}, {}, true, false};
  const std::optional<std::string> text = rt::savedText(*bytes);
  if (!text) return NameListText{{}, {}, false, true};
  files::LimitedLines read = files::textLinesWithin(*text, kLongestNameLine);
  return NameListText{std::move(read.lines), std::move(read.tooLong), false, false};
}

namespace {

// A good item of the list with the line it stands on.
struct ListedItem {
  // Counted as in the file, with the lines too long to be read included.
  int line = 0;
  std::string item;
  NameListItem parsed;
};

// A name of blanks alone counts as none, even beside an extra time.
bool givesAName(const ListedItem& i) { return !rt::trim(i.parsed.entry.name).empty(); }

NameListNote lineNote(NameListNote::Kind kind, int line, NameListItem::Why why = NameListItem::Fine) {
  NameListNote note;
  note.kind = kind;
  note.line = line;
  note.why = why;
  return note;
}

}  // namespace

ImportCount importNameList(const Login& at, const NameListText& text,
                           const std::function<void(int64_t record, const std::string& item)>& taken,
                           int stored) {
  ImportCount count;
  count.tooLong = static_cast<int>(text.tooLong.size());
  count.skipped = count.tooLong;
  for (const size_t line : text.tooLong) count.notes.push_back(lineNote(NameListNote::TooLong, static_cast<int>(line)));
  // The items of each key, in the order of the lines.
  std::map<int64_t, std::vector<ListedItem>> byRecord;
  size_t tooLong = 0;  // of those before the line
  int number = 0;
  for (const std::string& line : text.lines) {
    ++number;
    while (tooLong < text.tooLong.size() && text.tooLong[tooLong] == size_t(number)) ++number, ++tooLong;
    const std::vector<std::string> items = nameListItems(line);
    // Set for a skipped item too, so that a line with a bad key is not noted a second time as one
    // without a separator.
    bool givesAKey = false;
    for (const std::string& item : items) {
      const NameListItem parsed = parseNameListItem(item);
      if (parsed.verdict == NameListItem::Ignored) continue;
      givesAKey = true;
      if (parsed.verdict == NameListItem::Skipped) {
        ++count.skipped;
        count.notes.push_back(lineNote(NameListNote::Excluded, number, parsed.why));
        count.notes.back().unstorable = parsed.unstorable;
        continue;
      }
      byRecord[parsed.record].push_back({number, item, parsed});
    }
    // A pupil's line without "=" (a sheet's columns of key, name and seconds) is said, not passed
    // over as a comment is.
    if (!givesAKey && pupilLine(items.front())) {
      ++count.skipped;
      count.notes.push_back(lineNote(NameListNote::Excluded, number, NameListItem::NoSeparator));
    }
  }
  // Points into the vectors of byRecord, which must not change from here on.
  std::vector<const ListedItem*> toStore;
  for (const auto& [record, items] : byRecord) {
    const auto named = std::find_if(items.rbegin(), items.rend(), givesAName);
    const ListedItem& kept = named != items.rend() ? *named : items.back();
    toStore.push_back(&kept);
    if (items.size() == 1) continue;
    count.repeated += static_cast<int>(items.size()) - 1;
    NameListNote note = lineNote(NameListNote::Repeated, items.front().line);
    note.key = nameListKey(record);
    for (const ListedItem& i : items) note.lines.push_back(i.line);
    note.stored = kept.line;
    count.notes.push_back(std::move(note));
  }
  // The notes were gathered in separate passes (too long, excluded, repeated), so they are brought
  // into line order here.
  std::stable_sort(count.notes.begin(), count.notes.end(),
                   [](const NameListNote& a, const NameListNote& b) { return a.line < b.line; });
  // The map yields record order; sorting by line gives the same list the same order on every call,
  // which skipping the first `stored` items depends on.
  std::stable_sort(toStore.begin(), toStore.end(),
                   [](const ListedItem* a, const ListedItem* b) { return a->line < b->line; });
  const RecordFilePtr file = openNameFile(at);
  // A list of every pupil (a year moved up, after the names were cleared) holds mostly lines without
  // a name for records that this import's growth makes blank: those are not written again, a round
  // trip to the file server each.
  const int64_t held = file->recordCount();
  const Bytes blank = blankNameRecord();
  for (const ListedItem* i : toStore) {
    // Counts the item even when it is skipped: with `stored` 2, the first two only raise `taken`,
    // and the third is the first one written.
    if (count.taken++ < stored) continue;
    const SlotKey k = slotKey(i->parsed.record);
    // classNo counts from 1, while blockEnd takes an index from 0.
    file->growTo(blockEnd(k.grade, k.classNo - 1), blank);
    const Bytes record = encodeNameRecord(i->parsed.entry.name, i->parsed.entry.extra);
    // Records up to `held` may carry an old name, so a blank is written over them; those beyond it
    // are already blank from growing.
    if (i->parsed.record <= held || record != blank) file->write(i->parsed.record, record);
    // Called after the write, so an item whose write failed is not reported.
    taken(i->parsed.record, i->item);
  }
  return count;
}

NameListExport exportNameList(const Login& at,
                              const std::function<void(int64_t record, const std::string& line)>& line,
                              const std::function<void(const std::string& datedList)>& kept) {
  const std::string path = nameListPath(at.folder);
  files::refuseUnlessFile("exportNameList", path);
  std::vector<std::string> lines{kNameListHeader};
  std::vector<Bytes> records;
  {
    const RecordFilePtr file = openNameFileForReading(at);
    const int64_t count = file->recordCount();
    // Up to 6000 records are exported; with 6001 the function returns before the old list is
    // touched.
    if (count > kNameListRecords) return {false, files::fileLength(nameFilePath(at.folder))};
    records = file->readRange(1, count);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const auto r = static_cast<int64_t>(i + 1);
    const NameRecord name = decodeNameRecord(records[i]);
    // Every 50th record is the spare one of its block and gets no line, so 6000 records give 5880
    // lines and the header.
    if (r % kBlockRecords == 0) continue;
    lines.push_back(nameListLine(r, name));
    line(r, lines.back());
  }
  // `kept` may be an empty function, its default, so it is tested before the call.
  if (const std::optional<std::string> dated = keepUnderDatedName(path); dated && kept) kept(*dated);
  files::writeLinesWithoutLink(path, lines);
  return {true, 0};
}

}  // namespace sora::records
