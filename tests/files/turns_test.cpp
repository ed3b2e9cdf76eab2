// The turn of a folder (platform/files/turns.h): one program at a time of all the machines that share
// the folder, each machine a process of its own, with threads that take it at the same moment; what
// a program that stopped left of it (a marker it made, another account's, a damaged one, its gate, a
// look at the server's clock) taken over or removed only once it is stale; and a holder stopped as
// it kept or ended its turn never writing nor removing a new holder's marker.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "platform/files/turns.h"
#include "support/machines.h"
#include "support/turn_race.h"
#include "support/turn_takers.h"

namespace sora::test {
namespace {

using namespace platform::files;
using namespace std::chrono_literals;

constexpr const char* kMarker = "c:\\QX\\.clearing";

class Turns : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    fs::create_directories(qx());
  }
  fs::path qx() const { return c() / "QX"; }
  fs::path marker() const { return qx() / ".clearing"; }
  // Every name in the folder, sorted.
  std::vector<std::string> namesThere() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(qx())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Makes a file look last written `ago` before now.
  static void writtenAgo(const fs::path& p, std::chrono::seconds ago) {
    const auto when = fs::file_time_type::clock::now() - ago;
    fs::last_write_time(p, when);
  }
};

// Four machines of two threads each take one folder's turn over and over, all at once, on a folder as
// it is and through an SMB client's ways (a file made "exclusively" over one that another made a
// moment before). Never two have it at once, no holder is taken over while it keeps its turn, and
// when every program has ended nothing of the turn is left in the folder.
TEST_F(Turns, IsHadByOneAtATimeAndLeftBehindByNoProgramThatEnded) {
  for (const bool smbClient : {false, true}) {
    SCOPED_TRACE(smbClient ? "through an SMB client" : "a folder as it is");
    Shared<Inside> inside;
    ASSERT_NE(inside.get(), nullptr);
    const auto machine = [&inside, smbClient] {
      std::optional<ShareFaultForTests> fault;
      if (smbClient) fault.emplace(Fault::SmbClient, EBUSY);
      std::optional<std::string> wrong[2];
      const auto take = [] { return std::make_unique<Turn>(kMarker, "test"); };
      std::thread second([&] { wrong[1] = takenInTurn(*inside.get(), 6, take); });
      wrong[0] = takenInTurn(*inside.get(), 6, take);
      second.join();
      for (const std::optional<std::string>& w : wrong)
        if (w) throw rt::Failure(rt::err::kOther, "taker", *w);
    };
    EXPECT_EQ(together({machine, machine, machine, machine}, 60), std::vector<std::string>(4, "done"));
    EXPECT_EQ(inside.get()->most.load(), 1) << "two had the turn at once";
    EXPECT_EQ(namesThere(), std::vector<std::string>{}) << "left of the turn";
  }
}

// A program that ended with the turn, whose parent has not heard of its end yet (the process waits
// only for that): its marker is taken over at once, as one of a program that is gone.
TEST_F(Turns, AMarkerOfAProgramThatEndedIsTakenOverAtOnce) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      Turn turn(kMarker, "ended");
      ::_exit(0);
    } catch (...) {
      ::_exit(1);
    }
  }
  siginfo_t ended{};
  ASSERT_EQ(::waitid(P_PID, id_t(child), &ended, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(ended.si_status, 0);
  EXPECT_TRUE(fs::exists(marker()));
  EXPECT_EQ(outcomeOf([] {
              const ShortLockTries brief(300);
              Turn turn(kMarker, "test");
            }),
            "done");
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(namesThere(), std::vector<std::string>{});
}

// A program stopped while it had the gate of the turn (for the few calls that take or end a turn)
// leaves it: it is waited for while it is young, removed once it is stale, and the turn is had then.
TEST_F(Turns, AGateThatAStoppedProgramLeftIsWaitedForUntilStale) {
  const fs::path gate = qx() / ".clearing.claim";
  fs::create_directory(gate);
  writtenAgo(gate, 5s);
  EXPECT_EQ(outcomeOf([] {
              const ShortLockTries brief(1500);
              Turn turn(kMarker, "test");
            }),
            "held elsewhere");
  writtenAgo(gate, kStaleTurn + 5s);
  EXPECT_EQ(outcomeOf([] { Turn turn(kMarker, "test"); }), "done");
  EXPECT_EQ(namesThere(), std::vector<std::string>{});
}

// A screen's wait for the turn of the marker: short tries about a second apart, as a screen that
// waits for records tries, `tries` of them at most; what the last came to.
std::string waitedAsAScreenWaits(const std::string& marker, int tries) {
  std::string outcome;
  for (int i = 0; i < tries; ++i) {
    outcome = outcomeOf([&] {
      const ShortLockTries brief(250);
      Turn turn(marker, "test");
    });
    if (outcome != "held elsewhere") break;
    std::this_thread::sleep_for(750ms);
  }
  return outcome;
}

// A screen's wait for the turn of a marker whose holder is stale: tried as a screen tries until it is
// had. Once stale, what keeps the turn out goes at a try that has judged it (after it kept the screen
// out for a second); how many short tries that takes depends on how busy the machine is (a removal may
// use up a try's quarter second), so the wait is bounded only far beyond any of them, for no test to
// hang.
std::string waitedUntilHad(const std::string& marker) { return waitedAsAScreenWaits(marker, 40); }

// Whatever stands at the gate's name, or at the marker's dated ahead of the server's clock (a clock
// set back an hour): an empty plain file (an earlier version's claim), a folder that a file manager
// put its desktop.ini into, a pipe, a gate or a marker dated an hour ahead. Each keeps a screen that
// waits for the turn out while it is young, and goes once it is stale: the screen's wait has the turn,
// and nothing of it is left. (Each a turn of its own, waited for at once.)
TEST_F(Turns, AStaleGateOrMarkerOfAnyKindGoesAndAScreensWaitHasTheTurn) {
  const std::string another = "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n";
  struct Left {
    const char* what;
    const char* name;  // of the marker's gate, or of the marker itself
    std::function<void(const fs::path&)> make;
    std::chrono::seconds staleAgo;  // when it was last written once stale: long ago, or far ahead
  };
  const Left left[] = {
      {"an empty plain file at the gate", ".turn0.claim", [](const fs::path& p) { writeRaw(p, ""); }, kStaleTurn + 5s},
      {"a gate holding a file manager's desktop.ini", ".turn1.claim",
       [](const fs::path& p) {
         fs::create_directory(p);
         writeRaw(p / "desktop.ini", "[.ShellClassInfo]\r\n");
       },
       kStaleTurn + 5s},
      {"a pipe at the gate", ".turn2.claim", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, kStaleTurn + 5s},
      {"a gate dated an hour ahead", ".turn3.claim", [](const fs::path& p) { fs::create_directory(p); }, -3600s},
      {"a marker dated an hour ahead", ".turn4", [&](const fs::path& p) { writeRaw(p, another); }, -3600s},
  };
  std::vector<std::function<void()>> waits;
  for (int i = 0; i < 5; ++i) {
    const Left& l = left[i];
    const fs::path at = qx() / l.name;
    l.make(at);
    writtenAgo(at, 5s);
    waits.push_back([this, &l, at, i] {
      const std::string marker = "c:\\QX\\.turn" + std::to_string(i);
      // Two tries: it has kept the screen out for more than a second, and is judged by its age.
      const std::string young = waitedAsAScreenWaits(marker, 2);
      if (young != "held elsewhere" || !fs::exists(fs::symlink_status(at)))
        throw rt::Failure(rt::err::kOther, l.what, "taken over while it was young: " + young);
      writtenAgo(at, l.staleAgo);
      const std::string stale = waitedUntilHad(marker);
      if (stale != "done") throw rt::Failure(rt::err::kOther, l.what, "once stale: " + stale);
    });
  }
  EXPECT_EQ(together(waits, 60), std::vector<std::string>(5, "done"));
  EXPECT_EQ(namesThere(), std::vector<std::string>{}) << "left of the turns";
}

// Runs `play` in a child process as an account without privileges (root reads whatever a mode says
// no to): what it came to.
std::string asAnotherAccount(const std::function<void()>& play) {
  return together({[play] {
           if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
             throw rt::Failure(rt::err::kOther, "test", "no other account");
           play();
         }})
      .at(0);
}

// What a program that stopped with the turn may leave at the marker's name: a marker of another
// machine, one of another account that this one may not read (made under a 0600 create mask), one
// damaged so that its maker's token is a slash, one that says nothing of its maker. Each is waited
// for while it is kept, and taken over once it has not been for the stale time; the turn then ends
// as any other, and nothing of it is left.
TEST_F(Turns, WhatAStoppedProgramLeftAtTheMarkerIsTakenOverOnceStaleAndNotBefore) {
  for (const fs::path& folder : {root_, c()}) fs::permissions(folder, fs::perms(0755));
  fs::permissions(qx(), fs::perms(0777));
  struct Left {
    const char* what;
    std::string text;
    fs::perms mode;
  };
  const std::string another = "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n";
  const Left left[] = {
      {"another machine's", another, fs::perms(0644)},
      {"another account's, unreadable here", another, fs::perms::none},
      {"a slash for its token", "soramito-turn 8d4b0f1e-another-machine 0000004242 / 00000003\n", fs::perms(0644)},
      {"nothing of its maker", "", fs::perms(0644)},
  };
  const auto takeTheTurn = [] {
    const ShortLockTries brief(300);
    Turn turn(kMarker, "test");
    turn.keep();
  };
  for (const Left& l : left) {
    SCOPED_TRACE(l.what);
    writeRaw(marker(), l.text);
    fs::permissions(marker(), l.mode);
    writtenAgo(marker(), 5s);
    EXPECT_EQ(asAnotherAccount(takeTheTurn), "held elsewhere") << "taken over while it was kept";
    EXPECT_EQ(readRaw(marker()), l.text);
    writtenAgo(marker(), kStaleTurn + 5s);
    EXPECT_EQ(asAnotherAccount(takeTheTurn), "done");
    EXPECT_EQ(namesThere(), std::vector<std::string>{}) << "left of the turn";
  }
}

// A holder stopped for longer than the stale time just after it read its marker, as it keeps its turn
// and as it ends it; meanwhile another machine tries to take the turn over and stops with it, its
// marker left as it made it. A keeping is taken over and, going on, never writes the new holder's
// marker and finds the turn another's; an ending is never taken over (its marker is read and removed
// behind the gate), and whoever took it, the holder never removes the new holder's marker.
TEST_F(Turns, AHolderStoppedAsItKeepsOrEndsItsTurnNeverWritesOrRemovesANewHoldersMarker) {
  struct Moment {
    const char* what;
    std::function<void(std::optional<Turn>&)> act;
    const char* otherCameTo;  // what the other machine's try came to
  };
  const Moment moments[] = {
      {"as it keeps its turn",
       [](std::optional<Turn>& turn) {
         try {
           turn->keep();
         } catch (const rt::Failure& f) {
           EXPECT_TRUE(heldElsewhere(f)) << f.what();
         }
       },
       "ended without a word"},
      {"as it ends its turn", [](std::optional<Turn>& turn) { turn.reset(); }, "held elsewhere"},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    std::optional<Turn> turn;
    turn.emplace(kMarker, "test");
    std::string theirs, cameTo;
    {
      bool read = false, stopped = false;
      const fs::path at = marker();
      // Stopped at the first call after its reading of the marker, whatever that call is.
      CallWatchForTests watch([&](CallKind kind) {
        if (kind == CallKind::Read) read = true;
        if (kind == CallKind::Read || !read || stopped) return;
        stopped = true;
        writtenAgo(at, kStaleTurn + 5s);
        cameTo = together({[] {
                   const ShortLockTries brief(300);
                   Turn taken(kMarker, "other");
                   ::_exit(0);
                 }}).at(0);
        if (fs::exists(at)) theirs = readRaw(at);
      });
      m.act(turn);
    }
    EXPECT_EQ(cameTo, m.otherCameTo);
    if (cameTo == "ended without a word") {
      ASSERT_TRUE(theirs.starts_with("soramito-turn ")) << theirs;
      EXPECT_EQ(fs::exists(marker()) ? readRaw(marker()) : "", theirs) << "the new holder's marker written over or removed";
    }
    if (turn) EXPECT_EQ(outcomeOf([&] { turn->keep(); }), "held elsewhere");
    turn.reset();
    if (cameTo == "ended without a word") fs::remove(marker());  // the other's, which stopped with it
    EXPECT_EQ(namesThere(), std::vector<std::string>{}) << "left of the turn";
  }
}

// A waiter's look at the server's clock that the server keeps busy for longer than a moment after it
// was closed (an SMB client lets go of it late on a busy machine): the waiter, once it has given up,
// leaves nothing of its looks in the folder.
TEST_F(Turns, AWaitersLookAtTheServersClockKeptBusyIsGoneByTheTimeItEnds) {
  writeRaw(marker(), "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n");
  const ShareFaultForTests busy(Fault::Busy, EBUSY);
  int held = -1;
  std::thread letGo;
  {
    // The look held open here for a second and a half from the moment it is first removed.
    CallWatchForTests watch([&](CallKind kind) {
      if (kind != CallKind::Change || held >= 0) return;
      for (const auto& e : fs::directory_iterator(qx()))
        if (e.path().extension() == ".tmp") held = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
      if (held >= 0) letGo = std::thread([fd = held] {
          std::this_thread::sleep_for(1500ms);
          ::close(fd);
        });
    });
    EXPECT_EQ(outcomeOf([] {
                const ShortLockTries brief(300);
                Turn turn(kMarker, "test");
              }),
              "held elsewhere");
  }
  ASSERT_GE(held, 0) << "no look at the server's clock";
  letGo.join();
  EXPECT_EQ(namesThere(), std::vector<std::string>{".clearing"});
}

// An SMB client (smbnetfs), once a call on a share failed, fails every call there with EIO for a
// while, the look at the folder too, though the share is there. Such a moment that begins as a waiter
// removes its look at the server's clock, or as a holder ends its turn, is waited out: nothing of the
// turn is left in the folder but another machine's marker.
TEST_F(Turns, AMomentOfEioAtTheShareLeavesNothingOfTheTurnBehind) {
  const std::string another = "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n";
  struct Case {
    const char* when;
    bool waiter;  // a waiter, as it removes its look; else a holder, as it ends its turn
  };
  for (const Case& c : {Case{"a waiter's look removed", true}, Case{"a turn ended", false}}) {
    SCOPED_TRACE(c.when);
    for (const auto& e : fs::directory_iterator(qx())) fs::remove_all(e.path());
    if (c.waiter) writeRaw(marker(), another);
    std::optional<Turn> held;
    if (!c.waiter) held.emplace(kMarker, "test");
    bool armed = !c.waiter, began = false;
    std::optional<ShareFaultForTests> eio;
    auto until = std::chrono::steady_clock::now();
    {
      CallWatchForTests watch([&](CallKind kind) {
        if (eio && std::chrono::steady_clock::now() > until) eio.reset();
        if (began) return;
        if (c.waiter && kind == CallKind::Change)
          for (const auto& e : fs::directory_iterator(qx())) armed = armed || e.path().extension() == ".tmp";
        if (!armed) return;
        began = true;
        eio.emplace(Fault::Gone, EIO);
        until = std::chrono::steady_clock::now() + 200ms;
      });
      if (c.waiter)
        EXPECT_EQ(outcomeOf([] {
                    const ShortLockTries brief(300);
                    Turn turn(kMarker, "test");
                  }),
                  "held elsewhere");
      held.reset();
      eio.reset();
    }
    EXPECT_TRUE(began) << "the moment never began";
    EXPECT_EQ(namesThere(), c.waiter ? std::vector<std::string>{".clearing"} : std::vector<std::string>{});
  }
}

// A waiter's look at the server's clock made on the server though the client answered that it failed
// (a FUSE SMB client's answer lost on its way): the waiter, once it has given up, leaves none of it.
TEST_F(Turns, AWaitersLookMadeThoughTheClientSaidItFailedIsGoneByTheTimeItEnds) {
  writeRaw(marker(), "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n");
  int lost = 0;
  {
    const LostAnswerForTests eio(
        CallKind::Open,
        [&](std::string_view path) { return path.ends_with(".tmp") && ++lost; }, EIO);
    EXPECT_EQ(outcomeOf([] {
                const ShortLockTries brief(300);
                Turn turn(kMarker, "test");
              }),
              "held elsewhere");
  }
  EXPECT_GT(lost, 0) << "no look at the server's clock";
  EXPECT_EQ(namesThere(), std::vector<std::string>{".clearing"});
}

// A client that remembers a name not found (smbnetfs, for seconds) answers the removal of a gate that
// this program made with ENOENT though it stands there: asked again, it goes, as the turn is taken
// and as it ends, and nothing of the turn keeps the next program out.
TEST_F(Turns, AGateThatTheClientSaysIsNotThereAsItIsRemovedIsAskedAgain) {
  int told = 0;  // the gate's removals answered from the client's memory: the first two
  {
    const LostAnswerForTests remembered(
        CallKind::Change,
        [&](std::string_view path) {
          const bool pick = path.ends_with(".claim") && told < 2;
          told += pick;
          return pick;
        },
        ENOENT);
    Turn turn(kMarker, "test");
  }
  EXPECT_EQ(told, 2) << "the gate was not removed twice, as the turn was taken and as it ended";
  EXPECT_EQ(namesThere(), std::vector<std::string>{});
}

// A turn that ends while a gate that another program made (or that the client told as not made here)
// keeps it out to the end of its wait, and whose marker's first removal the client answers with EIO
// (it remembers a failure for a moment): the marker goes all the same; the gate, not this program's,
// stays until it is stale.
TEST_F(Turns, AGateThatKeepsAnEndingTurnOutLeavesNoMarkerBehind) {
  std::optional<Turn> held(std::in_place, kMarker, "test");
  fs::create_directory(qx() / ".clearing.claim");
  int told = 0;
  {
    const LostAnswerForTests remembered(
        CallKind::Change,
        [&](std::string_view path) {
          const bool pick = path.ends_with("/.clearing") && told == 0;
          told += pick;
          return pick;
        },
        EIO);
    held.reset();
  }
  EXPECT_EQ(told, 1) << "the marker's removal was never answered so";
  EXPECT_EQ(namesThere(), std::vector<std::string>{".clearing.claim"});
}

// A gate that the client answered with EIO though the server made it (a FUSE SMB client's answer lost
// on its way), as the turn is taken by a screen's short tries and as a turn ends: nothing tells it
// from another program's gate, so it keeps every program out (a screen's wait says the records are
// in use, never that the share is gone) until it is stale by the server's clock; then the next that
// tries removes it and has the turn, and nothing of the turn is left. The turn that ended removed its
// own marker all the same.
TEST_F(Turns, AGateTheClientSaidItCouldNotMakeKeepsTheRoomOutUntilStale) {
  const fs::path gate = qx() / ".clearing.claim";
  for (const bool ending : {false, true}) {
    SCOPED_TRACE(ending ? "as a turn ends" : "as a screen's wait takes the turn");
    for (const auto& e : fs::directory_iterator(qx())) fs::remove_all(e.path());
    std::optional<Turn> held;
    if (ending) held.emplace(kMarker, "test");
    int told = 0;
    {
      const LostAnswerForTests lost(
          CallKind::Open,
          [&](std::string_view path) {
            const bool pick = path.ends_with(".claim") && told == 0;
            told += pick;
            return pick;
          },
          EIO);
      if (ending) held.reset();
      else EXPECT_EQ(waitedAsAScreenWaits(kMarker, 1), "held elsewhere");
    }
    EXPECT_EQ(told, 1) << "the gate's making was never answered so";
    EXPECT_EQ(namesThere(), std::vector<std::string>{".clearing.claim"});
    EXPECT_EQ(waitedAsAScreenWaits(kMarker, 2), "held elsewhere") << "taken while it was young";
    writtenAgo(gate, kStaleTurn + 5s);
    EXPECT_EQ(waitedUntilHad(kMarker), "done");
    EXPECT_EQ(namesThere(), std::vector<std::string>{});
  }
}

// What a running holder and a waiter see of each other's turn, across their processes.
struct Order {
  std::atomic<int> heldUp{0};  // 1 while the holder is held up in its gate, 2 once it goes on
  std::atomic<int> next{0};
  std::atomic<int> holderCame{0}, waiterCame{0};  // in which order each had the turn
  std::atomic<int> inside{0}, most{0};
};

// Has the turn counted: who came when, how many were in it at once.
void inTurn(Order& order, std::atomic<int>& came, Turn& turn) {
  came = ++order.next;
  const int now = ++order.inside;
  for (int most = order.most.load(); now > most && !order.most.compare_exchange_weak(most, now);) {
  }
  turn.keep();
  std::this_thread::sleep_for(50ms);
  turn.keep();
  --order.inside;
}

// A running holder is never robbed of its gate, whatever the client answers the program that waits.
// A marker that a program left stands, stale; B has the gate, judges it stale and is held up for
// four seconds just before it removes it (a machine that stalls, or a program stopped); A's client
// answers A's first making of the gate with EIO without making it, and A tries as a screen does.
// A waits: B, which had the gate first, has the turn first with nobody else in it, and A has it once
// B's turn is over. Nothing of the turn is left.
TEST_F(Turns, AHolderHeldUpInItsGateIsNeverRobbedByAnotherClientsLostAnswer) {
  writeRaw(marker(), "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n");
  writtenAgo(marker(), kStaleTurn + 5s);
  Shared<Order> shared;
  ASSERT_NE(shared.get(), nullptr);
  Order& order = *shared.get();
  const auto holder = [&order] {
    const LostAnswersForTests heldUp(
        [&](CallKind kind, std::string_view path) {
          if (kind == CallKind::Change && path.ends_with("/.clearing") && order.heldUp == 0) {
            order.heldUp = 1;
            std::this_thread::sleep_for(4s);
            order.heldUp = 2;
          }
          return LostAs::None;
        },
        EIO);
    Turn turn(kMarker, "holder");
    inTurn(order, order.holderCame, turn);
  };
  const auto waiter = [&order] {
    while (order.heldUp == 0) std::this_thread::sleep_for(1ms);
    bool first = true;
    const LostAnswersForTests lost(
        [&](CallKind kind, std::string_view path) {
          if (kind != CallKind::Change || !path.ends_with(".claim") || !first) return LostAs::None;
          first = false;
          return LostAs::WithoutDoing;
        },
        EIO);
    const std::string outcome = triedUntilDone([&] {
      const ShortLockTries screensTries(250);
      Turn turn(kMarker, "waiter");
      inTurn(order, order.waiterCame, turn);
    });
    if (outcome != "done") throw rt::Failure(rt::err::kOther, "waiter", outcome);
  };
  EXPECT_EQ(together({holder, waiter}, 60), std::vector<std::string>(2, "done"));
  EXPECT_EQ(order.holderCame.load(), 1) << "the holder was robbed of its gate";
  EXPECT_EQ(order.waiterCame.load(), 2);
  EXPECT_EQ(order.most.load(), 1) << "two had the turn at once";
  EXPECT_EQ(namesThere(), std::vector<std::string>{});
}

// A removal that the client answered with EIO though it was done (the file or folder gone, the answer
// lost on its way), after which another program made a new one at that name: the removal is asked
// again only while the very one it meant stands, never of the new one. At each removal of the turn's:
// its gate as the turn is taken and as it ends, its marker as it ends, a stale marker, a stale gate.
TEST_F(Turns, ARemovalAskedAgainNeverTakesWhatAnotherProgramMadeSince) {
  const std::string another = "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n";
  const std::string theirs = "soramito-turn 0f1e8d4b-a-third-machine 0000000077 fedcba9876543210 00000001\n";
  const fs::path gate = qx() / ".clearing.claim";
  struct Case {
    const char* what;
    bool ofTheGate;  // else of the marker
    std::function<void(const fs::path& at)> before;  // what stands before the turn is tried
    bool armedAtTheEnd;  // the removal meant is the turn's end's; else its taking's
    const char* cameTo;  // what the try for the turn came to
  };
  const Case cases[] = {
      {"its gate as the turn is taken", true, [](const fs::path&) {}, false, "done"},
      {"its gate as the turn ends", true, [](const fs::path&) {}, true, "done"},
      {"its marker as the turn ends", false, [](const fs::path&) {}, true, "done"},
      {"a stale marker", false,
       [&](const fs::path& at) {
         writeRaw(at, another);
         writtenAgo(at, kStaleTurn + 5s);
       },
       false, "held elsewhere"},
      {"a stale gate", true,
       [](const fs::path& at) {
         fs::create_directory(at);
         writtenAgo(at, kStaleTurn + 5s);
       },
       false, "held elsewhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(qx())) fs::remove_all(e.path());
    const fs::path at = c.ofTheGate ? gate : marker();
    c.before(at);
    const bool stale = fs::exists(at);
    std::optional<Turn> held;
    if (c.armedAtTheEnd) held.emplace(kMarker, "test");
    // The removal meant: a Change at its name while it stands (for the own gate, once this program
    // made it; for a stale gate, once it was listed to be emptied).
    bool made = false, listed = false, lostOne = false, madeTheirs = false;
    struct stat theirsWas {};
    std::string outcome;
    {
      const LostAnswersForTests lost(
          [&](CallKind kind, std::string_view path) {
            if (path != at.string()) return LostAs::None;
            if (kind == CallKind::Listing) listed = true;
            if (kind == CallKind::Lookup && lostOne && !madeTheirs) {
              // Another program's, made the moment after the removal was done.
              madeTheirs = true;
              if (c.ofTheGate) ::mkdir(at.c_str(), 0777);
              else writeRaw(at, theirs);
              ::stat(at.c_str(), &theirsWas);
            }
            if (kind != CallKind::Change || lostOne) return LostAs::None;
            const bool there = fs::exists(fs::symlink_status(at));
            if (c.ofTheGate && !stale && !made) {
              made = !there;
              return LostAs::None;
            }
            if (!there || (stale && c.ofTheGate && !listed)) return LostAs::None;
            lostOne = true;
            return LostAs::AfterDoing;
          },
          EIO);
      if (c.armedAtTheEnd) held.reset();
      else outcome = stale ? waitedAsAScreenWaits(kMarker, 2) : outcomeOf([&] { held.emplace(kMarker, "test"); });
    }
    if (!c.armedAtTheEnd) EXPECT_EQ(outcome, c.cameTo);
    EXPECT_TRUE(lostOne) << "the removal was never answered so";
    ASSERT_TRUE(madeTheirs) << "the removal was never asked about again";
    struct stat now {};
    if (::stat(at.c_str(), &now) != 0) {
      ADD_FAILURE() << "the other program's removed";
    } else {
      EXPECT_EQ(now.st_ino, theirsWas.st_ino);
      EXPECT_EQ(now.st_ctim.tv_nsec, theirsWas.st_ctim.tv_nsec) << "the other program's changed";
      if (!c.ofTheGate) EXPECT_EQ(readRaw(at), theirs);
    }
    // The other program ends its turn.
    fs::remove_all(at);
    held.reset();
    EXPECT_EQ(namesThere(), std::vector<std::string>{});
  }
}

// Three programs, each a process of its own, race for the turn while their clients lose answers to
// the turn's calls (half after doing them, half without), one of them killed or stopped for seconds
// now and then: never two have the turn at once, no holder finds its turn taken by another, and
// once all have ended nothing of the turn is left. (bench/turn_race plays it for minutes, with the
// program's own stale time; here the stale time is shortened to play it in seconds.)
TEST_F(Turns, ARaceWithLostAnswersKillsAndStopsNeverHasTwoInTheTurn) {
  TurnRaceSettings settings;
  settings.lasts = 8s;
  settings.stale = 5s;
  settings.leastStop = 500ms;
  settings.mostStop = 2000ms;
  // A gate made and told as not made keeps the room out until it is stale (its own test above): here
  // the programs' time goes to the rest.
  settings.gatesMadeAnswered = true;
  const TurnRaceFigures f = raceForTheTurn(qx(), kMarker, settings);
  EXPECT_EQ(f.trouble, "");
  EXPECT_EQ(f.overlaps, 0) << "two had the turn at once";
  EXPECT_EQ(f.lost, 0) << "a holder's turn taken by another";
  EXPECT_EQ(f.left, std::vector<std::string>{}) << "left of the turn";
  EXPECT_GT(f.had, 0) << "the race never got going";
  EXPECT_GT(f.lostAnswers, 0);
  RecordProperty("turns", int(f.had));
}

// A program killed while it read the server's clock leaves the file it made for that, as one of an
// earlier version that stopped taking a turn over leaves its claim: whoever next has the turn removes
// them once they are stale, and nothing younger.
TEST_F(Turns, ItsFilesThatAStoppedProgramLeftGoOnceStale) {
  const std::string oldLook = ".clearing.0123456789abcdef.tmp", oldClaim = ".clearing.89abcdef01234567.claim",
                    newLook = ".clearing.fedcba9876543210.tmp";
  for (const std::string& name : {oldLook, oldClaim, newLook}) writeRaw(qx() / name, "");
  writtenAgo(qx() / oldLook, kStaleTurn + 5s);
  writtenAgo(qx() / oldClaim, kStaleTurn + 5s);
  { Turn turn(kMarker, "test"); }
  EXPECT_EQ(namesThere(), std::vector<std::string>{newLook});
}

}  // namespace
}  // namespace sora::test
