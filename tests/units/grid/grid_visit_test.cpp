// A grid unit over whole visits of the program: two pupils of one class pass a run each, the first
// comes back and sees his time as a bar in the chart, and his next run takes the next slot; the
// record and timing files hold exactly what those runs booked.
#include <deque>

#include "platform/files/paths.h"
#include "platform/recordfile.h"
#include "platform/sound_files.h"
#include "records/layout.h"
#include "records/session.h"
#include "shell/program.h"
#include "shell/shell_test.h"
#include "support/unit_harness.h"

namespace sora::test {
namespace {

using Look = std::function<bool(const platform::Canvas&)>;

bool atLogin(const platform::Canvas& c) { return c.textAt(17, 5, 1) == "_"; }
bool atContents(const platform::Canvas& c) { return c.rowText(11).find("で えらんで") != std::string::npos; }
bool atNumberPrompt(const platform::Canvas& c) { return c.textAt(31, 10, 1) == "_"; }
bool atExercisePrompt(const platform::Canvas& c) { return c.textAt(31, 11, 1) == "_"; }

class GridVisits : public ShellTest {
protected:
  // Settings in c:\QX with the records in c:\qx, logged in to grade 2, class 1, the contents'
  // cursor on slot 34 (M_KA1) of that grade's page.
  GridVisits() {
    platform::installSounds(w.driveC() / "QX" / "box");
    putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=c:\\qx", "03年=2", "04組=1", "05組mx=20", "[動作設定]",
                                       "03単元No=34 1  34 41 61 81 101"});
  }

  struct Step {
    Look look;
    std::string keys;
    std::function<void()> then;
  };

  // The pupil answers every cell of a grid run at once, the last when the run is `lastAt` seconds
  // old; between runs he follows the steps.
  void attach(std::deque<Step>& steps, std::deque<double>& lastAt) {
    w.host.setResponder([this, &steps, &lastAt](platform::fake::FakeHost& host) {
      const std::optional<Field> field = findCursor(w.screen());
      const std::string header = w.screen().textAt(1, 0, 5);
      if (field && header.find("/40") != std::string::npos) {
        const auto& v = shared::vars();
        const bool last = numbersIn(header).at(0) == 40;
        if (last && host.clock() - double(v.START_TIME) < lastAt.front()) return;
        if (last) lastAt.pop_front();
        const int c = numberAt(w.screen(), field->col - 1, 2, 2);
        const int r = numberAt(w.screen(), 1, field->row, 3);
        host.type(std::to_string(r + c));
        return;
      }
      if (steps.empty() || !steps.front().look(w.screen())) return;
      Step step = std::move(steps.front());
      steps.pop_front();
      if (step.then) step.then();
      host.type(step.keys);
    });
  }

  std::optional<records::UnitRecord> record(int pupil) {
    platform::RecordFile file("c:\\qx\\Rfn\\M_KA1.RF", records::kUnitRecordLength);
    return records::decodeUnitRecord(file.read(records::recordSlot(2, 0, pupil)));
  }

  platform::Bytes fileOf(const std::string& name) {
    const std::string bytes = fileBytes(platform::files::resolve("c:\\qx\\Rfn\\" + name));
    return platform::Bytes(bytes.begin(), bytes.end());
  }
};

TEST_F(GridVisits, TwoPupilsPassAndTheFirstSeesHisTimeAndGoesOnAtTheNextSlot) {
  float loadedFirst = -1, loadedSecond = -1;
  int barTop = -1, secondBar = -1;
  std::deque<Step> steps = {
      {atLogin, "0"},
      {atContents, "\r"},
      {atNumberPrompt, "12\r"},
      {atExercisePrompt, "\r"},
      {atNumberPrompt, "13\r"},
      {atExercisePrompt, "\r"},
      {atNumberPrompt, "12\r"},
      {atExercisePrompt, "\r",
       [&] {
         loadedFirst = records::session().GRID_TIMES[1];
         loadedSecond = records::session().GRID_TIMES[2];
         for (int y = 320; y >= 60 && w.screen().point(32, y) == 11; --y) barTop = y;
         secondBar = w.screen().point(44, 300);
       }},
      {atNumberPrompt, "55\r"},
  };
  std::deque<double> lastAt = {100.2, 50.2, 80.2};
  attach(steps, lastAt);
  EXPECT_EQ(shell::runProgram(), 0);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(lastAt.empty()) << "three runs to the end";

  EXPECT_EQ(loadedFirst, 100) << "read back at his next visit";
  EXPECT_EQ(loadedSecond, 0);
  EXPECT_EQ(barTop, 220) << "100 seconds: the bar of slot 1 from y 320 up to 220";
  EXPECT_NE(secondBar, 11) << "slot 2 still empty";

  const records::UnitRecord first = *record(12);
  const records::UnitRecord second = *record(13);
  EXPECT_EQ(first.status, "11" + std::string(30, '0'));
  EXPECT_EQ(first.passes, 2);
  EXPECT_EQ(first.study, 100 + 80);
  EXPECT_EQ(second.status, "1" + std::string(31, '0'));
  EXPECT_EQ(second.study, 50);

  // Grade 2, class 1: pupils 12 and 13 are records 62 and 63 of both files.
  const platform::Bytes times = fileOf("M_KA1.RF3");
  ASSERT_EQ(times.size(), 100u * 32);
  for (size_t i = 0; i < times.size(); ++i) {
    const int expected = i == 61 * 32 ? 100 : i == 61 * 32 + 1 ? 80 : i == 62 * 32 ? 50 : 0;
    EXPECT_EQ(times[i], expected) << "byte " << i;
  }
  const platform::Bytes rf = fileOf("M_KA1.RF");
  ASSERT_EQ(rf.size(), 100u * 10);
  for (size_t r = 0; r < 100; ++r)
    if (r != 61 && r != 62)
      EXPECT_TRUE(std::equal(rf.begin() + std::ptrdiff_t(10 * r), rf.begin() + std::ptrdiff_t(10 * r + 10), rf.begin()))
          << "record " << r + 1;
}

}  // namespace
}  // namespace sora::test
