// Every message of the records stands within the screen's rows: the start's word on a mount whose
// locks stay on this machine, the two rows of a wait for records or for a share that fails and what a
// given-up wait says, the refusals of files this account may not use or that are no list, and the
// reports of the name list's import and export and of the clearings. Each is drawn by the code that
// draws it, in the window it stands in (the drills' 640x480 at the large font, the records menu's
// 800x600 at the small one), and every screen shown meanwhile is held: no text past the last row that
// the window shows, where the bottom edge would cut it or hide it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "record_screens/menu_screens.h"
#include "record_screens/name_transfer.h"
#include "record_screens/screen_steps.h"
#include "records/layout.h"
#include "records_wait/wait.h"
#include "runtime/cp932.h"
#include "screens_fixture.h"
#include "shell/main_loop.h"

namespace sora::test {
namespace {

namespace files = platform::files;
using records_wait::WaitRows;

// The texts that stand in cells below the window's last row, each with its row.
std::vector<std::string> belowTheLastRow(const platform::Canvas& c) {
  std::vector<std::string> below;
  const int gridRows = (platform::Canvas::kHeight + c.cellHeight() - 1) / c.cellHeight();
  const int gridCols = platform::Canvas::kWidth / c.cellWidth();
  for (int row = c.rows(); row < gridRows; ++row) {
    const std::string text = c.textAt(0, row, gridCols);
    if (text.find_first_not_of(' ') != std::string::npos) below.push_back(std::to_string(row) + ": " + text);
  }
  return below;
}

struct Message {
  const char* name;
  bool drills;  // in the drills' window, else in the records menu's
  std::function<void()> draw;
  std::vector<std::string> keys;  // one at each wait, in order
  std::optional<int> keysFromRow = std::nullopt;  // keys only once this row holds text (a wait's rows)
};
void PrintTo(const Message& m, std::ostream* os) { *os << m.name; }

class MessagesFit : public ScreensTest {};

TEST_F(MessagesFit, EveryMessageOfTheRecordsStandsWithinTheScreensRows) {
  const auto failingShare = [](const WaitRows& at) {
    return [at] {
      records_wait::whenRecordsFree(
          [] { throw files::ShareTrouble(75, "test", "c:\\QX", files::Trouble::Away); },
          records_wait::kRecordsNotRead, at);
    };
  };
  const auto refusal = [](const WaitRows& at) {
    return [at] {
      records_wait::sayRefused(files::Refused("test", "c:\\QX\\RFn\\JYOU31.RF2", files::Deed::Read, ""),
                                 records_wait::kRecordsNotRead, at);
    };
  };
  const auto writeList = [this](const std::string& text) {
    const std::string cp = rt::toCp932(text);
    writeBytes(qx() / "name.txt", Bytes(cp.begin(), cp.end()));
  };
  std::string aPageOfNotes;
  for (int i = 1; i <= 20; ++i) aPageOfNotes += "9010" + std::to_string(i % 10) + "=x\r\n";
  const WaitRows drill = records_wait::kDrillWaitRows, password = record_screens::kPasswordWaitRows,
                 menu = record_screens::kMenuWaitRows;
  const Message messages[] = {
      {"the start on a mount whose locks stay here", true,
       [] {
         const files::LocksStayHereForTests fuse;
         shell::sayIfLocksStayHere();
       },
       {"x"}},
      {"the wait under a drill's screen", true, failingShare(drill), {"\x1b"}, drill.row},
      {"the wait under a password prompt", true, failingShare(password), {"\x1b"}, password.row},
      {"the wait under the records menu's screens", false, failingShare(menu), {"\x1b"}, menu.row},
      {"a refusal under a drill's screen", true, refusal(drill), {"x"}},
      {"a refusal under a password prompt", true, refusal(password), {"x"}},
      {"a refusal under the records menu's screens", false, refusal(menu), {"x"}},
      {"the name list's import with a page of notes and more", false,
       [&] {
         writeList(aPageOfNotes);
         record_screens::NAMEIMPORT0();
       },
       {"\x1f", "x"}},
      {"the name list that is no list", false,
       [&] {
         std::filesystem::remove_all(qx() / "name.txt");
         std::filesystem::create_directories(qx() / "name.txt");
         record_screens::NAMEIMPORT0();
         std::filesystem::remove_all(qx() / "name.txt");
       },
       {"x"}},
      {"the name list's export that keeps the list it replaces", false,
       [&] {
         writeList("10101=あかね\r\n");
         record_screens::NAMEEXPORT0();
       },
       {"x"}},
      {"the clearing of a unit", false,
       [&] {
         record_screens::menuState().CLEAR_MODE = "単元";
         setUnit("JYOU31", 3, 2, 5, unitRecord(1, 0, 30, "1"));
         record_screens::CLEARUNIT0();
       },
       {"5", "x"}},
      {"the clearing of the names", false,
       [&] {
         setName(3, 2, 5, "ごろう");
         record_screens::CLEARNAMES0();
       },
       {"5", "x"}},
  };
  for (const Message& m : messages) {
    SCOPED_TRACE(m.name);
    if (m.drills) {
      w.pf().setDrawingSize(640, 480);
      w.pf().setFontSize(32);
      records::session().SAVED_FONT_SIZE = 0;
    } else {
      menuWindow();
      records::session().SAVED_FONT_SIZE = 32;
    }
    w.screen().cls();
    std::vector<std::string> offScreen;
    const auto look = [&](const platform::Canvas& c) {
      for (const std::string& text : belowTheLastRow(c)) offScreen.push_back(text);
    };
    w.host.onPresent = look;
    size_t next = 0;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      look(w.screen());
      if (next == m.keys.size()) return;
      if (m.keysFromRow && w.screen().rowText(*m.keysFromRow).empty()) return;
      host.type(m.keys[next++]);
    });
    m.draw();
    w.host.setResponder({});
    w.host.onPresent = {};
    EXPECT_EQ(next, m.keys.size()) << "the message was not waited at";
    EXPECT_EQ(offScreen, std::vector<std::string>{}) << "words below the window's last row";
  }
}

}  // namespace
}  // namespace sora::test
