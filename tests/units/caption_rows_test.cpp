// Every caption of every unit of the dispatch table (and KASA2 through its own entries; a grid's one
// run is its caption 1) holds a row of each kind (support/caption_rows.h), written in its subject's
// tests/units/<subject>/caption_rows.cpp from its unit's rules: its pauses, its sounds and its help
// against what its plays measure, its ranges against what its subject's caption rules draw (there).
// A caption without a row of a kind fails, unless its unit stands on that kind's list of units still
// to be written below.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "shell/dispatch.h"
#include "support/caption_plays.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using namespace rows;

// The units whose rows of a kind are still to be written, by kind, each subject's under its name (so
// that the subjects' rows, written side by side, take their units off lines of their own). Each list
// must end empty: a unit leaves it in the commit that writes its rows, and a unit that has rows of a
// kind and still stands on its list fails.
using Pending = std::set<std::string, std::less<>>;
const Pending kWaitsPending = {
    // addsub
    // multiplication
    // kanji_social
    // typing
    // numbers
    // division
    // fractions
    // measurement
    // geometry
    // ratio
};
const Pending kSoundsPending = {
    // addsub
    // multiplication
    // kanji_social
    // typing
    // numbers
    // division
    // fractions
    // measurement
    // geometry
    // ratio
};
const Pending kHelpPending = {
    // addsub
    // multiplication
    // kanji_social
    // typing
    // numbers
    // division
    // fractions
    // decimals
    // measurement
    // geometry
    // ratio
};
const Pending kRangesPending = {
    // addsub
    // multiplication
    // kanji_social
    // typing
    // numbers
    // division
    // fractions
    // decimals
    // measurement
    // geometry
    // ratio
};

struct UnitOf {
  std::string code;
  std::vector<std::string> captions;  // their texts; a grid's one run has none
};
void PrintTo(const UnitOf& u, std::ostream* os) { *os << u.code; }

std::vector<UnitOf> everyUnit() {
  std::vector<const units::UnitInfo*> infos;
  for (const shell::UnitEntries& row : shell::dispatchTable())
    if (row.info) infos.push_back(row.info);
  infos.push_back(&units::KASA2_INFO);
  std::vector<UnitOf> all;
  for (const units::UnitInfo* info : infos) {
    UnitOf u{std::string(info->code), {}};
    for (int c = 1; c <= captionsOf(*info); ++c) u.captions.emplace_back(info->captions[size_t(c - 1)]);
    all.push_back(std::move(u));
  }
  return all;
}

// The row of a kind that a caption is to have: none where its unit is pending (and then it may have
// none), else its one row, or a failure.
template <class Row>
const Row* rowToHold(std::vector<Row> SubjectRows::*kind, const Pending& pending, const char* name, const UnitOf& u,
                     int caption) {
  if (pending.contains(u.code)) return nullptr;
  int found = 0;
  const Row* row = rowOf(kind, u.code, caption, &found);
  EXPECT_EQ(found, 1) << u.code << " caption " << caption << " (" << u.captions[size_t(caption - 1)] << ") has " << found
                      << " rows of its " << name << " in tests/units/<subject>/caption_rows.cpp, not one";
  return found == 1 ? row : nullptr;
}

// A unit still on the list of a kind has no row of it yet.
template <class Row>
void expectStillPending(std::vector<Row> SubjectRows::*kind, const Pending& pending, const char* name, const UnitOf& u) {
  if (pending.contains(u.code))
    EXPECT_FALSE(unitHasRows(kind, u.code)) << u.code << " has rows of its " << name
                                            << ": take it off the list of units whose " << name << " are to be written";
}

class CaptionRows : public CaptionPlays, public ::testing::WithParamInterface<UnitOf> {};

// A test for each unit: the plays of its captions take less time than the world each test makes.
TEST_P(CaptionRows, EveryCaptionHoldsItsRowOfEveryKind) {
  const UnitOf& u = GetParam();
  expectStillPending(&SubjectRows::waits, kWaitsPending, "pauses", u);
  expectStillPending(&SubjectRows::sounds, kSoundsPending, "sounds", u);
  expectStillPending(&SubjectRows::help, kHelpPending, "help", u);
  expectStillPending(&SubjectRows::ranges, kRangesPending, "ranges", u);
  for (int caption = 1; caption <= int(u.captions.size()); ++caption) {
    const WaitsRow* waits = rowToHold(&SubjectRows::waits, kWaitsPending, "pauses", u, caption);
    const SoundsRow* sounds = rowToHold(&SubjectRows::sounds, kSoundsPending, "sounds", u, caption);
    const HelpRow* help = rowToHold(&SubjectRows::help, kHelpPending, "help", u, caption);
    rowToHold(&SubjectRows::ranges, kRangesPending, "ranges", u, caption);
    if (!waits && !sounds && !help) continue;
    std::vector<std::string> screenTexts;
    if (help)
      for (const Help& h : help->help)
        if (h.at == At::Screen) screenTexts.push_back(h.text);
    const Measured m = measure(u.code, caption, screenTexts, help ? help->wrongTry : nullptr);
    const std::string where = u.code + " caption " + std::to_string(caption);
    if (const std::string played = playFaults(); !played.empty()) {
      ADD_FAILURE() << where << ": the plays went wrong:\n" << played;
      continue;
    }
    const auto expectNone = [&](const char* kind, const std::vector<std::string>& faults) {
      for (const std::string& f : faults) ADD_FAILURE() << where << " " << kind << ": " << f;
    };
    if (waits) expectNone("pauses", waitsFaults(*waits, m));
    if (sounds) expectNone("sounds", soundsFaults(*sounds, m));
    if (help) {
      expectNone("help", helpFaults(*help, m));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, CaptionRows, ::testing::ValuesIn(everyUnit()),
                         [](const auto& info) { return info.param.code; });

// Every caption a row names is one that its unit has: a row of a unit or caption that does not
// exist holds nothing.
TEST(CaptionRowsListed, EveryRowNamesACaptionOfTheRegistry) {
  std::set<std::pair<std::string, int>> captions;
  for (const UnitOf& u : everyUnit())
    for (int c = 1; c <= int(u.captions.size()); ++c) captions.insert({u.code, c});
  // A row that names no caption, or one twice, is a slip in its list of captions.
  const auto expectKnown = [&](const std::string& code, const Captions& named, const char* kind) {
    EXPECT_FALSE(named.list.empty()) << "a row of " << kind << " for " << code << " names no caption";
    std::set<int> seen;
    for (const int caption : named.list) {
      EXPECT_TRUE(seen.insert(caption).second) << "a row of " << kind << " for " << code << " names caption " << caption << " twice";
      EXPECT_TRUE(captions.contains({code, caption})) << "a row of " << kind << " for " << code << " caption " << caption
                                                      << ", which the registry does not have";
    }
  };
  ASSERT_FALSE(listed().empty()) << "no subject's rows are linked into the program";
  for (const SubjectRows* subject : listed()) {
    for (const WaitsRow& r : subject->waits) expectKnown(r.code, r.captions, "pauses");
    for (const SoundsRow& r : subject->sounds) expectKnown(r.code, r.captions, "sounds");
    for (const HelpRow& r : subject->help) expectKnown(r.code, r.captions, "help");
    for (const RangesRow& r : subject->ranges) {
      expectKnown(r.code, r.captions, "ranges");
      for (const Span& span : r.spans)
        if (const std::string why = spanFault(span); !why.empty()) {
          std::string named;
          for (const int c : r.captions.list) named += " " + std::to_string(c);
          ADD_FAILURE() << r.code << " caption" << named << ": " << why;
        }
    }
  }
}

}  // namespace
}  // namespace sora::test
