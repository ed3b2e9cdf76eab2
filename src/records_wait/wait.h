#pragma once
// The wait for records that another machine keeps, which the pupil's record routines and the
// teacher's screens go through, and what its rows say.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/files/failures.h"

namespace sora::records_wait {

// Where the two rows of a wait stand, told by the screen that waits: the first row and the colour
// the rows are erased to.
struct WaitRows {
  int row;
  int background;
};
// Below every end screen and prompt of the drills.
inline constexpr WaitRows kDrillWaitRows = {12, 0};
// Runs `use`, a load or a write of records of the pupil in hand or of a teacher's screen. When what it
// needs stays locked past a short lock try (a machine that hung in the middle of a booking keeps its
// record until the file server lets it go, a clearing's machine frozen while it holds the whole file),
// or the share of the records fails in a way that passes (its folder cannot be reached, it is full,
// its server keeps the file busy: files::ShareTrouble), the program does not end: within a second two
// rows say what is waited for (the records, or the records folder with its path and what is wrong)
// and how to give up, and `use` is tried again about once a second until it goes through (true). A
// first try that takes longer than that all told (a share slow to answer, a lock taken by others
// again and again) shows the rows while it goes on, and, as it goes through, takes them away with
// the keys typed at them.
// Keys typed before the rows came are dropped; Esc typed at them gives up (false): the words of
// `ifGivenUp` stand there for a pause of up to three seconds (a key ends it). The rows are then as
// they were; so are the cells of the progress texts, which a try that failed does not leave standing
// over the prompt beside them. What waiting does not mend is not waited for: a share mounted
// read-only or without locks (the rows say so, with the folder), something else where a file or
// folder of the records belongs (a link, a folder, a pipe: the rows name it and say what stands
// there), a file or folder that this account may not read or write (files::Refused: the rows name it
// and say what it may not do); the rows stand until a key, and `use` is given up. Other failures are
// not caught. A `use`
// that writes several records goes on, when it is tried again, from the first record it has not
// written yet.
bool whenRecordsFree(const std::function<void()>& use, std::string_view ifGivenUp,
                     const WaitRows& at = kDrillWaitRows);
// How long one try of such a wait waits for a lock (files::ShortLockTries): short, so that the rows
// stand within a second and the keys are read and the window lives between the tries.
constexpr int kShortTryMs = 250;
// Runs `work`, a call of the records storage (files only: no screen, no shared variable, what it
// needs held by value), and returns what it returns. Within a wait for records (whenRecordsFree) it
// runs on a thread of its own (files::FilesWork) while the screen lives: however long one of its
// calls blocks, the rows stand within a second of the wait's start, keys typed before they came are
// dropped, and Esc at them gives the wait up at once; the work then goes on alone until that call
// comes back, and changes nothing and keeps no lock. Whatever it throws is thrown here. Outside such
// a wait it runs here.
template <class Work>
auto awayFromTheScreen(Work work) -> decltype(work());
void runAwayFromTheScreen(std::function<void()> work);
// The same for a `use` that may have written part of what it writes when it is given up: `ifGivenUp`
// says then what was written and what was not.
bool whenRecordsFree(const std::function<void()>& use, const std::function<std::string()>& ifGivenUp,
                     const WaitRows& at = kDrillWaitRows);
// Says on the rows of a wait, as whenRecordsFree says it, that this account may not use a file or
// folder of the records (which, and what it may not do) until a key, then `notDone` for the pause of
// a give-up: for a write that never waits (the class log's line).
void sayRefused(const platform::files::Refused& refused, std::string_view notDone, const WaitRows& at = kDrillWaitRows);
// What the two rows say.
inline constexpr std::string_view kWaitingForRecords = "記録が あくのを まっています";
inline constexpr std::string_view kHowToGiveUp = "(やめる ときは Esc キー)";
// What the first row says after the records folder's path when its share fails, and the second row.
inline constexpr std::string_view kCannotBeReached = "に つながりません";
inline constexpr std::string_view kIsFull = "が いっぱいです";
inline constexpr std::string_view kIsReadOnly = "は 読み取り専用です";
inline constexpr std::string_view kKeepsNoLocks = "は ファイルの ロックが 使えません";
// After the records folder's path and "は", where it lies on a mount whose file locks stay on this
// machine (FUSE): said at the start, and by soramito-records check.
inline constexpr std::string_view kLocksDoNotReach = "ほかの 機械に ロックが とどかない";
inline constexpr std::string_view kKindOfMount = "つなぎかたです(FUSE)";
inline constexpr std::string_view kWaitingForIt = "まっています";  // before kHowToGiveUp
inline constexpr std::string_view kPressAKey = "(なにか キーを おしてください)";
inline constexpr std::string_view kRunNotRecorded = "この 回は 記録できませんでした";
// After the run itself was booked: the grid time, the multiplication facts missed.
inline constexpr std::string_view kTimeNotRecorded = "タイムは 記録できませんでした";
inline constexpr std::string_view kMissesNotRecorded = "九九の まちがいは 記録できませんでした";
inline constexpr std::string_view kRecordsNotRead = "記録が よめませんでした";
inline constexpr std::string_view kNameNotStored = "なまえは かえられませんでした";
// What the first wait row says of the records folder when its share fails in this way: its path and
// what is wrong.
std::string shareTroubleRow(platform::files::Trouble trouble);
// What the second row says of a file or folder of the records that this account may not read or write
// (after "<its path> は" on the first): "この アカウントでは 読めません" or "... 書けません".
std::string refusedWords(platform::files::Deed deed);
// What `read` returns, or none when the wait for it was given up: a screen that reads records for the
// teacher says kRecordsNotRead then and returns to where he was.
template <class Read>
auto readWhenFree(const Read& read, const WaitRows& at) -> std::optional<decltype(read())> {
  std::optional<decltype(read())> got;
  whenRecordsFree([&] { got = read(); }, kRecordsNotRead, at);
  return got;
}

// What work away from the screen tells as it goes (how far a write of several records has come, the
// line it wrote last), for the screen to read between its looks and after the work was given up: held
// by the work by value, as the work holds what it needs.
template <class T>
class Told {
public:
  void set(T value) const {
    const std::lock_guard lock(shared_->mutex);
    shared_->value = std::move(value);
  }
  T get() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->value;
  }

private:
  struct Shared {
    std::mutex mutex;
    T value{};
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

template <class Work>
auto awayFromTheScreen(Work work) -> decltype(work()) {
  using Result = decltype(work());
  if constexpr (std::is_void_v<Result>) {
    runAwayFromTheScreen(std::move(work));
  } else {
    // Held by the work too: work given up may still end after this has returned.
    auto result = std::make_shared<std::optional<Result>>();
    runAwayFromTheScreen([work = std::move(work), result] { result->emplace(work()); });
    return std::move(**result);
  }
}

// Where the progress texts of the openings stand (showProgress): cleared and written at text cell
// (0,11), 12 cells.
constexpr int kProgressRow = 11;
constexpr int kProgressCells = 12;

// Waits for a key; unlike the shell's, it never returns without one and shows nothing itself.
std::string waitForKey();

}  // namespace sora::records_wait
