#pragma once
// Programs that take a turn of the records folder (platform/files/turns.h) over and over at the same
// moment, each machine a process of its own: what they share across their processes says whether two
// ever had the turn at once.
#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "runtime/failure.h"
#include "support/machines.h"

namespace sora::test {

// How many takers have the turn now, and the most that ever had it at once.
struct Inside {
  std::atomic<int> now{0};
  std::atomic<int> most{0};
};

// Memory that every process forked after its making shares.
template <typename T>
class Shared {
public:
  Shared() {
    void* at = ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    value_ = at == MAP_FAILED ? nullptr : new (at) T();
  }
  ~Shared() {
    if (value_) ::munmap(value_, sizeof(T));
  }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
  T* get() const { return value_; }

private:
  T* value_ = nullptr;
};

// Takes the turn that `take` makes (a std::unique_ptr to it) `times` times, taking it again while
// another has it or the share cannot be reached for a moment, as a waiting screen does; each time,
// counted inside, it keeps the turn twice with a moment between. What went wrong, or nothing.
template <typename Take>
std::optional<std::string> takenInTurn(Inside& inside, int times, Take take) {
  for (int had = 0; had < times;) {
    try {
      const auto turn = take();
      struct Counted {
        explicit Counted(Inside& in) : inside(in) {
          const int now = ++inside.now;
          for (int most = inside.most.load(); now > most && !inside.most.compare_exchange_weak(most, now);) {
          }
        }
        ~Counted() { --inside.now; }
        Inside& inside;
      } counted(inside);
      turn->keep();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      turn->keep();
      ++had;
    } catch (const rt::Failure&) {
      const std::string outcome = outcomeOf([] { throw; });
      if (!waitedOut(outcome) && outcome != "share away") return outcome;
    }
  }
  return std::nullopt;
}

}  // namespace sora::test
