#include "records_wait/wait.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/entry_words.h"
#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "records/session.h"
#include "runtime/failure.h"
#include "shared/sounds.h"

namespace sora::records_wait {

namespace files = platform::files;
using platform::pf;
using records::session;

namespace {

// A pupil or a teacher waiting for the records: how often they are tried again (tenths of a second),
// and how long the words of a give-up stand (tenths of a second). One try waits kShortTryMs for a
// lock; a first try that takes longer than kLongTry all told says that it waits while it goes on.
constexpr int kTryAgainTenths = 10;
constexpr int kGivenUpTenths = 30;
constexpr std::chrono::milliseconds kLongTry{800};

// Why a try did not go through: a lock held elsewhere (no trouble), a trouble of the share, or
// something else where a file or folder of the records belongs.
struct Stop {
  std::optional<files::Trouble> trouble;
  std::optional<files::SomethingElse> inTheWay;
  std::optional<files::Refused> refused;
  // Whether trying again can mend it: a lock is let go, a share comes back, is given room, lets a
  // file go. A read-only share, one without locks, a link in the way and a file this account may not
  // use stay as they are.
  bool passes() const { return !inTheWay && !refused && (!trouble || files::passes(*trouble)); }
};

// Thrown where the user gave the wait up with Esc at its rows while its files' work went on.
struct GivenUpAtTheRows {};

// How a try ended: it went through, it met a stop the wait knows of (why in `stop`), or the user
// gave the wait up while it went on.
enum class Try { Through, Stopped, GivenUp };

// How `use` ended. Other failures are not caught.
Try tried(const std::function<void()>& use, Stop& stop) {
  try {
    use();
    return Try::Through;
  } catch (const GivenUpAtTheRows&) {
    return Try::GivenUp;
  } catch (const files::SomethingElse& f) {
    stop = {std::nullopt, f, std::nullopt};
  } catch (const files::ShareTrouble& f) {
    stop = {f.trouble(), std::nullopt, std::nullopt};
  } catch (const files::Refused& f) {
    stop = {std::nullopt, std::nullopt, f};
  } catch (const rt::Failure& f) {
    if (!files::heldElsewhere(f)) throw;
    stop = {};
  }
  return Try::Stopped;
}

// What the two rows say of a stop: what is wrong and where, then what the user may do.
std::pair<std::string, std::string> rowsOf(const Stop& stop) {
  if (stop.inTheWay) return {stop.inTheWay->name() + " は", platform::thereWords(stop.inTheWay->there())};
  if (stop.refused) return {stop.refused->name() + " は", refusedWords(stop.refused->deed())};
  if (!stop.trouble || *stop.trouble == files::Trouble::Busy)
    return {std::string(kWaitingForRecords), std::string(kHowToGiveUp)};
  const std::string then = files::passes(*stop.trouble)
                               ? std::string(kWaitingForIt) + " " + std::string(kHowToGiveUp)
                               : std::string(kPressAKey);
  return {shareTroubleRow(*stop.trouble), then};
}

}  // namespace

std::string shareTroubleRow(files::Trouble trouble) {
  std::string_view what = kCannotBeReached;
  switch (trouble) {
    case files::Trouble::Away: break;
    case files::Trouble::Full: what = kIsFull; break;
    case files::Trouble::ReadOnly: what = kIsReadOnly; break;
    case files::Trouble::NoLocks: what = kKeepsNoLocks; break;
    case files::Trouble::Busy: return std::string(kWaitingForRecords);
  }
  return session().RECORDS_FOLDER + " " + std::string(what);
}

std::string refusedWords(files::Deed deed) {
  return deed == files::Deed::Read ? "この アカウントでは 読めません" : "この アカウントでは 書けません";
}

namespace {

// The two waiting rows, erased first: text paints no background.
void sayOnWaitRows(const WaitRows& at, int color, std::string_view first, std::string_view second) {
  platform::Canvas& c = pf().screen();
  const int h = c.cellHeight();
  c.box(0, at.row * h, c.viewSize().width() - 1, (at.row + 2) * h - 1, at.background, platform::kSameAsEdge);
  c.color(color, at.background);
  c.locate(2, at.row);
  c.print(first);
  c.locate(2, at.row + 1);
  c.print(second);
}

// The rows said while a try goes on, between two of its file-system calls: the screen's place and
// colours, which whoever tries may be using, stay as they were, and the screen is shown at once.
void sayWhileTrying(const WaitRows& at, const std::pair<std::string, std::string>& rows) {
  platform::Canvas& c = pf().screen();
  const QPoint place = c.pos();
  const int color = c.textColor();
  const int background = c.backgroundColor();
  sayOnWaitRows(at, 6, rows.first, rows.second);
  c.color(color, background);
  c.setPos(place.x(), place.y());
  pf().present();
}

// The progress texts' cells as they stood before a try drew in them, put back when the try fails, so
// that no progress text stands over the prompt beside it (the pupil-number prompt's "(0:もどる ...)"
// begins at column 9) while the records are waited for, nor after the wait is given up.
class ProgressCells {
public:
  ProgressCells() {
    if (session().SAVED_FONT_SIZE == 0)
      before_ = pf().screen().saveCells(0, kProgressRow, kProgressCells - 1, kProgressRow);
  }
  void putBack() const {
    if (before_) pf().screen().restoreCells(*before_, 0, kProgressRow);
  }

private:
  std::optional<platform::CellBlock> before_;
};

// The wait for records that stands on the screen now: where its rows stand, what they say (nothing
// yet: empty), and the moment of the platform's clock by which they stand.
struct WaitOnScreen {
  const WaitRows& at;
  std::pair<std::string, std::string>& said;
  double rowsBy;
};
WaitOnScreen* g_waitOnScreen = nullptr;

class WaitStands {
public:
  explicit WaitStands(WaitOnScreen& wait) : before_(std::exchange(g_waitOnScreen, &wait)) {}
  ~WaitStands() { g_waitOnScreen = before_; }
  WaitStands(const WaitStands&) = delete;
  WaitStands& operator=(const WaitStands&) = delete;

private:
  WaitOnScreen* before_;
};

// While the files' work of a wait goes on past the moment its rows are due, how often the keys and
// the window are looked at (seconds).
constexpr double kLookEvery = 0.05;

// Real time to wait for work before the platform's clock reaches `moment`: none on a clock that runs
// only as the program waits, where the work is waited for as long as it takes unless a test holds
// one of its calls; at most a second, whatever midnight does to the difference.
std::optional<std::chrono::milliseconds> realTimeUntil(double moment) {
  platform::Host& host = pf().host();
  if (!host.clockIsReal()) return std::nullopt;
  const double left = std::clamp(moment - host.clockSeconds(), 0.0, 1.0);
  return std::chrono::milliseconds(static_cast<int64_t>(std::ceil(left * 1000)));
}

// Reads the keys for `tenths` tenths of a second: true as soon as Esc comes. Other keys are dropped.
bool gaveUpWithin(int tenths) {
  const double until = pf().timer() + tenths / 10.0;
  for (;;) {
    if (pf().awaitKey(until) == platform::key::kEscStr) return true;
    if (pf().clockReached(until)) return false;
  }
}

}  // namespace

void runAwayFromTheScreen(std::function<void()> work) {
  WaitOnScreen* const wait = g_waitOnScreen;
  if (wait == nullptr) return work();
  files::FilesWork away(std::move(work));
  platform::Platform& p = pf();
  for (;;) {
    const bool rowsStand = !wait->said.first.empty();
    const double moment = rowsStand ? p.host().clockSeconds() + kLookEvery : wait->rowsBy;
    if (away.waitEnded(realTimeUntil(moment))) break;
    if (!away.heldForTests() && !p.clockReached(moment)) continue;
    if (!rowsStand && p.clockReached(wait->rowsBy)) {
      wait->said = rowsOf(Stop{});
      sayWhileTrying(wait->at, wait->said);
      // Typed at a screen that stood still: no answer to rows not yet there.
      p.dropTypedKeys();
      continue;
    }
    if (p.keyBefore(moment) == platform::key::kEscStr && rowsStand) {
      away.giveUp();
      throw GivenUpAtTheRows{};
    }
  }
  away.rethrowFailure();
}

bool whenRecordsFree(const std::function<void()>& use, std::string_view ifGivenUp, const WaitRows& at) {
  return whenRecordsFree(use, [ifGivenUp] { return std::string(ifGivenUp); }, at);
}

bool whenRecordsFree(const std::function<void()>& tryUse, const std::function<std::string()>& ifGivenUp,
                     const WaitRows& at) {
  // A try that failed leaves no progress text standing over the prompt beside it.
  const ProgressCells progress;
  const std::function<void()> use = [&] {
    try {
      tryUse();
    } catch (...) {
      progress.putBack();
      throw;
    }
  };
  // Every try short, the first too: the screen never stands still for long without a word.
  const files::ShortLockTries shortTries(kShortTryMs);
  platform::Canvas& c = pf().screen();
  const int colorBefore = c.textColor();
  const int backgroundBefore = c.backgroundColor();
  const platform::CellBlock under = c.saveCells(0, at.row, c.columns() - 1, at.row + 1);
  const auto putBackRows = [&] {
    c.restoreCells(under, 0, at.row);
    c.color(colorBefore, backgroundBefore);
  };
  Stop stop;
  std::pair<std::string, std::string> said;
  // However the first try goes (a call that blocks, a share slow to answer, locks let go and taken
  // again by others), the rows stand within a second of its start: its files' work runs away from
  // the screen (awayFromTheScreen), and between calls made here they are said while it goes on.
  WaitOnScreen onScreen{at, said, pf().host().clockSeconds() + std::chrono::duration<double>(kLongTry).count()};
  const WaitStands standing(onScreen);
  Try outcome = Try::Stopped;
  {
    const files::WhenCallsTakeLong longTry(kLongTry, [&] {
      said = rowsOf(Stop{});
      sayWhileTrying(at, said);
    });
    outcome = tried(use, stop);
  }
  // A key typed while the screen stood still was no answer to rows not yet there (a pupil's Esc at
  // a screen that seemed to hang would give his run up unseen), nor is one typed at rows that went
  // as the try went through an answer to the next screen: only keys typed at the rows count.
  if (outcome == Try::Through) {
    if (!said.first.empty()) {
      pf().dropTypedKeys();
      putBackRows();
    }
    return true;
  }
  if (outcome == Try::Stopped) {
    pf().dropTypedKeys();
    while (stop.passes()) {
      if (const auto rows = rowsOf(stop); rows != said) {
        said = rows;
        sayOnWaitRows(at, 6, said.first, said.second);
      }
      if (gaveUpWithin(kTryAgainTenths)) break;
      if ((outcome = tried(use, stop)) != Try::Stopped) break;
    }
  }
  const bool got = outcome == Try::Through;
  // Nothing comes of waiting for that: it is said until a key, and the records are given up.
  if (outcome == Try::Stopped && !stop.passes()) {
    const auto [first, second] = rowsOf(stop);
    sayOnWaitRows(at, 6, first, second);
    waitForKey();
  }
  if (!got) {
    sayOnWaitRows(at, 2, ifGivenUp(), "");
    shared::TIMER0(kGivenUpTenths);
  }
  putBackRows();
  return got;
}

void sayRefused(const files::Refused& refused, std::string_view notDone, const WaitRows& at) {
  platform::Canvas& c = pf().screen();
  const int colorBefore = c.textColor();
  const int backgroundBefore = c.backgroundColor();
  const platform::CellBlock under = c.saveCells(0, at.row, c.columns() - 1, at.row + 1);
  pf().dropTypedKeys();
  const auto [first, second] = rowsOf({std::nullopt, std::nullopt, refused});
  sayOnWaitRows(at, 6, first, second);
  waitForKey();
  sayOnWaitRows(at, 2, notDone, "");
  shared::TIMER0(kGivenUpTenths);
  c.restoreCells(under, 0, at.row);
  c.color(colorBefore, backgroundBefore);
}

std::string waitForKey() {
  for (;;) {
    std::string k = pf().awaitKey();
    if (!k.empty()) return k;
  }
}

}  // namespace sora::records_wait
