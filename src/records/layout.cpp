#include "records/layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/cp932.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace sora::records {

namespace {

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// At most n bytes of CP932 text, never ending on the first byte of a double-byte character.
std::string cutCp932Bytes(std::string_view cp932, int n) {
  size_t end = 0;
  const size_t limit = static_cast<size_t>(std::max(n, 0));
  while (end < cp932.size()) {
    const size_t len = isLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + len > limit || end + len > cp932.size()) break;
    end += len;
  }
  return std::string(cp932.substr(0, end));
}

// Only the ASCII blank pads fields, so only it is trimmed; a full-width blank is part of a name.
std::string trimBlanks(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

bool allDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where the words of a unit record stand: the two flag words, study seconds, passes and failed runs
// in one word, pace level and best in one word.
constexpr size_t kFlagsAt = 0;
constexpr size_t kStudyAt = 4;
constexpr size_t kRunsAt = 6;
constexpr size_t kPaceAt = 8;

// The pace level counts in thousands of its word, the best score below them.
int paceLevelOf(int16_t paceAndBest) { return paceAndBest / 1000; }
int16_t paceAndBestWord(int level, int best) { return rt::toInt16(level * 1000.0 + best); }

int16_t clampPasses(int v) { return static_cast<int16_t>(std::min<int>(v, kMaxPasses)); }
int16_t clampFails(int v) { return static_cast<int16_t>(std::min<int>(v, kMaxFails)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// --- Record slots

int64_t recordSlot(int grade, int classIndex, int pupil) {
  return int64_t{classIndex} * kClassRecords + int64_t{grade - 1} * kBlockRecords + pupil;
}

int64_t blockEnd(int grade, int classIndex) { return recordSlot(grade, classIndex, kBlockRecords); }

SlotKey slotKey(int64_t record) {
  const int64_t r = record - 1;
  return {static_cast<int>(r % kClassRecords / kBlockRecords + 1),
          static_cast<int>(r / kClassRecords + 1), static_cast<int>(r % kBlockRecords + 1)};
}

// --- Unit record

std::string flagText(int16_t word) {
  const auto bits = static_cast<uint16_t>(word);
  std::string text(16, '0');
  for (int i = 0; i < 16; ++i)
    if (bits & (0x8000u >> i)) text[static_cast<size_t>(i)] = '1';
  return text;
}

int16_t flagWord(std::string_view sixteen) {
  uint16_t bits = 0;
  for (size_t i = 0; i < 16 && i < sixteen.size(); ++i)
    if (sixteen[i] == '1') bits = static_cast<uint16_t>(bits | (0x8000u >> i));
  return static_cast<int16_t>(bits);
}

int passedCount(std::string_view status) {
  return static_cast<int>(std::count(status.begin(), status.end(), '1'));
}

RunFields runFields(const uint8_t* b) {
  const std::span<const uint8_t> record(b, kUnitRecordLength);
  const int16_t runs = getInt16(record, kRunsAt);
  // C++ division truncates toward zero, as the record's integer division does. A damaged word is
  // held within the range in use, so that the counts a booking adds to are never negative.
  return {std::max<int16_t>(getInt16(record, kStudyAt), 0),
          static_cast<int16_t>(std::clamp(runs / 1000, 0, int{kMaxPasses})),
          static_cast<int16_t>(std::clamp(runs % 1000, 0, int{kMaxFails}))};
}

std::string unitFlags(const Bytes& b) { return flagText(getInt16(b, kFlagsAt)) + flagText(getInt16(b, kFlagsAt + 2)); }

void putUnitFlags(Bytes& b, std::string_view status) {
  std::string flags(status.substr(0, kExercises));
  flags.resize(kExercises, '0');
  putInt16(b, kFlagsAt, flagWord(std::string_view(flags).substr(0, 16)));
  putInt16(b, kFlagsAt + 2, flagWord(std::string_view(flags).substr(16, 16)));
}

void putUnitBest(Bytes& b, int16_t best) {
  putInt16(b, kPaceAt, paceAndBestWord(paceLevelOf(getInt16(b, kPaceAt)), best));
}

UnitRecord decodeUnitRecord(const Bytes& b) {
  UnitRecord r;
  r.status = unitFlags(b);
  const int16_t pace = getInt16(b, kPaceAt);
  const RunFields runs = runFields(b.data());
  r.study = runs.study;
  r.passes = runs.passes;
  r.fails = runs.fails;
  const int level = std::clamp(paceLevelOf(pace), 0, int{kMaxPace});
  r.pace = static_cast<int16_t>(level - level % kPaceStep);
  r.best = static_cast<int16_t>(std::clamp(pace % 1000, 0, kMaxBest));
  return r;
}

Bytes encodeUnitRecord(const UnitRecord& r) {
  Bytes b(kUnitRecordLength, 0);
  putUnitFlags(b, r.status);
  putInt16(b, kStudyAt, r.study);
  putInt16(b, kRunsAt, rt::toInt16(clampPasses(r.passes) * 1000.0 + clampFails(r.fails)));
  putInt16(b, kPaceAt, paceAndBestWord(r.pace, r.best));
  return b;
}

namespace {

// Division rounded toward minus infinity, for a sum that a damaged record might have made negative.
int64_t floorDivide(int64_t n, int64_t d) { return n / d - (n % d != 0 && (n < 0) != (d < 0)); }

}  // namespace

int64_t wholeMinutes(int64_t seconds) { return floorDivide(seconds, 60); }

double hoursDown(int64_t seconds, int decimals) {
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return static_cast<double>(floorDivide(seconds * scale, 3600)) / static_cast<double>(scale);
}

Bytes markerRecord(int lastSavedNo) {
  Bytes b(kUnitRecordLength, 0);
  putInt16(b, 8, rt::toInt16(lastSavedNo));
  return b;
}

UnitRecord applyBooking(UnitRecord r, const RecordChange& run) {
  r.status.resize(kExercises, '0');
  if (run.passedExercise >= 1 && run.passedExercise <= kExercises) {
    r.status[static_cast<size_t>(run.passedExercise - 1)] = '1';
    r.passes = clampPasses(r.passes + 1);
    r.pace = r.pace <= 0 ? int16_t{0} : static_cast<int16_t>(r.pace - kPaceStep);
  }
  if (run.failed) {
    r.pace = r.pace >= kMaxPace ? kMaxPace : static_cast<int16_t>(r.pace + kPaceStep);
    r.fails = clampFails(r.fails + 1);
  }
  r.passes = clampPasses(r.passes);
  r.fails = clampFails(r.fails);
  r.study = rt::toInt16(r.study + run.seconds);
  if (run.best && *run.best > r.best) r.best = *run.best;
  return r;
}

// --- Pupil name file

std::string cp932Field(std::string_view utf8, int n) {
  std::string field = cutCp932Bytes(rt::toCp932(utf8), n);
  field.resize(static_cast<size_t>(std::max(n, 0)), ' ');
  return field;
}

std::string cutToBytes(std::string_view utf8, int n) {
  return rt::fromCp932(cutCp932Bytes(rt::toCp932(utf8), n));
}

NameRecord decodeNameRecord(const Bytes& b) {
  NameRecord r;
  r.name = rt::fromCp932(std::string(b.begin(), b.begin() + kNameBytes));
  r.extra = getInt16(b, kNameBytes);
  return r;
}

Bytes encodeNameRecord(std::string_view name, int16_t extra) {
  const std::string field = cp932Field(name, kNameBytes);
  Bytes b(field.begin(), field.end());
  b.resize(kNameRecordLength, 0);
  putInt16(b, kNameBytes, extra);
  return b;
}

Bytes blankNameRecord() { return encodeNameRecord("", 0); }

namespace {

// The text with the blanks and tabs around it taken off.
std::string withoutBlanksAndTabs(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// Whether what follows a full-width "＋" is a number of seconds as an input method types it
// (full-width digits, perhaps a sign), rather than more of the name ("ＡＢ＋", "Ｃ＋＋").
bool secondsFollow(std::string_view rest) {
  std::string t = withoutBlanksAndTabs(rt::toHalfWidth(rest));
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
  return !t.empty() && allDigits(t);
}

// splitNameEntry; `listed`: as a name list gives it, where a full-width "＋" before a number and
// full-width digits are read as an input method types them.
std::optional<NameEntry> splitEntry(std::string_view text, bool listed) {
  NameEntry entry;
  // The first "+" from the fifth CP932 byte on; one in the first four bytes belongs to the name.
  size_t plus = std::string_view::npos, after = 0;
  int bytesBefore = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    const char32_t cp = rt::nextChar(text, at);
    if (bytesBefore >= kNameBytesBeforeSeconds &&
        (cp == U'+' || (listed && cp == U'＋' && secondsFollow(text.substr(at))))) {
      plus = begin;
      after = at;
      break;
    }
    bytesBefore += rt::charWidth(cp);
  }
  entry.name = std::string(text.substr(0, plus));
  // The number after the "+", so that a negative extra time written out as "+-10" comes back.
  const std::string seconds(plus == std::string_view::npos ? std::string_view() : text.substr(after));
  const double value = plus == std::string_view::npos ? 0.0 : rt::val(listed ? rt::toHalfWidth(seconds) : seconds);
  const double whole = std::round(value);  // halves away from zero
  if (!(whole >= kMinExtraTime && whole <= kMaxExtraTime)) return std::nullopt;
  entry.extra = static_cast<int16_t>(whole);
  return entry;
}

bool isControl(char32_t cp) { return cp < 0x20 || cp == 0x7F; }

}  // namespace

std::optional<NameEntry> splitNameEntry(std::string_view text) { return splitEntry(text, false); }

// --- Name list text

std::string listedName(const NameRecord& name) {
  // A control character (a zero byte that an earlier version took from a list) is no part of any
  // name, and a list that held one would be refused by the import: it is left out.
  std::string kept;
  for (const std::string& c : rt::chars(name.name)) {
    size_t at = 0;
    if (!isControl(rt::nextChar(c, at))) kept += c;
  }
  return trimBlanks(kept);
}

std::string shownName(const NameRecord& name) { return rt::trim(name.name); }

std::string nameListKey(int64_t record) {
  const SlotKey k = slotKey(record);
  return std::to_string(k.grade * 10000 + k.classNo * 100 + k.number);
}

namespace {

// A cell as a spreadsheet writes it: in quotes, a quote within it doubled.
std::string quotedCell(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The end of the quoted run that opens at `open` (a quote): the position of its closing quote, a
// doubled quote within it none, or npos when it is never closed.
size_t closingQuote(std::string_view text, size_t open) {
  for (size_t at = open + 1; at < text.size(); ++at) {
    if (text[at] != '"') continue;
    if (at + 1 < text.size() && text[at + 1] == '"') {
      ++at;
      continue;
    }
    return at;
  }
  return std::string_view::npos;
}

// What a quoted run holds, its doubled quotes one.
std::string unquoted(std::string_view run) {
  std::string out;
  for (size_t at = 0; at < run.size(); ++at) {
    out += run[at];
    if (run[at] == '"' && at + 1 < run.size() && run[at + 1] == '"') ++at;
  }
  return out;
}

bool blankOrTab(char c) { return c == ' ' || c == '\t'; }

// A text that opens with a quote (after blanks and tabs) and is closed by it, with nothing but blanks,
// tabs and the "=" of empty cells after it: what the quotes hold. None otherwise.
std::optional<std::string> wholeInQuotes(std::string_view text) {
  size_t open = 0;
  while (open < text.size() && blankOrTab(text[open])) ++open;
  if (open == text.size() || text[open] != '"') return std::nullopt;
  const size_t close = closingQuote(text, open);
  if (close == std::string_view::npos) return std::nullopt;
  for (size_t at = close + 1; at < text.size(); ++at)
    if (!blankOrTab(text[at]) && text[at] != '=') return std::nullopt;
  return unquoted(text.substr(open + 1, close - open - 1));
}

bool holdsSeparator(std::string_view text) {
  return text.find('=') != std::string_view::npos || text.find("＝") != std::string_view::npos;
}

// Whether an import would read the name, written alone, as a name and seconds: one that a cut at 18
// bytes left ending in "＋" and full-width digits.
bool readsAsSeconds(const std::string& name) {
  const std::optional<NameEntry> e = splitEntry(name, true);
  return !e || e->name != name;
}

}  // namespace

std::string nameListLine(int64_t record, const NameRecord& name) {
  const std::string listed = listedName(name);
  std::string text = listed;
  // A name that would be read with seconds is followed by its own ("+0" too), which ends it there.
  if (name.extra != 0 || readsAsSeconds(listed)) {
    // A "+" within a name's first kNameBytesBeforeSeconds bytes belongs to the name: a shorter name
    // (or none) is filled out with blanks, which the name field holds anyway, so that its seconds
    // come back as seconds.
    text += std::string(size_t(std::max(0, kNameBytesBeforeSeconds - rt::width(listed))), ' ');
    text += "+" + std::to_string(name.extra);
  }
  // The name is a cell of its own, as a spreadsheet opened with "=" (and commas) as separators reads
  // it: in quotes where it holds a separator or a quote, so that the key stands in a column of its own
  // whatever the name holds, and the import reads it whole.
  if (text.find_first_of(",\"=") != std::string::npos) text = quotedCell(text);
  return nameListKey(record) + "=" + text;
}

bool pupilLine(std::string_view firstItem) {
  const std::string t = withoutBlanksAndTabs(rt::toHalfWidth(firstItem));
  return t.size() >= 5 && allDigits(t.substr(0, 5));
}

std::vector<std::string> nameListItems(std::string_view line) {
  // The line's cells, split at commas outside quotes. A quote opens a quoted run where a cell or a
  // field of it after "=" begins (blanks and tabs before it), as a spreadsheet saving with either
  // separator quotes a cell: commas within it are no ends.
  std::vector<std::string> cells;
  std::string cell;
  bool fieldStart = true;
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == ',') {
      cells.push_back(std::move(cell));
      cell.clear();
      fieldStart = true;
      continue;
    }
    if (c == '"' && fieldStart) {
      const size_t close = closingQuote(line, at);
      const size_t end = close == std::string_view::npos ? line.size() : close + 1;
      cell += line.substr(at, end - at);
      at = end - 1;
      fieldStart = false;
      continue;
    }
    cell += c;
    if (c == '=') fieldStart = true;
    else if (!blankOrTab(c)) fieldStart = false;
  }
  cells.push_back(std::move(cell));
  // A cell wholly in quotes is what they hold (a line a spreadsheet read as one cell); the empty
  // cells at the end are a spreadsheet's filling of a shorter row.
  // A key in quotes with its "=" ("40104"= of a key cell that holds text) stays as it is.
  for (std::string& c : cells)
    if (std::optional<std::string> inside = wholeInQuotes(c);
        inside && (holdsSeparator(*inside) || withoutBlanksAndTabs(c).ends_with('"')))
      c = std::move(*inside);
  while (cells.size() > 1 && withoutBlanksAndTabs(cells.back()).empty()) cells.pop_back();
  // The last cell that holds "=" is a pupil's line to its end: a comma after it is a comma of the
  // name, which a spreadsheet saving with "=" as its separator writes without quotes.
  size_t last = cells.size();
  for (size_t i = cells.size(); i-- > 0;)
    if (holdsSeparator(cells[i])) {
      last = i;
      break;
    }
  if (last + 1 < cells.size()) {
    for (size_t i = last + 1; i < cells.size(); ++i) cells[last] += "," + cells[i];
    cells.resize(last + 1);
  }
  return cells;
}

namespace {

// The key of an item and its name text: the key ends at the first "=", half- or full-width, outside
// the quotes of a key in quotes; a name in quotes is what they hold. None without a separator.
struct KeyAndName {
  std::string key;
  std::string name;
};
std::optional<KeyAndName> keyAndName(std::string_view item) {
  size_t separator = std::string_view::npos, nameStart = 0;
  size_t from = 0;
  size_t open = 0;
  while (open < item.size() && blankOrTab(item[open])) ++open;
  std::optional<std::string> quotedKey;
  if (open < item.size() && item[open] == '"') {
    const size_t close = closingQuote(item, open);
    if (close != std::string_view::npos) {
      size_t after = close + 1;
      while (after < item.size() && blankOrTab(item[after])) ++after;
      if (item.substr(after).starts_with("=") || item.substr(after).starts_with("＝")) {
        quotedKey = unquoted(item.substr(open + 1, close - open - 1));
        from = after;
      }
    }
  }
  for (size_t pos = from; pos < item.size();) {
    const size_t begin = pos;
    const char32_t cp = rt::nextChar(item, pos);
    if (cp == U'=' || cp == U'＝') {
      separator = begin;
      nameStart = pos;
      break;
    }
  }
  if (separator == std::string_view::npos) return std::nullopt;
  KeyAndName out{quotedKey ? *quotedKey : std::string(item.substr(0, separator)), ""};
  // Tabs before the name (a cell saved with one) are no part of it.
  std::string_view named = item.substr(nameStart);
  while (!named.empty() && named.front() == '\t') named.remove_prefix(1);
  if (std::optional<std::string> inside = wholeInQuotes(named)) {
    out.name = std::move(*inside);
  } else {
    // The "=" of empty cells after the name are a spreadsheet's filling of a shorter row.
    while (!named.empty() && named.back() == '=') named.remove_suffix(1);
    out.name = std::string(named);
  }
  return out;
}

}  // namespace

NameListItem parseNameListItem(std::string_view item) {
  NameListItem out;
  const std::optional<KeyAndName> parts = keyAndName(item);
  if (!parts) return out;
  // Blanks and tabs around the key are no part of it (a cell saved with a tab, a full-width blank
  // that an input method typed).
  const std::string key = withoutBlanksAndTabs(rt::toHalfWidth(parts->key));
  // A sheet's column heads saved with "=" ("年組番=名前"), and a heading that a spreadsheet filled out
  // with "=" (no key, no name), are no pupil's line.
  const bool heading = !key.empty() && std::none_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (heading || (!pupilLine(key) && withoutBlanksAndTabs(parts->name).empty())) return out;
  out.verdict = NameListItem::Skipped;
  const auto skipped = [&](NameListItem::Why why) {
    out.why = why;
    return out;
  };
  if (key.size() != 5 || !allDigits(key)) return skipped(NameListItem::NotAKey);
  const int grade = key[0] - '0';
  const int classNo = std::stoi(key.substr(1, 2));
  const int number = std::stoi(key.substr(3, 2));
  if (grade < 1 || grade > kGrades) return skipped(NameListItem::NoGrade);
  if (classNo < 1 || classNo > kClasses) return skipped(NameListItem::NoClass);
  if (number < 1 || number > kPupilsPerClass) return skipped(NameListItem::NoNumber);
  // Tabs after the name are no part of it.
  std::optional<NameEntry> entry = splitEntry(parts->name, true);
  if (!entry) return skipped(NameListItem::ExtraOutOfRange);
  while (!entry->name.empty() && (entry->name.back() == '\t' || entry->name.back() == ' ')) entry->name.pop_back();
  // A name is stored as the list gives it or not at all: never with "?" for what it cannot hold, nor
  // with a control character (a zero, a tab within it).
  const auto note = [&](const std::string& c) {
    if (out.unstorable.find(c) == std::string::npos) out.unstorable += c;
  };
  for (const std::string& c : rt::chars(entry->name)) {
    size_t at = 0;
    if (isControl(rt::nextChar(c, at))) note(c);
  }
  if (!out.unstorable.empty()) return skipped(NameListItem::Control);
  for (const std::string& c : rt::chars(entry->name))
    if (!rt::fitsCp932(c)) note(c);
  if (!out.unstorable.empty()) return skipped(NameListItem::Unstorable);
  out.verdict = NameListItem::Taken;
  out.record = recordSlot(grade, classNo - 1, number);
  out.entry = *entry;
  return out;
}

// --- Grid timing file

double runSeconds(double now, double start) {
  constexpr double kDay = 24 * 3600.0;
  double d = now - start;
  if (d < 0) d += kDay;
  return std::clamp(d, 0.0, kDay);
}

double gridTime(double seconds, int rightCells) {
  if (rightCells <= 0) return kMaxGridTime;
  return std::clamp(40.0 * seconds / rightCells, 0.0, kMaxGridTime);
}

uint8_t timingByte(double time) {
  return static_cast<uint8_t>(std::round(std::clamp(time, 0.0, kMaxGridTime)));
}

// --- Multiplication diagnosis file

Bytes blankDiagRecord() { return encodeDiagRecord(std::string(kMarkBytes, '0'), 0); }

DiagRecord decodeDiagRecord(const Bytes& b) {
  DiagRecord r;
  r.marks.reserve(kMarkBytes);
  for (int i = 0; i < kMarkBytes; ++i) {
    const auto c = static_cast<char>(b[static_cast<size_t>(i)]);
    r.marks += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  r.passes = getInt16(b, kMarkBytes);
  return r;
}

Bytes encodeDiagRecord(std::string_view marks, int16_t passes) {
  const std::string field = cp932Field(marks, kMarkBytes);
  Bytes b(field.begin(), field.end());
  b.resize(kDiagRecordLength, 0);
  putInt16(b, kMarkBytes, passes);
  return b;
}

std::string mergeMarks(std::string_view disk, std::string_view loaded, std::string_view now) {
  std::string out(disk.substr(0, kMarkBytes));
  out.resize(kMarkBytes, ' ');
  for (size_t p = 0; p < static_cast<size_t>(kMarkBytes); ++p) {
    const char n = p < now.size() ? now[p] : ' ';
    const bool wasLoaded = p < loaded.size();
    if (wasLoaded && loaded[p] == n) continue;
    if (wasLoaded && isDigit(loaded[p]) && isDigit(n) && isDigit(out[p]))
      out[p] = static_cast<char>('0' + std::clamp(out[p] - '0' + (n - loaded[p]), 0, 9));
    else
      out[p] = n;
  }
  return out;
}

// --- Class log

std::string classLogName(std::string_view grade, std::string_view classNo) {
  // The names come from the settings; anything but digits must not reach the path.
  auto part = [](std::string_view s) {
    return allDigits(s) ? std::string(s) : rt::numStr(static_cast<float>(rt::roundCount(rt::val(s))));
  };
  return part(grade) + "N" + part(classNo) + ".txt";
}

std::string classLogLine(std::string_view date, std::string_view time, std::string_view grade,
                         std::string_view classNo, double runs, double seconds,
                         std::string_view learnGrade, std::string_view title) {
  return rt::formatUsing("&      & &   & !年 ##組#####回####分 / !年 &            &",
                         {std::string(date), std::string(time), std::string(grade),
                          rt::val(classNo), runs, static_cast<double>(wholeMinutes(static_cast<int64_t>(seconds))),
                          std::string(learnGrade), std::string(title)});
}

}  // namespace sora::records
