// 県名: the regions and prefectures of Japan and their capitals, asked on parts of three map
// pictures (the whole country, the east, the west). The pupil types the number standing on a named
// area, or the row of a marked area's name or capital in a numbered list beside the map.
#include "units/kanji_social/Ken5.h"

#include <memory>

#include "platform/platform.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/built_in_records.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

namespace ken5 {

namespace {

// The count of exercise n is the one character at 2n: a two-character field such as ",7" would
// read as 0.
constexpr std::string_view kQuestionCounts =
    " 9,7,7,9 7,5,4,8 9,7,7,9 7,5,4,8 9,7,7,9 7,5,4,8 9,7,7,9 7,5,4,8";

// The whole country is cut 440 rows high where 460 were asked: drawn at row 40, the last twenty
// would fall below the window's foot, where nothing of them is seen.
constexpr std::array<ViewCut, 5> kViews = {{
    {"KenA", 4, 10, 310, 440, 280, 40},   // the whole country
    {"KenE", 30, 10, 280, 440, 330, 33},  // the east
    {"KenW", 30, 10, 310, 390, 310, 33},  // the west, at the right
    {"KenW", 60, 10, 300, 390, 330, 33},  // Kinki
    {"KenW", 30, 10, 310, 390, 10, 33},   // the west, at the left
}};

using K = Kind;
using V = View;
// Label questions take their answer on the question's own row (row 0 here).
constexpr std::array<ExerciseRow, 32> kExercises = {{
    {K::Label, 1, V::Whole, 0, {15, 0}, {}},
    {K::Label, 2, V::East, 0, {15, 0}, {}},
    {K::Label, 3, V::East, 0, {15, 0}, {}},
    {K::Label, 4, V::East, 0, {15, 0}, {}},
    {K::Label, 5, V::WestRight, 0, {14, 0}, {}},
    {K::Label, 6, V::WestLeft, 22, {36, 0}, {}},
    {K::Label, 7, V::WestLeft, 22, {36, 0}, {}},
    {K::Label, 8, V::WestLeft, 22, {36, 0}, {}},
    {K::Star, 1, V::Whole, 0, {14, 1}, {}},
    {K::Star, 2, V::East, 0, {10, 1}, {}},
    {K::Star, 3, V::East, 0, {14, 1}, {}},
    {K::Star, 4, V::East, 0, {14, 1}, {}},
    {K::Star, 5, V::Kinki, 0, {14, 1}, {}},
    {K::Star, 6, V::WestLeft, 22, {33, 1}, {}},
    {K::Star, 7, V::WestLeft, 22, {33, 1}, {}},
    {K::Star, 8, V::WestLeft, 22, {33, 1}, {}},
    {K::Capital, 1, V::Whole, 0, {16, 2}, {}},
    {K::Capital, 2, V::East, 0, {12, 2}, {}},
    {K::Capital, 3, V::East, 0, {14, 2}, {}},
    {K::Capital, 4, V::East, 0, {15, 2}, {}},
    {K::Capital, 5, V::Kinki, 0, {14, 2}, {}},
    {K::Capital, 6, V::WestLeft, 22, {34, 2}, {}},
    {K::Capital, 7, V::WestLeft, 22, {34, 2}, {}},
    {K::Capital, 8, V::WestLeft, 22, {35, 2}, {}},
    {K::TwoPart, 1, V::Whole, 0, {14, 1}, {14, 2}},
    {K::TwoPart, 2, V::East, 0, {10, 1}, {14, 2}},
    {K::TwoPart, 3, V::East, 0, {14, 1}, {14, 2}},
    {K::TwoPart, 4, V::East, 0, {14, 1}, {14, 2}},
    {K::TwoPart, 5, V::Kinki, 0, {14, 1}, {14, 2}},
    {K::TwoPart, 6, V::WestLeft, 20, {33, 1}, {33, 2}},
    {K::TwoPart, 7, V::WestLeft, 20, {33, 1}, {33, 2}},
    {K::TwoPart, 8, V::WestLeft, 20, {33, 1}, {33, 2}},
}};

constexpr int kRegions = 1;  // the area of the regions, whose prompts ask for a region and a city

}  // namespace

std::vector<MapRecord> readBlock(int block, int count) {
  kit::RecordReader read(kMapRecords, block);
  std::vector<MapRecord> records;
  for (int j = 1; j <= count; ++j) {
    MapRecord r;
    r.name = read.text();
    r.label = read.text();
    r.labelCol = int(read.number());
    r.labelRow = int(read.number());
    r.capital = read.text();
    r.glyphX = int(read.number());
    r.glyphY = int(read.number());
    records.push_back(std::move(r));
  }
  return records;
}

int blockOf(int area, bool doubleCircles) { return 2 * area - 1 + (doubleCircles ? 1 : 0); }

const ViewCut& cutOf(View view) { return kViews[size_t(view)]; }

const ExerciseRow& exerciseRow(int exercise) { return kExercises[size_t(exercise - 1)]; }

int questionCount(int exercise) {
  return int(rt::val(kQuestionCounts.substr(size_t(2 * exercise - 1), 1)));
}

int partsOf(int exercise) { return exerciseRow(exercise).kind == Kind::TwoPart ? 2 : 1; }

std::string starPrompt(int exercise) {
  return exerciseRow(exercise).area == kRegions ? "は何地方" : "の県名は";
}

std::string capitalHeading(int exercise) {
  return exerciseRow(exercise).area == kRegions ? "都市名は" : "県庁所在地は";
}

std::string capitalPartPrompt(int exercise) {
  return exerciseRow(exercise).area == kRegions ? "都市は" : "県庁所在地は";
}

int recordWhere(const Order& order, int count, int value) {
  for (int j = 1; j <= count; ++j)
    if (order[size_t(j)] == value) return j;
  return 0;
}

int askedRecord(const Orders& orders, int count, int q) { return recordWhere(orders.b, count, q); }

int labelOn(const Orders& orders, int count, int record) {
  return recordWhere(orders.a, count, orders.b[size_t(record)]);
}

int nameRow(const Orders& orders, int record) { return orders.c[size_t(record)]; }

int capitalRow(const Orders& orders, int record) { return orders.a[size_t(record)]; }

int rightNumber(Kind kind, int part, const Orders& orders, int count, int q) {
  const int record = askedRecord(orders, count, q);
  switch (kind) {
    case Kind::Label: return labelOn(orders, count, record);
    case Kind::Star: return nameRow(orders, record);
    case Kind::Capital: return capitalRow(orders, record);
    case Kind::TwoPart: return part == 1 ? nameRow(orders, record) : capitalRow(orders, record);
  }
  return 0;
}

namespace {

using platform::pf;

auto& screen() { return pf().screen(); }

constexpr int kLabelColor = 3;
constexpr int kPromptColor = 6;
constexpr int kListColor = 7;
constexpr int kListNumberColor = 2;
constexpr int kAskedColor = 1;  // names and capitals already asked
constexpr int kGlyphColor = 7;
constexpr int kCircleColor = 5;
constexpr int kGlyphMiddle = 16;  // the middle of a glyph at the window's size 32
constexpr int kListTop = 2;       // list row m stands on text row m + 2
constexpr int kMessageCells = 10;

// The three pictures of a run, loaded at its start and released on every way out of it.
class MapPictures {
public:
  MapPictures() {
    for (size_t i = 0; i < kNames.size(); ++i) pictures_[i] = load(kNames[i]);
  }
  const platform::Picture& operator[](std::string_view name) const {
    for (size_t i = 0; i < kNames.size(); ++i)
      if (rt::lower(kNames[i]) == rt::lower(name)) return *pictures_[i];
    throw rt::Failure(rt::err::kNotFound, "KEN5", std::string(name));
  }

private:
  static constexpr std::array<std::string_view, 3> kNames = {"KenA", "KenE", "KenW"};
  static std::unique_ptr<platform::Picture> load(std::string_view name) {
    const platform::Picture* carried = platform::carriedPicture(name);
    if (!carried)
      throw rt::Failure(rt::err::kNotFound, "KEN5", "the picture " + std::string(name));
    return std::make_unique<platform::Picture>(carried->image());
  }
  std::array<std::unique_ptr<platform::Picture>, 3> pictures_;
};

// One stroke drawn on a label question's map, in window pixels.
struct Stroke {
  int color;
  std::vector<QPoint> points;  // a polyline; two points are a line
};

// Arrows and leaders from labels that stand off their area to the area itself. Exercise 7's line
// is drawn in colour 0 as it always was.
std::vector<Stroke> extraStrokes(int exercise) {
  switch (exercise) {
    case 2: return {{13, {{560, 50}, {530, 40}, {538, 39}, {530, 40}, {538, 48}}}};
    case 3:
      return {{1, {{456, 345}, {488, 346}}}, {1, {{460, 372}, {488, 362}}}, {11, {{490, 380}, {515, 412}}}};
    case 5: return {{13, {{535, 146}, {565, 131}}}};
    case 7: return {{0, {{98, 86}, {108, 98}}}};
    default: return {};
  }
}


class Run : public kit::Drill {
private:
  void setUp() override;
  kit::Step step() override;

  Orders orders() const {
    const auto& v = shared::vars();
    return {v.ORDER_A, v.ORDER_B, v.ORDER_C};
  }
  const MapRecord& record(int j) const { return records_[size_t(j - 1)]; }
  int asked() const { return askedRecord(orders(), count(), number()); }
  int previous() const { return askedRecord(orders(), count(), number() - 1); }
  int part() const { return steps() - stepsLeft() + 1; }
  int column() const { return row_->column; }

  void drawView() const;
  void drawLabels() const;
  void drawNameList() const;
  Cell labelQuestion();
  Cell starQuestion();
  Cell capitalQuestion();
  Cell capitalPart();

  MapPictures pictures_;
  const ExerciseRow* row_ = nullptr;
  std::vector<MapRecord> records_;
};

void Run::setUp() {
  const int n = exercise().number;
  row_ = &exerciseRow(n);
  const int questions = questionCount(n);
  setQuestionCount(questions);
  setSteps(partsOf(n));
  setHintMode(1);
  shared::RND0(questions);
  records_ = readBlock(blockOf(row_->area, row_->kind == Kind::Capital), questions);
}

kit::Step Run::step() {
  kit::eraseCells(30, 0, kMessageCells);
  if (number() == 1 && firstStep()) {
    screen().color(7, 0);
    screen().cls();
  }
  Cell input;
  if (part() == 2) {
    input = capitalPart();
  } else {
    switch (row_->kind) {
      case Kind::Label: input = labelQuestion(); break;
      case Kind::Capital: input = capitalQuestion(); break;
      case Kind::Star:
      case Kind::TwoPart: input = starQuestion(); break;
    }
  }
  kit::Answer answer = kit::answerOf(rightNumber(row_->kind, part(), orders(), count(), number()));
  answer.shown.clear();  // the right number is never shown: " まちがい "
  answer.play.showsNoAnswer = "the right number is never shown: a question given up shows まちがい";
  answer.read = kit::numberField(input.col, input.row, 1);
  answer.pictures.beforeTry = [this] { header(); };
  answer.marks.beforeGiveUp = [this] { header(); };
  answer.marks.onRight = shared::OK0;
  return kit::Step::ask(std::move(answer));
}

// The east view asks 440 rows of a picture 445 high from row 10: the five rows below it stay as
// the cleared screen left them.
void Run::drawView() const {
  const ViewCut& cut = cutOf(row_->view);
  screen().drawPicture(pictures_[cut.picture], cut.x, cut.y, cut.left, cut.top, cut.width, cut.height);
}

// Every area of the block carries one number 1..count, assigned at random.
void Run::drawLabels() const {
  for (int k = 1; k <= count(); ++k) {
    const MapRecord& label = record(recordWhere(orders().a, count(), k));
    const MapRecord& area = record(recordWhere(orders().b, count(), k));
    kit::printAt(area.labelCol, area.labelRow, kLabelColor, label.label, 0);
  }
}

// The names in one order, numbered, and beside them (two-part questions) the capitals in another.
void Run::drawNameList() const {
  for (int m = 1; m <= count(); ++m) {
    const int row = m + kListTop;
    kit::printAt(column() + 7, row, kListNumberColor, rt::printItem(float(m)));
    kit::printAt(column(), row, kListColor, record(recordWhere(orders().c, count(), m)).name);
    if (row_->kind == Kind::TwoPart)
      kit::printAt(column() + 10, row, kListColor, record(recordWhere(orders().a, count(), m)).capital);
  }
}

// The map and its numbers are drawn once; the prompts stay one a row.
Cell Run::labelQuestion() {
  if (number() == 1) {
    drawView();
    for (const Stroke& s : extraStrokes(exercise().number))
      screen().polyline(s.points, s.color);
    drawLabels();
  }
  screen().color(7, 0);
  header();
  kit::printAt(column(), number(), kPromptColor,
               rt::numText(float(number())) + ":" + record(asked()).name + "は    ");
  return {row_->input.col, number()};
}

// The map is drawn again at every question, so only the current star is on it; the names already
// asked (and their capitals) turn colour 1. The prompt rows are blanked before the map is drawn:
// their 20 cells reach into the whole-country view, where they would leave a black notch.
Cell Run::starQuestion() {
  if (number() == 1) drawNameList();
  kit::eraseCells(column(), 1, 20);
  kit::eraseCells(column(), 2, 20);
  drawView();
  if (number() > 1) {
    const int j = previous();
    kit::printAt(column(), nameRow(orders(), j) + kListTop, kAskedColor, record(j).name);
    if (row_->kind == Kind::TwoPart)
      kit::printAt(column() + 10, capitalRow(orders(), j) + kListTop, kAskedColor, record(j).capital);
  }
  const MapRecord& r = record(asked());
  screen().graphicText(r.glyphX, r.glyphY, "★", kGlyphColor);
  kit::printAt(column(), 1, 3, "★");
  screen().color(kPromptColor);
  screen().print(starPrompt(exercise().number));
  return row_->input;
}

Cell Run::capitalQuestion() {
  if (number() == 1) {
    kit::printAt(column(), 1, kListColor, capitalHeading(exercise().number));
    for (int m = 1; m <= count(); ++m)
      kit::printAt(column(), m + kListTop, kListColor,
                   rt::printItem(float(m)) + record(recordWhere(orders().a, count(), m)).capital);
  }
  drawView();
  if (number() > 1) {
    const int j = previous();
    const int row = capitalRow(orders(), j);
    kit::printAt(column(), row + kListTop, kAskedColor, rt::printItem(float(row)) + record(j).capital);
    screen().pset(record(j).glyphX, record(j).glyphY, kAskedColor);
  }
  const MapRecord& r = record(asked());
  screen().graphicText(r.glyphX, r.glyphY, "◎", kGlyphColor);
  screen().circle(r.glyphX + kGlyphMiddle, r.glyphY + kGlyphMiddle, 3, kCircleColor);
  kit::eraseCells(column(), 2, 16);
  kit::printAt(column(), 2, kPromptColor, rt::numText(float(number())) + ":" + r.name + "は      ");
  return row_->input;
}

// Part 2 of a two-part question, on the map of part 1: the name just found turns colour 1.
Cell Run::capitalPart() {
  const int j = asked();
  kit::printAt(column(), nameRow(orders(), j) + kListTop, kAskedColor, record(j).name);
  kit::printAt(column(), 2, kListNumberColor, capitalPartPrompt(exercise().number), 0);
  return row_->capitalInput;
}

}  // namespace
}  // namespace ken5

const UnitInfo KEN5_INFO = {
    .code = "KEN5",
    .slot = 89,
    .title = "      県    名",
    .captions = {"[1] 県名(東日本)1 -----", "[2] 県名(西日本)1 -----", "[3] 県名(東日本)2 -----",
                 "[4] 県名(西日本)2 -----", "[5] 県庁所在地(東)1 ---", "[6] 県庁所在地(西)1 ---",
                 "[7] 県庁所在地(東)2 ---", "[8] 県庁所在地(西)2 ---"},
    .mode = "",
    .helpTopic = "県    名"};

void KEN5T() { describe(KEN5_INFO); }

void KEN5M() {
  ken5::Run().run();
}

}  // namespace sora::units
