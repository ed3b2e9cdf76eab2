// A computer room on a slow file server: N machines (processes, 40 by default) book runs of one class
// into one unit's records as fast as they can, every file-system call of the files layer delayed as a
// server's round trip would be (2 ms by default); then the school totals and the class table on the
// same delayed folder. Prints bookings per second, the time per booking (median and 99th
// percentile), file-system calls per booking, and the times of the two screens.
//
//   soramito_room_bench [--machines N] [--lag-ms L] [--seconds S]

#include <QGuiApplication>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/booking.h"
#include "record_screens/menu_screens.h"
#include "records_on_disk.h"

namespace {

using namespace sora;
using Clock = std::chrono::steady_clock;

struct Options {
  int machines = 40;
  double lagMs = 2;
  double seconds = 10;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const double value = std::atof(argv[i + 1]);
    if (name == "--machines") o.machines = std::max(1, int(value));
    else if (name == "--lag-ms") o.lagMs = value;
    else if (name == "--seconds") o.seconds = value;
    else {
      std::fprintf(stderr, "usage: soramito_room_bench [--machines N] [--lag-ms L] [--seconds S]\n");
      std::exit(2);
    }
  }
  return o;
}

std::chrono::microseconds lagOf(const Options& o) { return std::chrono::microseconds(int64_t(o.lagMs * 1000)); }

// What one machine measured, written to its pipe: the bookings' times in microseconds, then the calls.
struct MachineReport {
  std::vector<uint32_t> micros;
  uint64_t calls = 0;
};

// One machine: books runs of random pupils of the class until the time is up.
void bookAsOneMachine(const Options& o, int machine, int startPipe, int reportPipe) {
  bench::ClassOnDisk::Session session;  // this machine's program state, the class logged in
  char go;
  if (::read(startPipe, &go, 1) != 1) std::_Exit(3);
  srand(unsigned(machine * 7919 + 1));
  const platform::files::ServerLag lag(lagOf(o));
  std::vector<uint32_t> micros;
  const platform::files::CallCounts before = platform::files::fileSystemCalls();
  const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
  while (Clock::now() < end) {
    records::RunBooking run;
    run.row = rand() % 3 ? records::BookingRow::Passed : records::BookingRow::NotPassed;
    run.pupil = 1 + rand() % records::kPupilsPerClass;
    run.exercise = 1 + rand() % 32;
    run.seconds = 30 + rand() % 60;
    const auto start = Clock::now();
    bench::bookOneRun(run);
    micros.push_back(uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
  }
  const uint64_t calls = (platform::files::fileSystemCalls() - before).total();
  const uint64_t count = micros.size();
  ::write(reportPipe, &count, sizeof count);
  ::write(reportPipe, micros.data(), micros.size() * sizeof(uint32_t));
  ::write(reportPipe, &calls, sizeof calls);
  std::_Exit(0);
}

bool readAll(int fd, void* into, size_t bytes) {
  auto* p = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t n = ::read(fd, p, bytes);
    if (n <= 0) return false;
    p += n;
    bytes -= size_t(n);
  }
  return true;
}

void runTheRoom(const Options& o, const std::string& folder) {
  int start[2];
  if (::pipe(start) != 0) std::exit(1);
  std::vector<int> reports;
  std::vector<pid_t> children;
  for (int m = 0; m < o.machines; ++m) {
    int report[2];
    if (::pipe(report) != 0) std::exit(1);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(start[1]);
      ::close(report[0]);
      platform::files::DriveTable::instance().map('c', folder);
      bookAsOneMachine(o, m, start[0], report[1]);
    }
    ::close(report[1]);
    reports.push_back(report[0]);
    children.push_back(pid);
  }
  ::close(start[0]);
  const auto begun = Clock::now();
  const std::string go(size_t(o.machines), 'g');
  ::write(start[1], go.data(), go.size());
  ::close(start[1]);

  std::vector<uint32_t> all;
  uint64_t calls = 0;
  for (int fd : reports) {
    uint64_t count = 0;
    if (!readAll(fd, &count, sizeof count)) continue;
    std::vector<uint32_t> micros(count);
    uint64_t machineCalls = 0;
    if (readAll(fd, micros.data(), count * sizeof(uint32_t)) && readAll(fd, &machineCalls, sizeof machineCalls)) {
      all.insert(all.end(), micros.begin(), micros.end());
      calls += machineCalls;
    }
    ::close(fd);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - begun).count();
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  if (all.empty()) {
    std::printf("no booking was made\n");
    return;
  }
  std::sort(all.begin(), all.end());
  const auto at = [&](double q) { return all[std::min(all.size() - 1, size_t(q * double(all.size())))] / 1000.0; };
  std::printf("bookings            %zu by %d machines in %.1f s: %.0f a second\n", all.size(), o.machines, wall,
              double(all.size()) / wall);
  std::printf("time per booking    p50 %.1f ms, p99 %.1f ms\n", at(0.5), at(0.99));
  std::printf("calls per booking   %.1f\n", double(calls) / double(all.size()));
}

template <typename Screen>
void timeScreen(const char* what, const Options& o, Screen screen) {
  platform::files::forgetFoundNames();
  const platform::files::CallCounts before = platform::files::fileSystemCalls();
  const platform::files::ServerLag lag(lagOf(o));
  const auto start = Clock::now();
  screen();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::printf("%-19s %.0f ms, %llu calls\n", what, ms,
              static_cast<unsigned long long>((platform::files::fileSystemCalls() - before).total()));
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  // The screens draw text, which needs the fonts of an application (offscreen is enough).
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  std::printf("%d machines, %.1f ms per file-system call, %.0f s\n", o.machines, o.lagMs, o.seconds);
  {
    bench::ClassOnDisk disk;
    runTheRoom(o, disk.folder());
  }
  {
    bench::SchoolOnDisk school;
    timeScreen("school totals", o, [&] {
      school.host().type("xxxxxxx");
      record_screens::SCHOOLTOTALS0();
    });
  }
  {
    bench::ClassOnDisk disk;
    timeScreen("class table", o, [&] {
      disk.host().type("0");
      record_screens::CLASSTABLE0();
    });
  }
  return 0;
}
