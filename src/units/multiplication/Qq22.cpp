// QQ22 "九 九 (2)": the tables of 3, 4, 6 and 7, each learnt (the picture as an addition and as a
// multiplication, then the products, then the groups split) and tested, on the times-table engine;
// its timed run asks the missing factor of every fact.
#include <string_view>

#include "units/multiplication/times_table.h"
#include "units/registry.h"

namespace sora::units {

namespace qq22 {

namespace {

constexpr std::string_view kQuestionCounts = " 5 9 9 920202020 5 9 9 920202020 5 9 9 920202020 5 9 9 920202020";
constexpr std::string_view kStepCounts = " 3 1 1 1 1 1 1 1 3 1 1 1 1 1 1 1 3 1 1 1 1 1 1 1 3 1 1 1 1 1 1 1";

const times_table::TimesTableUnit kUnit = {
    .questionCounts = kQuestionCounts,
    .stepCounts = kStepCounts,
    // By exercise index: the tables of 7, 6, 4 and 3, each as its test and its learn exercise.
    .captions = {{{}, {7, 6}, {7, 0}, {6, 5}, {6, 0}, {4, 4}, {4, 0}, {3, 2}, {3, 0}}},
    .lastIconQuestion = 7,
    .timedForm = times_table::TimedForm::MissingFactor,
};

}  // namespace
}  // namespace qq22

const UnitInfo QQ22_INFO = {
    .code = "QQ22",
    .slot = 31,
    .title = "    九   九   (2)",
    .captions = {"[1] ３  の   だ  ん ----", "[2] ３のだん(テスト)----", "[3] ４  の   だ  ん ----",
                 "[4] ４のだん(テスト)----", "[5] ６  の   だ  ん ----", "[6] ６のだん(テスト)----",
                 "[7] ７  の   だ  ん ----", "[8] ７のだん(テスト)----"},
    .mode = "33",
    .helpTopic = "九   九   (2)"};

void QQ22T() { describe(QQ22_INFO); }

void QQ22M() { times_table::Run(qq22::kUnit).run(); }

}  // namespace sora::units
