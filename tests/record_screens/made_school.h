#pragma once
// A made school for the test that plays every screen of the teacher: the record file of every unit
// of the table, the name file, the multiplication diagnosis file, a class log, a name list and the
// settings file, written as bytes by the test itself, and the test's own reading of them. Every
// figure a screen is to show is counted here from these bytes by the layout of the records (ten
// bytes a pupil: two flag words, the seconds, passes * 1000 + failed runs, pace * 1000 + best, each
// word signed and high byte first), never by the program's code. The school keeps its files in
// memory as they are to be on disk, so that what a screen grows, writes or moves is checked against
// them byte for byte.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/cp932.h"

namespace sora::test::school {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// --- Where things are.
constexpr int kGrades = 6;
constexpr int kClasses = 20;
constexpr int kPupils = 49;
constexpr int kRows = 120;
// The class logged in at the machine, whose tables the teacher reads.
constexpr int kGrade = 3;
constexpr int kClass = 10;
// The unit current when the menu opens (row 98 on grade page 5), and the one the tables show: row
// 100, the last slot of that page, reached only from a row among 97..100.
constexpr int kOpeningRow = 98;
constexpr int kTableRow = 100;
// A unit nobody used (no file), one whose file ends inside the block of class 15 of grade 3, after
// its tenth pupil, and one whose file ends with class 2.
constexpr int kUnusedRow = 89;
constexpr int kCutRow = 63;
constexpr int kCutClass = 15;
constexpr int kCutPupils = 10;
constexpr int kShortRow = 12;
constexpr int kShortRecords = 600;

inline int64_t slot(int grade, int classNo, int pupil) {
  return int64_t(classNo - 1) * 300 + int64_t(grade - 1) * 50 + pupil;
}
inline int64_t blockEnd(int grade, int classNo) { return slot(grade, classNo, 50); }

// --- Texts: names and lines are held as UTF-8 and written in CP932, where a kanji is two bytes and
// a half-width kana one.
inline int charBytes(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2; }
inline std::vector<std::string> charsOf(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}
inline char32_t codeOf(const std::string& ch) {
  const auto b = [&](size_t i) { return char32_t(static_cast<unsigned char>(ch[i])); };
  if (ch.size() == 1) return b(0);
  if (ch.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (ch.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
}
inline int bytesOf(std::string_view s) {
  int n = 0;
  for (const std::string& c : charsOf(s)) n += charBytes(codeOf(c));
  return n;
}
// A text field of n bytes: cut before a character that would not fit whole, then padded with blanks.
inline std::string field(std::string_view s, int n) {
  std::string out;
  int used = 0;
  for (const std::string& c : charsOf(s)) {
    const int w = charBytes(codeOf(c));
    if (used + w > n) break;
    out += c;
    used += w;
  }
  return out + std::string(size_t(n - used), ' ');
}
// A number right-aligned in n places, or written whole after "%" when it needs more.
inline std::string places(long long v, int n) {
  const std::string digits = std::to_string(v);
  if (int(digits.size()) > n) return "%" + digits;
  return std::string(size_t(n) - digits.size(), ' ') + digits;
}
// A number of seconds brought to whole minutes, hours or their decimals: one rounding of the sum, the
// remainder dropped.
inline long long wholeMinutes(long long s) { return s / 60; }
inline long long wholeHours(long long s) { return s / 3600; }
// Hours of a number of seconds in a field of intPlaces places before the point and `decimals` after
// it, the remainder dropped.
inline std::string hoursIn(long long s, int intPlaces, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long long units = s * scale / 3600;
  std::string text = std::to_string(units / scale);
  if (decimals > 0) {
    const std::string frac = std::to_string(units % scale);
    text += "." + std::string(size_t(decimals) - frac.size(), '0') + frac;
  }
  const int width = intPlaces + (decimals > 0 ? decimals + 1 : 0);
  if (int(text.size()) > width) return "%" + text;
  return std::string(size_t(width) - text.size(), ' ') + text;
}
// Blanks, the ASCII and the full-width one, taken off both ends.
inline std::string trimmed(std::string_view s) {
  std::vector<std::string> c = charsOf(s);
  const auto blank = [](const std::string& ch) { return ch == " " || ch == "　"; };
  size_t a = 0, b = c.size();
  while (a < b && blank(c[a])) ++a;
  while (b > a && blank(c[b - 1])) --b;
  std::string out;
  for (size_t i = a; i < b; ++i) out += c[i];
  return out;
}

// --- A unit record.
inline int wordAt(const uint8_t* p) { return int16_t(uint16_t(p[0] << 8 | p[1])); }
inline void putWord(uint8_t* p, int v) {
  p[0] = uint8_t((v >> 8) & 0xFF);
  p[1] = uint8_t(v & 0xFF);
}

// What a record says, each word held within its range in use (a damaged word reads as the nearest
// value in range, so that no count is negative): study 0..32767, passes 0..32, failed runs 0..765,
// pace 0..25 in steps of 5, best 0..999.
struct Figures {
  std::string flags;  // 32 characters, "1" for an exercise passed
  int study = 0, passes = 0, fails = 0, pace = 0, best = 0;
  int passedFlags() const { return int(std::count(flags.begin(), flags.end(), '1')); }
  int runs() const { return passes + fails; }
};
inline Figures figuresOf(const uint8_t* r) {
  Figures f;
  f.flags.assign(32, '0');
  for (int half = 0; half < 2; ++half) {
    const unsigned w = unsigned(r[2 * half]) << 8 | r[2 * half + 1];
    for (int bit = 15; bit >= 0; --bit)
      if (w >> bit & 1) f.flags[size_t(16 * half + 15 - bit)] = '1';
  }
  f.study = std::max(wordAt(r + 4), 0);
  const int runs = wordAt(r + 6), pace = wordAt(r + 8);
  f.passes = std::clamp(runs / 1000, 0, 32);
  f.fails = std::clamp(runs % 1000, 0, 765);
  const int level = std::clamp(pace / 1000, 0, 25);
  f.pace = level - level % 5;
  f.best = std::clamp(pace % 1000, 0, 999);
  return f;
}

// A record as the test makes it: the flags as 32 characters, the words from the values.
inline Bytes recordOf(const std::string& flags, int study, int passes, int fails, int pace, int best) {
  Bytes b(10, 0);
  for (int half = 0; half < 2; ++half) {
    unsigned w = 0;
    for (int i = 0; i < 16; ++i) w = w << 1 | (flags[size_t(16 * half + i)] == '1' ? 1u : 0u);
    putWord(b.data() + 2 * half, int(w));
  }
  putWord(b.data() + 4, study);
  putWord(b.data() + 6, passes * 1000 + fails);
  putWord(b.data() + 8, pace * 1000 + best);
  return b;
}

inline uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Record `record` of the unit of row `row` everywhere the test does not make one by hand: one in
// eight blank (never worked), the others with up to 699 seconds, 32 passes, 19 failed runs; the
// flags are the first `passes` exercises counted from a place of its own.
inline Bytes madeRecord(int row, int64_t record) {
  const uint64_t h = mix(uint64_t(row) << 32 | uint64_t(record));
  if (h % 8 == 0) return Bytes(10, 0);
  const int passes = int(h >> 20) % 33;
  const int from = int(h >> 44) % 32;
  std::string flags(32, '0');
  for (int k = 0; k < passes; ++k) flags[size_t((from + k) % 32)] = '1';
  return recordOf(flags, int(h >> 8) % 700, passes, int(h >> 28) % 20, int(h >> 36) % 6 * 5, int(h >> 40) % 100);
}

// The hand-made records of the tables' class in the tables' unit: 49 pupils with figures of their
// own and the block's spare record. Their seconds are 60 * 3n + 40, so that every row drops 40 seconds
// and the rows' whole minutes add up to less than the sum's; pupils 1..7 have the passes where the
// colours of the pass digits change; 20 and 21 three-digit failed runs and bests; 33 is damaged
// (every byte 0xFF), 41 holds 32767 in its run-count word (32 passes, 767 failed runs held at 765);
// 49 never worked.
inline Bytes tableClassRecord(int n) {
  static const int kEdgePasses[] = {9, 10, 19, 20, 29, 30, 32};
  if (n == 49) return Bytes(10, 0);
  if (n == 33) return Bytes(10, 0xFF);
  if (n == 50) return recordOf(std::string(5, '1') + std::string(27, '0'), 3599, 5, 2, 5, 7);
  const int passes = n <= 7 ? kEdgePasses[n - 1] : (n * 7) % 33;
  std::string flags(32, '0');
  for (int k = 0; k < passes && k < 32; ++k) flags[size_t((k + n) % 32)] = '1';
  int fails = n % 13, best = n * 3 % 100;
  if (n == 20) fails = 765, best = 999;
  if (n == 21) fails = 100, best = 100;
  Bytes r = recordOf(flags, 60 * 3 * n + 40, passes, fails, n % 6 * 5, best);
  if (n == 41) putWord(r.data() + 6, 32767);
  return r;
}

// --- Names: 20 bytes, the name in 18 bytes padded with blanks and the extra time (a word).
inline Bytes nameRecord(const std::string& name, int extra) {
  const std::string bytes = rt::toCp932(name);
  Bytes b(bytes.begin(), bytes.end());
  b.resize(18, ' ');
  b.resize(20, 0);
  putWord(b.data() + 18, extra);
  return b;
}
inline Bytes blankName() { return nameRecord("", 0); }
inline std::string nameIn(const Bytes& file, int64_t record) {
  const size_t at = size_t(record - 1) * 20;
  if (file.size() < at + 20) return std::string(18, ' ');
  return rt::fromCp932(std::string(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 18));
}
inline int extraIn(const Bytes& file, int64_t record) {
  const size_t at = size_t(record - 1) * 20;
  return file.size() < at + 20 ? 0 : wordAt(file.data() + at + 18);
}

// A line of the name list, "key=name" or "key=name+extra", as the record it names and the record to
// store: grade, class and number from the key's five digits; a "+" in the name's first four bytes is
// part of the name.
inline std::pair<int64_t, Bytes> importedLine(const std::string& line) {
  const size_t eq = line.find('=');
  const int key = std::stoi(line.substr(0, eq));
  const int64_t record = slot(key / 10000, key / 100 % 100, key % 100);
  const std::string text = line.substr(eq + 1);
  int bytes = 0;
  for (size_t at = 0; at < text.size();) {
    const std::string ch = charsOf(text.substr(at))[0];
    if (ch == "+" && bytes >= 4) return {record, nameRecord(text.substr(0, at), std::stoi(text.substr(at + 1)))};
    bytes += charBytes(codeOf(ch));
    at += ch.size();
  }
  return {record, nameRecord(text, 0)};
}

// The names of the tables' class: every kind a teacher types.
struct MadeName {
  std::string name;
  int extra;
};
inline MadeName tableClassName(int n) {
  switch (n) {
    case 1: return {"はなこ", 0};
    case 2: return {"あいうえおかきくけ", 0};  // 18 bytes
    case 3: return {"ﾀﾛｳ", 30};                 // half-width
    case 4: return {"　じろう　", 0};           // wrapped in full-width blanks
    case 5: return {"", 0};
    case 6: return {"　　　", 0};
    case 7: return {"  さぶろう", 0};           // blanks before it
    case 8: return {"ABCDEFGHIJKLMNOPQR", -5};  // 18 half-width, a negative extra time
    case 9: return {"いちろうた", 120};         // a kanji across the ninth byte
    case 49: return {"", 0};
    default: return {"生徒" + std::to_string(n), n % 4 == 0 ? n : 0};
  }
}

// --- The diagnosis file: 100 bytes, 96 marks ("0".."9", one per fact), the passes, a spare word.
inline Bytes diagRecord(const std::string& marks, int passes) {
  Bytes b(marks.begin(), marks.end());
  b.resize(96, '0');
  b.resize(100, 0);
  putWord(b.data() + 96, passes);
  return b;
}

// --- The school.
struct School {
  std::vector<std::string> titles, codes;  // by row 1..120, as the unit table holds them
  std::map<std::string, Bytes> units;      // a unit's file by its code; none: no file
  Bytes names, diag;
  std::vector<std::string> log;            // REC\3N10.txt, line by line
  std::vector<std::string> settings;       // menu.ini of the records folder

  std::string code(int row) const { return codes[size_t(row)]; }
  bool filled(int row) const { return codes[size_t(row)] != "-"; }

  // The figures of a pupil (or of a spare record, number 50) of a grade and class in a unit: blank
  // past the end of its file.
  Figures at(int row, int grade, int classNo, int pupil) const { return atRecord(row, slot(grade, classNo, pupil)); }
  Figures atRecord(int row, int64_t record) const {
    static const uint8_t kBlank[10] = {};
    const auto f = units.find(code(row));
    if (f == units.end() || int64_t(f->second.size()) < record * 10) return figuresOf(kBlank);
    return figuresOf(f->second.data() + (record - 1) * 10);
  }
  // Whether any byte of pupils 1..49 of a class in a unit's file is not zero: someone worked on it.
  bool anyRecorded(int row, int grade, int classNo) const {
    const auto f = units.find(code(row));
    if (f == units.end()) return false;
    const size_t from = size_t(slot(grade, classNo, 1) - 1) * 10;
    const size_t to = std::min(f->second.size(), size_t(slot(grade, classNo, kPupils)) * 10);
    return from < to && std::any_of(f->second.begin() + std::ptrdiff_t(from), f->second.begin() + std::ptrdiff_t(to),
                                    [](uint8_t b) { return b != 0; });
  }
  int64_t records(int row) const {
    const auto f = units.find(code(row));
    return f == units.end() ? 0 : int64_t(f->second.size()) / 10;
  }
  // An opening of the program grows a unit's file (making it when missing) to the end of the block
  // of the grade and class in hand, with blank records.
  void opened(int row, int grade, int classNo) {
    Bytes& b = units[code(row)];
    if (int64_t(b.size()) < blockEnd(grade, classNo) * 10) b.resize(size_t(blockEnd(grade, classNo)) * 10, 0);
  }
  void namesOpened(int grade, int classNo) {
    while (int64_t(names.size()) < blockEnd(grade, classNo) * 20) {
      const Bytes blank = blankName();
      names.insert(names.end(), blank.begin(), blank.end());
    }
  }
  // The diagnosis file as a load of a pupil grows it (making it when missing): blank records, 96
  // marks "0" each, to the end of the block.
  void diagOpened(int grade, int classNo) {
    while (int64_t(diag.size()) < blockEnd(grade, classNo) * 100) {
      const Bytes blank = diagRecord("", 0);
      diag.insert(diag.end(), blank.begin(), blank.end());
    }
  }
  std::string nameOf(int grade, int classNo, int pupil) const { return nameIn(names, slot(grade, classNo, pupil)); }
  int extraOf(int grade, int classNo, int pupil) const { return extraIn(names, slot(grade, classNo, pupil)); }
  // The name a screen shows for a pupil: without the blanks around it, or "n番さん".
  std::string displayName(int grade, int classNo, int pupil) const {
    const std::string t = trimmed(nameOf(grade, classNo, pupil));
    return t.empty() ? std::to_string(pupil) + "番さん" : t;
  }

  void make(const std::vector<std::string>& tableTitles, const std::vector<std::string>& tableCodes) {
    titles = tableTitles;
    codes = tableCodes;
    for (int row = 1; row <= kRows; ++row) {
      if (!filled(row) || row == kUnusedRow) continue;
      const int64_t count = row == kCutRow ? slot(kGrade, kCutClass, kCutPupils)
                            : row == kShortRow ? kShortRecords
                                               : blockEnd(kGrades, kClasses);
      Bytes& b = units[code(row)];
      for (int64_t r = 1; r <= count; ++r) {
        const Bytes rec = madeRecord(row, r);
        b.insert(b.end(), rec.begin(), rec.end());
      }
    }
    Bytes& table = units[code(kTableRow)];
    for (int n = 1; n <= 50; ++n) {
      const Bytes rec = tableClassRecord(n);
      std::copy(rec.begin(), rec.end(), table.begin() + std::ptrdiff_t(slot(kGrade, kClass, n) - 1) * 10);
    }
    // Names up to the end of the tables' class's block: that class by hand, the others made.
    for (int64_t r = 1; r <= blockEnd(kGrade, kClass); ++r) {
      const int g = int((r - 1) % 300 / 50 + 1), c = int((r - 1) / 300 + 1), n = int((r - 1) % 50 + 1);
      Bytes rec;
      if (n == 50) rec = blankName();
      else if (g == kGrade && c == kClass) rec = nameRecord(tableClassName(n).name, tableClassName(n).extra);
      else rec = nameRecord(std::to_string(g) + "の" + std::to_string(c) + "の" + std::to_string(n), 0);
      names.insert(names.end(), rec.begin(), rec.end());
    }
    // The diagnosis of pupils 2 and 4 of the tables' class; the file ends with that block.
    diag.assign(size_t(blockEnd(kGrade, kClass)) * 100, 0);
    for (int64_t r = 1; r <= blockEnd(kGrade, kClass); ++r) {
      const Bytes blank = diagRecord("", 0);
      std::copy(blank.begin(), blank.end(), diag.begin() + std::ptrdiff_t(r - 1) * 100);
    }
    const auto putDiag = [&](int pupil, const std::string& marks, int passes) {
      const Bytes rec = diagRecord(marks, passes);
      std::copy(rec.begin(), rec.end(), diag.begin() + std::ptrdiff_t(slot(kGrade, kClass, pupil) - 1) * 100);
    };
    std::string marks;
    for (int t = 2; t <= 9; ++t) {
      for (int m = 1; m <= 9; ++m) marks += char('0' + (t * m + t) % 10);
      marks += '0';
    }
    marks[33] = 'x';  // no digit: shown as it is, counted as 0
    putDiag(2, marks, 17);
    putDiag(4, std::string(96, '0'), 32);
  }

  void writeTo(const fs::path& qx) const {
    fs::create_directories(qx / "RFn");
    fs::create_directories(qx / "REC");
    const auto put = [](const fs::path& p, const Bytes& b) {
      std::ofstream out(p, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    };
    for (const auto& [code, bytes] : units) put(qx / "RFn" / (code + ".RF"), bytes);
    put(qx / "RFn" / "JYOU31.RF2", diag);
    put(qx / "name.RF", names);
    put(qx / "REC" / "3N10.txt", textFile(log));
    put(qx / "menu.ini", textFile(settings));
  }
  static Bytes textFile(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += rt::toCp932(l) + "\r\n";
    return Bytes(all.begin(), all.end());
  }
  // The lines of such a file, each ended by "\r\n" (or by the file's end).
  static std::vector<std::string> textLines(const Bytes& file) {
    const std::string all(file.begin(), file.end());
    std::vector<std::string> lines;
    for (size_t at = 0; at < all.size();) {
      const size_t end = all.find("\r\n", at);
      lines.push_back(rt::fromCp932(all.substr(at, end - at)));
      at = end == std::string::npos ? all.size() : end + 2;
    }
    return lines;
  }
};

}  // namespace sora::test::school
