// Pointer and F1 handlers run between two steps only: never inside a waiting read, a plain wait or
// a dialog, and never inside one another.
#include <gtest/gtest.h>

#include "support/world.h"

namespace sora::platform {
namespace {

using fake::FakeHost;
using test::World;
using P = EventSink::Pointer;

// Records every handler call as text, in order.
struct Journal {
  std::vector<std::string> calls;
  // Turns the kind on as well as setting its handler, because events of a kind that is off are not
  // kept. The lambda holds this, so the journal must stay at its address for as long as the
  // platform can call the handler.
  void listen(Platform& pf, P kind, const std::string& name) {
    pf.setPointerHandler(kind, [this, name](int x, int y) {
      calls.push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
    });
    pf.setPointerOn(kind, true);
  }
  void listenHelp(Platform& pf) {
    pf.setHelpKeyHandler([this] { calls.push_back("help"); });
    pf.setHelpKeyOn(true);
  }
};

TEST(Handlers, RunInOrderAtAKeyReadBeforeItsKeyIsReturned) {
  World w;
  Journal j;
  j.listen(w.pf(), P::Move, "move");
  j.listen(w.pf(), P::LeftDown, "down");
  j.listen(w.pf(), P::DoubleClick, "double");
  j.listenHelp(w.pf());
  // One scripted click arrives as two events, a Move and then a LeftDown at the same place, so the
  // click, F1 and the double click make four calls before the key.
  w.host.click(10, 20).f1().pointer(P::DoubleClick, 3, 4).type("a");
  EXPECT_EQ(w.pf().inkey(), "a");
  EXPECT_EQ(j.calls, (std::vector<std::string>{"move 10,20", "down 10,20", "help", "double 3,4"}));
  EXPECT_EQ(w.pf().pointerPos(), QPoint(3, 4));
}

TEST(Handlers, DoNotRunInsideAWaitingReadButAtTheNextStep) {
  World w;
  Journal j;
  j.listen(w.pf(), P::LeftDown, "down");
  j.listenHelp(w.pf());
  w.host.click(1, 2).f1().type("a");
  // To reach "a" the read has to pass the click and F1. Both are queued on the way, and the step
  // below runs them in the order they came.
  EXPECT_EQ(w.pf().waitKey(), "a");
  EXPECT_TRUE(j.calls.empty());
  w.pf().step();
  EXPECT_EQ(j.calls, (std::vector<std::string>{"down 1,2", "help"}));
}

TEST(Handlers, TimerIsAStep) {
  World w;
  Journal j;
  j.listen(w.pf(), P::LeftDown, "down");
  w.host.click(5, 6).type("a");
  w.pf().waitKey();
  w.pf().timer();
  EXPECT_EQ(j.calls, std::vector<std::string>{"down 5,6"});
}

// A back end whose user clicks and presses F1 while the program waits or shows a dialog.
class BusyUserHost : public FakeHost {
 public:
  // inputDialog is given no sink, unlike sleepMs, so the dialog's events go through this pointer.
  // It is not owned, and it must be set before a dialog opens because act gets it dereferenced.
  EventSink* platform = nullptr;
  void sleepMs(EventSink& sink, int ms) override {
    act(sink);
    FakeHost::sleepMs(sink, ms);
  }
  std::string inputDialog(const std::string& title, const std::string& prompt,
                          const std::string& defaultText, const QRect& area) override {
    act(*platform);
    return FakeHost::inputDialog(title, prompt, defaultText, area);
  }

 private:
  static void act(EventSink& sink) {
    sink.pointerEvent(P::LeftDown, 7, 8);
    sink.helpKey();
  }
};

struct BusyWorld {
  // The order of the members matters: the platform is built from a host that must already exist,
  // and the journal must exist before the constructor body registers handlers that point to it.
  BusyUserHost host;
  Platform pf{host};
  Journal j;
  BusyWorld() {
    host.platform = &pf;
    j.listen(pf, P::LeftDown, "down");
    j.listenHelp(pf);
  }
};

TEST(Handlers, DoNotRunInsideAPlainWait) {
  BusyWorld b;
  b.pf.wait(50);
  EXPECT_TRUE(b.j.calls.empty());
  b.pf.step();
  EXPECT_EQ(b.j.calls, (std::vector<std::string>{"down 7,8", "help"}));
}

TEST(Handlers, DoNotRunInsideTheInputDialog) {
  BusyWorld b;
  b.host.answerDialog("12");
  EXPECT_EQ(b.pf.inputBox("t", "p", ""), "12");
  EXPECT_TRUE(b.j.calls.empty());
  b.pf.inkey();
  EXPECT_EQ(b.j.calls, (std::vector<std::string>{"down 7,8", "help"}));
}

TEST(Handlers, AreNotReenteredByTheStepsTheyMake) {
  World w;
  int depth = 0, deepest = 0;
  std::vector<std::string> log;
  w.pf().setPointerHandler(P::LeftDown, [&](int x, int) {
    ++depth;
    deepest = std::max(deepest, depth);
    log.push_back("start " + std::to_string(x));
    // Reading keys inside the handler pulls the next click out of the script.
    log.push_back("key " + w.pf().inkey());
    // Taking "b" also takes the click at 2,2 that stands before it in the script. That click is
    // queued instead of handled here, so depth stays at 1 and "start 2" comes after "end 1".
    log.push_back("key " + w.pf().inkey());
    log.push_back("end " + std::to_string(x));
    --depth;
  });
  w.pf().setPointerOn(P::LeftDown, true);
  w.host.click(1, 1).type("a").click(2, 2).type("b");
  // The first click's handler has taken both "a" and "b", so this read, like the two reads in the
  // second click's handler, finds no key left.
  EXPECT_EQ(w.pf().inkey(), "");
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"start 1", "key a", "key b", "end 1", "start 2", "key ",
                                           "key ", "end 2"}));
}

TEST(Handlers, TurningAKindOffDropsItsQueuedEventsOnly) {
  World w;
  Journal j;
  j.listen(w.pf(), P::Move, "move");
  j.listen(w.pf(), P::LeftDown, "down");
  w.host.click(4, 4).type("a");
  w.pf().waitKey();
  // waitKey has queued a Move and a LeftDown at 4,4. Turning LeftDown off discards its own entry
  // alone, and turning it on again does not bring that entry back.
  w.pf().setPointerOn(P::LeftDown, false);
  w.pf().setPointerOn(P::LeftDown, true);
  w.pf().step();
  EXPECT_EQ(j.calls, std::vector<std::string>{"move 4,4"});
}

TEST(Handlers, EventsOfAKindThatIsOffAreNotKept) {
  World w;
  Journal j;
  j.listen(w.pf(), P::LeftDown, "down");
  j.listenHelp(w.pf());
  w.pf().setPointerOn(P::LeftDown, false);
  w.pf().setHelpKeyOn(false);
  w.host.click(9, 9).f1().type("a");
  EXPECT_EQ(w.pf().waitKey(), "a");
  w.pf().setPointerOn(P::LeftDown, true);
  w.pf().setHelpKeyOn(true);
  w.pf().step();
  EXPECT_TRUE(j.calls.empty());
  // The position is updated even by a click whose event was not kept.
  EXPECT_EQ(w.pf().pointerPos(), QPoint(9, 9));
}

TEST(Handlers, F1TurnedOffWhileQueuedIsDropped) {
  World w;
  Journal j;
  j.listenHelp(w.pf());
  w.host.f1().type("a");
  w.pf().waitKey();
  // F1 follows the rule of the pointer kinds: off discards the queued press, and on starts with
  // none.
  w.pf().setHelpKeyOn(false);
  w.pf().setHelpKeyOn(true);
  w.pf().step();
  EXPECT_TRUE(j.calls.empty());
}

}  // namespace
}  // namespace sora::platform
