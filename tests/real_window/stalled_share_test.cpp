// The records' share stalls while a pupil's run is booked, in the real window on a virtual X display:
// the call of the booking blocks (files::CallHoldForTests holds it in the program as a file server
// that does not answer would), and the window must live meanwhile. Pupil 7 of grade 1, class 1
// breaks off exercise 1 of KA11 with Esc, three times: the share stalls for a second and a half at
// the booking's opening, and the run is booked once it answers; it stalls for 4.3 seconds at the
// booking's write, and he gives up at the rows; it stalls at the write again, and the window is
// closed. Each time the display shows the rows while the call still blocks; given up, the write
// that lands afterwards is taken back and no lock stays; closed, the program ends while the call
// still blocks. What is shown is read from the canvas and from the display; how soon the rows came
// after the call began to block is kept as a property of the test (rowsAfterMs1500, rowsAfterMs4300).
// The teacher's class table, opened from the class screen behind the password, meets the share
// stalled at its read the same way: the rows stand while the call blocks, Esc brings him back to the
// records menu, and the read let go afterwards leaves no lock (rowsAfterMsClassTable).
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "app/window_program.h"
#include "platform/files/calls.h"
#include "record_screens/password_set.h"
#include "records/layout.h"
#include "records_wait/wait.h"
#include "support/stalled_share.h"
#include "window_person.h"

namespace sora::test {
namespace {

using Clock = std::chrono::steady_clock;
using platform::files::CallHoldForTests;
using platform::files::CallKind;

const std::string kWaiting = std::string(records_wait::kWaitingForRecords);
const std::string kNotRecorded = std::string(records_wait::kRunNotRecorded);

class StalledShare : public RealWindowSchool {
 protected:
  // Grade 1, class 1, the table of contents on たしざん(1) (slot 6).
  StalledShare()
      : RealWindowSchool({"[基本設定]", "01記録=c:\\QX", "03年=1", "04組=1", "05組mx=12", "[動作設定]",
                          "03単元No=6  6  21 41 61 81 101"}) {}
  std::filesystem::path ka11() const { return qx() / "RFn" / "KA11.RF"; }
  // Pupil 7's record of KA11, as the file holds it.
  std::string record7() const {
    std::ifstream in(ka11(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes.substr(size_t(school::slot(1, 1, 7) - 1) * 10, 10);
  }
  // The share stalls at the first call of KA11.RF that `picks` from now on.
  void stall(std::function<bool(CallKind)> picks) {
    stalled_.emplace([picks](CallKind k, std::string_view path) { return picks(k) && path.ends_with("/KA11.RF"); },
                     kLongestStall);
  }
  // How long the call has blocked so far.
  double blocked() const {
    const auto at = stalled_->caughtAt();
    return at ? std::chrono::duration<double>(Clock::now() - *at).count() : 0;
  }

  std::optional<CallHoldForTests> stalled_;
};

TEST_F(StalledShare, TheWindowSaysThatItWaitsWhileACallBlocksAndEscGivesUp) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb")
      << "the real window needs an X display: run this through ctest, or under xvfb-run with QT_QPA_PLATFORM=xcb";
  platform::qt::QtHost host;
  Person person(host);
  const auto atNumberPrompt = [] { return cursorAt(31, 10) && canvasShows(10, "ばんごうは"); };
  const auto atExercisePrompt = [] { return cursorAt(31, 11); };
  const auto atQuestion = [] { return canvasShows(3, "みんなで いくつ"); };
  // The rows on the display, while the call still blocks.
  const auto rowsWhileBlocked = [&] {
    return canvasShows(12, kWaiting) && stalled_->holding() && windowShowsCanvas(host);
  };
  std::string before, booked, givenUp;
  const auto fails = [](const std::string& r) {
    return records::decodeUnitRecord(platform::Bytes(r.begin(), r.end())).fails;
  };
  std::optional<double> rowsAfter1500, rowsAfter4300;
  bool blockedAtGivingUp = false;
  // Into his run, and out of it with Esc: a failed run to book.
  const auto run = [&](std::function<void()> stallNow) {
    person.when("the pupil's number", atNumberPrompt, [&] { typeInto(host.window(), "7 Return"); })
        .when("the exercise prompt", atExercisePrompt,
              [&, stallNow] {
                before = record7();
                stallNow();
                typeInto(host.window(), "1 Return");
              })
        .when("the first question", atQuestion, [&] { typeInto(host.window(), "Escape"); });
  };

  person.when("the login", [] { return cursorAt(17, 5); }, [&] { typeInto(host.window(), "0"); })
      .when("the table of contents", [] { return canvasShows(11, "で えらんで"); },
            [&] { typeInto(host.window(), "Return"); });
  // A second and a half at the opening; a share stalled longer than that waits for the rows.
  run([&] { stall([](CallKind k) { return k == CallKind::Open; }); });
  person.when("the rows while the opening blocks", rowsWhileBlocked, [&] { rowsAfter1500 = blocked(); })
      .when("a second and a half of the stall", [&] { return blocked() >= 1.5; }, [&] { stalled_->release(); })
      .when("the pupil's number after the booking", [&] { return atNumberPrompt() && !canvasShows(12, kWaiting); },
            [&] {
              booked = record7();
              EXPECT_EQ(fails(booked), fails(before) + 1) << "the run is booked once the share answers";
            });
  // 4.3 seconds at the write, given up at the rows.
  run([&] { stall([](CallKind k) { return k == CallKind::Write; }); });
  person.when("the rows while the write blocks", rowsWhileBlocked,
              [&] {
                rowsAfter4300 = blocked();
                typeInto(host.window(), "Escape");
              })
      .when("the give-up's words", [] { return canvasShows(12, kNotRecorded); },
            [&] { blockedAtGivingUp = stalled_->holding(); })
      .when("4.3 seconds of the stall", [&] { return blocked() >= 4.3; }, [&] { stalled_->release(); })
      .when("the pupil's number, the late write's work ended",
            [&] { return atNumberPrompt() && !canvasShows(12, kNotRecorded) && workEnded(); },
            [&] {
              EXPECT_EQ(record7(), before) << "the write that came back after the give-up stands";
              EXPECT_FALSE(lockedAnywhere(ka11())) << "a lock stands on KA11.RF";
              givenUp = record7();
            });
  // At the write again: the window closes at the rows (the person's last step).
  run([&] { stall([](CallKind k) { return k == CallKind::Write; }); });
  person.when("the rows while the write blocks again", rowsWhileBlocked, [] {});

  EXPECT_EQ(app::runInWindow(host), 0);
  EXPECT_TRUE(person.finished());
  ASSERT_TRUE(stalled_);
  EXPECT_TRUE(stalled_->holding()) << "the program ended only once the call came back";
  stalled_->release();
  ASSERT_TRUE(workEnded());
  EXPECT_FALSE(lockedAnywhere(ka11())) << "a lock stands on KA11.RF";
  EXPECT_EQ(record7(), before) << "the run of the closed window was booked";

  ASSERT_TRUE(rowsAfter1500 && rowsAfter4300);
  RecordProperty("rowsAfterMs1500", int(*rowsAfter1500 * 1000));
  RecordProperty("rowsAfterMs4300", int(*rowsAfter4300 * 1000));
  EXPECT_TRUE(blockedAtGivingUp) << "Esc gave up only once the call came back";
  EXPECT_EQ(givenUp, booked) << "the run given up was booked";
}

TEST_F(StalledShare, TheClassTableSaysThatItWaitsWhileItsReadBlocksAndEscGoesBackToTheMenu) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb")
      << "the real window needs an X display: run this through ctest, or under xvfb-run with QT_QPA_PLATFORM=xcb";
  setPassword("c:\\QX", "qx");
  platform::qt::QtHost host;
  Person person(host);
  const std::string notRead(records_wait::kRecordsNotRead);
  const auto atMainMenu = [] { return canvasShows(8, "[0] 中    止") && !canvasShows(4, "(1)"); };
  const auto atClassRecordsMenu = [] { return canvasShows(4, "(1) 表(秒正誤)"); };
  std::string before;
  std::optional<double> rowsAfter;
  bool blockedAtGivingUp = false;
  person.when("the login", [] { return cursorAt(17, 5); }, [&] { typeInto(host.window(), "0"); })
      .when("the table of contents", [] { return canvasShows(11, "で えらんで"); },
            [&] { typeInto(host.window(), "Return"); })
      .when("the pupil's number", [] { return cursorAt(31, 10) && canvasShows(10, "ばんごうは"); },
            [&] { typeInto(host.window(), "9 9 Return"); })
      .when("the class screen", [] { return cursorAt(34, 12); }, [&] { typeInto(host.window(), "plus minus Return"); })
      .when("the password", [] { return canvasShows(5, "パスワードは？"); }, [&] { typeInto(host.window(), "q x"); })
      .when("the records menu", atMainMenu, [&] { typeInto(host.window(), "1"); })
      .when("the class's records", atClassRecordsMenu,
            [&] {
              before = record7();
              // Whichever call of KA11.RF the table makes first: a look, an opening or a read.
              stall([](CallKind) { return true; });
              typeInto(host.window(), "1");
            })
      .when("the rows while the class table's read blocks",
            [&] { return canvasShows(28, kWaiting) && stalled_->holding() && windowShowsCanvas(host, {800, 600}); },
            [&] {
              rowsAfter = blocked();
              typeInto(host.window(), "Escape");
            })
      .when("the give-up's words", [&] { return canvasShows(28, notRead); },
            [&] { blockedAtGivingUp = stalled_->holding(); })
      .when("the menu again, the read let go",
            [&] { return atMainMenu() && !canvasShows(28, notRead); },
            [&] {
              EXPECT_TRUE(stalled_->holding()) << "the teacher was back only once the read came back";
              stalled_->release();
              EXPECT_TRUE(workEnded());
              EXPECT_FALSE(lockedAnywhere(ka11())) << "a lock stands on KA11.RF";
              EXPECT_EQ(record7(), before);
            });

  EXPECT_EQ(app::runInWindow(host), 0);
  EXPECT_TRUE(person.finished());
  ASSERT_TRUE(rowsAfter);
  RecordProperty("rowsAfterMsClassTable", int(*rowsAfter * 1000));
  EXPECT_TRUE(blockedAtGivingUp) << "Esc gave up only once the read came back";
}

// The booking's opening blocks as at a server that does not answer, and the pupil, whose screen
// stands still, presses Esc before the rows come: that is no answer to them, and the run is booked
// once the share answers. The program reads no keys until the rows are due (a second at most after
// the booking began, which was after the Esc that ended the run was typed), so the Esc is typed from
// a thread of the test's own; typed later than that, as on a machine too busy to type it in time,
// the case is not met, and that is said instead of a verdict.
TEST_F(StalledShare, EscTypedBeforeTheRowsCameIsNoAnswerToThem) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb")
      << "the real window needs an X display: run this through ctest, or under xvfb-run with QT_QPA_PLATFORM=xcb";
  platform::qt::QtHost host;
  Person person(host);
  const auto atNumberPrompt = [] { return cursorAt(31, 10) && canvasShows(10, "ばんごうは"); };
  std::string before, after;
  const auto fails = [](const std::string& r) {
    return records::decodeUnitRecord(platform::Bytes(r.begin(), r.end())).fails;
  };
  bool givenUpShown = false;
  const auto givenUpSeen = [&] {
    if (canvasShows(12, kNotRecorded)) givenUpShown = true;
  };
  // Before the Esc that ends the run is typed: the rows come no sooner than this and 0.8 s.
  std::optional<Clock::time_point> runEnding;
  std::atomic<bool> escTyped = false;
  std::atomic<int64_t> escTypedAfterMs = -1;  // after runEnding
  std::thread typist;

  person.when("the login", [] { return cursorAt(17, 5); }, [&] { typeInto(host.window(), "0"); })
      .when("the table of contents", [] { return canvasShows(11, "で えらんで"); },
            [&] { typeInto(host.window(), "Return"); })
      .when("the pupil's number", atNumberPrompt, [&] { typeInto(host.window(), "7 Return"); })
      .when("the exercise prompt", [] { return cursorAt(31, 11); },
            [&] {
              before = record7();
              stalled_.emplace([](CallKind k, std::string_view path) { return k == CallKind::Open && path.ends_with("/KA11.RF"); },
                               kLongestStall, false);
              typeInto(host.window(), "1 Return");
            })
      .when("the first question", [] { return canvasShows(3, "みんなで いくつ"); },
            [&] {
              runEnding = Clock::now();
              typeInto(host.window(), "Escape");
              // 0.3 s into the stalled opening, while the program reads no keys.
              typist = std::thread([&] {
                while (!stalled_->caughtAt()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                std::this_thread::sleep_until(*stalled_->caughtAt() + std::chrono::milliseconds(300));
                escTyped = std::system("LC_ALL=C.UTF-8 xdotool key Escape") == 0;
                escTypedAfterMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *runEnding).count();
              });
            })
      .when("the rows while the opening blocks", [&] { return canvasShows(12, kWaiting) && stalled_->holding(); },
            [] {})
      .when("a second and a half of the stall",
            [&] {
              givenUpSeen();
              return escTypedAfterMs >= 0 && blocked() >= 1.5;
            },
            [&] { stalled_->release(); })
      .when("the pupil's number after the booking",
            [&] {
              givenUpSeen();
              return atNumberPrompt() && !canvasShows(12, kWaiting) && !canvasShows(12, kNotRecorded);
            },
            [&] { after = record7(); });

  EXPECT_EQ(app::runInWindow(host), 0);
  if (typist.joinable()) typist.join();
  EXPECT_TRUE(person.finished());
  ASSERT_TRUE(escTyped) << "xdotool failed";
  ASSERT_TRUE(workEnded());
  EXPECT_FALSE(lockedAnywhere(ka11())) << "a lock stands on KA11.RF";
  RecordProperty("escTypedAfterMs", int(escTypedAfterMs));
  if (escTypedAfterMs >= 800) {
    std::cerr << "note: the Esc was typed " << escTypedAfterMs << " ms after the run's end, maybe after the rows: not met\n";
    return;
  }
  EXPECT_FALSE(givenUpShown) << "the Esc typed before the rows gave the run up";
  EXPECT_EQ(fails(after), fails(before) + 1) << "the run is booked once the share answers";
}

}  // namespace
}  // namespace sora::test
