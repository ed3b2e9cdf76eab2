// The records folder's turn raced for minutes: P programs (3 unless told), each a process of its own,
// take the turn over and over while their client loses answers to the turn's calls (EIO on a share
// of them between --lost-from and --lost-to, half after the call was done and half without doing
// it, on the gate's, the marker's and the server clock's calls), and every 0.5 to 5 s one of them is
// killed (kill -9, started anew) or stopped for 2 to 5 s (SIGSTOP). The turn goes stale after the
// program's own time (30 s) unless told. Prints the turns had, the times two had it at once, the
// turns a holder found taken by another, the lost answers, kills and stops, and what was left of
// the turn in the folder once every program had ended. The suite plays the same race for seconds
// (tests/files/turns_test.cpp); this is the long one.
//
//   soramito_turn_race [--seconds S] [--programs P] [--stale T] [--lost-from F] [--lost-to F] [--seed N]
//
// Status 0 when no two ever had the turn at once, no holder lost its turn and nothing was left.
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "platform/files/paths.h"
#include "support/turn_race.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  sora::test::TurnRaceSettings settings;
  settings.lasts = seconds(600);
  unsigned seed = std::random_device{}();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const double value = std::atof(argv[i + 1]);
    if (option == "--seconds") settings.lasts = milliseconds(long(value * 1000));
    else if (option == "--programs") settings.programs = int(value);
    else if (option == "--stale") settings.stale = seconds(long(value));
    else if (option == "--lost-from") settings.leastLost = value;
    else if (option == "--lost-to") settings.mostLost = value;
    else if (option == "--seed") seed = unsigned(value);
    else if (option == "--gates-made-answered") settings.gatesMadeAnswered = value != 0;
    else {
      std::fprintf(stderr, "soramito_turn_race: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::fprintf(stderr, "usage: soramito_turn_race [--seconds S] [--programs P] [--stale T] [--lost-from F] "
                         "[--lost-to F] [--seed N]\n");
    return 2;
  }
  QTemporaryDir dir;
  const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "QX";
  std::filesystem::create_directories(folder);
  sora::platform::files::DriveTable::instance().clear();
  sora::platform::files::DriveTable::instance().map('c', folder.parent_path());
  std::printf("%d programs, %.0f s, stale after %ld s, lost answers %.0f-%.0f %%, seed %u\n", settings.programs,
              duration<double>(settings.lasts).count(), long(settings.stale.count()), settings.leastLost * 100,
              settings.mostLost * 100, seed);
  std::fflush(stdout);
  const auto began = steady_clock::now();
  const sora::test::TurnRaceFigures f = sora::test::raceForTheTurn(folder, "c:\\QX\\.clearing", settings, seed);
  std::printf("turns had %ld, two in the turn at once %ld, turns taken from a holder %ld\n", f.had, f.overlaps, f.lost);
  std::printf("lost answers %ld, kills %ld, stops %ld, %.0f s in all\n", f.lostAnswers, f.kills, f.stops,
              duration<double>(steady_clock::now() - began).count());
  std::string left;
  for (const std::string& name : f.left) left += " " + name;
  std::printf("left of the turn:%s\n", left.empty() ? " nothing" : left.c_str());
  if (!f.trouble.empty()) std::printf("trouble: %s\n", f.trouble.c_str());
  return f.overlaps == 0 && f.lost == 0 && f.left.empty() && f.trouble.empty() ? 0 : 1;
}
