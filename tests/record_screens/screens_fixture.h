#pragma once
// The records screens' tests: the menu's state and window as the open records menu has them, helpers
// to put records and names at their slots, and a way to run a screen with one key at each of its
// waits while looking at what it shows.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu_fixture.h"
#include "password_set.h"
#include "platform/files/calls.h"
#include "platform/recordfile.h"
#include "record_screens/menu_header.h"
#include "records/backup.h"
#include "records/layout.h"

namespace sora::test {

class ScreensTest : public MenuTest {
protected:
  ScreensTest() {
    menuWindow();
    records::session().SAVED_FONT_SIZE = 32;
    record_screens::MENUHEADER0();
  }

  static records::UnitRecord unitRecord(int passes, int fails, int study, const std::string& flags = "",
                                        int best = 0, int pace = 0) {
    records::UnitRecord r;
    r.status.replace(0, flags.size(), flags);
    r.passes = static_cast<int16_t>(passes);
    r.fails = static_cast<int16_t>(fails);
    r.study = static_cast<int16_t>(study);
    r.best = static_cast<int16_t>(best);
    r.pace = static_cast<int16_t>(pace);
    return r;
  }
  static int64_t slot(int grade, int classNo, int pupil) { return records::recordSlot(grade, classNo - 1, pupil); }

  void setUnitBytes(const std::string& code, int64_t record, const Bytes& bytes) {
    std::filesystem::create_directories(rfn());
    platform::RecordFile("c:\\QX\\RFn\\" + code + ".RF", records::kUnitRecordLength).write(record, bytes);
  }
  void setUnit(const std::string& code, int grade, int classNo, int pupil, const records::UnitRecord& r) {
    setUnitBytes(code, slot(grade, classNo, pupil), records::encodeUnitRecord(r));
  }
  void setName(int grade, int classNo, int pupil, const std::string& name, int extra = 0) {
    platform::RecordFile names("c:\\QX\\name.RF", records::kNameRecordLength);
    names.growTo(slot(grade, classNo, 50), records::blankNameRecord());
    names.write(slot(grade, classNo, pupil), records::encodeNameRecord(name, static_cast<int16_t>(extra)));
  }

  // A teacher's school as the teacher's screens meet it: the window at 640×480 in its largest letters,
  // the password "qx", a line of class 3-2's log and the name list's `names`.
  void openTeachersSchool(const std::vector<std::string>& names) {
    w.pf().setDrawingSize(640, 480);
    w.pf().setFontSize(32);
    records::session().SAVED_FONT_SIZE = 0;
    setPassword("c:\\QX", "qx");
    std::filesystem::create_directories(qx() / "REC");
    platform::files::writeLines("c:\\QX\\REC\\3N2.txt", {"26/12/13 10:05 3年  2組   45回 120分 / 3年 かけ算"});
    platform::files::writeLines("c:\\QX\\name.txt", names);
  }

  // Runs a screen; at its i-th wait for a key (from 0) `look(i)` sees the screen, then keys[i] is typed.
  // A screen that waits more often than keys are given fails with the script run dry.
  int run(const std::function<void()>& screen, const std::vector<std::string>& keys,
          const std::function<void(int)>& look = {}) {
    int waits = 0;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (static_cast<size_t>(waits) >= keys.size()) return;
      if (look) look(waits);
      host.type(keys[static_cast<size_t>(waits)]);
      ++waits;
    });
    screen();
    w.host.setResponder({});
    return waits;
  }

  // Runs a clearing screen in a process of its own, confirmed with "5", on a share of the kind
  // `client` (none: a local folder), and ends that process the moment after the step `at` of its move
  // (`copyOnly`: a copy to the backup, as across file systems). Whether it ended there.
  bool killedAfter(const std::function<void()>& clearing, std::string_view at, bool copyOnly = false,
                   std::optional<platform::files::Fault> client = std::nullopt) {
    const pid_t pid = fork();
    if (pid == 0) {
      std::optional<platform::files::ShareFaultForTests> share;
      if (client) share.emplace(*client, EBUSY);
      records::ClearingStepsForTests hook(copyOnly, [at](std::string_view step) {
        if (step == at) _exit(0);
      });
      w.host.type("5");
      clearing();
      _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Whether n cells from (col, row) show their text as if written on cells cleared to `background`,
  // in the colour of its first character: nothing of what stood there before shows between the
  // characters.
  bool writtenClean(int col, int row, int n, int background = 1) {
    platform::Canvas& c = w.screen();
    const QRect cells(col * c.cellWidth(), row * c.cellHeight(), n * c.cellWidth(), c.cellHeight());
    const QImage shown = c.image().copy(cells);
    const std::string text = at(col, row, n);
    int first = col;
    while (first < col + n - 1 && c.cellAt(first, row).ch.empty()) ++first;
    const int textColour = colour(first, row);
    const int text0 = c.textColor(), background0 = c.backgroundColor();
    c.box(cells.left(), cells.top(), cells.right(), cells.bottom(), background, platform::kSameAsEdge);
    c.color(textColour);
    c.locate(col, row);
    c.print(text);
    c.color(text0, background0);
    return c.image().copy(cells) == shown;
  }
  std::string at(int col, int row, int n) { return w.screen().textAt(col, row, n); }
  std::string row(int r) { return w.screen().rowText(r); }
  int colour(int col, int row) { return w.screen().cellAt(col, row).color; }
};

}  // namespace sora::test
