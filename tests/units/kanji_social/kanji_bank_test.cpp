// The kanji question banks, checked against the texts the units were given and against Debian's KANJIDIC
// (package kanjidic, read here only): every block keeps the rules the quiz relies on, the given texts
// stand as given, stroke counts are KANJIDIC's, written forms use kanji of the unit's grade or
// earlier, and every character can be shown and stored. A unit of the quiz joins with its row in
// kBanks.
#include <QFont>
#include <QRawFont>
#include <QString>
#include <iconv.h>

#include <fstream>
#include <map>
#include <sstream>

#include "kanji_pupil.h"
#include "runtime/cp932.h"

namespace sora::test::kanji {
namespace {

using units::kit::RecordReader;

constexpr const char* kKanjidic = "/usr/share/edict/kanjidic";

struct KanjiEntry {
  int grade = 0;    // G: 1-6 the school grades, 8 other jōyō, 9-10 for names; 0 none
  int strokes = 0;  // S: the first one given is the count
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
        if (word.size() > 1 && word[0] == 'G' && std::isdigit(uint8_t(word[1])) && !e.grade)
          e.grade = std::stoi(word.substr(1));
        if (word.size() > 1 && word[0] == 'S' && std::isdigit(uint8_t(word[1])) && !e.strokes)
          e.strokes = std::stoi(word.substr(1));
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

bool isKanji(const std::string& ch) {
  const char32_t c = QString::fromStdString(ch).toUcs4().value(0);
  return (c >= 0x4E00 && c <= 0x9FFF) || c == U'々';
}
bool hasKanji(const std::string& text) {
  for (const std::string& ch : characters(text))
    if (isKanji(ch)) return true;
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

// What a unit's bank was given: its sizes, the end of each block, the given texts.
struct GivenBank {
  KanjiUnit unit;
  int grade;
  int records, choice, strokes, typed;
  // Per exercise: the records of its block and its end ("3,**" or "**").
  std::array<int, 32> blockRecords;
  std::array<const char*, 32> endOfBlock;
  // Choice blocks: their first record in full, then their question texts in order.
  std::vector<std::pair<const char*, const char*>> choiceBlocks;
  // Stroke-count and typed-answer blocks as they were listed ("字 6, 金 8", "音 おと, ...").
  std::vector<const char*> pairBlocks;
  // Records given in full besides the first ones.
  std::vector<const char*> givenRecords;
  // Kanji of later grades that stand in the given texts themselves, and why.
  std::map<std::string, const char*> laterKanji;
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

// One block as it is written: its records of the unit's kind, up to its end marker, and the marker.
struct RawBlock {
  std::vector<std::vector<std::string>> records;
  std::string end;    // "**" or "n,**"
  int itemsAfter = 0;  // items of the block after its end marker
  int recordsRead = 0;  // records the quiz reads, the end marker's included
};

RawBlock rawBlock(const KanjiUnit& unit, int n) {
  const Member& m = unit.member();
  const int fields = units::kanji::fieldsOf(kindOf(unit, n));
  RawBlock raw;
  const std::array<std::string_view, 1> one = {m.bank[size_t(n - 1)]};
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
  int fieldsOf(int n) const { return units::kanji::fieldsOf(kindOf(unit(), n)); }
};

// Every block ends with its end marker within the records the quiz reads, its fields line up with its
// kind's records, nothing stands after the marker, and no count exceeds the records.
TEST_P(KanjiBank, EveryBlockKeepsTheRulesTheQuizReliesOn) {
  const Member& m = unit().member();
  ASSERT_EQ(m.bank.size(), 32u);
  int records = 0, counts[3] = {0, 0, 0};
  for (int n = 1; n <= 32; ++n) {
    const RawBlock raw = rawBlock(unit(), n);
    ASSERT_FALSE(raw.end.empty()) << "block " << n << " has no end marker";
    EXPECT_LE(raw.recordsRead, m.recordsPerBlock) << "block " << n;
    EXPECT_EQ(raw.itemsAfter, 0) << "block " << n;
    for (const auto& r : raw.records) EXPECT_EQ(int(r.size()), fieldsOf(n)) << "block " << n;
    EXPECT_EQ(int(raw.records.size()), given().blockRecords[size_t(n - 1)]) << "block " << n;
    EXPECT_EQ(raw.end, given().endOfBlock[size_t(n - 1)]) << "block " << n;
    const Block b = blockOf(unit(), n);
    EXPECT_EQ(b.records.size(), raw.records.size()) << "block " << n;
    if (raw.end != "**") EXPECT_LE(int(rt::val(raw.end)), int(raw.records.size())) << "block " << n;
    const Kind kind = kindOf(unit(), n);
    if (kind != Kind::Choice) {
      const std::string_view levels = kind == Kind::StrokeCount ? m.strokeCounts : m.typedCounts;
      const int level = units::kit::exerciseOf(n).level;
      EXPECT_LE(units::kit::countField(levels, level), int(raw.records.size())) << "block " << n;
    }
    records += int(raw.records.size());
    counts[int(kind)] += int(raw.records.size());
  }
  EXPECT_EQ(records, given().records);
  EXPECT_EQ(counts[int(Kind::Choice)], given().choice);
  EXPECT_EQ(counts[int(Kind::StrokeCount)], given().strokes);
  EXPECT_EQ(counts[int(Kind::Typed)], given().typed);
}

// The given question texts stand in their order, each block opening with the record given in full;
// the stroke-count and typed-answer blocks are as given.
TEST_P(KanjiBank, HoldsTheGivenTextsAsTheyStand) {
  int n = 0;
  for (const auto& [first, questions] : given().choiceBlocks) {
    ++n;
    const RawBlock raw = rawBlock(unit(), n);
    ASSERT_FALSE(raw.records.empty()) << "block " << n;
    EXPECT_EQ(join(raw.records[0], ","), first) << "block " << n;
    std::vector<std::string> texts;
    for (const auto& r : raw.records) texts.push_back(r[0]);
    EXPECT_EQ(join(texts, ", "), questions) << "block " << n;
  }
  // As they were listed: "字 6, 金 8", "(水の)中 なか, 音 おと".
  for (const char* listed : given().pairBlocks) {
    ++n;
    std::vector<std::string> pairs;
    for (const auto& r : rawBlock(unit(), n).records) pairs.push_back(join(r, " "));
    EXPECT_EQ(join(pairs, ", "), listed) << "block " << n;
  }
  EXPECT_EQ(n, 32);
  for (const char* record : given().givenRecords) {
    bool found = false;
    for (int b = 1; b <= 32 && !found; ++b)
      for (const auto& r : rawBlock(unit(), b).records) found = found || join(r, ",") == record;
    EXPECT_TRUE(found) << record;
  }
}

// A choice shows three different answers, or the right one and a wrong one twice, of the shape its
// question calls for: readings in kana for a word with kanji outside its parentheses, written forms
// with kanji for a word in kana (one given record keeps in its readings the 花 it does not ask).
// Texts fit the rows they are written in.
TEST_P(KanjiBank, ChoicesHaveTheShapeTheirQuestionAsksAndFitTheirRows) {
  for (int n = 1; n <= 32; ++n) {
    const Kind kind = kindOf(unit(), n);
    for (const auto& r : rawBlock(unit(), n).records) {
      const std::string where = "block " + std::to_string(n) + " " + r[0];
      if (kind == Kind::Choice) {
        EXPECT_LE(rt::width(r[0]), 23) << where;  // from (10,4) within the row's 30 cleared cells
        EXPECT_NE(r[1], r[2]) << where;
        EXPECT_NE(r[1], r[3]) << where;
        const bool asksReading = hasKanji(outsideParentheses(r[0]));
        for (int f = 1; f <= 3; ++f) {
          EXPECT_LE(rt::width(r[size_t(f)]), 24) << where;  // the choice line's field
          if (!asksReading) EXPECT_TRUE(hasKanji(r[size_t(f)])) << where;
          if (asksReading && r[0] != "一つの花") EXPECT_FALSE(hasKanji(r[size_t(f)])) << where;
        }
      } else if (kind == Kind::StrokeCount) {
        EXPECT_EQ(characters(r[0]).size(), 1u) << where;
        EXPECT_TRUE(isKanji(r[0])) << where;
      } else {
        EXPECT_LE(rt::width(r[0]), 28) << where;  // after "[ q ]  " on row 2
        EXPECT_LE(rt::width(r[1]), 28) << where;  // after the arrow on row 5
      }
    }
  }
}

TEST_P(KanjiBank, StrokeCountsAreKanjidics) {
  int checked = 0;
  for (int n = 1; n <= 32; ++n) {
    if (kindOf(unit(), n) != Kind::StrokeCount) continue;
    for (const auto& r : rawBlock(unit(), n).records) {
      const auto it = kanjidic().find(r[0]);
      ASSERT_NE(it, kanjidic().end()) << r[0];
      EXPECT_EQ(int(rt::val(r[1])), it->second.strokes) << r[0];
      ++checked;
    }
  }
  EXPECT_EQ(checked, given().strokes);
}

// Kanji of later grades stay in kana; the few that the given texts hold are listed with why.
TEST_P(KanjiBank, WrittenFormsUseKanjiOfTheGradeOrEarlier) {
  std::set<std::string> allowedSeen;
  for (int n = 1; n <= 32; ++n)
    for (const auto& r : rawBlock(unit(), n).records)
      for (const std::string& field : r)
        for (const std::string& ch : characters(field)) {
          if (!isKanji(ch)) continue;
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

INSTANTIATE_TEST_SUITE_P(Units, KanjiBank, ::testing::Values(kKanji1Given, kKanji2Given),
                         [](const auto& info) { return std::string(info.param.unit.code); });

}  // namespace
}  // namespace sora::test::kanji
