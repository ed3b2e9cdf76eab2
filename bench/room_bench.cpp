// A computer room on a slow file server: N machines (processes, 40 by default) book runs of one class
// into one unit's records as fast as they can, every file-system call of the files layer delayed as a
// server's round trip would be (2 ms by default); then the school totals and the class table on the
// same delayed folder. Prints bookings per second, the bookings that failed (each would end a pupil's
// program), the time per booking (median and 99th percentile), file-system calls per booking, and the
// times of the two screens, each opened as a program that has started on the records folder opens it
// (its start finished what stopped clearings left there) and opened again.
//
//   soramito_room_bench [--machines N] [--lag-ms L] [--seconds S] [--pace P] [--reader] [--runs] [--names]
//                       [--clearing] [--stopped-clearing go|kill] [--stopped-for T]
//                       [--failing-share io|renamed|full] [--failing-for T] [--as-before | --compare]
//
// --as-before books as the program booked before a booking opened its file for one update (the unit
// folder looked at, the file measured at its opening, its lock let go before its closing: 10 calls);
// --compare runs the room twice, as before and as now, and prints the two beside each other. Where
// the machines book as the program does (below), it also prints how many bookings took a second or
// more and how soon their wait rows stood.
// --pace P books at P times the pace of a real class instead of as fast as the machines can: a pupil
// there ends a run about every kRealRunSeconds at the busiest, so each machine waits a random time of
// kRealRunSeconds / P on average (exponentially spread, as pupils finish independently) before each
// booking.
// --reader adds a teacher's machine that opens the class table of the booking class again and again
// while the room books, each time as the records menu opens it (waiting for the records as the screen
// does, its one-second pauses in real time), and prints the time each opening took until the table
// stood (median and longest) and how many showed the wait rows, beside the bookings' own median. The
// machines book as the program does, waiting; a booking that showed the wait rows took a second or
// more.
// --runs makes each booking a pupil's whole run as far as the records go: his record and his name loaded
// as the program loads them when he types his number (a unit without diagnosis or grid times), then his
// run booked; it prints the calls a run, its start's and its booking's (mean and median). The names of
// the class are kept by a machine once the name file stood unchanged for a while (3 s), so the median
// is the figure of a room at work. The machines book as the program does, waiting.
// --names books as the "名前有" setting does, each booking writing the class's marker record first.
// --clearing lets a machine hang in the middle of a booking, its record locked for 6 s from the start,
// while a teacher clears the unit 1 s in: the clearing cannot have the file, and no booking may fail.
// --stopped-clearing: 1 s in, a teacher clears the unit, and her machine freezes (is stopped) just
// after it took the whole file; T seconds later (10 unless told) it goes on or is killed. The machines
// book as the program does, waiting for the records while they are held: no booking may fail, and
// every run booked is counted in the unit's file and its backup afterwards (each run books 1 s).
// --failing-share: in the middle of the run the share fails for T seconds (--failing-for, 10 unless
// told): "io" answers every call of every machine with an input/output error, "renamed" renames the
// records folder away (as a share unmounted leaves its bare mount point), "full" fills the disk (a
// small tmpfs mounted for the records where this may mount one, filled to the last byte; elsewhere
// every write and every file or folder made is refused with ENOSPC). The machines book as the
// program does, waiting: no program may end, and every run booked is counted in the file afterwards.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/recordfile.h"
#include "record_screens/menu_screens.h"
#include "record_screens/screen_steps.h"
#include "records/backup.h"
#include "records/booking.h"
#include "records/unitrecord.h"
#include "records_on_disk.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"

namespace {

using namespace sora;
using Clock = std::chrono::steady_clock;

struct Options {
  int machines = 40;
  double lagMs = 2;
  double seconds = 10;
  double pace = 0;  // 0: as fast as the machines can
  bool reader = false;
  bool runs = false;
  bool names = false;
  bool clearing = false;
  std::string stoppedClearing;  // "", "go" or "kill"
  double stoppedFor = 10;
  std::string failingShare;  // "", "io", "renamed" or "full"
  double failingFor = 10;
  bool asBefore = false;
  bool compare = false;
  // Whether the machines book as the program does, waiting for the records and the share.
  bool waiting() const { return !stoppedClearing.empty() || !failingShare.empty() || reader || runs; }
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: soramito_room_bench [--machines N] [--lag-ms L] [--seconds S] [--pace P] [--reader] [--runs]\n"
               "                           [--names] [--clearing] [--stopped-clearing go|kill] [--stopped-for T]\n"
               "                           [--failing-share io|renamed|full] [--failing-for T]\n"
               "                           [--as-before | --compare]\n");
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--names") {
      o.names = true;
      continue;
    }
    if (name == "--clearing") {
      o.clearing = true;
      continue;
    }
    if (name == "--reader") {
      o.reader = true;
      continue;
    }
    if (name == "--runs") {
      o.runs = true;
      continue;
    }
    if (name == "--as-before") {
      o.asBefore = true;
      continue;
    }
    if (name == "--compare") {
      o.compare = true;
      continue;
    }
    if (i + 1 >= argc) usage();
    if (name == "--stopped-clearing") {
      o.stoppedClearing = argv[++i];
      if (o.stoppedClearing != "go" && o.stoppedClearing != "kill") usage();
      continue;
    }
    if (name == "--failing-share") {
      o.failingShare = argv[++i];
      if (o.failingShare != "io" && o.failingShare != "renamed" && o.failingShare != "full") usage();
      continue;
    }
    const double value = std::atof(argv[++i]);
    if (name == "--machines") o.machines = std::max(1, int(value));
    else if (name == "--lag-ms") o.lagMs = value;
    else if (name == "--seconds") o.seconds = value;
    else if (name == "--pace") o.pace = std::max(0.0, value);
    else if (name == "--stopped-for") o.stoppedFor = value;
    else if (name == "--failing-for") o.failingFor = value;
    else usage();
  }
  return o;
}

std::chrono::microseconds lagOf(const Options& o) { return std::chrono::microseconds(int64_t(o.lagMs * 1000)); }

// A booking whose wait rows never stood.
constexpr uint32_t kNoRows = UINT32_MAX;

// A pupil of a real class at its busiest ends a run about this often: one who breaks each run off at
// its first question, types his number again and picks the next exercise.
constexpr double kRealRunSeconds = 3;

// The fault that every machine's share shows now, set by the room and read by every machine: a word
// shared by the processes of the room (0: none).
enum SharedFault { kNoFault = 0, kInputOutputErrors = 1, kNoSpace = 2 };
int* g_sharedFault = nullptr;

// While it lives, this machine's file-system calls fail as the room's shared word says, looked at
// every few milliseconds.
class FaultsOfTheRoom {
public:
  FaultsOfTheRoom() {
    if (g_sharedFault == nullptr) return;
    watcher_ = std::thread([this] {
      std::optional<platform::files::ShareFaultForTests> fault;
      int shown = kNoFault;
      while (!stop_.load()) {
        const int now = __atomic_load_n(g_sharedFault, __ATOMIC_RELAXED);
        if (now != shown) {
          fault.reset();
          if (now == kInputOutputErrors) fault.emplace(platform::files::Fault::Gone, EIO);
          if (now == kNoSpace) fault.emplace(platform::files::Fault::Full, ENOSPC);
          shown = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  ~FaultsOfTheRoom() {
    stop_.store(true);
    if (watcher_.joinable()) watcher_.join();
  }

private:
  std::atomic<bool> stop_{false};
  std::thread watcher_;
};

// One machine: books runs of random pupils of the class until the time is up. A booking that fails
// would end the pupil's program; here it is counted and the machine goes on. Its report, written to
// its pipe: the number of bookings, their times in microseconds, the failed ones, the calls made.
void bookAsOneMachine(const Options& o, int machine, int startPipe, int reportPipe) {
  bench::ClassOnDisk::Session session;  // this machine's program state, the class logged in
  if (o.waiting()) session.host().waitInRealTime();
  const FaultsOfTheRoom faults;
  char go;
  if (::read(startPipe, &go, 1) != 1) std::_Exit(3);
  srand(unsigned(machine * 7919 + 1));
  std::mt19937 pupilsPace(unsigned(machine * 104729 + 7));
  std::exponential_distribution<double> betweenRuns(o.pace > 0 ? o.pace / kRealRunSeconds : 1);
  const platform::files::ServerLag lag(lagOf(o));
  std::vector<uint32_t> micros;
  // For each booking made as the program makes it: when its wait rows first stood, from its start
  // (kNoRows: never).
  std::vector<uint32_t> rowsAfter;
  std::optional<Clock::time_point> rowsStood;
  session.host().onPresent = [&](const platform::Canvas& screen) {
    if (!rowsStood && screen.rowText(records_wait::kDrillWaitRows.row).find(records_wait::kWaitingForRecords) !=
                          std::string::npos)
      rowsStood = Clock::now();
  };
  const auto book = [&](const records::RunBooking& run, std::optional<int> marker) {
    if (o.asBefore)
      bench::bookOneRunAsBefore(run, marker);
    else
      bench::bookOneRun(run, marker);
  };
  uint64_t failed = 0;
  // With --runs: the calls of each run's start (high half) and booking (low half).
  std::vector<uint32_t> runCalls;
  int lastSaved = 0;  // the pupil of this machine's last booking, as the program keeps it
  const platform::files::CallCounts before = platform::files::fileSystemCalls();
  const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
  while (Clock::now() < end) {
    if (o.pace > 0) {
      const std::chrono::duration<double> left = end - Clock::now();
      std::this_thread::sleep_for(std::min(left, std::chrono::duration<double>(betweenRuns(pupilsPace))));
      if (Clock::now() >= end) break;
    }
    records::RunBooking run;
    run.row = rand() % 3 ? records::BookingRow::Passed : records::BookingRow::NotPassed;
    run.pupil = 1 + rand() % records::kPupilsPerClass;
    run.exercise = 1 + rand() % 32;
    run.seconds = 30 + rand() % 60;
    const std::optional<int> marker = o.names ? std::optional<int>(lastSaved) : std::nullopt;
    const auto start = Clock::now();
    rowsStood.reset();
    const platform::files::CallCounts runBegun = platform::files::fileSystemCalls();
    uint64_t startCalls = 0;
    try {
      if (o.runs) {
        // The pupil types his number: his record and his name are loaded, as the program loads them.
        shared::vars().PUPIL_NO = static_cast<int16_t>(run.pupil);
        if (!records_wait::whenRecordsFree(
                [] {
                  records_wait::RFLOAD0();
                  records_wait::NAMELOAD0();
                },
                records_wait::kRecordsNotRead))
          ++failed;
        startCalls = (platform::files::fileSystemCalls() - runBegun).total();
      }
      if (!o.waiting()) {
        book(run, marker);
      } else {
        // As the program books: a record held past the retry is waited for. A second a run lets the
        // study times count the runs.
        run.seconds = 1;
        // Its files' work away from the screen, as the program's booking runs it.
        const records::Session& s = records::session();
        const records::Login at = records::login(s.RECORDS_FOLDER, s.GRADE, s.CLASS);
        const auto bookAway = [&] {
          if (o.asBefore) return book(run, marker);
          records_wait::awayFromTheScreen(
              [at, code = s.CUR_UNIT_CODE, run, marker] { records::bookRun(at, code, run, marker); });
        };
        if (!records_wait::whenRecordsFree(bookAway, records_wait::kRunNotRecorded))
          ++failed;  // given up: no key is ever typed here, so this never happens
      }
      lastSaved = run.pupil;
      if (o.runs) {
        const uint64_t all = (platform::files::fileSystemCalls() - runBegun).total();
        runCalls.push_back(uint32_t(std::min<uint64_t>(startCalls, 0xFFFF) << 16 | std::min<uint64_t>(all - startCalls, 0xFFFF)));
      }
    } catch (const rt::Failure& f) {
      if (failed++ == 0)
        std::fprintf(stderr, "machine %d: error %d in %s: %s\n", machine, f.number(), f.place().c_str(),
                     f.detail().c_str());
    }
    micros.push_back(uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
    if (o.waiting())
      rowsAfter.push_back(rowsStood ? uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(*rowsStood - start).count())
                                    : kNoRows);
  }
  const uint64_t calls = (platform::files::fileSystemCalls() - before).total();
  const uint64_t count = micros.size();
  ::write(reportPipe, &count, sizeof count);
  ::write(reportPipe, micros.data(), micros.size() * sizeof(uint32_t));
  ::write(reportPipe, &failed, sizeof failed);
  ::write(reportPipe, &calls, sizeof calls);
  const uint64_t rowsCount = rowsAfter.size();
  ::write(reportPipe, &rowsCount, sizeof rowsCount);
  ::write(reportPipe, rowsAfter.data(), rowsAfter.size() * sizeof(uint32_t));
  const uint64_t runsCount = runCalls.size();
  ::write(reportPipe, &runsCount, sizeof runsCount);
  ::write(reportPipe, runCalls.data(), runCalls.size() * sizeof(uint32_t));
  std::_Exit(0);
}

// The teacher's machine: opens the class table of the booking class again and again until the time is
// up, as the records menu opens it, and closes it with a key as soon as it stands. Its report, written
// to its pipe: the number of openings, the time of each until the table stood in microseconds, the
// openings that showed the wait rows.
void readAsTheTeacher(const Options& o, int startPipe, int reportPipe) {
  bench::ClassOnDisk::Session session;
  session.host().waitInRealTime();
  platform::Canvas& screen = platform::pf().screen();
  const auto waitRow = [&] {
    return screen.rowText(record_screens::kMenuWaitRows.row).find(records_wait::kWaitingForRecords) != std::string::npos;
  };
  bool waited = false;
  session.host().onPresent = [&](const platform::Canvas&) { waited = waited || waitRow(); };
  // The table stands once its prompt does: the key that closes it comes then, and only then.
  session.host().setResponder([&](platform::fake::FakeHost& host) {
    if (screen.rowText(22).find("(0:終了)") != std::string::npos) host.type("0");
  });
  char go;
  if (::read(startPipe, &go, 1) != 1) std::_Exit(3);
  const platform::files::ServerLag lag(lagOf(o));
  std::vector<uint32_t> micros;
  uint64_t withRows = 0;
  const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
  while (Clock::now() < end) {
    screen.cls();  // the menu's own screen, redrawn between two openings
    waited = false;
    const auto start = Clock::now();
    record_screens::CLASSTABLE0();
    micros.push_back(uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
    withRows += waited;
  }
  const uint64_t count = micros.size();
  const uint64_t calls = 0;  // not counted: a machine's report has them
  const uint64_t rowsCount = 0, runsCount = 0;
  ::write(reportPipe, &count, sizeof count);
  ::write(reportPipe, micros.data(), micros.size() * sizeof(uint32_t));
  ::write(reportPipe, &withRows, sizeof withRows);
  ::write(reportPipe, &calls, sizeof calls);
  ::write(reportPipe, &rowsCount, sizeof rowsCount);
  ::write(reportPipe, &runsCount, sizeof runsCount);
  std::_Exit(0);
}

// A machine that hangs in the middle of a booking keeps a record of the class locked for 6 s (one that
// no pupil books, the 50th of the block); 1 s in, a teacher clears the unit into its backup folder.
void hangAndClear(const Options& o) {
  const auto begun = Clock::now();
  const platform::files::ServerLag lag(lagOf(o));
  const std::string file = records::unitRecordPath("c:\\QX", "JYOU31");
  const int fd = ::open(platform::files::resolve(file).c_str(), O_RDWR);
  {
    const int64_t at = (bench::ClassOnDisk::slot(records::kBlockRecords) - 1) * records::kUnitRecordLength;
    const platform::files::RangeLock hung(fd, platform::files::RangeLock::Exclusive, at,
                                          records::kUnitRecordLength, "hung machine");
    std::this_thread::sleep_until(begun + std::chrono::seconds(1));
    const auto asked = Clock::now();
    std::string said;
    try {
      const std::string backups = records::ensureBackupFolder("c:\\QX");
      said = records::backUp(file, backups + "\\JYOU31.RF") ? "moved the file" : "found no file";
    } catch (const rt::Failure& f) {
      if (!platform::files::heldElsewhere(f)) throw;
      said = "moved nothing: いま 記録を使っている人がいます";
    }
    std::printf("clearing            %s after %.2f s\n", said.c_str(),
                std::chrono::duration<double>(Clock::now() - asked).count());
    std::this_thread::sleep_until(begun + std::chrono::seconds(6));
  }
  ::close(fd);
}

// A teacher clears the unit 1 s in, and her machine is stopped just after it took the whole file; after
// `stoppedFor` it goes on (the file moves into the backup) or is killed (its locks go with it).
void clearAndFreeze(const Options& o, const std::string& folder) {
  const auto begun = Clock::now();
  std::this_thread::sleep_until(begun + std::chrono::seconds(1));
  const pid_t clearer = ::fork();
  if (clearer == 0) {
    platform::files::DriveTable::instance().map('c', folder);
    const platform::files::ServerLag lag(lagOf(o));
    const records::ClearingStepsForTests freeze(false, [](std::string_view step) {
      if (step == "locked") ::raise(SIGSTOP);
    });
    const std::string backups = records::ensureBackupFolder("c:\\QX");
    for (;;) {
      try {
        records::backUp(records::unitRecordPath("c:\\QX", "JYOU31"), backups + "\\JYOU31.RF");
        std::_Exit(0);
      } catch (const rt::Failure& f) {
        if (!platform::files::heldElsewhere(f)) std::_Exit(1);
      }
    }
  }
  int status = 0;
  if (::waitpid(clearer, &status, WUNTRACED) != clearer || !WIFSTOPPED(status)) {
    std::printf("clearing            ended before it took the file\n");
    return;
  }
  std::printf("clearing            took the whole file after %.2f s and stopped\n",
              std::chrono::duration<double>(Clock::now() - begun).count() - 1);
  std::this_thread::sleep_for(std::chrono::duration<double>(o.stoppedFor));
  ::kill(clearer, o.stoppedClearing == "kill" ? SIGKILL : SIGCONT);
  ::waitpid(clearer, &status, 0);
  std::printf("clearing            %s after %.0f s stopped\n",
              o.stoppedClearing == "kill" ? "killed" : "went on and moved the file", o.stoppedFor);
}

// A tmpfs of a few megabytes for the records, where this process may mount one: a disk that can be
// filled for real. Unmounted when it ends.
class SmallDisk {
public:
  SmallDisk() {
    mounted_ = dir_.isValid() && ::mount("tmpfs", dir_.path().toUtf8().constData(), "tmpfs", 0, "size=4m") == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir_.path().toUtf8().constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  std::filesystem::path folder() const { return dir_.path().toStdString(); }
  // Fills what room is left with one file; false when the disk would not fill.
  bool fill() const {
    const int fd = ::open((folder() / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string block(65536, 'x');
    size_t size = block.size();
    for (;;) {
      const ssize_t n = ::write(fd, block.data(), size);
      if (n > 0) continue;
      if (n < 0 && errno == ENOSPC && size > 1) {
        size /= 2;  // the last bytes, smaller and smaller
        continue;
      }
      break;
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
  }
  void empty() const { std::filesystem::remove(folder() / "filler"); }

private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

// In the middle of the run, the share fails for `failingFor` seconds as --failing-share says, and
// answers again.
void failTheShare(const Options& o, const std::string& folder, const SmallDisk* disk) {
  const auto begun = Clock::now();
  const auto at = std::chrono::duration<double>(std::max(0.0, (o.seconds - o.failingFor) / 2));
  std::this_thread::sleep_until(begun + std::chrono::duration_cast<Clock::duration>(at));
  const std::filesystem::path qx = std::filesystem::path(folder) / "QX";
  const std::filesystem::path away = std::filesystem::path(folder) / "QX.away";
  std::string how;
  if (o.failingShare == "io") {
    __atomic_store_n(g_sharedFault, int(kInputOutputErrors), __ATOMIC_RELAXED);
    how = "answered every call with input/output errors";
  } else if (o.failingShare == "renamed") {
    std::filesystem::rename(qx, away);
    how = "had its records folder renamed away";
  } else if (disk != nullptr && disk->fill()) {
    how = "was a tmpfs filled to the last byte";
  } else {
    __atomic_store_n(g_sharedFault, int(kNoSpace), __ATOMIC_RELAXED);
    how = "refused every write and every file made (ENOSPC)";
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(o.failingFor));
  __atomic_store_n(g_sharedFault, int(kNoFault), __ATOMIC_RELAXED);
  if (std::filesystem::exists(away)) {
    const bool madeMeanwhile = std::filesystem::exists(qx);
    if (madeMeanwhile) std::printf("failing share       a records folder was made in place of the one away!\n");
    std::filesystem::rename(away, qx);
  }
  if (disk != nullptr) disk->empty();
  std::printf("failing share       %s from %.1f s for %.0f s\n", how.c_str(), at.count(), o.failingFor);
}

// The study seconds of the class's pupils in the unit's file and in its backup.
int64_t studyInFiles() {
  int64_t sum = 0;
  for (const char* file : {"c:\\QX\\Rfn\\JYOU31.RF", "c:\\QX\\RFnBack\\JYOU31.RF"}) {
    if (!platform::files::exists(file)) continue;
    platform::RecordFile records(file, records::kUnitRecordLength);
    for (int n = 1; n < records::kBlockRecords; ++n)
      if (bench::ClassOnDisk::slot(n) <= records.recordCount())
        sum += records::decodeUnitRecord(records.read(bench::ClassOnDisk::slot(n))).study;
  }
  return sum;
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

// A machine's report; false when it ended without one. The teacher's machine reports its openings
// of the class table, and in `failed` those that showed the wait rows.
struct Report {
  std::vector<uint32_t> micros;
  uint64_t failed = 0;
  uint64_t calls = 0;
  std::vector<uint32_t> rowsAfter;  // of a machine booking as the program does
  std::vector<uint32_t> runCalls;   // with --runs: each run's start calls (high half) and booking calls
};
bool readReport(int fd, Report& r) {
  uint64_t count = 0, rows = 0, runs = 0;
  if (!readAll(fd, &count, sizeof count)) return false;
  r.micros.resize(count);
  if (!readAll(fd, r.micros.data(), count * sizeof(uint32_t)) || !readAll(fd, &r.failed, sizeof r.failed) ||
      !readAll(fd, &r.calls, sizeof r.calls) || !readAll(fd, &rows, sizeof rows))
    return false;
  r.rowsAfter.resize(rows);
  if (!readAll(fd, r.rowsAfter.data(), rows * sizeof(uint32_t)) || !readAll(fd, &runs, sizeof runs)) return false;
  r.runCalls.resize(runs);
  return readAll(fd, r.runCalls.data(), runs * sizeof(uint32_t));
}

// A machine of the room as a process of its own on the records folder: `work` runs there with the
// reading end of the start pipe and the writing end of its report pipe, and never returns. Its pid
// goes to `children`; returns the reading end of its report.
int startMachine(const int start[2], const std::string& folder, std::vector<pid_t>& children,
                 const std::function<void(int startPipe, int reportPipe)>& work) {
  int report[2];
  if (::pipe(report) != 0) std::exit(1);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(start[1]);
    ::close(report[0]);
    platform::files::DriveTable::instance().map('c', folder);
    work(start[0], report[1]);
  }
  ::close(report[1]);
  children.push_back(pid);
  return report[0];
}

// What a room's bookings cost, for --compare.
struct RoomFigures {
  double callsPerBooking = 0;
  double p50Ms = 0;
};

RoomFigures runTheRoom(const Options& o, const std::string& folder, const SmallDisk* disk) {
  int start[2];
  if (::pipe(start) != 0) std::exit(1);
  std::vector<int> reports;
  std::vector<pid_t> children;
  for (int m = 0; m < o.machines; ++m)
    reports.push_back(startMachine(start, folder, children, [&](int go, int report) {
      bookAsOneMachine(o, m, go, report);
    }));
  int teacher = -1;
  if (o.reader)
    teacher = startMachine(start, folder, children, [&](int go, int report) { readAsTheTeacher(o, go, report); });
  ::close(start[0]);
  // Counted before the machines start: read after, it would count the runs of a machine that was
  // quicker than this reading as there before.
  const int64_t studyBefore = studyInFiles();
  const auto begun = Clock::now();
  const std::string go(size_t(o.machines + (o.reader ? 1 : 0)), 'g');
  ::write(start[1], go.data(), go.size());
  ::close(start[1]);
  std::thread clearing;
  if (o.clearing) clearing = std::thread([&] { hangAndClear(o); });
  if (!o.stoppedClearing.empty()) clearing = std::thread([&] { clearAndFreeze(o, folder); });
  if (!o.failingShare.empty()) clearing = std::thread([&] { failTheShare(o, folder, disk); });

  std::vector<uint32_t> all;
  // Of the bookings made as the program makes them: how long each took and when its rows stood.
  std::vector<std::pair<uint32_t, uint32_t>> timesAndRows;
  uint64_t failed = 0;
  uint64_t calls = 0;
  std::vector<uint32_t> runCalls;
  int silent = 0;
  for (int fd : reports) {
    Report r;
    if (readReport(fd, r)) {
      all.insert(all.end(), r.micros.begin(), r.micros.end());
      runCalls.insert(runCalls.end(), r.runCalls.begin(), r.runCalls.end());
      for (size_t i = 0; i < r.rowsAfter.size() && i < r.micros.size(); ++i)
        timesAndRows.emplace_back(r.micros[i], r.rowsAfter[i]);
      failed += r.failed;
      calls += r.calls;
    } else {
      ++silent;
    }
    ::close(fd);
  }
  Report opened;
  const bool teacherReported = teacher >= 0 && readReport(teacher, opened);
  if (teacher >= 0) ::close(teacher);
  const double wall = std::chrono::duration<double>(Clock::now() - begun).count();
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  if (clearing.joinable()) clearing.join();
  if (silent > 0) std::printf("machines that ended without a report: %d\n", silent);
  if (all.empty()) {
    std::printf("no booking was made\n");
    return {};
  }
  std::sort(all.begin(), all.end());
  const auto at = [&](double q) { return all[std::min(all.size() - 1, size_t(q * double(all.size())))] / 1000.0; };
  std::printf("bookings            %zu by %d machines in %.1f s: %.0f a second, %llu failed\n", all.size(),
              o.machines, wall, double(all.size() - failed) / wall, static_cast<unsigned long long>(failed));
  std::printf("time per booking    p50 %.1f ms, p99 %.1f ms, longest %.1f ms\n", at(0.5), at(0.99),
              all.back() / 1000.0);
  if (o.runs && !runCalls.empty()) {
    // A run's start and booking: mean and median of each, and of the whole run.
    std::vector<uint32_t> starts, bookings, whole;
    for (const uint32_t c : runCalls) {
      starts.push_back(c >> 16);
      bookings.push_back(c & 0xFFFF);
      whole.push_back((c >> 16) + (c & 0xFFFF));
    }
    const auto mean = [](const std::vector<uint32_t>& v) {
      double sum = 0;
      for (const uint32_t x : v) sum += x;
      return sum / double(v.size());
    };
    const auto median = [](std::vector<uint32_t> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    std::printf("calls a run         mean %.1f (its start %.1f, its booking %.1f), median %u (its start %u, its booking %u)\n",
                mean(whole), mean(starts), mean(bookings), median(whole), median(starts), median(bookings));
  } else {
    std::printf("calls per booking   %.1f\n", double(calls) / double(all.size()));
  }
  if (o.waiting()) {
    const auto waited = std::count_if(all.begin(), all.end(), [](uint32_t us) { return us >= 1'000'000; });
    std::printf("programs ended      %llu (bookings that failed or machines without a report)\n",
                static_cast<unsigned long long>(failed + uint64_t(silent)));
    std::printf("bookings that waited %lld, the longest %.1f s\n", static_cast<long long>(waited),
                all.back() / 1e6);
    // A booking that waits a second or more says so on its wait rows within a second of its start.
    std::vector<uint32_t> rowsOfLong;
    int64_t longWithoutRows = 0, rowsWithinASecond = 0;
    for (const auto& [us, rows] : timesAndRows) {
      if (us < 1'000'000) continue;
      if (rows == kNoRows) {
        ++longWithoutRows;
        continue;
      }
      rowsOfLong.push_back(rows);
      rowsWithinASecond += rows <= 1'000'000;
    }
    std::sort(rowsOfLong.begin(), rowsOfLong.end());
    if (waited > 0)
      std::printf("  their wait rows   %lld never stood; stood within 1 s of the start %lld times, after p50 %.2f s, "
                  "the latest %.2f s\n",
                  static_cast<long long>(longWithoutRows), static_cast<long long>(rowsWithinASecond),
                  rowsOfLong.empty() ? 0.0 : rowsOfLong[rowsOfLong.size() / 2] / 1e6,
                  rowsOfLong.empty() ? 0.0 : rowsOfLong.back() / 1e6);
  }
  if (o.reader && !teacherReported) std::printf("the teacher's machine ended without a report\n");
  if (teacherReported && opened.micros.empty()) std::printf("class table while booking: never opened\n");
  if (teacherReported && !opened.micros.empty()) {
    std::vector<uint32_t> t = opened.micros;
    std::sort(t.begin(), t.end());
    std::printf("class table while booking: %zu openings, p50 %.2f s, longest %.2f s, %llu showed the wait rows "
                "(bookings' p50 %.1f ms)\n",
                t.size(), t[t.size() / 2] / 1e6, t.back() / 1e6, static_cast<unsigned long long>(opened.failed),
                at(0.5));
  }
  if (o.waiting())
    std::printf("runs in the files   %lld of %llu booked\n", static_cast<long long>(studyInFiles() - studyBefore),
                static_cast<unsigned long long>(all.size() - failed));
  return {double(calls) / double(all.size()), at(0.5)};
}

// A program that has started on the records folder now on c: (a new one: nothing found before holds),
// as the program's start leaves it: what stopped clearings left there finished.
void startedOnTheFolder() {
  platform::files::forgetFoundNames();
  records::finishStoppedClearings("c:\\QX");
}

template <typename Screen>
void timeScreen(const char* what, const Options& o, Screen screen) {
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
  char pace[64] = "";
  if (o.pace > 0) std::snprintf(pace, sizeof pace, ", %g times a class's pace", o.pace);
  std::printf("%d machines, %.1f ms per file-system call, %.0f s%s%s%s%s%s%s%s\n", o.machines, o.lagMs, o.seconds,
              pace, o.reader ? ", a teacher opening the class table" : "", o.names ? ", 名前有" : "", o.clearing ? ", a held record and a clearing" : "",
              o.stoppedClearing.empty() ? "" : ", a clearing stopped with the whole file",
              o.failingShare.empty() ? "" : (", the share failing: " + o.failingShare).c_str(),
              o.compare ? ", booking as before and as now" : o.asBefore ? ", booking as before" : "");
  if (!o.failingShare.empty()) {
    g_sharedFault = static_cast<int*>(
        ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (g_sharedFault == MAP_FAILED) return 1;
    *g_sharedFault = kNoFault;
  }
  {
    bench::ClassOnDisk disk;
    std::optional<SmallDisk> small;
    std::string folder = disk.folder();
    if (o.failingShare == "full") {
      small.emplace();
      if (small->mounted()) {
        std::filesystem::copy(disk.folder(), small->folder(), std::filesystem::copy_options::recursive);
        folder = small->folder().string();
        platform::files::DriveTable::instance().map('c', folder);
      } else {
        std::printf("(no tmpfs could be mounted here: the disk is made full by refusing its writes)\n");
        small.reset();
      }
    }
    if (!o.compare) {
      runTheRoom(o, folder, small ? &*small : nullptr);
    } else {
      Options before = o, now = o;
      before.asBefore = true;
      now.asBefore = false;
      std::printf("-- booking as before\n");
      const RoomFigures was = runTheRoom(before, folder, small ? &*small : nullptr);
      std::printf("-- booking as now\n");
      const RoomFigures is = runTheRoom(now, folder, small ? &*small : nullptr);
      std::printf("-- as before -> as now: calls per booking %.1f -> %.1f, time per booking p50 %.1f -> %.1f ms\n",
                  was.callsPerBooking, is.callsPerBooking, was.p50Ms, is.p50Ms);
    }
  }
  {
    bench::SchoolOnDisk school;
    startedOnTheFolder();
    timeScreen("school totals", o, [&] {
      school.host().type("xxxxxxx");
      record_screens::SCHOOLTOTALS0();
    });
    timeScreen("school totals again", o, [&] {
      school.host().type("xxxxxxx");
      record_screens::SCHOOLTOTALS0();
    });
  }
  {
    bench::ClassOnDisk disk;
    startedOnTheFolder();
    timeScreen("class table", o, [&] {
      disk.host().type("0");
      record_screens::CLASSTABLE0();
    });
    timeScreen("class table again", o, [&] {
      disk.host().type("0");
      record_screens::CLASSTABLE0();
    });
  }
  return 0;
}
