#pragma once
// A race for the records folder's turn (platform/files/turns.h) as a computer room plays it at its
// worst: programs, each a process of its own, take the turn over and over while their client loses
// answers to the turn's calls (EIO, half of them after the call was done and half without doing
// it, on the gate's, the marker's and the server clock's calls), and meanwhile one of them is killed
// (kill -9) or stopped for seconds (SIGSTOP) now and then, a killed one started anew. Shared memory
// says whether two ever had the turn at once and whether a holder found its turn taken by another
// program; once every program has ended, whatever is left of the turn in the folder is told.
// The suite plays it for seconds (tests/files), bench/turn_race for as long as it is told.
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "platform/files/turns.h"
#include "runtime/failure.h"
#include "support/machines.h"

namespace sora::test {

struct TurnRaceSettings {
  int programs = 3;
  std::chrono::milliseconds lasts{10'000};
  std::chrono::seconds stale = platform::files::kStaleTurn;  // the turn's stale time in the race
  double leastLost = 0.05, mostLost = 0.15;                  // each program's share of lost answers
  std::chrono::milliseconds leastBetween{500}, mostBetween{5'000};  // between two kills, two stops
  std::chrono::milliseconds leastStop{2'000}, mostStop{5'000};
  // Whether a gate that a program makes is never answered as not made: such an answer keeps the whole
  // room out until the gate is stale, so that a short race spends most of its time waiting.
  bool gatesMadeAnswered = false;
};

struct TurnRaceFigures {
  long had = 0;         // turns had and kept to their end
  long overlaps = 0;    // times a program had the turn while another running one had it too
  long lost = 0;        // times a holder found its turn another program's (keep: 75)
  long lostAnswers = 0; // calls answered as failed
  long kills = 0, stops = 0;
  std::vector<std::string> left;  // what is left of the turn in the folder once every program ended
  std::string trouble;            // what went wrong with the race itself, if anything
};

namespace turn_race {

constexpr int kMostPrograms = 16;

// What the programs share across their processes.
struct Board {
  std::atomic<bool> over{false};
  std::atomic<pid_t> holder[kMostPrograms];  // the process that has the turn, by its program's slot
  std::atomic<long> had{0}, overlaps{0}, lost{0}, lostAnswers{0};
};

// Whether a process of this machine has ended (gone, or a zombie its parent has not heard of yet).
inline bool ended(pid_t pid) {
  if (::kill(pid, 0) != 0) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() && (line[name + 2] == 'Z' || line[name + 2] == 'X');
}

// One program of the race: takes the turn as a screen's wait does (short tries), over and over,
// until the race is over; each time it keeps the turn twice and says so on the board.
[[noreturn]] inline void program(Board& board, int slot, const std::string& marker, double lostShare, unsigned seed,
                                 bool gatesMadeAnswered) {
  namespace files = platform::files;
  std::mt19937 random(seed);
  const std::string name = marker.substr(marker.find_last_of('\\') + 1);
  const files::LostAnswersForTests lost(
      [&](files::CallKind kind, std::string_view path) {
        const size_t cut = path.find_last_of('/');
        if (cut == std::string_view::npos || !path.substr(cut + 1).starts_with(name)) return files::LostAs::None;
        if (std::uniform_real_distribution<double>(0, 1)(random) >= lostShare) return files::LostAs::None;
        const files::LostAs how = random() % 2 ? files::LostAs::AfterDoing : files::LostAs::WithoutDoing;
        struct stat there {};
        if (gatesMadeAnswered && how == files::LostAs::AfterDoing && kind == files::CallKind::Change &&
            path.ends_with(".claim") && ::lstat(std::string(path).c_str(), &there) != 0)
          return files::LostAs::None;
        board.lostAnswers.fetch_add(1);
        return how;
      },
      EIO);
  const files::ShortLockTries screensTries(250);
  while (!board.over.load()) {
    try {
      files::Turn turn(marker, "race");
      board.holder[slot].store(::getpid());
      for (int other = 0; other < kMostPrograms; ++other) {
        const pid_t pid = board.holder[other].load();
        if (other != slot && pid > 0 && !ended(pid)) board.overlaps.fetch_add(1);
      }
      try {
        turn.keep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        turn.keep();
        board.had.fetch_add(1);
      } catch (const rt::Failure& f) {
        if (files::heldElsewhere(f)) board.lost.fetch_add(1);
      }
      board.holder[slot].store(0);
    } catch (const rt::Failure&) {
      // Another has it, or the client failed the try: tried again, as a screen's wait tries.
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 20));
  }
  ::_exit(0);
}

}  // namespace turn_race

// Runs the race on the folder `folder` (a path of this machine), whose turn's marker is `marker`
// (its Windows path through the drive table). The race's own steps (when to kill or stop whom) are
// its pace, not a measure: the figures say what happened, whatever the machine's load.
inline TurnRaceFigures raceForTheTurn(const std::filesystem::path& folder, const std::string& marker,
                                      const TurnRaceSettings& settings, unsigned seed = std::random_device{}()) {
  namespace files = platform::files;
  using Clock = std::chrono::steady_clock;
  TurnRaceFigures figures;
  void* at = ::mmap(nullptr, sizeof(turn_race::Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) {
    figures.trouble = "no shared memory";
    return figures;
  }
  auto* board = new (at) turn_race::Board();
  const files::StaleTurnForTests stale(settings.stale);
  std::mt19937 random(seed);
  const auto between = [&](auto least, auto most) {
    return decltype(least)(std::uniform_int_distribution<long>(least.count(), most.count())(random));
  };
  const int programs = std::min(settings.programs, turn_race::kMostPrograms);
  std::vector<pid_t> pids(size_t(programs), -1);
  std::vector<std::optional<Clock::time_point>> stoppedUntil(static_cast<size_t>(programs));
  const auto start = [&](int slot) {
    const double share = std::uniform_real_distribution<double>(settings.leastLost, settings.mostLost)(random);
    const unsigned programSeed = unsigned(random());
    const pid_t pid = ::fork();
    if (pid == 0) {
      files::forgetFoundNames();
      turn_race::program(*board, slot, marker, share, programSeed, settings.gatesMadeAnswered);
    }
    pids[size_t(slot)] = pid;
  };
  for (int slot = 0; slot < programs; ++slot) start(slot);
  const auto end = Clock::now() + settings.lasts;
  auto nextKill = Clock::now() + between(settings.leastBetween, settings.mostBetween);
  auto nextStop = Clock::now() + between(settings.leastBetween, settings.mostBetween);
  while (Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto now = Clock::now();
    for (int slot = 0; slot < programs; ++slot)
      if (stoppedUntil[size_t(slot)] && now >= *stoppedUntil[size_t(slot)]) {
        ::kill(pids[size_t(slot)], SIGCONT);
        stoppedUntil[size_t(slot)].reset();
      }
    if (now >= nextKill) {
      const int slot = int(random() % unsigned(programs));
      ::kill(pids[size_t(slot)], SIGKILL);
      ::waitpid(pids[size_t(slot)], nullptr, 0);
      board->holder[slot].store(0);
      stoppedUntil[size_t(slot)].reset();
      ++figures.kills;
      start(slot);
      nextKill = now + between(settings.leastBetween, settings.mostBetween);
    }
    if (now >= nextStop) {
      const int slot = int(random() % unsigned(programs));
      if (!stoppedUntil[size_t(slot)]) {
        ::kill(pids[size_t(slot)], SIGSTOP);
        stoppedUntil[size_t(slot)] = now + between(settings.leastStop, settings.mostStop);
        ++figures.stops;
      }
      nextStop = now + between(settings.leastBetween, settings.mostBetween);
    }
  }
  // The race is over: every program goes on to the end of its turn and ends. One that does not end
  // within far more than any turn takes has hung: it is killed, and said.
  board->over.store(true);
  const auto hung = Clock::now() + settings.stale * 4 + std::chrono::seconds(60);
  for (int slot = 0; slot < programs; ++slot) {
    const pid_t pid = pids[size_t(slot)];
    ::kill(pid, SIGCONT);
    for (;;) {
      if (::waitpid(pid, nullptr, WNOHANG) == pid) break;
      if (Clock::now() > hung) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        figures.trouble = "a program did not end";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  figures.had = board->had.load();
  figures.overlaps = board->overlaps.load();
  figures.lost = board->lost.load();
  figures.lostAnswers = board->lostAnswers.load();
  // What killed programs left (a gate, a look at the server's clock) goes once it is stale: the next
  // program that has the turn removes it. Such a program, taking the turn until nothing of it is left
  // (at most twice the stale time).
  const std::string name = marker.substr(marker.find_last_of('\\') + 1);
  const auto leftNow = [&] {
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().filename().string().starts_with(name)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    return left;
  };
  const auto until = Clock::now() + settings.stale * 2 + std::chrono::seconds(10);
  for (;;) {
    files::forgetFoundNames();
    const std::string outcome = outcomeOf([&] {
      const files::ShortLockTries tries(250);
      files::Turn turn(marker, "after the race");
    });
    figures.left = leftNow();
    if ((outcome == "done" && figures.left.empty()) || Clock::now() > until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  board->~Board();
  ::munmap(at, sizeof(turn_race::Board));
  return figures;
}

}  // namespace sora::test
