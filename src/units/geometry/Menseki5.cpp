// MENSEKI5 "図形の面積", areas of figures on a grid of centimetre squares for grade 5. Each question
// draws one built-in figure and takes its area on the calculator; after the first answer the guide
// path shows how the area is found (the rectangle of the same area, the parallelogram of twice the
// area, the enclosing rectangle or a dividing line), and it stays for the later tries.
#include "units/geometry/Menseki5.h"

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/size_hint.h"
#include "units/registry.h"

namespace sora::units {

namespace menseki5 {

namespace {
constexpr int kMostVertices = 9;  // pairs after vertex 0, the closing one included
}  // namespace

Figure figureOf(int list, int record) {
  kit::RecordReader read(figureRecords(), (list - 1) * 10 + record);
  const auto point = [&read] {
    const int x = int(read.number());
    return platform::Point(x, int(read.number()));
  };
  Figure f;
  f.area = read.number();
  f.vertices.push_back(point());
  for (int i = 0; i < kMostVertices; ++i) {
    const platform::Point p = point();
    if (p == f.vertices.front()) break;
    f.vertices.push_back(p);
  }
  for (platform::Point p = point(); p != platform::Point(0, 0); p = point()) f.guide.push_back(p);
  return f;
}

Pick pickOf(int exercise, int q, int orderA) {
  // Exercises 1 to 12 take two exercises a list, the first by the question number; 13 to 16 list 7.
  if (exercise <= 12) return {(exercise + 1) / 2, exercise % 2 == 1 ? q : orderA};
  if (exercise <= 16) return {7, exercise == 13 ? q : orderA};
  if (exercise <= 18) return {8, orderA};
  if (exercise <= 20) return {orderA % 2 == 1 ? 8 : 2, orderA};
  if (exercise <= 22) return {9, orderA};
  if (exercise <= 24) return {10, orderA};
  // The practice mixes one record of every list: record 1, 3 or 5 of list p.
  const int record = exercise <= 26 ? 1 : exercise <= 28 ? 3 : 5;
  return {orderA, record};
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

platform::Point pixelOf(platform::Point p) { return kGrid.at(p.x(), p.y()); }

class Run : public kit::Drill {
  Figure figure_;
  bool guideDrawn_ = false;

  void setUp() override {
    keepHintModeThatStands();
    setQuestionCount(questionCount(exercise().number));
    shared::RND0(9);
  }

  // The question screen draws the header after clearing the whole window.
  void header() const override {}

  kit::Step step() override {
    eraseBox(0, 0, 639, 479);
    printAt(0, 1, 7, "       ======================");
    printAt(0, 3, 7, "       ======================");
    shared::NO0(exercise().index, exercise().level, number(), count());
    printAt(9, 2, 5, "面積は");
    geometry::drawGridPaper(kGrid, 14);
    const Pick pick = pickOf(exercise().number, number(), vars().ORDER_A[size_t(number())]);
    figure_ = figureOf(pick.list, pick.record);
    guideDrawn_ = false;
    std::vector<platform::Point> corners;
    for (const platform::Point& p : figure_.vertices) corners.push_back(pixelOf(p));
    screen().polygon(corners, 11, 2);
    return kit::Step::ask(areaAnswer());
  }

  kit::Answer areaAnswer() {
    kit::Answer answer = kit::answerOf(figure_.area);
    answer.read = kit::calculatorField(22, 2).before([] {
      screen().locate(33, 2);
      screen().print(" c㎡     ");
    });
    // The unit behind the display goes with the value it shows.
    answer.read.place = kit::together(answer.read.place, [](const std::string&) {
      eraseCells(34, 2, 3);
      printAt(34, 2, screen().textColor(), "c㎡");
    });
    answer.pictures.showTyped = [this](double) {
      eraseCells(30, 0, 8);
      if (!guideDrawn_) drawGuide();
    };
    answer.value = kit::calculatorAnswer;
    answer.marks.markWrong = [area = figure_.area](std::optional<double> typed) { kit::markWrongBySize(typed, area); };
    answer.marks.onRight = shared::OK0;
    return answer;
  }

  // From vertex 0 along the guide points, in white; once per figure.
  void drawGuide() {
    auto& s = screen();
    const platform::Point start = pixelOf(figure_.vertices.front());
    s.pset(start.x(), start.y(), 15);
    s.setPos(start.x(), start.y());
    for (const platform::Point& p : figure_.guide) {
      const platform::Point to = pixelOf(p);
      s.lineTo(to.x(), to.y(), 15, platform::LineStyle::Solid);
    }
    guideDrawn_ = true;
  }

  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(2);
    eraseCells(30, 0, 16);
    eraseCells(20, 2, 10);
    eraseBox(0, 0, 319, 239);
  }
};

}  // namespace

}  // namespace menseki5

const UnitInfo MENSEKI5_INFO = {
    .code = "MENSEKI5",
    .slot = 85,
    .title = "      図形の面積",
    .captions = {"[1] 正方形,長方形 -----", "[2] 平行四辺形 --------", "[3] 三  角  形 --------",
                 "[4] 台      形 --------", "[5] ひ  し  形 --------", "[6] 求  め  方 --------",
                 "[7] 練  習 (1) --------", "[8] 練  習 (2) --------"},
    .mode = "",
    .helpTopic = "図形の面積"};

void MENSEKI5T() { describe(MENSEKI5_INFO); }

void MENSEKI5M() {
  menseki5::Run().run();
}

}  // namespace sora::units
