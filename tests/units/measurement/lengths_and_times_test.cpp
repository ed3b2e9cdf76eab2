// NAGASA21, NAGASA22 and TOKEI3, whose answers are lengths and times read off a tape, a ruler or a
// time bar: what a give-up shows in each caption, and which captions keep the marks of a question's
// tries standing through its give-up (the outlines of the tried lengths, the markers on the time
// bar).
#include <set>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/registry.h"

namespace sora::test {
namespace {

struct Unit {
  const char* code;
  std::vector<GiveUpCase> giveUps;
  std::vector<TriesRecordCase> triesRecords;
};
void PrintTo(const Unit& u, std::ostream* os) { *os << u.code; }

// The lengths set the hint mode 0 themselves: a length given up shows "答は" and the answer whatever
// the unit before left; the captions that ask which length is longer hint "もういちど" and give up
// with " まちがい ", the try taken away. The outlines of the tried lengths stand through the give-up
// in the captions that draw them on the tape.
std::vector<GiveUpCase> lengthGiveUps(const std::set<int>& whichIsLonger) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, 1,
                     whichIsLonger.contains(caption) ? GiveUpShows::Mistake : GiveUpShows::Answer});
  return cases;
}
std::vector<TriesRecordCase> outlinesKept(int lastCaptionWithTape) {
  std::vector<TriesRecordCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, caption <= lastCaptionWithTape});
  return cases;
}

// TOKEI3 never sets the hint mode: a give-up shows the answer under the mode 0 of the program's start
// and " まちがい " after a unit that left 1. Every answer draws its marker on the time bar, and the
// markers of a question's tries stand there through its give-up (the typed ones: the nearest wrong
// settings of captions 6 and 7 lie a few pixels apart, where each try's marker covers the one before).
std::vector<TriesRecordCase> markersKept() {
  std::vector<TriesRecordCase> cases;
  for (const int caption : {1, 2, 3, 4, 5, 8}) cases.push_back({exerciseOf(caption, 1 + caption % 4), 1});
  return cases;
}

const Unit kUnits[] = {
    {"NAGASA21", lengthGiveUps({6}), outlinesKept(5)},
    {"NAGASA22", lengthGiveUps({5, 6}), outlinesKept(4)},
    {"TOKEI3", giveUpsUnderTheHintModeThatStands(), markersKept()},
};

class LengthsAndTimes : public UnitTest, public ::testing::WithParamInterface<Unit> {
protected:
  void runExercise(int exercise) {
    prepareRun(GetParam().code, exercise);
    run();
  }
};

TEST_P(LengthsAndTimes, EveryCaptionGivesUpAsItsRulesSay) {
  expectGiveUps(w, GetParam().giveUps, [this](int exercise) { runExercise(exercise); });
}

TEST_P(LengthsAndTimes, TheMarksOfAQuestionsTriesStandThroughItsGiveUpWhereTheCaptionKeepsThem) {
  expectTriesRecords(w, GetParam().triesRecords, [this](int exercise) { runExercise(exercise); });
}

INSTANTIATE_TEST_SUITE_P(Units, LengthsAndTimes, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
