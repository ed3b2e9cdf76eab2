#pragma once
// Two pupils' machines of one class that book again and again, in turn, so that one of them holds its
// record at every moment while each record comes free between its own machine's bookings: a class
// whose block of records is never free as a whole, as a busy room's nearly never is, though every
// record of it is free most of the time. Each machine is a process of its own that books through the
// program's booking (a failed run of one second each time) with the short lock tries of a screen, and
// pauses a moment between two runs, as a pupil does. A machine holds its record until the other one
// holds its own (it is told so before the write of its booking, while the record is locked): the
// holds overlap, and nothing is free in between. A machine whose booking fails (its record kept from
// it past a generous try, far past a screen's short one: a reader that held it for good) stops there
// and says why. Each machine notes how long its longest hold of its record lasted (longestHold): on a
// machine that other programs keep busy a hold may last longer than a screen's short try, which a
// reader that waits for that record then meets, whatever it does right.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "support/turn_takers.h"
#include "platform/files/paths.h"
#include "records/booking.h"
#include "records/common.h"
#include "support/machines.h"

namespace sora::test {

class BookingRelay {
public:
  // What a machine came to: "done" or how its booking failed (outcomeOf's words), and the runs it
  // booked.
  struct Came {
    std::string outcome;
    int booked = 0;
  };

  // Pupils `first` and `second` of the login's block book runs of `unit`, whose file holds the block.
  // Returns once the block is held; held() says whether it ever was.
  BookingRelay(const records::Login& at, const std::string& unit, int first, int second) {
    int firstToSecond[2], secondToFirst[2], stop[2], ready[2];
    if (::pipe2(firstToSecond, O_CLOEXEC) != 0 || ::pipe2(secondToFirst, O_CLOEXEC) != 0 ||
        ::pipe2(stop, O_CLOEXEC) != 0 || ::pipe2(ready, O_CLOEXEC) != 0)
      return;
    const int all[] = {firstToSecond[0], firstToSecond[1], secondToFirst[0], secondToFirst[1],
                       stop[0],          stop[1],          ready[0],         ready[1]};
    for (int m = 0; m < 2; ++m) {
      int report[2];
      if (::pipe2(report, O_CLOEXEC) != 0) continue;
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(report[0]);
        const bool isSecond = m == 1;
        const int post = isSecond ? secondToFirst[1] : firstToSecond[1];
        const int await = isSecond ? firstToSecond[0] : secondToFirst[0];
        for (int fd : all)
          if (fd != post && fd != await && fd != stop[0] && fd != (isSecond ? ready[1] : -1)) ::close(fd);
        for (const Machine& other : machines_) ::close(other.said);
        ::alarm(60);  // nothing outlives the test
        ::signal(SIGPIPE, SIG_IGN);  // a word to a machine that stopped is no end of this one
        platform::files::forgetFoundNames();
        int booked = 0;
        const std::string outcome = outcomeOf([&] {
          book(at, unit, isSecond ? second : first, post, await, stop[0], isSecond ? ready[1] : -1, booked,
               *longest_.get());
        });
        const std::string said = std::to_string(booked) + " " + outcome;
        (void)!::write(report[1], said.data(), said.size());
        ::_exit(0);
      }
      ::close(report[1]);
      machines_.push_back({pid, report[0]});
    }
    for (int fd : all)
      if (fd != stop[1] && fd != ready[0]) ::close(fd);
    stop_ = stop[1];
    pollfd p{ready[0], POLLIN, 0};
    char r = 0;
    held_ = ::poll(&p, 1, 20'000) == 1 && ::read(ready[0], &r, 1) == 1;
    ::close(ready[0]);
  }
  ~BookingRelay() { stop(); }
  BookingRelay(const BookingRelay&) = delete;
  BookingRelay& operator=(const BookingRelay&) = delete;

  bool held() const { return held_; }
  // The longest a machine held its record since the last call (from its lock to its release).
  std::chrono::microseconds longestHold() { return std::chrono::microseconds(longest_.get()->exchange(0)); }

  // Stops both machines after their bookings in hand: what each came to. One that does not end within
  // 20 s is killed ("hung").
  std::vector<Came> stop() {
    if (stop_ >= 0) ::close(stop_);
    stop_ = -1;
    std::vector<Came> came;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (Machine& m : machines_) {
      std::string said;
      for (;;) {
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
        pollfd p{m.said, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, left) != 1) {
          ::kill(m.pid, SIGKILL);
          said = "0 hung";
          break;
        }
        char buffer[256];
        const ssize_t n = ::read(m.said, buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, size_t(n));
      }
      ::close(m.said);
      ::waitpid(m.pid, nullptr, 0);
      const size_t blank = said.find(' ');
      came.push_back(blank == std::string::npos ? Came{"ended without a word", 0}
                                                 : Came{said.substr(blank + 1), std::stoi(said.substr(0, blank))});
    }
    machines_.clear();
    return came;
  }

private:
  struct Machine {
    pid_t pid;
    int said;
  };

  // One machine: books until `stop` is closed. Before the write of each booking (its record locked)
  // it tells the other machine that it holds, and waits until that one holds too; the second machine
  // waits first for the first one's hold, and says on `ready` that the block is held.
  static void book(const records::Login& at, const std::string& unit, int pupil, int post, int await, int stop,
                   int ready, int& booked, std::atomic<int64_t>& longest) {
    // A generous try: only a reader that keeps the record for good keeps a booking out so long.
    const platform::files::ShortLockTries generousTries(10'000);
    bool otherGone = false;
    const auto otherHolds = [&] {
      if (otherGone) return;
      pollfd p{await, POLLIN, 0};
      if (::poll(&p, 1, 20'000) != 1) throw std::runtime_error("the other machine never held its record");
      char t = 0;
      otherGone = ::read(await, &t, 1) != 1;  // it stopped
    };
    if (ready >= 0) {
      otherHolds();
      (void)!::write(ready, "r", 1);
      ::close(ready);
    }
    // The hold of a booking: from the lock before its first write to the next lock call, its release.
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastLock{}, holdFrom{};
    const platform::files::CallWatchForTests holding([&](platform::files::CallKind kind) {
      if (kind == platform::files::CallKind::Lock) {
        lastLock = Clock::now();
        if (holdFrom != Clock::time_point{}) {
          const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(lastLock - holdFrom).count();
          for (int64_t seen = longest.load(); us > seen && !longest.compare_exchange_weak(seen, us);) {
          }
          holdFrom = {};
        }
        return;
      }
      if (kind != platform::files::CallKind::Write || holdFrom != Clock::time_point{}) return;
      holdFrom = lastLock;
      (void)!::write(post, "h", 1);
      otherHolds();
    });
    records::RunBooking run;
    run.row = records::BookingRow::NotPassed;
    run.pupil = pupil;
    run.exercise = 1;
    run.seconds = 1;
    for (;;) {
      pollfd p{stop, POLLIN, 0};
      if (::poll(&p, 1, 0) == 1) return;  // closed: told to stop
      records::bookRun(at, unit, run);
      ++booked;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the pupil between two runs
    }
  }

  std::vector<Machine> machines_;
  int stop_ = -1;
  bool held_ = false;
  Shared<std::atomic<int64_t>> longest_;  // microseconds
};

}  // namespace sora::test
