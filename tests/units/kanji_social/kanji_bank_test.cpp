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

// What a unit's bank was given: its sizes, the end of each block, the given texts.
struct GivenBank {
  KanjiUnit unit;
  int grade;
  int records, choice, strokes, typed;
  // Per block of the bank, in its storage order: its records and its end ("3,**" or "**").
  std::vector<int> blockRecords;
  std::vector<const char*> endOfBlock;
  // The first blocks: their first record in full, then their question texts in order.
  std::vector<std::pair<const char*, const char*>> listedBlocks;
  // The stroke-count and typed-answer blocks after them, as they were listed ("字 6, 金 8").
  std::vector<const char*> pairBlocks;
  // Records given in full besides the first ones.
  std::vector<const char*> givenRecords;
  // Kanji of later grades that stand in the texts, and why.
  std::map<std::string, const char*> laterKanji;
  // Questions on one kanji whose answers the reading rule cannot judge, and why.
  std::map<std::string, const char*> readingExceptions;
  // The caption whose choices are names of radicals; 0 for none.
  int radicalCaption = 0;
};
void PrintTo(const GivenBank& g, std::ostream* os) { *os << g.unit.code; }

const GivenBank kKanji1Given = {
    kKanji1, 1, 277, 199, 31, 47,
    {10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10,
     10, 10, 10, 10, 5, 6, 10, 10, 5, 5, 6, 6, 6, 6, 6, 7},
    {"3,**", "4,**", "5,**", "6,**", "7,**", "8,**", "9,**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "4,**", "6,**", "8,**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**"},
    {
        {"一つ,ひとつ,ふたつ,よっつ", "一つ, 下, (アメを)九つ(もらう), 月, 五(きゅう), 口, 三月, 山, 四月, 耳"},
        {"七つ,ななつ,しちつ,ひち", "七つ, 手, 十かい, 上, 川, 二ひき, 日(がのぼる), 八月, 木, 目"},
        {"六月,ろくがつ,むがつ,しがつ", "六月, かん字, 日よう日, 月よう日, 水よう日, 木よう日, 金よう日, どようび, ついたち, 三日"},
        {"四日,よっか,しにち,よにち", "四日, 五日, 六日, 七日, 八日, 九日, 二十日, らい年, 一月, 正月"},
        {"大すき,だいすき,おおすき,おすき", "大すき, 本(をよむ), ほんき, (水を)入れる, (上から)下りる, (手を)下ろす, 雨, 天気, 空気, 先生"},
        {"はな,花,木,森", "はな, なまえ, いと, ゆうがた, はやし, 森, おう(さま), 十円, たうえ, (こたえを)だす"},
        {"いし,石,右,左", "いし, (イスに)あがる, おとな, こども, 右足, 左足, おとこ, おんな, 中(をのぞく), 大きい"},
        {"犬,いぬ,ねこ,さる", "犬, おお(ごえ), ちいさい, 音, 白, ちから, 人, おんがく, 学校"},
        {"先しゅう,せんしゅう,こんしゅう,らいしゅう", "先しゅう, 文(をかく), ただしい, やすむ, (じどう)しゃ, (えを)みる, かじ(をけす), みず(をのむ), ひ(をけす), むし"},
        {"かいがら,貝がら,見がら,目がら", "かいがら, くさ, 竹, あおいそら, 赤えんぴつ, 虫, 一人, (月が)でる, 足, (家に)はいる"},
        {"たって(はなす),立って,音って,足って", "たって(はなす), はやい, ひゃくえん, せんえん, 町, むら, 二人, 一つの花, 足の下, (あめが)九つ"},
        {"(きれいな)月,つき,ほし,ひ", "(きれいな)月, (みかんが)五つ, くち, (お花が)三つ, やま, (おかしが)四つ, 耳, (ボールが)七つ, て, 十かい"},
        {"うえ,上,下,右", "うえ, かわ, 二こぶ(らくだ), お日さま, (まんじゅうが)八つ, (サクラの)木, め(で見る), 六つ(のおばけ), かんじ, (きょうは)なんにち"},
        {"げつようび,月よう日,火よう日,水よう日", "げつようび, もくようび, きんようび, どようび, ついたち, ふつか, いつか, むいか, なのか, ようか"},
        {"ここのか,九日,二日,一日", "ここのか, はつか, いちねん, 一月, 正めん, 大すき, ほんよみ, きもち, いりぐち, (手を)下ろす"},
        {"あめ,雨,天,空", "あめ, せいかつ, おしろい花, な(をよぶ), もめんいと, ゆうひ, じょうおう, おとこ, (かおが)あおじろい, かいがら"},
        {"草,くさ,はな,き", "草, 竹, 青, 赤, 虫, 出口, 手足, 入り口, 立つ, 早める"},
        {"百人,ひゃくにん,せんにん,じゅうにん", "百人, 千円, 町, 村, 十年, 正月, 本や, 本気, 大雨, 天気"},
        {"おおぞら,大空,大天,大人", "おおぞら, ごねんせい, はなびら, 名ふだ, たこ糸, 大男, しば犬, (からだが)休まる, (かおが)赤らむ, 白ぐみ"},
        {"学きゅう,がっきゅう,がくきゅう,がきゅう", "学きゅう, うば車, (まちがいを)正す, かた足, いしけり, 右むき, こうもん, 小さい, おおいに(たべる), しょうめん"},
    },
    {
        "字 6, 金 8, 年 6, 気 6, 王 4",
        "雨 8, 空 8, 森 12, 男 7, 女 3, 耳 6",
        "音 9, 白 5, 力 2, 学 8, 校 10, 先 6, 休 6, 車 7, 見 7, 水 4",
        "火 4, 虫 6, 貝 7, 草 9, 竹 6, 青 8, 赤 7, 虫 6, 出 5, 足 7",
        "(水の)中 なか, 音 おと, 一人 ひとり, 学校 がっこう, 先生 せんせい",
        "青 あお, 赤 あか, (こん)虫 ちゅう, 百円 ひゃくえん, 二人 ふたり",
        "一日 ついたち, 二日 ふつか, 三日 みっか, 四日 よっか, 五日 いつか, 六日 むいか",
        "七日 なのか, 八日 ようか, 九日 ここのか, 二十日 はつか, 大人 おとな, 右足 みぎあし",
        "男 おとこ, 女 おんな, 左手 ひだりて, 音(がく) おん, (おうむ)貝 がい, 入り口 いりぐち",
        "町 まち, 村 むら, 本気 ほんき, 雨水 あまみず, 正月 しょうがつ, 空気 くうき",
        "田 た, 水玉 みずたま, (らい)年 ねん, 金よう日 きんようび, 木よう日 もくようび, 一月 いちがつ",
        "文 ぶん, 大いに おおいに, 水とう すいとう, 天気 てんき, 先生 せんせい, 千円 せんえん, 足音 あしおと",
    },
    {"二ひき,にひき,さんびき,さんびき", "おしろい花,おしろいばな,おしろいば,おしろいな",
     "一つの花,ひとつの花,ふたつの花,みっつの花"},
    {{"家", "a grade 2 kanji in the context of the given question (家に)はいる"}},
    {{"本(をよむ)", "its wrong answer もと is a reading of 本, though not of the book one reads"}},
};

const GivenBank kKanji2Given = {
    kKanji2, 2, 254, 159, 31, 64,
    {10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10,
     5, 6, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 6, 5, 6, 7},
    {"3,**", "4,**", "5,**", "6,**", "7,**", "8,**", "9,**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**"},
    {
        {"楽しい休み,たのしいやすみ,かなしいやすみ,くるしいやすみ", "楽しい休み, 本を読む, 読書する, 先生に言う, 教頭先生, 図書室, 春の花, 冬が来る, 文字を書く, 声を出す"},
        {"黄色の花,きいろのはな,きみどりのはな,ちゃいろのはな", "黄色の花, 国王になる, 語学, 日記を書く, 正しく計る, 気に入る, 教える, 名作, 外出する, 図にかく"},
        {"毎週,まいしゅう,こんしゅう,せんしゅう", "毎週, 東京の空, 内がわの色, この間のこと, 線を引く, 新しい, 遠い, ねが生える, さゆう, いもうとにあう"},
        {"よく日,よくじつ,よくひ,よくげつ", "よく日, 土間の方, 前後左右, 後半, 後に晴れる, 頭と首, 元日になる, 家の外, 山里, せつめいする"},
        {"何ども話す,なんどもはなす,いくどもはなす,なにどもはなす", "何ども話す, たいそうふく, こうばん, あたま, げんき, とまる, はしる, まちのしょてん, さいきん, げんこう"},
        {"用い,ようい,こうい,そうい", "用い, てんせん, 電池, しゃちょう, しんせつ, こうもん, 強い, 野山, 答える, 牛"},
        {"せんちょう,船長,千丁,千町", "せんちょう, にくをたべる, ごご, しょうご, こがたな, ひゃくまんにん, いすの角, てんとまる, 木魚の音, こうえん"},
        {"くるまをなおす,車を直す,車を通す,車を話す", "くるまをなおす, 北, 分かる, 今月, くも, 光, 昼, ちからをあわす, 父母"},
        {"姉,あね,あに,いもうと", "姉, 秋, じゆう, たいふう, たにがわ, 夏休み, 教わる, 空きかん, 北東, 今日"},
        {"今朝,けさ,あさ,きょう", "今朝, でんち, しんゆう, せんをひく, 兄弟, 大工さん, 上あごの形, 知え, 夜中, しんせつ"},
        {"うる,売る,読る,買る", "うる, 回り道, かいて, みほんいち, みちくさ, こめつぶ, 歌手, とぐち, こむぎ, こうま"},
        {"ほし,星,日,月", "ほし, やまでら, つうがく, はっさい, じかんわり, きせん, 大きな岩, ゆみとや, りょうり, みずどり"},
        {"羽音,はおと,はねおと,はねおん", "羽音, 茶色, ほそい, よわむし, 古い, しゃかいか, しんぶんし, てんとせん, かみをきる, いえのもん"},
        {"あかいふうせん,赤い風船,赤い風舟,赤い風線", "あかいふうせん, のはらのくさ, こたえるひと, じがじょうず, あたまがまるい, 下手, しんせつ, 空のはこ, けた外れ, ふぼかい"},
        {"野原,のはら,やはら,のっぱら", "野原, 近い, かおをあわせる, うしとあるく, こがたな, 切る, 直す, 妹, 兄, みちにまよう"},
        {"馬,うま,うし,やぎ", "馬, きしゃ, ふとい, おおい, とりのはね, 言う, おんどく, はかる, 国王, 先週"},
    },
    {
        "楽 13, 読 14, 言 7, 教 11, 室 9",
        "春 9, 来 7, 冬 5, 黒 11, 書 10, 声 7",
        "風 9, 黄 11, 国 8, 語 14, 記 10, 計 9, 切 4, 何 7, 話 13, 絵 12",
        "組 11, 考 6, 思 9, 遠 13, 活 9, 科 9, 朝 12, 会 6, 算 14, 数 13",
        "画用紙 がようし, 黒ばん こくばん, 同じ おなじ, 東京 とうきょう, 頭 あたま",
        "弟 おとうと, 遠足 えんそく, 黄色 きいろ, 交番 こうばん, 読書 どくしょ",
        "風 かぜ, さい後 さいご, うんどう場 うんどうじょう, 新しい あたらしい, 何ど なんど",
        "内と外 うちとそと, 来る くる, 夜 よる, 大切 たいせつ, 妹 いもうと",
        "体そうふく たいそうふく, 地図 ちず, 山里 やまざと, (人と人の)間 あいだ, 毛 け",
        "お知らせ おしらせ, せつ明 せつめい, 紙 かみ, 二週間 にしゅうかん, 計らう はからう",
        "光 ひかり, 合わせる あわせる, 北 きた, 秋 あき, 社会科 しゃかいか",
        "近じょ きんじょ, 直す なおす, 台風 たいふう, 昼休み ひるやすみ, 交番 こうばん",
        "(学校の)こうもん 校門, ちち 父, しょうご 正午, きんぎょ 金魚, あに 兄, あたる 当たる",
        "ひゃくてん 百点, げん(こう) 原, あね 姉, ふうせん 風船, くも 雲",
        "つよい 強い, いま 今, ごふん 五分, かたな 刀, (てん)せん 線, きょうしつ 教室",
        "(せき)せつ 雪, (まがり)かど 角, しんゆう 親友, (かん)でんち 電池, たにま 谷間, しんせつ 親切, のやま 野山",
    },
    {"しんせつ,新雪,新雨,新山", "用い,ようい,こうい,そうい"},
    {{"丁", "a grade 3 kanji in the given wrong answer 千丁"},
     {"舟", "a kanji outside the school grades in the given wrong answer 赤い風舟"}},
};

const GivenBank kKanji3Given = {
    kKanji3, 3, 319, 199, 40, 80,
    {10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
     10, 10, 10, 10, 10, 10, 10, 10, 10},
    {"3,**", "4,**", "5,**", "6,**", "7,**", "8,**", "9,**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "4,**", "6,**", "8,**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**"},
    {
        {"持ち主,もちぬし,もちしゅ,まちぬし", "持ち主, (本の)表紙, 食物, 休息, 大根, 大豆, 詩集, 使者, 安定, 湖水"},
        {"酒屋,さかや,さけや,しゅや", "酒屋, 深海, 部品, 話題, 新緑, 問屋, 筆箱, 世紀, 化ける, 返事"},
        {"鉄板,てっぱん,てついた,てつばん", "鉄板, 宮でん, 投書, 気温, 生命, 氷水, (茶わんと)皿, 雨具, 有名, 筆者"},
        {"(ねん土を)練る,ねる,こねる,まぜる", "(ねん土を)練る, 仕事, (学校の)屋上, 去年, 曲がる, 予習, 田畑, 悲しい, 待つ, 苦手"},
        {"炭火,すみび,たんか,すみ", "炭火, 代金, 庭園, 代わる, (後を)追う, 登山, 等しい, 回路, 落石, 反対"},
        {"重ねる,かさねる,たばねる,おもねる", "重ねる, 荷台, 向く, 悪人, 薬局, 本州, 川岸, 軽い, 曲目, 幸福"},
        {"じびょう,持病,自病,時病", "じびょう, 市長にめんかい(する), しょくぶつ(をうえる), (算数の時間は)じしゅう, 流れが(はやい), こんき(がある), さいじつ, だいず, かんどう(する), たいよう(が出る)"},
        {"じゅうしょ,住所,重所,注所", "じゅうしょ, しょうぶ, はっしゃ, しんぱい, いけん, あじ(がよい), かいかいしき, かんじノート, ししゃ(を送る)"},
        {"ぎょうれつ,行列,形列,教礼", "ぎょうれつ, しゅうごう, 戸をあける, じょうきゃく, ぶんしょう, すいぞくかん, ぜんぶ, やくいん, 文をあんき(する), およぐ"},
        {"あいて,相手,合手,会手", "あいて, (代表者が)かいだんする, (水を)そそぐ, もんだい, (書き)うつす, しんじつ, つぎ(に進む), しょうてん, ふかい(川), (おも)な人物"},
        {"(手を)はなす,放す,話す,方す", "(手を)はなす, せんしゅてん, どうさ, ようす, (荷物を)はこぶ, あんしん, みずうみ, へいわ, べんきょう, (きずを)おう"},
        {"(木の)ね,根,緑,音", "(木の)ね, いき(をする), み(の回り), おちば, ものがたり, しらべる, ばける, おくる, そだてる, きめる"},
        {"(水を)のむ,飲む,館む,食む", "(水を)のむ, みや(まいり), かんそうを書く, まめつぶ, まける, (人を)つかう, (駅に)あつまる, (本を)ひらく, まんなか, もちぬし"},
        {"てじな,手品,手使,手持", "てじな, うごく, (ねだんが)やすい, たいらな(土地), しょうわ(２０年), みどりいろ, びか係, きょういく, ぎんこう, みじかい"},
        {"しあわせ,幸せ,仕合わせ,福せ", "しあわせ, (ボールを)うける, (王さまに)つかえる, むかしばなし, りょうほう, にんきもの, おうだんほどう, しゅうてん(まで行く), (図書室の)かいかん, ころぶ"},
        {"ふくそう(を整える),服そう,福そう,洋そう", "ふくそう(を整える), (ごみを)とる, ちゅうおうこうえん, にちょうめ, ひつじぐも, もうしこむ, ひっきようぐ, りゆう, ち(が出る), さむい(冬)"},
        {"てつどう,鉄道,金道,銀道", "てつどう, (やくそくを)まもる, びょういん, ごかい, は(をみがく), わるくち, くぎる, とかい, さぎょう, (大きな)しま"},
        {"のうか,農家,緑家,業家", "のうか, (虫が)しぬ, いいんかい, (字を)けす, ひろしまけん, さかみち, はな(が高い), ちょうれい, きみたち, せいれつ"},
        {"まがり(かど),曲がり,上がり,去がり", "まがり(かど), じんじゃ(におまいりする), きゅうびょう(になる), ようふく, ひめい(をあげる), (当番を)かわる, ていえん, ゆがわく, だいいっかい, きてき(が鳴る)"},
        {"たにん,他人,地人,多人", "たにん, きたいする, ぜんしんする, くるしい, にばい(の大きさ), すむ家, おいかける, てちょう, きゅうこん, きのぼり"},
        {"表,8", "表, 度, 配, 泳, 所, 集, 陽, 発, 役, 写"},
        {"緑,14", "緑, 商, 葉, 様, 部, 送, 身, 両, 波, 医"},
        {"号,5", "号, 館, 遊, 美, 血, 院, 起, 局, 勝, 悪"},
        {"農,13", "農, 病, 歯, 庭, 第, 駅, 島, 級, 登, 追"},
        {"表面,ひょうめん", "表面, 歩道橋, 速度, 発見, 意味, 相談, 湯を注ぐ, 乗客, 校章, 車庫"},
        {"自由,じゆう", "自由, 遊具, 深い海, 空港, 主役, 家族, 様子, 美化係, 写真, 暑い夏"},
        {"放送,ほうそう", "放送, 全身, 調理, 大波, 平和, 予想, 秒読み, 石拾い, 住所, 世界"},
        {"始業式,しぎょうしき", "始業式, 研究, 返事, 短期間, 横切る, 童話, 生命, 暗号, 有名, 決定"},
        {"流氷,りゅうひょう", "流氷, 飲酒運転, 気温, 羊毛, 指名する, 医院, 心配, 寒中水泳, 屋上, 皮をむく"},
        {"荷物,にもつ", "荷物, 起立, 駅に着く, 旅館, 宿題, 去年, 方向, 薬局, 定員, 農家"},
        {"都市,とし", "都市, 登校, 助手, 悪者, 悲鳴, 電柱, 田畑, 進級, 委員, 整列"},
        {"幸福,こうふく", "幸福, 実力, 勝負, 反対, 重病, 通路, 急行, 交代, 消化, 練習"},
    },
    {},
    {"湯を注ぐ,ゆをそそぐ", "皮をむく,かわをむく"},
    {
        {"紀", "grade 5 in KANJIDIC, in the given question 世紀"},
    },
};

const GivenBank kKanji4Given = {
    kKanji4, 4, 290, 199, 36, 55,
    {10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 8, 8, 10, 10,
     6, 6, 7, 7, 7, 6, 7, 9},
    {"3,**", "4,**", "5,**", "6,**", "7,**", "8,**", "9,**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "4,**", "6,**", "8,**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**"},
    {
        {"伝わる,つたわる,ことわる,かわる", "伝わる, さいえん, 泣く, わらう, 好く, きゅうきゅうしゃ, 方法, 老人, でんたつ, 命令"},
        {"きょうりょく,協力,強力,教力", "きょうりょく, 辞典, 成る, せつめい, 粉, じゅんに, えらぶ, 公民館, ひつよう, 初め"},
        {"種類,しゅるい,しょるい,しゅしゃ", "種類, りよう, 続ける, ぶんりょう, 参考, (二十一)せいき, ふくぎちょう, (学校の)周り, そうこ, 関係"},
        {"望遠鏡,ぼうえんきょう,けんびきょう,そうがんきょう", "望遠鏡, さくねん, 卒業生, なんきょく, 校旗, かだい, 給食, けっせきしゃ, 付ける, かんさつ"},
        {"例,れい,れつ,れん", "例, きろく, 実験, はくし, 結果, きかい, 試合, たんご, 巣箱, まご"},
        {"貨物,かもつ,にもつ,しょもつ", "貨物, 訓, ぐん, 胃腸, さんみゃく, 電灯, だいじん, (消化)きかん, 街灯, (空を)とぶ"},
        {"願い,ねがい,おもい,つらい", "願い, (動物)いがい, 未来, しずかな(町), 一億年, なかま, 得意, れきし, 働く, おわかれ(の時)"},
        {"きせつ,季節,委説,李接", "きせつ, 最後, あくてんこう, 農夫, しっぱい, (木の)め, 一兆, しゅくじつ, (目を)さます"},
        {"かこむ,囲む,回む,国む", "かこむ, 便利, 残る, いんしょう, 完成, (図書館の)ししょ, 広告, 差す, (病気を)なおす, 栄養"},
        {"まんてん,満点,万天,満店", "まんてん, 良い点, 加える, よくしつ, 清書, ちょすいち, 消毒, へんか, (村の)辺り, ちらす"},
        {"置く,おく,とく,さく", "置く, つむ, 昼飯, まつたけ, 生徒, あさい(川), 反省, くろう, 勇気, せいこう"},
        {"(たまごを)産む,うむ,かむ,ふむ", "(たまごを)産む, じょうりく, 大漁, 連れる, けんせつ, とくてい(の場所), 児童, (立て)ふだ, つめたい, (温度が)低い"},
        {"(京都)ふ,府,不,夫", "(京都)ふ, (安芸)ぐん, ねつ(を冷ます), (田園)地帯, こうけい, 借用, こうくう, 合唱, ともばたらき, 牧場"},
        {"さっちゅう(ざい),殺虫,察虫,死虫", "さっちゅう(ざい), 停電, きかい(化), 各自, がい虫, 料理, めいあん, 氏名, かいてい, 愛(の心)"},
        {"よろこび,喜び,悲び,吉び", "よろこび, 自然, きょうそう, 兵隊, せんそう, やきにく, 食堂, しんじる, 記念, むりょう"},
        {"車輪,しゃりん,しゃじく,しゃたい", "車輪, ふじゆう, 衣食, でんとうてき, (聞き手の)側, ようきゅう, 約束, とうひょう, 英語, けんこう"},
        {"試,ごんべん,こざとへん,のぎへん", "試, 貨, 位, 満, 児, 辺, 材, 結, 末, 折"},
        {"刷,りっとう,はばへん,りっしんべん", "刷, 完, 各, 陸, 種, 希, 固, 必, 径, 祝"},
        {"法,さんずい,さんづくり,りっしんべん", "法, 置, 節, 続, 順, 牧, 老, 省, 初, 塩"},
        {"告,くち,うす,おのづくり", "告, 灯, 然, 関, 府, 型, 卒, 標, 昨, 底"},
        {"努,7", "努, 希, 梅, 型, 伝, 菜, 泣, 笑"},
        {"好,6", "好, 救, 法, 老, 達, 令, 協, 辞"},
        {"選,15", "選, 必, 要, 民, 初, 種, 類, 続, 量, 副"},
        {"望,11", "望, 極, 旗, 課, 観, 察, 験, 博, 機, 脈"},
        {"観察,かんさつ", "観察, 例, 録音, 試験, 脈, 血管"},
        {"街灯,がいとう", "街灯, 飛行機, 願望, 歴史, 労働, 天候"},
        {"伝言,でんごん", "伝言, 野菜, 泣く, 笑う, 好物, 救助, 位置"},
        {"選手,せんしゅ", "選手, 必要, 種子, 類別, 利害, 議題, 題材"},
        {"退治,たいじ", "退治, 栄養, 満員, 浴室, 清書, 貯金, 骨折"},
        {"変化,へんか", "変化, 散歩, 積極的, 松竹梅, 労働, 直径"},
        {"景気,けいき", "景気, 借用, 合唱, 殺虫, 停車, 自然, 希望"},
        {"隊列,たいれつ", "隊列, 賞品, 健康, 努力, 標本, 典型的, 救助, 商品, 出張"},
    },
    {},
    {},
    {
        {"救", "grade 5 in KANJIDIC, in the given 救 (strokes) and 救助, so in 救急車 too"},
        {"粉", "grade 5, the given question 粉"},
        {"紀", "grade 5, the writing 世紀 that the given (二十一)せいき asks"},
        {"胃", "grade 6, the given question 胃腸"},
        {"腸", "grade 6, the given question 胃腸"},
        {"脈", "grade 5, the given 脈 (strokes, reading) and the writing 山脈 of さんみゃく"},
        {"得", "grade 5, the given question 得意"},
        {"歴", "grade 5, the given 歴史 and れきし"},
        {"史", "grade 5, the given 歴史 and れきし"},
        {"李", "no school kanji, the given wrong answer 李接"},
        {"接", "grade 5, the given wrong answer 李接"},
        {"囲", "grade 5, the given answer 囲む"},
        {"象", "grade 5, the writing 印象 that the given いんしょう asks"},
        {"告", "grade 5, the given 告 (radical) and 広告"},
        {"貯", "grade 5, the given 貯金 and the writing 貯水池 of ちょすいち"},
        {"毒", "grade 5, the given question 消毒"},
        {"設", "grade 5, the writing 建設 that the given けんせつ asks"},
        {"航", "grade 5, the writing 航空 that the given こうくう asks"},
        {"殺", "grade 5, the given 殺虫"},
        {"停", "grade 5, the given 停電 and 停車"},
        {"喜", "grade 5, the given answer 喜び"},
        {"吉", "grade 8, the given wrong answer 吉び"},
        {"堂", "grade 5, the given question 食堂"},
        {"統", "grade 5, the writing 伝統的 that the given でんとうてき asks"},
        {"型", "grade 5, the given 型 and 典型的"},
        {"退", "grade 6, the given 退治"},
        {"骨", "grade 6, the given 骨折"},
        {"賞", "grade 5, the given 賞品"},
        {"張", "grade 5, the given 出張"},
    },
    {},
    5,
};

const GivenBank kKanji5Given = {
    kKanji5, 5, 277, 193, 37, 47,
    {10, 10, 9, 10, 9, 10, 10, 9, 9, 10, 10, 9, 10, 9, 9, 10, 10, 10, 10, 10, 8, 9, 10, 10, 5, 5,
     6, 6, 6, 6, 6, 7},
    {"10,**", "10,**", "9,**", "10,**", "9,**", "10,**", "10,**", "9,**", "9,**", "10,**",
     "10,**", "9,**", "10,**", "9,**", "9,**", "10,**", "4,**", "6,**", "8,**", "10,**", "**",
     "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**"},
    {
        {"事情,じじょう,じょうじょう,ことがら", "事情, 宿敵, 任期, だんご, しゅうかん, 実像, じんかく, 絶好, 寄港, ぐんしゅう"},
        {"いし,意志,井士,意誌", "いし, 清潔, 決断, ほうふ, ぼうえき, 損害, 総合, きんがく, 解答, はつゆめ"},
        {"読破,どくは,どくそ,どくが", "読破, じっせき, ようりょう, 面接, じっさい, 序曲, おうよう, しりょう, 指示"},
        {"しいく,飼育,館育,飲育", "しいく, 責任, 記述, ていしゅつ, 品質, 確信, めいろ, 河口, 現在, るす"},
        {"講義,こうぎ,こうえん,こうしゅう", "講義, ほご, べんかい, 主婦, とっきょ, 暴力, ぎゃくてん, こっきょう, 適度"},
        {"けいゆ,経由,径由,軽由", "けいゆ, よぼう, たもつ, しゅちょう, 比例, 条約, ようけん, 営業, かぎる, 容易"},
        {"こうそう,構想,講想,護想", "こうそう, がんか, 土俵, こうしゃ, 省略, ゆしゅつ, どうせん, 鉄鉱石, 財産, 出版"},
        {"かしきり,貸し切り,質し切り,貿し切り", "かしきり, 減点, せんとう, かこ, けんあく, 税金, 検査, おうふく, えきたい"},
        {"きゅうゆう,旧友,球友,休養", "きゅうゆう, 複合, 雑談, 日程, 特技, しゅじゅつ, けんちく, 適応, 軽重"},
        {"じょうほう,情報,情服,精報", "じょうほう, 余興, いしき, 支店, 農耕, さいのう, こえだ, たいじょう, 基幹, めんか"},
        {"じょうおん,常温,席温,常湯", "じょうおん, 伝統, 造花, ふかい, 織物, きょうし, 承知, ひこう, したうち, ぶき"},
        {"行政,ぎょうせい,こうせい,ぎょうこう", "行政, ちょうかん, 判断, 不評, しょくにん, せいまい, きんぞく, ねんりょう, 証言"},
        {"しゅうり,修理,終理,秋理", "しゅうり, さいげん, ひりょう, 祖国, ぞうか, かんしゃ, 桜湯, 罪人, 炭酸, 混入"},
        {"はんにん,犯人,販人,判人", "はんにん, せいかく, 状態, 質素, 移動, せいりょく, たいど, しょっけん, じこ"},
        {"採取,さいしゅ,せっしゅ,とっしゅ", "採取, がしょう, 厚紙, 句点, 主演, 独走, へんしゅう, 貧富, かのう"},
        {"せつび,設備,語備,役備", "せつび, 預金, 要因, 謝恩, せいぞう, じゅぎょう, きそく, だりつ, せんどう, げんそく"},
        {"訓,ごんべん,こざとへん,のぎへん", "訓, 責, 個, 混, 児, 適, 程, 織, 未, 際"},
        {"判,りっとう,はばへん,りっしんべん", "判, 断, 善, 除, 移, 常, 因, 志, 衛, 能"},
        {"版,かたへん,あみがしら,しにょう", "版, 罪, 益, 総, 額, 犯, 義, 眼, 券, 特"},
        {"犯,けもの,つのへん,てへん", "犯, 状, 布, 賀, 故, 態, 興, 営, 無, 確"},
        {"性,8", "性, 格, 券, 特, 武, 評, 評, 興"},
        {"経,11", "経, 然, 謝, 増, 営, 無, 備, 確, 造"},
        {"導,15", "導, 基, 保, 均, 慣, 質, 統, 情, 報, 圧"},
        {"暴,15", "暴, 容, 最, 再, 酸, 解, 比, 現, 構, 過"},
        {"差,さ", "差, 無理, (明るい)性格, (福引き)券, 絵画(を見る)"},
        {"(まずい)守備,しゅび", "(まずい)守備, 指導(する), 基本(の練習), 留意(する), (朝の)習慣"},
        {"質問,しつもん", "質問, 統計, 情報, 低気圧, 内容, 理解"},
        {"構成,こうせい", "構成, 過去, 順序, 現在, 訓練, 個人"},
        {"適切,てきせつ", "適切, 程度, 組織, 液体, 実際, 判断"},
        {"善悪,ぜんあく", "善悪, 興味, 移動, 常識, 氷河, 結果"},
        {"賛成,さんせい", "賛成, 仮説, 証明, 軽快, 熱湯, 衛生"},
        {"修正,しゅうせい", "修正, 肉眼, 評価, 利益, 恩師, 総額, 罪"},
    },
    {},
    {"品質,ひんしつ,しなもの,しなもの", "(明るい)性格,せいかく", "絵画(を見る),かいが", "指導(する),しどう",
     "訓,ごんべん,こざとへん,のぎへん"},
    {
        {"敵", "grade 6, the given question 宿敵"},
        {"誌", "grade 6, the given wrong answer 意誌"},
        {"俵", "grade 6, the given question 土俵"},
        {"退", "grade 6, the writing 退場 that the given たいじょう asks"},
        {"承", "grade 6, the given question 承知"},
        {"舌", "grade 6, the writing 舌打ち that the given したうち asks"},
        {"販", "grade 8, the given wrong answer 販人"},
        {"券", "grade 6, the given 券 (strokes, radical, reading) and the writing 食券 of しょっけん"},
        {"預", "grade 6, the given question 預金"},
        {"恩", "grade 6, the given 謝恩 and 恩師"},
        {"善", "grade 6, the given 善 (radical) and 善悪"},
        {"除", "grade 6, the given radical question 除"},
    },
    {},
    5,
};

const GivenBank kKanji6Given = {
    kKanji6, 6, 793, 199, 196, 398,
    {10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
     10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10,
     10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10,
     10, 10, 10, 10, 10, 10, 10, 10, 9, 10},
    {"**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "4,**", "6,**", "8,**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**", "**",
     "**", "**", "**", "**", "**", "**"},
    {
        {"朗読(する),ろうどく,こうどく,ほうどく", "朗読(する), せなか, 幼(いころ), (家の) 裏, (山の)頂, (勇気を)ふるう, 磁石, 胸, 並(ぶ), 姿"},
        {"疑(う),うたが,うしな,うやま", "疑(う), 縦(書き), 呼(ぶ), はら(がすく), 探(す), さっし, 地域, してん, 楽聖, くなん"},
        {"かんたん,簡単,間単,官短", "かんたん, 泉, いしょ, 皇帝, じょうねつ, 完全, そうさく, 指揮, えんそう, 刻(む)"},
        {"批判,ひはん,ひなん,ひひょう", "批判, 危険, はんろん, 皇后, すいり, 骨(組み), れいぞうこ, 牛乳, ゆうびんきょく, 秘密"},
        {"毎晩,まいばん,まいあさ,まいべん", "毎晩, 染(める), たいそう, 拡大, はいけん, (古い)社, うせつ, ざだんかい, 宇宙, 割合"},
        {"衛星,えいせい,ぎょうせい,わくせい", "衛星, 届 (く), (海岸)ぞい, 翌日, 規模, 学(ぶ), すじみち, 卵, (矢を)いる, 紅茶"},
        {"してき,私的,私均,私敵", "してき, 異(なる), こんなん, 激しい, 暮(れる), 映(る), 復旧, 傷付(く), 忘(れる), つとめる"},
        {"ようさい,洋裁,陽裁,洋採", "ようさい, 訪(ねる), 窓, たれ(幕), (さ) 糖, 蚕, かし, 憲法, ちゅうじつ"},
        {"おやこうこう,親孝行,親考行,親孝校", "おやこうこう, 収容所, (六千)まい, 厳(しい), 若(い), すてる, 除(く), 引用, 保存, えんげき"},
        {"盛(る),も,の,そ", "盛(る), はいゆう, 分担, せんもん, 平均値, じんぎ, 地層, ふくそう, 住宅, 片道"},
        {"子供,こども,ことも,しきょう", "子供, (引き)潮, 巻(く), 棒, 穴, 宝石, 吸(う), 灰, (仕事が)済(む), 展開図"},
        {"しげん,資源,貸源,資原", "しげん, 就職, 混乱, けんちょう, けんり, 政党, 法律, 内閣, とくはいん, 政策"},
        {"じょうほうし,情報誌,情報使,情報志", "じょうほうし, 改善, こしょう, 誤(り), 頭脳, けいこく, 従(う), ないぞう, 肺, 諸国"},
        {"誕生,たんじょう,とうじょう,せいたん", "誕生, 認(める), 通訳, 貴重品, 納(める), (雨が)降(る), 洗(たく物), 干(す), 尊敬, 単純"},
        {"班,はん,かん,たん", "班, 署長, いちらんひょう, 陛下, 著書, じょうかまち, 系列, きぬいと, (巻き)尺, 宗教"},
        {"痛(い),いた,かた,つら", "痛(い), よくぼう, 机, 故郷, せんでん, 誠実, (切り)株, 街路樹, かんばん, すいじょうき"},
        {"諸,ごんべん,こざとへん,のぎへん", "諸, 貴, 傷, 沿, 党, 遺, 秘, 縦, 模, 障"},
        {"創,りっとう,はばへん,りっしんべん", "創, 律, 善, 郷, 私, 幕, 困, 忠, 衛, 臓"},
        {"層,しかばね,あみがしら,しにょう", "層, 署, 盛, 縮, 頂, 独, 熟, 筋, 延, 補"},
        {"著,くさかんむり,うかんむり,たけかんむり", "著, 痛, 鋼, 磁, 将, 推, 庁, 賃, 后, 座"},
        {"圧,5", "圧, 移, 永, 可, 基, 句, 経, 故, 査, 支"},
        {"制,8", "制, 退, 築, 堤, 統, 似, 燃, 能, 破, 比"},
        {"布,5", "布, 編, 保, 迷, 務, 綿, 余, 率, 厚, 因"},
        {"比,4", "比, 現, 構, 過, 序, 性, 格, 券, 特, 興"},
        {"営,12", "営, 無, 備, 確, 造, 基, 保, 均, 慣, 質"},
        {"在,6", "在, 経, 導, 統, 居, 益, 性, 格, 券, 特"},
        {"効,8", "効, 無, 備, 確, 造, 導, 基, 保, 均, 慣"},
        {"情,11", "情, 報, 圧, 暴, 容, 解, 至, 冊, 危, 批"},
        {"朗,10", "朗, 背, 幼, 片, 頂, 仮, 忠, 宅, 胸, 並"},
        {"呼,8", "呼, 腹, 枚, 孝, 探, 裏, 奮, 磁, 縦, 疑"},
        {"富,12", "富, 革, 賃, 処, 盟, 臨, 識, 師, 混"},
        {"刻,8", "刻, 域, 宇, 備, 届, 后, 常, 職, 状, 像"},
        {"泉,9", "泉, 皇, 創, 揮, 論, 推, 銭, 接, 胴, 墓"},
        {"卵,7", "卵, 射, 己, 垂, 乳, 郵, 秘, 晩, 染, 宙"},
        {"我,7", "我, 困, 激, 暮, 映, 傷, 忘, 勤, 裁, 訪"},
        {"覧,17", "覧, 著, 陛, 系, 絹, 尺, 至, 冊, 危, 批"},
        {"宣,9", "宣, 誠, 株, 樹, 看, 討, 忠, 宅, 胸, 並"},
        {"延,8", "延, 補, 熟, 否, 衆, 頂, 姿, 探, 率"},
        {"閉,11", "閉, 厳, 若, 捨, 除, 存, 劇, 盛, 俳"},
        {"誤,14", "誤, 脳, 郷, 従, 欲, 肺, 諸, 誕, 認"},
        {"空腹,くうふく", "空腹, 明朗, 背後, 人気絶頂, 興奮, 磁器, 度胸, 並木, 容姿, 日本縦断"},
        {"探検,たんけん", "探検, 別冊, 領域, 近視, 難民, 簡潔, 神聖, 遺伝, 皇居, 創刊号"},
        {"半信半疑,はんしんはんぎ", "半信半疑, 温泉, 合奏, 発揮, 深刻(な顔), 批評家, 危機感, 討論会, 推進, 皇后陛下"},
        {"骨折,こっせつ", "骨折, 貯蔵, 乳歯, 郵便切手, 秘書, 精密, 明晩, 操作, 拡声器, 参拝客"},
        {"銀行口座,ぎんこうこうざ", "銀行口座, 宇宙, 私鉄沿線, 翌日, 規模, 腹筋, 卵, 日射病, 紅白試合, 針葉樹"},
        {"私立学校,しりつがっこう", "私立学校, 異口同音, 我(に返る), 自己満足, 貧困, 急激, 夕暮(れ), 映像, 損傷, 転勤"},
        {"裁判,さいばん", "裁判, 訪問, 窓口, 開幕, 垂直, 砂糖, 歌詞, 憲法, 忠誠, 親孝行"},
        {"枚数,まいすう", "枚数, 回収, 閉店, (時間)厳守, 若葉, 四捨五入, 除夜(のかね), 存在, 演劇, 目盛(り)"},
        {"俳優,はいゆう", "俳優, 優勝, 専門家, 負担, (医は)仁術, 平均値, 包装紙, 断層, 在宅, 片手"},
        {"供給,きょうきゅう", "供給, 満潮, 上巻, 棒(読み), 横穴, 国宝, 防砂林, 吸収, 火山灰, 救済"},
        {"展望台,てんぼうだい", "展望台, 財源, 派出所, 乱暴, 気象庁, 人権, 就任式, 規律, 内閣, 悪党"},
        {"善良,ぜんりょう", "善良, 保障, 誤解, 頭脳, 警官, 従業員, 内臓, 肺活量, 諸君, 誕生"},
        {"納税,のうぜい", "納税, 降雨量, 水洗, 干潮, 班長, 尊重, 敬語, 純情, 署名, 観覧車"},
        {"太陽系,たいようけい", "太陽系, 絹糸, 尺八, 城下町, 宗教, 苦痛, 意欲, 机, 郷土(料理), 宣言"},
        {"樹木,じゅもく", "樹木, 看病, 検討, 水蒸気, 温暖, 階段, 死亡, 寸法, 鋼鉄, 延期"},
        {"否定,ひてい", "否定, 衆議院, 革命, 賃金, 処理, 連盟, 臨時, 穀物, 将軍, 縮小"},
        {"先導,せんどう", "先導, 羽毛, 不適, 業績, 社, 右折, 経路, 電波, 人工, 実現"},
        {"筋道,すじみち", "筋道, 義理, 収集, 黄金, 電報, 災害, 輸入, 投票, 表情, 漁師"},
        {"共鳴,きょうめい", "共鳴, 感情, 現実, 改善, 品質, 保証, 均一, 工程, 今後, 以前"},
        {"原則,げんそく", "原則, 句読点, 生誕, 諸問題, 胃腸, 週刊誌, 対立, 功績, 先祖, 恩師"},
        {"朗報,ろうほう", "朗報, 背面, 幼児, 裏地, 登頂, 奮起, 胸囲, 並木道, 姿勢, 点呼"},
        {"質疑応答,しつぎおうとう", "質疑応答, 探知機, 冊数, 流域, 視界, 難解, 簡潔, 聖者, 遺産, 鉱泉"},
        {"独奏,どくそう", "独奏, 指揮, 時刻, 批判, 危険, 論争, 推測, 皇后, 骨格, 地蔵様"},
        {"体操,たいそう", "体操, 拝見, 座席, 宇宙, 割安, 沿道, 翌朝, 模型, 本筋, 卵"},
        {"方針,ほうしん", "方針, 私鉄, 異常, 我々, 利己的, 貧困, 感激, 日暮(れ), 映写機, 負傷"},
        {"来訪,らいほう", "来訪, 同窓会, 暗幕, 垂(れ幕), 製糖(工場), 養蚕, 作詞, (児童)憲章, 忠告, 親不孝"},
        {"閉館,へいかん", "閉館, 厳格, 若者, 取捨(選たく), 除去, (思う)存分, 観劇, 山盛(り), 俳句"},
        {"仁義,じんぎ", "仁義, 値段, (安全)装置, 年齢層, 帰宅, 片側, 部首, 呼気, 画数, 視点"},
        {"業績,ぎょうせき", "業績, 意外, 観客, 初演, 情熱, 運命, 楽聖, 勇気, 弁解, 骨折"},
        {"有名,ゆうめい", "有名, 経路, 移動, 首輪, 実際, 実現, 背中, 気象, 電波, 保護"},
        {"国境,こっきょう", "国境, 規模, 構成, 筋道, 座談会, 版画, 簡略, 和歌, 表記, 私有"},
        {"漢文,かんぶん", "漢文, 困難, 復旧, 後頭部, 救護所, 勝手, 義理, 汽笛, 原因, 忠孝"},
        {"過労,かろう", "過労, 共感, 引用, 危険, 役割, 内容, 対談, 取材, 温厚, 新旧"},
        {"別居,べっきょ", "別居, 仮装(大会), 提供, 最高潮, 巻頭, 金棒, 宝庫, 砂金, 吸収, 灰皿"},
        {"語源,ごげん", "語源, 派生, 戦乱, 検察庁, 選挙権, 就職, 法律, 天守閣, 政党, 散策"},
        {"故障,こしょう", "故障, 誤差, 大脳, 警報, 従業員, 心臓, 肺, 諸問題, 誕生日, 通訳"},
        {"降車口,こうしゃぐち", "降車口, 洗練, (潮の)干満, 尊重, 敬老(の日), 単純, 消防署, 一覧表, 著述, 銀河系"},
        {"城門,じょうもん", "城門, 痛快, 食欲, 故郷, 宣告, 誠実, 株主, 樹氷, 看板, 討論"},
        {"段階,だんかい", "段階, 寸法, 鋼鉄, 延長, 補欠, 未熟, 否定, 群集, 改革"},
        {"臨海(学校),りんかい", "臨海(学校), 穀類, 将来, 縮小, 至難(のわざ), 共鳴, 派生, 危害, 読本, 判断"},
    },
    {},
    {"幼(いころ),おさな,ちいさ,たのし", "はら(がすく),腹,原,羽良", "(勇気を)ふるう,奮う,古う,振るう",
     "夕暮(れ),ゆうぐ", "深刻(な顔),しんこく", "(潮の)干満,かんまん"},
    {
        {"振", "grade 8, the given wrong answer 振るう"},
        {"帝", "grade 8, the given question 皇帝"},
        {"堤", "grade 8, the given stroke count 堤"},
        {"胴", "grade 8, the given stroke count 胴"},
        {"齢", "grade 8, the given 年齢層"},
    },
    {},
    5,
};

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
