// The kanji question banks, checked against the texts the units were given and against Debian's KANJIDIC
// (package kanjidic, read here only): every block keeps the rules the quiz relies on, the given texts
// stand as given, stroke counts are KANJIDIC's, a radical's name names one of the kanji's radicals
// and a wrong name none of them, a reading asked of one kanji is one of its readings and a wrong one
// is none, written forms use kanji of the unit's grade or earlier, and every character can be shown
// and stored. A unit of the quiz joins with its GivenBank row.
#include <QFont>
#include <QRawFont>
#include <QString>
#include <iconv.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "runtime/cp932.h"
#include "units/kanji_social/kanji_given.h"
#include "units/kanji_social/kanji_pupil.h"

namespace sora::test::kanji {
namespace {

using units::kit::RecordReader;

constexpr const char* kKanjidic = "/usr/share/edict/kanjidic";

struct KanjiEntry {
  int grade = 0;    // G: 1-6 the school grades, 8 other jōyō, 9-10 for names; 0 none
  int strokes = 0;  // S: the first one given is the count
  std::set<int> radicals;  // B, the radical it is classed under, and C, its classical radical
  // Its readings in hiragana, on and kun; "ひと.しい" marks the okurigana of a kun reading.
  std::vector<std::string> readings;
};

std::string eucToUtf8(const std::string& euc) {
  iconv_t cd = iconv_open("UTF-8", "EUC-JP");
  if (cd == iconv_t(-1)) return {};
  std::string out(euc.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(euc.data());
  size_t inLeft = euc.size();
  char* o = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0 && iconv(cd, &in, &inLeft, &o, &outLeft) == size_t(-1)) {
    ++in;  // a byte the table does not know is left out
    --inLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// Katakana as hiragana; the prefix and suffix marks "-" left out.
std::string hiraganaOf(const std::string& text) {
  QString out;
  for (char32_t c : QString::fromStdString(text).toUcs4()) {
    if (c == U'-') continue;
    if (c >= 0x30A1 && c <= 0x30F6) c -= 0x60;
    out += QString::fromUcs4(&c, 1);
  }
  return out.toStdString();
}

bool startsWithKana(const std::string& word) {
  const char32_t c = QString::fromStdString(word).toUcs4().value(0);
  return (c >= 0x3041 && c <= 0x30FF) || (c == U'-' && word.size() > 1);
}

const std::map<std::string, KanjiEntry>& kanjidic() {
  static const std::map<std::string, KanjiEntry> table = [] {
    std::map<std::string, KanjiEntry> t;
    std::ifstream in(kKanjidic, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(eucToUtf8(line));
      std::string kanji, word;
      words >> kanji;
      KanjiEntry e;
      while (words >> word) {
        // Name readings (after "T1" or "T2") and the meanings in braces are not readings of words.
        if (word == "T1" || word == "T2" || word[0] == '{') break;
        const bool number = word.size() > 1 && std::isdigit(uint8_t(word[1]));
        if (number && word[0] == 'G' && !e.grade) e.grade = std::stoi(word.substr(1));
        if (number && word[0] == 'S' && !e.strokes) e.strokes = std::stoi(word.substr(1));
        if (number && (word[0] == 'B' || word[0] == 'C')) e.radicals.insert(std::stoi(word.substr(1)));
        if (startsWithKana(word)) e.readings.push_back(hiraganaOf(word));
      }
      t[kanji] = e;
    }
    return t;
  }();
  return table;
}

// The characters of a UTF-8 text.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  const QString q = QString::fromStdString(text);
  for (const char32_t c : q.toUcs4()) out.push_back(QString::fromUcs4(&c, 1).toStdString());
  return out;
}

char32_t codeOf(const std::string& ch) { return QString::fromStdString(ch).toUcs4().value(0); }
bool isKanji(const std::string& ch) {
  const char32_t c = codeOf(ch);
  return (c >= 0x4E00 && c <= 0x9FFF) || c == U'々';
}
bool isHiragana(const std::string& ch) {
  const char32_t c = codeOf(ch);
  return c >= 0x3041 && c <= 0x3096;
}
bool hasKanji(const std::string& text) {
  for (const std::string& ch : characters(text))
    if (isKanji(ch)) return true;
  return false;
}
bool hasKana(const std::string& text) {
  for (const std::string& ch : characters(text))
    if (codeOf(ch) >= 0x3041 && codeOf(ch) <= 0x30FF) return true;
  return false;
}
// The text without its parts in parentheses (the context a question shows).
std::string outsideParentheses(const std::string& text) {
  std::string out;
  int depth = 0;
  for (const std::string& ch : characters(text)) {
    if (ch == "(") ++depth;
    if (depth == 0) out += ch;
    if (ch == ")") --depth;
  }
  return out;
}

std::string join(const std::vector<std::string>& parts, const std::string& by) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : by) + p;
  return out;
}

// --- Readings of one kanji.

// A question that asks the reading of one kanji: outside its parentheses the kanji and after it
// hiragana only, its okurigana ("等しい") or the rest of a word written in kana ("正めん").
struct OneKanji {
  std::string kanji;
  std::string tail;              // the hiragana after it outside the parentheses
  bool contextBefore = false;    // "(巻き)尺": the reading may be voiced
  bool okuriganaHidden = false;  // "幼(いころ)": the reading stops before the okurigana
};
std::optional<OneKanji> oneKanjiOf(const std::string& question) {
  const std::vector<std::string> chars = characters(outsideParentheses(question));
  if (chars.empty() || !isKanji(chars[0])) return std::nullopt;
  OneKanji one{chars[0], "", false, false};
  for (size_t i = 1; i < chars.size(); ++i) {
    if (!isHiragana(chars[i])) return std::nullopt;
    one.tail += chars[i];
  }
  const size_t at = question.find(one.kanji);
  one.contextBefore = at > 0 && question[at - 1] == ')';
  one.okuriganaHidden = question.compare(at + one.kanji.size(), 1, "(") == 0;
  return one;
}

// The noun of a verb's okurigana, its last kana moved from the u row to the i row (願う, 願い).
std::string nounOf(const std::string& okurigana) {
  static const std::map<std::string, std::string> iRow = {
      {"う", "い"}, {"く", "き"}, {"ぐ", "ぎ"}, {"す", "し"}, {"つ", "ち"},
      {"ぬ", "に"}, {"ぶ", "び"}, {"む", "み"}, {"る", "り"}};
  std::vector<std::string> chars = characters(okurigana);
  if (chars.empty() || !iRow.count(chars.back())) return okurigana;
  chars.back() = iRow.at(chars.back());
  return join(chars, "");
}

// A kun reading split at its okurigana mark: "ひと.しい" is "ひと" and "しい".
std::pair<std::string, std::string> splitKun(const std::string& reading) {
  const size_t dot = reading.find('.');
  if (dot == std::string::npos) return {reading, ""};
  return {reading.substr(0, dot), reading.substr(dot + 1)};
}

// The tail is okurigana when a kun reading ends with it, or with the verb whose noun it is.
bool tailIsOkurigana(const OneKanji& one, const KanjiEntry& e) {
  if (one.tail.empty()) return true;
  for (const std::string& r : e.readings) {
    const auto [stem, okurigana] = splitKun(r);
    if (!okurigana.empty() && (okurigana == one.tail || nounOf(okurigana) == one.tail)) return true;
  }
  return false;
}

// Every way KANJIDIC lets the question be read.
std::set<std::string> readingsOf(const OneKanji& one, const KanjiEntry& e) {
  std::set<std::string> out;
  const bool okurigana = tailIsOkurigana(one, e);
  for (const std::string& r : e.readings) {
    const auto [stem, oku] = splitKun(r);
    if (!one.tail.empty() && okurigana) {
      if (!oku.empty() && (oku == one.tail || nounOf(oku) == one.tail)) out.insert(stem + one.tail);
    } else if (!one.tail.empty()) {
      // The rest of a word in kana: a reading of the kanji, its last kana doubling the next one
      // ("学きゅう", がっきゅう), or a kun reading's stem and okurigana ("空きかん").
      if (oku.empty()) {
        out.insert(r + one.tail);
        const std::vector<std::string> c = characters(r);
        if (c.back() == "く" || c.back() == "つ" || c.back() == "ち")
          out.insert(join({c.begin(), c.end() - 1}, "") + "っ" + one.tail);
      } else if (one.tail.rfind(oku, 0) == 0) {
        out.insert(stem + one.tail);
      }
    } else {
      if (oku.empty()) out.insert(r);
      if (one.okuriganaHidden && !oku.empty()) out.insert(stem);
      if (one.contextBefore && oku.empty()) {
        // After the word before it the first kana may be voiced or half-voiced ("巻き尺", じゃく).
        const std::vector<std::string> c = characters(r);
        for (const char32_t step : {1, 2}) {
          const char32_t first = codeOf(c[0]) + step;
          out.insert(QString::fromUcs4(&first, 1).toStdString() + join({c.begin() + 1, c.end()}, ""));
        }
      }
    }
  }
  return out;
}

// --- Radicals by their names, as pupils learn them, and the numbers KANJIDIC gives them.
const std::map<std::string, std::set<int>>& radicalNumbers() {
  static const std::map<std::string, std::set<int>> table = [] {
    std::map<std::string, std::set<int>> t;
    const std::vector<std::pair<std::vector<const char*>, int>> names = {
        {{"いち"}, 1},
        {{"ひとやね", "にんべん"}, 9},
        {{"ひとあし", "にんにょう"}, 10},
        {{"はち"}, 12},
        {{"どうがまえ"}, 13},
        {{"わかんむり"}, 14},
        {{"にすい"}, 15},
        {{"りっとう", "かたな"}, 18},
        {{"ちから"}, 19},
        {{"はこがまえ"}, 22},
        {{"じゅう"}, 24},
        {{"がんだれ"}, 27},
        {{"くち", "くちへん"}, 30},
        {{"くにがまえ"}, 31},
        {{"つち", "つちへん"}, 32},
        {{"うかんむり"}, 40},
        {{"すん"}, 41},
        {{"しかばね"}, 44},
        {{"はば", "はばへん"}, 50},
        {{"いとがしら"}, 52},
        {{"まだれ"}, 53},
        {{"えんにょう"}, 54},
        {{"さんづくり"}, 59},
        {{"ぎょうにんべん"}, 60},
        {{"こころ", "したごころ", "りっしんべん"}, 61},
        {{"ほこづくり"}, 62},
        {{"てへん"}, 64},
        {{"のぶん", "ぼくづくり"}, 66},
        {{"おのづくり"}, 69},
        {{"ひ", "ひへん"}, 72},
        {{"つきへん"}, 74},
        {{"き", "きへん"}, 75},
        {{"るまた"}, 79},
        {{"さんずい"}, 85},
        {{"ひ", "ひへん", "れっか", "れんが"}, 86},
        {{"うしへん"}, 93},
        {{"いぬ", "けもの", "けものへん"}, 94},
        {{"かたへん"}, 91},
        {{"おうへん"}, 96},
        {{"たへん"}, 102},
        {{"やまいだれ"}, 104},
        {{"さら"}, 108},
        {{"め", "めへん"}, 109},
        {{"いし", "いしへん"}, 112},
        {{"しめすへん"}, 113},
        {{"のぎへん"}, 115},
        {{"あなかんむり"}, 116},
        {{"たつへん"}, 117},
        {{"たけかんむり"}, 118},
        {{"いとへん"}, 120},
        {{"あみがしら"}, 122},
        {{"ひつじ"}, 123},
        {{"おいかんむり"}, 125},
        {{"みみへん"}, 128},
        {{"にくづき"}, 130},
        {{"うす"}, 134},
        {{"くさかんむり"}, 140},
        {{"ぎょうがまえ"}, 144},
        {{"ころもへん"}, 145},
        {{"つのへん"}, 148},
        {{"ごんべん"}, 149},
        {{"かい", "かいへん"}, 154},
        {{"くるま"}, 159},
        {{"しんにょう", "しにょう"}, 162},
        {{"おおざと"}, 163},
        {{"さとへん"}, 166},
        {{"かねへん"}, 167},
        {{"もんがまえ"}, 169},
        {{"こざとへん"}, 170},
        {{"ふるとり"}, 172},
        {{"あめかんむり"}, 173},
        {{"おおがい"}, 181},
    };
    for (const auto& [ns, number] : names)
      for (const char* n : ns) t[n].insert(number);
    return t;
  }();
  return table;
}

// A block of the bank and the exercise that reads it.
struct BankBlock {
  int exercise;
  int block;
};
// Every block of a unit's bank, in its storage order.
std::vector<BankBlock> bankBlocks(const KanjiUnit& unit) {
  std::vector<BankBlock> out;
  for (int n = 1; n <= 32; ++n)
    for (const int b : blocksOf(unit, n)) out.push_back({n, b});
  std::sort(out.begin(), out.end(), [](BankBlock a, BankBlock b) { return a.block < b.block; });
  return out;
}

// One block as it is written: its records of the unit's kind, up to its end marker, and the marker.
struct RawBlock {
  std::vector<std::vector<std::string>> records;
  std::string end;    // "**" or "n,**"
  int itemsAfter = 0;  // items of the block after its end marker
  int recordsRead = 0;  // records up to the end marker, its own included
};

RawBlock rawBlock(const KanjiUnit& unit, BankBlock at) {
  const Member& m = unit.member();
  const int fields = units::kanji::fieldsOf(kindOf(unit, at.exercise));
  RawBlock raw;
  const std::array<std::string_view, 1> one = {m.bank[size_t(at.block - 1)]};
  RecordReader read(one);
  while (!read.atEnd()) {
    std::vector<std::string> record;
    for (int f = 0; f < fields && !read.atEnd(); ++f) {
      record.push_back(read.text());
      if (record.back() == "**") break;
    }
    if (record.back() == "**") {
      raw.end = record.size() == 1 ? "**" : record[0] + ",**";
      raw.recordsRead = int(raw.records.size()) + 1;
      while (!read.atEnd()) read.text(), ++raw.itemsAfter;
      break;
    }
    raw.records.push_back(record);
  }
  return raw;
}

class KanjiBank : public ::testing::TestWithParam<GivenBank> {
protected:
  void SetUp() override {
    ASSERT_FALSE(kanjidic().empty()) << kKanjidic << " is missing: scripts/setup.sh --tests installs it";
  }
  const GivenBank& given() const { return GetParam(); }
  const KanjiUnit& unit() const { return GetParam().unit; }
  std::vector<BankBlock> blocks() const { return bankBlocks(unit()); }
  RawBlock raw(BankBlock at) const { return rawBlock(unit(), at); }
  Kind kind(BankBlock at) const { return kindOf(unit(), at.exercise); }
  bool asksRadicals(BankBlock at) const {
    return units::kit::exerciseOf(at.exercise).caption == given().radicalCaption;
  }
  static std::string where(BankBlock at) { return "block " + std::to_string(at.block); }
};

// Every block ends with its end marker within the records the quiz reads (or stands as long as the
// quiz's reach, which leaves the marker after it unread), its fields line up with its kind's records,
// nothing stands after the marker, and no count exceeds the records.
TEST_P(KanjiBank, EveryBlockKeepsTheRulesTheQuizReliesOn) {
  const Member& m = unit().member();
  ASSERT_EQ(m.bank.size(), given().blockRecords.size());
  ASSERT_EQ(blocks().size(), m.bank.size());
  int records = 0, counts[3] = {0, 0, 0};
  for (const BankBlock at : blocks()) {
    const RawBlock raw = this->raw(at);
    const int n = int(raw.records.size());
    ASSERT_FALSE(raw.end.empty()) << where(at) << " has no end marker";
    EXPECT_TRUE(raw.recordsRead <= m.recordsPerBlock || n == m.recordsPerBlock) << where(at);
    EXPECT_EQ(raw.itemsAfter, 0) << where(at);
    for (const auto& r : raw.records)
      EXPECT_EQ(int(r.size()), units::kanji::fieldsOf(kind(at))) << where(at);
    EXPECT_EQ(n, given().blockRecords[size_t(at.block - 1)]) << where(at);
    EXPECT_EQ(raw.end, given().endOfBlock[size_t(at.block - 1)]) << where(at);
    const Block b = readBlockOf(unit(), at.exercise, at.block);
    EXPECT_EQ(int(b.records.size()), n) << where(at);
    if (raw.recordsRead > m.recordsPerBlock) EXPECT_EQ(b.count, n) << where(at) << ", marker unread";
    if (raw.end != "**") EXPECT_LE(int(rt::val(raw.end)), n) << where(at);
    if (kind(at) != Kind::Choice) {
      const std::string_view levels = kind(at) == Kind::StrokeCount ? m.strokeCounts : m.typedCounts;
      const int level = units::kit::exerciseOf(at.exercise).level;
      EXPECT_LE(units::kit::countField(levels, level), n) << where(at);
    }
    records += n;
    counts[int(kind(at))] += n;
  }
  EXPECT_EQ(records, given().records);
  EXPECT_EQ(counts[int(Kind::Choice)], given().choice);
  EXPECT_EQ(counts[int(Kind::StrokeCount)], given().strokes);
  EXPECT_EQ(counts[int(Kind::Typed)], given().typed);
}

// The given question texts stand in their order, each block opening with the record given in full;
// the blocks listed with their answers are as given.
TEST_P(KanjiBank, HoldsTheGivenTextsAsTheyStand) {
  const std::vector<BankBlock> all = blocks();
  size_t i = 0;
  for (const auto& [first, questions] : given().listedBlocks) {
    ASSERT_LT(i, all.size());
    const RawBlock raw = this->raw(all[i]);
    ASSERT_FALSE(raw.records.empty()) << where(all[i]);
    EXPECT_EQ(join(raw.records[0], ","), first) << where(all[i]);
    std::vector<std::string> texts;
    for (const auto& r : raw.records) texts.push_back(r[0]);
    EXPECT_EQ(join(texts, ", "), questions) << where(all[i]);
    ++i;
  }
  // As they were listed: "字 6, 金 8", "(水の)中 なか, 音 おと".
  for (const char* listed : given().pairBlocks) {
    ASSERT_LT(i, all.size());
    std::vector<std::string> pairs;
    for (const auto& r : raw(all[i]).records) pairs.push_back(join(r, " "));
    EXPECT_EQ(join(pairs, ", "), listed) << where(all[i]);
    ++i;
  }
  EXPECT_EQ(i, all.size());
  for (const char* record : given().givenRecords) {
    bool found = false;
    for (const BankBlock at : all)
      for (const auto& r : raw(at).records) found = found || join(r, ",") == record;
    EXPECT_TRUE(found) << record;
  }
}

// A choice shows three different answers, or the right one and a wrong one twice, all of one shape:
// readings (or names of radicals) in kana, asked of a text with kanji outside its parentheses, or
// written forms with kanji, asked of a text with kana. Texts fit the rows they are written in.
TEST_P(KanjiBank, ChoicesHaveTheShapeTheirQuestionAsksAndFitTheirRows) {
  for (const BankBlock at : blocks()) {
    for (const auto& r : raw(at).records) {
      const std::string here = where(at) + " " + r[0];
      if (kind(at) == Kind::Choice) {
        EXPECT_LE(rt::width(r[0]), 27) << here;  // from (10,4) within the row's 34 erased cells
        EXPECT_NE(r[1], r[2]) << here;
        EXPECT_NE(r[1], r[3]) << here;
        const bool writings = hasKanji(r[1]);
        for (int f = 1; f <= 3; ++f) {
          EXPECT_LE(rt::width(r[size_t(f)]), 24) << here;  // the choice line's field
          EXPECT_EQ(hasKanji(r[size_t(f)]), writings) << here;
        }
        if (writings) EXPECT_TRUE(hasKana(r[0])) << here;
        else EXPECT_TRUE(hasKanji(outsideParentheses(r[0]))) << here;
      } else if (kind(at) == Kind::StrokeCount) {
        EXPECT_EQ(characters(r[0]).size(), 1u) << here;
        EXPECT_TRUE(isKanji(r[0])) << here;
      } else {
        EXPECT_LE(rt::width(r[0]), 28) << here;  // after "[ q ]  " on row 2
        EXPECT_LE(rt::width(r[1]), 28) << here;  // after the arrow on row 5
      }
    }
  }
}

TEST_P(KanjiBank, StrokeCountsAreKanjidics) {
  int checked = 0;
  for (const BankBlock at : blocks()) {
    if (kind(at) != Kind::StrokeCount) continue;
    for (const auto& r : raw(at).records) {
      const auto it = kanjidic().find(r[0]);
      ASSERT_NE(it, kanjidic().end()) << r[0];
      EXPECT_EQ(int(rt::val(r[1])), it->second.strokes) << r[0];
      ++checked;
    }
  }
  EXPECT_EQ(checked, given().strokes);
}

// The right name of a radical names one of the radicals KANJIDIC gives the kanji (the one it is
// classed under or its classical one: 初 is ころもへん, 145, and りっとう, 18); a wrong name names
// another radical.
TEST_P(KanjiBank, RadicalNamesAreTheKanjisRadicals) {
  int checked = 0;
  for (const BankBlock at : blocks()) {
    if (!asksRadicals(at)) continue;
    for (const auto& r : raw(at).records) {
      ++checked;
      const auto it = kanjidic().find(r[0]);
      ASSERT_NE(it, kanjidic().end()) << r[0];
      const std::set<int>& radicals = it->second.radicals;
      for (int f = 1; f <= 3; ++f) {
        const auto name = radicalNumbers().find(r[size_t(f)]);
        ASSERT_NE(name, radicalNumbers().end()) << r[0] << ": " << r[size_t(f)] << " names no radical";
        const bool names = std::any_of(name->second.begin(), name->second.end(),
                                       [&](int n) { return radicals.count(n) > 0; });
        EXPECT_EQ(names, f == 1) << r[0] << " " << r[size_t(f)];
      }
    }
  }
  EXPECT_EQ(checked, given().radicalCaption ? 40 : 0);
}

// A reading asked of one kanji ("等しい", "幼(いころ)", "(巻き)尺", "卵") is one of KANJIDIC's readings
// of it, and where the kana after it is its okurigana, no wrong answer is.
TEST_P(KanjiBank, ReadingsOfOneKanjiAreKanjidics) {
  std::set<std::string> excepted;
  int checked = 0;
  for (const BankBlock at : blocks()) {
    if (kind(at) == Kind::StrokeCount || asksRadicals(at)) continue;
    for (const auto& r : raw(at).records) {
      const std::optional<OneKanji> one = oneKanjiOf(r[0]);
      if (!one || hasKanji(r[1])) continue;
      if (given().readingExceptions.count(r[0])) {
        excepted.insert(r[0]);
        continue;
      }
      const auto it = kanjidic().find(one->kanji);
      ASSERT_NE(it, kanjidic().end()) << one->kanji;
      const std::set<std::string> readings = readingsOf(*one, it->second);
      EXPECT_TRUE(readings.count(r[1])) << r[0] << " " << r[1] << " is not among its readings";
      if (kind(at) == Kind::Choice && tailIsOkurigana(*one, it->second))
        for (int f = 2; f <= 3; ++f)
          EXPECT_FALSE(readings.count(r[size_t(f)])) << r[0] << " " << r[size_t(f)];
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
  for (const auto& [question, why] : given().readingExceptions)
    EXPECT_TRUE(excepted.count(question)) << question;
}

// Kanji of later grades stay in kana; the few that the texts hold are listed with why.
TEST_P(KanjiBank, WrittenFormsUseKanjiOfTheGradeOrEarlier) {
  std::set<std::string> allowedSeen;
  for (const BankBlock at : blocks())
    for (const auto& r : raw(at).records)
      for (const std::string& field : r)
        for (const std::string& ch : characters(field)) {
          if (!isKanji(ch) || ch == "々") continue;  // the repeat mark is no kanji of a grade
          const auto it = kanjidic().find(ch);
          ASSERT_NE(it, kanjidic().end()) << ch;
          const int grade = it->second.grade;
          if (grade >= 1 && grade <= given().grade) continue;
          EXPECT_TRUE(given().laterKanji.count(ch)) << ch << " (grade " << grade << ") in " << field;
          allowedSeen.insert(ch);
        }
  for (const auto& [kanji, why] : given().laterKanji) EXPECT_TRUE(allowedSeen.count(kanji)) << kanji;
}

// Every character has a CP932 form and a glyph in the window's font.
TEST_P(KanjiBank, EveryCharacterIsCp932AndInIpaGothic) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(32);
  const QRawFont raw = QRawFont::fromFont(font);
  ASSERT_TRUE(raw.isValid());
  ASSERT_TRUE(raw.familyName().contains(QStringLiteral("IPA"))) << raw.familyName().toStdString();
  for (const std::string_view block : unit().member().bank) {
    const std::string text(block);
    EXPECT_TRUE(rt::fitsCp932(text)) << text;
    for (const char32_t c : QString::fromStdString(text).toUcs4())
      if (c != '\n') EXPECT_TRUE(raw.supportsCharacter(c)) << QString::fromUcs4(&c, 1).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Units, KanjiBank,
                         ::testing::Values(kKanji1Given, kKanji2Given, kKanji3Given, kKanji4Given,
                                           kKanji5Given, kKanji6Given),
                         [](const auto& info) { return std::string(info.param.unit.code); });

// KANJI5 asks every record of its choice blocks: each is closed by a count equal to its records.
TEST(KanjiBanks, Kanji5ChoiceBlocksCountTheirRecords) {
  for (int n = 1; n <= 16; ++n) {
    const RawBlock raw = rawBlock(kKanji5, {n, n});
    EXPECT_EQ(raw.end, std::to_string(raw.records.size()) + ",**") << "block " << n;
  }
}

// KANJI6's candidate blocks of nine records: candidate 1 of exercise 23, 3 to 5 of 24, 2 of 30 and 4
// of 32; every other candidate holds ten.
TEST(KanjiBanks, Kanji6HasSixCandidatesOfNine) {
  const std::set<std::pair<int, int>> nine = {{23, 1}, {24, 3}, {24, 4}, {24, 5}, {30, 2}, {32, 4}};
  for (int n = kFirstDrawnExercise; n <= 32; ++n)
    for (int k = 1; k <= units::kanji6::kCandidates; ++k) {
      const int block = units::kanji6::candidateBlock(n, k);
      EXPECT_EQ(rawBlock(kKanji6, {n, block}).records.size(), nine.count({n, k}) ? 9u : 10u)
          << "exercise " << n << " candidate " << k;
    }
}

}  // namespace
}  // namespace sora::test::kanji
