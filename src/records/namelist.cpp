#include "records/namelist.h"

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "records/layout.h"
#include "records/namefile.h"

namespace sora::records {

namespace files = platform::files;

std::string nameListPath(std::string_view folder) { return recordsPath(folder, "\\name.txt"); }

std::optional<NameListText> readNameList(std::string_view folder) {
  const std::string path = nameListPath(folder);
  if (files::entryAt(path) == files::Entry::Missing) return std::nullopt;
  const std::optional<files::LimitedLines> read = files::readLinesWithin(path, kLongestNameList, kLongestNameLine);
  if (!read) return NameListText{{}, 0, true};
  return NameListText{read->lines, static_cast<int>(read->tooLong.size()), false};
}

ImportCount importNameList(const Login& at, const NameListText& text,
                           const std::function<void(int64_t record, const std::string& item)>& taken,
                           int stored) {
  ImportCount count;
  count.tooLong = text.tooLong;
  count.skipped = count.tooLong;
  const RecordFilePtr file = openNameFile(at);
  for (const std::string& line : text.lines)
    for (const std::string& item : files::lineItems(line)) {
      const NameListItem parsed = parseNameListItem(item);
      if (parsed.verdict == NameListItem::Ignored) continue;
      if (parsed.verdict == NameListItem::Skipped) {
        ++count.skipped;
        continue;
      }
      if (count.taken++ < stored) continue;
      const SlotKey k = slotKey(parsed.record);
      file->growTo(blockEnd(k.grade, k.classNo - 1), blankNameRecord());
      file->write(parsed.record, encodeNameRecord(parsed.entry.name, parsed.entry.extra));
      taken(parsed.record, item);
    }
  return count;
}

NameListExport exportNameList(const Login& at,
                              const std::function<void(int64_t record, const std::string& line)>& line) {
  const std::string path = nameListPath(at.folder);
  files::refuseUnlessFile("exportNameList", path);
  std::vector<std::string> lines{kNameListHeader};
  std::vector<Bytes> records;
  {
    const RecordFilePtr file = openNameFileForReading(at);
    const int64_t count = file->recordCount();
    if (count > kNameListRecords) return {false, files::fileLength(nameFilePath(at.folder))};
    records = file->readRange(1, count);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const auto r = static_cast<int64_t>(i + 1);
    if (r % kBlockRecords == 0) continue;
    lines.push_back(nameListLine(r, decodeNameRecord(records[i])));
    line(r, lines.back());
  }
  files::writeLinesWithoutLink(path, lines);
  return {true, 0};
}

}  // namespace sora::records
