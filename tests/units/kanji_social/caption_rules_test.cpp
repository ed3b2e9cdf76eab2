// Every exercise of the kanji, prefecture and history units asks what its caption's rule gives, and no
// other question: the kanji units the kind of question of the caption from the exercise's own block
// (or, in KANJI6's stroke counts and readings, from one of its five candidate blocks), as many as the
// block's end or the level gives, no record more often than its block lists it, never the same
// choice number twice in a row; KEN5 every area of the exercise's region once, each label, star or
// double circle where the map records put it, each number the one of the area asked; REKISI6 five
// different records of the exercise's stretch, the wrong-statement marks and the years of the
// timeline. The rules are written down here as the units are described (the kanji blocks' question
// texts as the bank checks keep them); the real runs are drawn from several random starts, a pupil
// answering every answer right at once, and each question is read from the screen.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"
#include "units/kanji_social/kanji_given.h"

namespace sora::test {
namespace {

using namespace draws;

using kanji::GivenBank;

std::vector<const AskedStep*> stepsOf(const Qs& qs) {
  std::vector<const AskedStep*> out;
  for (const AskedQuestion& q : qs)
    for (const AskedStep& st : q.steps) out.push_back(&st);
  return out;
}
std::string trimmed(const std::string& s) {
  const size_t from = s.find_first_not_of(' ');
  return from == std::string::npos ? "" : rt::rtrim(s.substr(from));
}
std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}
std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size()) out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// --- The kanji units

enum class Ask { Choice, Strokes, Reading };

// A kanji unit as it is described: the kind of each caption, the questions of each level, and the
// question texts of each block of its bank in storage order.
struct KanjiPlan {
  const GivenBank& bank;
  std::vector<Ask> kinds;     // by caption
  std::string strokeCounts;   // questions by level, two characters a level
  std::string readingCounts;
  int reach = 11;             // the most records read of a block, its end's record included
  bool candidates = false;    // exercises 21 to 32 draw one of five blocks
};

std::vector<Ask> kindsOf(int choices, int strokes) {
  std::vector<Ask> k;
  for (int c = 1; c <= 8; ++c) k.push_back(c <= choices ? Ask::Choice : c <= choices + strokes ? Ask::Strokes : Ask::Reading);
  return k;
}

// The question texts of every block, in storage order: record r of a block is its text r.
std::vector<std::vector<std::string>> blockLists(const GivenBank& g) {
  std::vector<std::vector<std::string>> blocks;
  for (const auto& listed : g.listedBlocks) blocks.push_back(split(listed.second, ", "));
  for (const char* listed : g.pairBlocks) {  // "字 6, 金 8": the text before the last blank
    std::vector<std::string> texts;
    for (const std::string& pair : split(listed, ", ")) texts.push_back(pair.substr(0, pair.rfind(' ')));
    blocks.push_back(texts);
  }
  return blocks;
}

// The question texts of every block with how often each stands in it.
std::vector<std::map<std::string, int>> blockTexts(const GivenBank& g) {
  std::vector<std::map<std::string, int>> blocks;
  for (const std::vector<std::string>& list : blockLists(g)) {
    std::map<std::string, int> texts;
    for (const std::string& t : list) ++texts[t];
    blocks.push_back(texts);
  }
  return blocks;
}

// The question of a step as the screen shows it, and whether the screen is the kind's.
struct KanjiSeen {
  std::string text;
  bool kindShown = false;
};
KanjiSeen kanjiSeen(const AskedStep& st, Ask kind, int question) {
  switch (kind) {
    case Ask::Choice:
      return {rt::rtrim(st.cellsOf(4, 10, 30)), st.cellsOf(1, 0, 24).find("正しいのは") != std::string::npos};
    case Ask::Strokes:
      return {rt::rtrim(st.cellsOf(4 + question, 14, 4)), st.cellsOf(2, 0, 20).find("画数は") != std::string::npos};
    case Ask::Reading:
      return {rt::rtrim(st.cellsOf(2, 12, 28)), st.cellsOf(5, 8, 2) == "→"};
  }
  return {};
}

struct KanjiBlocks {
  std::vector<std::map<std::string, int>> texts;
  std::vector<std::vector<std::string>> lists;
};

CaptionRule kanjiRule(const KanjiPlan& plan, const std::shared_ptr<KanjiBlocks>& blocks, int caption) {
  return [=, &plan](Checks& c, int level, const Qs& qs) {
    const Ask kind = plan.kinds[size_t(caption - 1)];
    const int exercise = (caption - 1) * 4 + level;
    // The blocks the exercise may read: its own, or its five candidates.
    std::vector<int> candidates;
    if (plan.candidates && exercise >= 21)
      for (int k = 0; k < 5; ++k) candidates.push_back(20 + (exercise - 21) * 5 + k);
    else
      candidates.push_back(exercise - 1);
    const int records = plan.bank.blockRecords[size_t(candidates[0])];
    const std::string end = plan.bank.endOfBlock[size_t(candidates[0])];
    size_t count;
    if (kind == Ask::Strokes) count = size_t(countOf(plan.strokeCounts, level));
    else if (kind == Ask::Reading) count = size_t(countOf(plan.readingCounts, level));
    else if (records >= plan.reach) count = size_t(plan.reach);  // the end stands past the reach
    else count = end == "**" ? size_t(records) : size_t(rt::val(end.substr(0, end.find(','))));

    const std::vector<const AskedStep*> steps = stepsOf(qs);
    c.check(steps.size() == count, "asks " + std::to_string(steps.size()) + " questions, not " + std::to_string(count));
    std::map<std::string, int> asked;
    std::string lastRight;
    for (size_t i = 0; i < steps.size(); ++i) {
      const KanjiSeen seen = kanjiSeen(*steps[i], kind, int(i) + 1);
      c.check(seen.kindShown, "question " + std::to_string(i + 1) + " is not the caption's kind of question");
      ++asked[seen.text];
      if (kind == Ask::Choice) {
        c.check(steps[i]->right != lastRight, "question " + std::to_string(i + 1) + ": the right number " + steps[i]->right + " twice in a row");
        lastRight = steps[i]->right;
        c.range("the right number", whole(*steps[i]), 1, 3);
      }
    }
    // One block holds every text asked, each as often as asked at least.
    int drawn = -1;
    for (size_t k = 0; k < candidates.size(); ++k) {
      const std::map<std::string, int>& texts = blocks->texts[size_t(candidates[k])];
      bool holds = true;
      for (const auto& [text, times] : asked) holds = holds && texts.contains(text) && texts.at(text) >= times;
      if (holds) drawn = drawn < 0 ? int(k) : -2;  // -2: more than one candidate would hold them
    }
    std::string texts;
    for (const auto& [text, times] : asked) texts += " " + text + (times > 1 ? " x" + std::to_string(times) : "");
    c.check(drawn != -1, "asks" + texts + ": not of one of the exercise's blocks, or more often than it stands there");
    if (drawn < 0) return;
    if (candidates.size() > 1) c.range("the candidate block", drawn + 1, 1, 5);
    // The question order draws each record read once: the place of each text asked in its block (of
    // a text standing twice, its first place not yet asked).
    const int block = candidates[size_t(drawn)];
    const std::vector<std::string>& list = blocks->lists[size_t(block)];
    const int read = plan.bank.blockRecords[size_t(block)];
    std::set<size_t> placesAsked;
    for (size_t i = 0; i < steps.size(); ++i) {
      const std::string text = kanjiSeen(*steps[i], kind, int(i) + 1).text;
      for (size_t r = 0; r < list.size(); ++r)
        if (list[r] == text && placesAsked.insert(r).second) {
          c.range("the record asked", static_cast<long long>(r) + 1, 1, read);
          break;
        }
    }
  };
}

// --- The prefecture quiz

struct MapRecord {
  std::string name;
  int labelCol, labelRow;
  std::string capital;
  std::pair<int, int> star, circle;
};
// The map records of each area as they were given: name, label cell, capital, the glyph of the
// stars (first block) and of the double circles (second block). Areas in the order of the exercises.
const std::vector<std::vector<MapRecord>> kAreas = {
    // regions
    {
        {"北 海 道", 32, 2, "札幌市", {518, 82}, {492, 82}},
        {"東北地方", 30, 6, "仙台市", {484, 200}, {496, 200}},
        {"中部地方", 27, 8, "名古屋", {430, 280}, {420, 300}},
        {"関東地方", 30, 8, "東京都", {470, 276}, {470, 288}},
        {"近畿地方", 25, 9, "大阪市", {394, 302}, {396, 312}},
        {"中国地方", 22, 9, "広島市", {340, 304}, {340, 311}},
        {"四国地方", 23, 10, "松山市", {360, 332}, {345, 327}},
        {"九州地方", 20, 11, "福岡市", {318, 360}, {298, 328}},
        {"沖    縄", 33, 12, "那覇市", {508, 395}, {498, 405}},
    },
    // Hokkaido and Tohoku
    {
        {"北海道", 35, 1, "札幌市", {490, 26}, {490, 26}},
        {"青森県", 32, 2, "青森市", {514, 74}, {512, 70}},
        {"岩手県", 33, 4, "盛岡市", {538, 130}, {533, 125}},
        {"宮城県", 33, 6, "仙台市", {530, 200}, {533, 197}},
        {"秋田県", 31, 4, "秋田市", {500, 126}, {495, 126}},
        {"山形県", 30, 6, "山形市", {496, 200}, {504, 200}},
        {"福島県", 32, 8, "福島市", {500, 255}, {518, 235}},
    },
    // Kanto
    {
        {"茨城県", 33, 9, "水戸市", {517, 315}, {517, 308}},
        {"栃木県", 31, 9, "宇都宮市", {494, 295}, {491, 298}},
        {"群馬県", 28, 9, "前橋市", {460, 305}, {462, 308}},
        {"埼玉県", 27, 10, "さいたま市", {476, 330}, {484, 338}},
        {"千葉県", 32, 11, "千葉市", {515, 357}, {510, 352}},
        {"東京都", 27, 11, "東  京", {480, 347}, {487, 350}},
        {"神奈川県", 32, 12, "横浜市", {480, 367}, {489, 364}},
    },
    // Chubu
    {
        {"新潟県", 28, 8, "新潟市", {450, 255}, {458, 240}},
        {"富山県", 25, 9, "富山市", {400, 300}, {400, 300}},
        {"石川県", 23, 8, "金沢市", {380, 280}, {375, 310}},
        {"福井県", 22, 10, "福井市", {360, 340}, {360, 340}},
        {"山梨県", 28, 11, "甲府市", {450, 355}, {450, 352}},
        {"長野県", 27, 10, "長野市", {428, 327}, {432, 320}},
        {"岐阜県", 25, 11, "岐阜市", {390, 345}, {390, 367}},
        {"静岡県", 27, 12, "静岡市", {445, 390}, {443, 390}},
        {"愛知県", 24, 12, "名古屋市", {395, 390}, {395, 390}},
    },
    // Kinki
    {
        {"三重県", 37, 4, "津  市", {575, 115}, {575, 115}},
        {"滋賀県", 35, 2, "大津市", {560, 90}, {557, 95}},
        {"京都府", 33, 2, "京都市", {540, 90}, {545, 98}},
        {"大阪府", 32, 4, "大阪市", {535, 120}, {535, 120}},
        {"兵庫県", 32, 3, "神戸市", {510, 93}, {518, 113}},
        {"奈良県", 35, 4, "奈良市", {552, 132}, {552, 120}},
        {"和歌山県", 34, 5, "和歌山市", {535, 155}, {527, 147}},
    },
    // Chugoku
    {
        {"鳥取県", 11, 2, "鳥取市", {183, 80}, {193, 76}},
        {"島根県", 7, 3, "松江市", {123, 98}, {155, 78}},
        {"岡山県", 12, 3, "岡山市", {182, 110}, {182, 118}},
        {"広島県", 9, 4, "広島市", {140, 127}, {134, 133}},
        {"山口県", 5, 4, "山口市", {95, 147}, {95, 147}},
    },
    // Shikoku
    {
        {"徳島県", 13, 5, "徳島市", {200, 160}, {208, 154}},
        {"香川県", 11, 4, "高松市", {190, 140}, {190, 137}},
        {"愛媛県", 9, 5, "松山市", {145, 165}, {145, 165}},
        {"高知県", 10, 6, "高知市", {174, 180}, {180, 176}},
    },
    // Kyushu and Okinawa
    {
        {"福岡県", 4, 5, "福岡市", {70, 175}, {56, 176}},
        {"佐賀県", 3, 6, "佐賀市", {47, 197}, {47, 197}},
        {"長崎県", 2, 7, "長崎市", {30, 215}, {37, 222}},
        {"熊本県", 4, 7, "熊本市", {75, 230}, {67, 225}},
        {"大分県", 6, 6, "大分市", {100, 200}, {100, 200}},
        {"宮崎県", 6, 8, "宮崎市", {95, 250}, {97, 264}},
        {"鹿児島県", 4, 9, "鹿児島市", {67, 290}, {63, 290}},
        {"沖縄県", 1, 11, "那覇市", {10, 370}, {10, 370}},
    },
};

// The "★" and "◎" on the map, as the screen holds them: kind (1 star, 2 circle), x, y.
std::vector<int> glyphsOf(const platform::Canvas& s) {
  std::vector<int> out;
  for (const platform::GraphicText& t : s.graphicTexts())
    if (t.text == "★" || t.text == "◎") out.insert(out.end(), {t.text == "★" ? 1 : 2, t.topLeft.x(), t.topLeft.y()});
  return out;
}

enum class MapAsk { Label, Star, Capital, TwoPart };

// Exercise n's kind, area and the column of its prompts or lists.
struct MapExercise {
  MapAsk kind;
  int area;
  int column;
};
MapExercise mapExercise(int n) {
  const int caption = (n - 1) / 4 + 1, level = (n - 1) % 4 + 1;
  const MapAsk kind = caption <= 2 ? MapAsk::Label : caption <= 4 ? MapAsk::Star : caption <= 6 ? MapAsk::Capital : MapAsk::TwoPart;
  const int area = (caption % 2 == 0 ? 4 : 0) + level - 1;
  // The western areas past Kinki stand right of the map's left view.
  const int column = area < 5 ? 0 : kind == MapAsk::TwoPart ? 20 : 22;
  return {kind, area, column};
}

// The record of the area named `name` (blanks aside), or none.
const MapRecord* named(const std::vector<MapRecord>& area, const std::string& name) {
  for (const MapRecord& r : area)
    if (withoutBlanks(r.name) == withoutBlanks(name)) return &r;
  return nullptr;
}

CaptionRule mapRule(int caption) {
  return [=](Checks& c, int level, const Qs& qs) {
    const int n = (caption - 1) * 4 + level;
    const MapExercise ex = mapExercise(n);
    const std::vector<MapRecord>& area = kAreas[size_t(ex.area)];
    const size_t count = area.size();
    const std::vector<const AskedStep*> steps = stepsOf(qs);
    const size_t parts = ex.kind == MapAsk::TwoPart ? 2 : 1;
    c.check(steps.size() == count * parts, "asks " + std::to_string(steps.size()) + " answers, not " + std::to_string(count * parts));
    std::set<std::string> asked;
    for (size_t i = 0; i + parts <= steps.size(); i += parts) {
      const AskedStep& st = *steps[i];
      const int q = int(i / parts) + 1, right = int(st.value());
      const std::string at = "question " + std::to_string(q);
      const MapRecord* r = nullptr;
      if (ex.kind == MapAsk::Label) {
        // " 3:岩手県は": the name asked; the number asked stands on its label cell.
        const std::string prompt = st.cellsOf(q, ex.column, 16);
        const size_t from = prompt.find(':'), to = prompt.find("は");
        r = from == std::string::npos || to == std::string::npos ? nullptr : named(area, prompt.substr(from + 1, to - from - 1));
        c.check(r != nullptr, at + ": asks " + prompt + ", no area of the exercise");
        if (!r) continue;
        const std::vector<int> label = numbersIn(rt::toHalfWidth(st.cellsOf(r->labelRow, r->labelCol, 2)));
        c.check(label.size() == 1 && label[0] == right, at + ": asks " + std::to_string(right) + " for " + r->name + ", not the number on its label");
        if (q == 1) {
          std::set<int> labels;
          for (const MapRecord& each : area) {
            const std::vector<int> l = numbersIn(rt::toHalfWidth(st.cellsOf(each.labelRow, each.labelCol, 2)));
            if (l.size() == 1 && l[0] >= 1 && l[0] <= int(count)) labels.insert(l[0]);
          }
          c.check(labels.size() == count, "the labels are not the numbers 1.." + std::to_string(count) + ", one an area");
        }
      } else {
        // The glyph on the map names the record; the lists stand from row 3.
        const bool circle = ex.kind == MapAsk::Capital;
        // The one drawn last: a mark drawn at the map's top edge keeps a sliver above the map drawn again.
        std::optional<std::pair<int, int>> mark;
        for (size_t g = 0; g + 2 < st.measured.size(); g += 3)
          if (st.measured[g] == (circle ? 2 : 1)) mark = std::pair{st.measured[g + 1], st.measured[g + 2]};
        c.check(mark.has_value(), at + ": no " + (circle ? "◎" : "★") + " on the map");
        for (const MapRecord& each : area)
          if (mark && (circle ? each.circle : each.star) == *mark) r = &each;
        c.check(r != nullptr, at + ": the mark stands on no area of the exercise where its records put it");
        if (!r) continue;
        const int width = circle ? 12 : 8, from = circle ? ex.column + 3 : ex.column;
        std::set<std::string> listed, capitals;
        for (size_t row = 3; row < 3 + count; ++row) {
          listed.insert(withoutBlanks(st.cellsOf(int(row), from, width)));
          if (ex.kind == MapAsk::TwoPart) capitals.insert(withoutBlanks(st.cellsOf(int(row), ex.column + 10, 10)));
        }
        std::set<std::string> names, caps;
        for (const MapRecord& each : area) names.insert(withoutBlanks(each.name)), caps.insert(withoutBlanks(each.capital));
        c.check(listed == (circle ? caps : names), at + ": the list is not the area's " + (circle ? "capitals" : "names"));
        if (ex.kind == MapAsk::TwoPart) c.check(capitals == caps, at + ": the capitals beside the names are not the area's");
        const std::string atRow = withoutBlanks(st.cellsOf(right + 2, from, width));
        c.check(atRow == withoutBlanks(circle ? r->capital : r->name), at + ": asks row " + std::to_string(right) + " (" + atRow + ") for " + r->name);
        if (circle) {
          const std::string prompt = st.cellsOf(2, ex.column, 16);
          const size_t p = prompt.find(':'), h = prompt.find("は");
          c.check(p != std::string::npos && h != std::string::npos && withoutBlanks(prompt.substr(p + 1, h - p - 1)) == withoutBlanks(r->name),
                  at + ": the prompt " + prompt + " does not name the marked area " + r->name);
        } else {
          c.check(st.cellsOf(1, ex.column + 2, 10).starts_with(n == 9 || n == 25 ? "は何地方" : "の県名は"), at + ": not the prompt of the exercise");
        }
        if (parts == 2) {
          const AskedStep& second = *steps[i + 1];
          const int row = int(second.value());
          c.check(withoutBlanks(second.cellsOf(row + 2, ex.column + 10, 10)) == withoutBlanks(r->capital),
                  at + ": asks capital row " + second.right + " for " + r->name);
        }
      }
      c.check(asked.insert(r->name).second, at + ": asks " + r->name + " again");
      // The numbers of RND0(Q)'s orders: on the labels, the rows of the lists.
      const int areas = int(count);
      if (ex.kind == MapAsk::Label) c.range("the number on the area", right, 1, areas);
      else if (ex.kind == MapAsk::Capital) c.range("the row of the capital", right, 1, areas);
      else c.range("the row of the name", right, 1, areas);
      if (parts == 2) c.range("the row of the capital", whole(*steps[i + 1]), 1, areas);
    }
  };
}

// --- The history quiz

// The statement records: topic and mark ("1": the first statement is wrong), numbered from 1. Here and
// in the timeline the wordings are the ones school books use (満州, 降伏, 関ヶ原, ソ連, and the 1880
// event named so that only its year fits), as the unit writes them.
const std::vector<std::pair<std::string, int>> kStatements = {
    {"縄文土器", 1}, {"前方後円墳", 1}, {"邪馬台国", 0}, {"大和朝廷", 1}, {"奈良の大仏", 1}, {"聖徳太子", 1}, {"遣隋使", 0}, {"平城京", 0},
    {"東大寺", 0}, {"古事記", 0}, {"租庸調", 1}, {"貴族", 1}, {"藤原道長", 1}, {"日本風の文化", 1}, {"武士のおこり", 1}, {"武士", 1},
    {"いざ鎌倉", 1}, {"鎌倉時代", 1}, {"鎌倉時代の人々", 0}, {"元寇", 1}, {"金閣", 1}, {"銀閣", 1}, {"お伽草紙", 1}, {"室町時代の文化", 1},
    {"応仁の乱", 1}, {"織田信長", 1}, {"鉄砲", 1}, {"フランシスコ・ザビエル", 0}, {"豊臣秀吉", 1}, {"徳川家康", 1}, {"親藩", 1}, {"大名行列", 1},
    {"武家諸法度", 0}, {"士と農工商", 1}, {"農民生活のきまり", 0}, {"農作業(道具)", 0}, {"町民生活", 1}, {"キリスト教の禁止", 1}, {"鎖国", 1},
    {"歌舞伎", 1}, {"天下の台所", 0}, {"伝統工業", 1}, {"広がる文化", 0}, {"百姓一揆", 0}, {"国学", 1}, {"政治ひはん", 0}, {"蘭学", 0},
    {"開国", 0}, {"日本地図", 0}, {"明治維新", 1}, {"長州藩", 1}, {"明治天皇", 1}, {"西南戦争", 1}, {"自由民権運動", 0}, {"国会開設", 1},
    {"大日本帝国憲法", 1}, {"不平等の条約", 0}, {"条約改正", 0}, {"日清戦争", 0}, {"日露戦争", 1}, {"韓国を併合", 0}, {"工業の発展", 0},
    {"伝染病", 0}, {"第１次世界大戦", 1}, {"民衆運動", 1}, {"普通選挙(大正)", 1}, {"満州事変", 1}, {"日中戦争", 0}, {"第２次世界大戦", 1},
    {"戦争中のアジアの人々", 0}, {"戦争中の国民生活", 1}, {"日本の敗戦", 0}, {"戦争後の出発", 1}, {"日本国憲法", 1}, {"２つの世界", 1}, {"日本の独立", 1},
    {"明日の日本", 1}, {"中華人民共和国", 0}, {"ソ連", 1}, {"韓国", 0}, {"東南アジア", 0},
};
// The timeline: event and year, in time order, numbered from 1.
const std::vector<std::pair<std::string, int>> kTimeline = {
    {"17条の憲法", 604}, {"法隆寺", 607}, {"大化の改新", 645}, {"奈良に都", 710}, {"東大寺の大仏", 752}, {"京都に都", 794},
    {"藤原氏 初めての摂政", 866}, {"藤原道長が摂政", 1016}, {"源頼朝 鎌倉に幕府", 1192}, {"元がせめてくる(1)", 1274}, {"元がせめてくる(2)", 1281},
    {"鎌倉幕府ほろびる", 1333}, {"足利尊氏 京都に幕府", 1338}, {"金閣できる", 1397}, {"応仁の乱", 1467}, {"鉄砲が伝わる", 1543},
    {"キリスト教が伝わる", 1549}, {"信長室町幕府を亡ぼす", 1573}, {"豊臣秀吉 全国統一", 1590}, {"関ヶ原の戦い", 1600}, {"徳川家康 江戸に幕府", 1603},
    {"参勤交代の制度", 1635}, {"島原の乱", 1637}, {"鎖国完成", 1639}, {"ペリー浦賀に来る", 1853}, {"薩摩と長州が連合", 1866}, {"明治維新", 1868},
    {"廃藩置県", 1871}, {"学制", 1872}, {"学問ノススメ", 1872}, {"東京横浜に鉄道", 1872}, {"徴兵令", 1873}, {"地租改正", 1873},
    {"西南戦争", 1877}, {"国会期成同盟ができる", 1880}, {"大日本帝国憲法", 1889}, {"第１回帝国議会", 1890}, {"イギリスと条約改正", 1894},
    {"日清戦争始まる", 1894}, {"三国が日本に干渉", 1895}, {"八幡製鉄所", 1901}, {"日露戦争始まる", 1904}, {"韓国を併合", 1910},
    {"条約改正を達成", 1911}, {"第１次世界大戦参戦", 1914}, {"国際連盟に加わる", 1920}, {"普通選挙制", 1925}, {"満州事変", 1931},
    {"国際連盟を脱退", 1933}, {"日中戦争", 1937}, {"第二次世界大戦", 1939}, {"三国同盟", 1940}, {"太平洋戦争", 1941},
    {"広島長崎に原爆投下", 1945}, {"連合国に降伏", 1945}, {"日本国憲法 公布", 1946}, {"633制の教育", 1947}, {"平和条約", 1951},
    {"日米安全保障条約", 1951}, {"国際連合に加わる", 1956}, {"新幹線", 1964}, {"東京オリンピック", 1964}, {"沖縄 復帰", 1972},
    {"中華人民共和国と国交", 1972}, {"中国と平和友好条約", 1978},
};

// The first statement record of exercises 1 to 24, the first timeline pair of 25 to 32.
const int kStart[32] = {1, 4, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47,
                        50, 53, 56, 59, 62, 65, 68, 71, 1, 8, 13, 19, 26, 32, 38, 50};

// The place of the wrong first statement at each question, the same in every run: one place at odd
// questions, another at even ones.
using PlaceByParity = std::map<int, int>;

CaptionRule statementRule(const std::shared_ptr<PlaceByParity>& places, int caption) {
  return [=](Checks& c, int level, const Qs& qs) {
    const std::vector<const AskedStep*> steps = stepsOf(qs);
    c.check(steps.size() == 5, "asks " + std::to_string(steps.size()) + " questions, not 5");
    const int s = kStart[(caption - 1) * 4 + level - 1];
    std::set<int> asked;
    for (size_t i = 0; i < steps.size(); ++i) {
      // The topic, left of the field at column 32.
      const std::string topic = rt::rtrim(steps[i]->cellsOf(3, 9, 23)), at = "question " + std::to_string(i + 1);
      int record = 0;
      for (int k = s; k <= s + 8; ++k)
        if (kStatements[size_t(k - 1)].first == topic) record = k;
      c.check(record > 0, at + ": asks " + topic + ", not one of records " + std::to_string(s) + ".." + std::to_string(s + 8));
      if (!record) continue;
      c.check(asked.insert(record).second, at + ": asks " + topic + " again");
      c.range("the record asked", record - s + 1, 1, 9);
      const int right = int(steps[i]->value());
      if (kStatements[size_t(record - 1)].second == 0) {
        c.check(right == 0, at + ": asks " + steps[i]->right + " for " + topic + ", whose statements are all right");
        continue;
      }
      // The arrangements alternate between the same two, the generator restarted at -1 at every
      // question: statement 1 at (1) or (2).
      c.range("the place of the wrong statement", right, 1, 2);
      const auto [it, first] = places->try_emplace(int(i % 2), right);
      c.check(it->second == right, at + ": the wrong statement at " + std::to_string(right) + ", not at " + std::to_string(it->second) + " as in the other runs");
    }
    if (places->size() == 2) c.check(places->at(0) != places->at(1), "the same arrangement at two questions in a row");
  };
}

CaptionRule yearRule(int caption) {
  return [=](Checks& c, int level, const Qs& qs) {
    const std::vector<const AskedStep*> steps = stepsOf(qs);
    c.check(steps.size() == 5, "asks " + std::to_string(steps.size()) + " questions, not 5");
    if (steps.empty()) return;
    const int t = kStart[(caption - 1) * 4 + level - 1];
    const auto pair = [&](int row) { return kTimeline[size_t(t - 1 + row)]; };
    // The five events, as rows 0..15 of the stretch read.
    std::vector<int> rows;
    for (int i = 1; i <= 5; ++i) {
      const std::string event = rt::rtrim(steps[0]->cellsOf(2 * i - 1, 13, 27));
      int row = -1;
      for (int k = 0; k <= 15; ++k)
        if (pair(k).first == event) row = k;
      c.check(row >= 0, "event " + std::to_string(i) + " " + event + " is not of pairs " + std::to_string(t) + ".." + std::to_string(t + 15));
      rows.push_back(row);
    }
    if (std::count(rows.begin(), rows.end(), -1) > 0) return;
    // Steps of 1, 2, 2, 3 and 3 in some order from a start 0..3: four of them between the events.
    std::multiset<int> left = {1, 2, 2, 3, 3};
    bool steady = true;
    for (size_t i = 1; i < rows.size(); ++i) {
      const auto it = left.find(rows[i] - rows[i - 1]);
      if (it == left.end()) steady = false;
      else left.erase(it);
    }
    steady = steady && left.size() == 1 && rows[0] - *left.begin() >= 0 && rows[0] - *left.begin() <= 3;
    std::string shown;
    for (const int r : rows) shown += " " + std::to_string(r);
    c.check(steady, "the events stand at rows" + shown + ", not steps of 1, 2, 2, 3 and 3 from a start 0..3");
    if (steady) c.range("the start row", rows[0] - *left.begin(), 0, 3);
    for (const int r : rows) c.range("the row of an event", r, 1, 14);
    for (size_t q = 1; q <= steps.size() && q <= rows.size(); ++q) {
      const AskedStep& st = *steps[q - 1];
      const std::string at = "question " + std::to_string(q);
      c.check(int(st.value()) == pair(rows[q - 1]).second, at + ": asks " + st.right + " for " + pair(rows[q - 1]).first);
      // The hint: the year asked among four years of rows q..q+8 or row 15.
      const std::vector<int> hint = numbersIn(st.cellsOf(11, 0, 48));
      std::set<int> allowed = {pair(15).second, pair(rows[q - 1]).second};
      for (int k = int(q); k <= int(q) + 8; ++k) allowed.insert(pair(k).second);
      bool fits = hint.size() == 5 && std::count(hint.begin(), hint.end(), pair(rows[q - 1]).second) > 0;
      for (const int y : hint) fits = fits && allowed.contains(y);
      c.check(fits, at + ": the hint " + rt::rtrim(st.cellsOf(11, 0, 48)) + " is not the year asked among years of its rows");
      // Where the year asked stands among the five, where no other candidate shows the same year.
      if (fits && std::count(hint.begin(), hint.end(), pair(rows[q - 1]).second) == 1)
        c.range("the place of the year asked",
                std::find(hint.begin(), hint.end(), pair(rows[q - 1]).second) - hint.begin() + 1, 1, 5);
    }
  };
}

class KanjiSocialCaptions : public CaptionDraws {
protected:
  // Every caption of a kanji unit held to its plan, `runs` runs a caption.
  void holdKanji(const std::string& code, const KanjiPlan& plan, const std::vector<int>& runs) {
    const auto blocks = std::make_shared<KanjiBlocks>(KanjiBlocks{blockTexts(plan.bank), blockLists(plan.bank)});
    ASSERT_EQ(blocks->texts.size(), plan.bank.blockRecords.size()) << code << ": the listed blocks are not the bank's";
    std::vector<CaptionRule> rules;
    for (int caption = 1; caption <= 8; ++caption) rules.push_back(kanjiRule(plan, blocks, caption));
    holdCaptions(code, rules, runs);
  }
};

TEST_F(KanjiSocialCaptions, KanjiUnitsAskTheirCaptionsKindFromTheExercisesBlock) {
  const std::vector<int> runs = {2, 2, 2, 2, 2, 2, 2, 2};
  holdKanji("KANJI1", {kanji::kKanji1Given, kindsOf(5, 1), " 3 4 5 6", " 3 4 5 6"}, runs);
  holdKanji("KANJI2", {kanji::kKanji2Given, kindsOf(4, 1), " 3 4 5 6", " 3 4 4 5"}, runs);
  holdKanji("KANJI3", {kanji::kKanji3Given, kindsOf(5, 1), " 3 4 5 6", " 3 4 5 6"}, runs);
  holdKanji("KANJI4", {kanji::kKanji4Given, kindsOf(5, 1), " 3 4 5 6", " 3 4 5 6"}, runs);
  holdKanji("KANJI5", {kanji::kKanji5Given, kindsOf(5, 1), " 3 4 5 6", " 3 4 5 6"}, runs);
}

TEST_F(KanjiSocialCaptions, Kanji6DrawsItsStrokesAndReadingsFromOneOfFiveCandidates) {
  holdKanji("KANJI6", {kanji::kKanji6Given, kindsOf(5, 1), " 3 4 5 6", " 3 4 5 6", 10, true}, {2, 2, 2, 2, 2, 4, 4, 4});
}

TEST_F(KanjiSocialCaptions, Ken5AsksEveryAreaOfItsRegionOnceWhereItsRecordsPutIt) {
  measure = glyphsOf;
  std::vector<CaptionRule> rules;
  for (int caption = 1; caption <= 8; ++caption) rules.push_back(mapRule(caption));
  holdCaptions("KEN5", rules, 2);
}

// A year missed once: the second hint prints the year asked and the candidates three and two places
// after it among the first hint's five, in the order of window ORDER_C(q) MOD 6 of "123213213123123".
// Which window each question took, read off the two hints; "" or what is wrong.
std::string secondHintOrder(const std::vector<int>& first, int year, const std::vector<int>& second, int* window) {
  *window = -1;
  if (first.size() != 5 || std::count(first.begin(), first.end(), year) != 1) return "";  // no place d sure
  const int d = int(std::find(first.begin(), first.end(), year) - first.begin()) + 1;
  const int g[4] = {0, first[size_t(d - 1)], first[size_t((d + 2) % 5)], first[size_t((d + 6) % 5)]};
  // "(ﾋﾝﾄ 2) " and three years: the 2, then the years.
  if (second.size() != 4 || second[0] != 2) return "the second hint is not \"(ﾋﾝﾄ 2)\" and three years";
  const std::string pattern = "123213213123123";
  std::vector<int> fits;
  for (int k = 0; k <= 5; ++k) {
    bool fit = true;
    for (int i = 0; i < 3; ++i) fit = fit && g[pattern[size_t(2 * k + i)] - '0'] == second[size_t(i + 1)];
    if (fit) fits.push_back(k);
  }
  if (fits.empty()) return "the second hint's years are not the year asked and its two candidates in an order of three";
  if (fits.size() == 1) *window = fits[0];
  return "";
}

TEST_F(KanjiSocialCaptions, Rekisi6AsksFiveRecordsOfItsStretchAndTheirYears) {
  // The timeline's questions each missed once, for their second hints.
  for (int caption = 7; caption <= 8; ++caption)
    for (int level = 1; level <= 4; ++level)
      for (int run = 0; run < 5; ++run) {
        const int exercise = (caption - 1) * 4 + level;
        std::vector<int> first;
        int year = 0;
        Playing missedOnce{.misses = 1};
        missedOnce.moments = [&](units::kit::AnswerMoment m, const Asked&) {
          if (m != units::kit::AnswerMoment::Right) return;
          int window = -1;
          const std::string why = secondHintOrder(first, year, numbersIn(screen().textAt(0, 11, 48)), &window);
          faults.check(why.empty(), "REKISI6 exercise " + std::to_string(exercise) + ": " + why);
          if (window >= 0) {
            const std::string outside = withinSpan("REKISI6", caption, "the order of the second hint", window);
            faults.check(outside.empty(), "REKISI6 exercise " + std::to_string(exercise) + ": " + outside);
          }
        };
        drawRun("REKISI6", exercise, 31.0 + 7919.0 * run + 101.0 * exercise,
                [&](const Asked& a, const platform::Canvas& s) {
                  first = numbersIn(s.textAt(0, 11, 48));
                  year = int(std::llround(rt::val(a.right)));
                  return std::string();
                },
                false, missedOnce);
      }
  const auto places = std::make_shared<PlaceByParity>();
  std::vector<CaptionRule> rules;
  for (int caption = 1; caption <= 8; ++caption) rules.push_back(caption <= 6 ? statementRule(places, caption) : yearRule(caption));
  holdCaptions("REKISI6", rules, 5);
}

}  // namespace
}  // namespace sora::test
