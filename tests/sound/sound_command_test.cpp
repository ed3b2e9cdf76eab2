// The command interpreter against a host that only records what it is asked, so that every play,
// wait and stop can be checked exactly.
#include "support/printing.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "platform/canvas.h"
#include "platform/files/calls.h"
#include "platform/files/paths.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "support/planted.h"
#include "wav_files.h"

namespace sora::platform {
namespace {

using test::writeText;
using test::writeWav;

// One recorded playSound call. The clip itself is not kept, only its length, which is how a test
// tells which sound was played. The defaulted equality lets whole lists of plays be compared at
// once.
struct Play {
  int fromMs, toMs, lengthMs;
  bool operator==(const Play&) const = default;
};

// Notes plays, waits and stops in the order they come, each kind in its own list or count, so
// order between the kinds is not seen. sleepMs returns at once, so a command that waits a second
// costs the test no time. The other overrides do nothing or answer empty values.
class RecordingHost : public Host {
public:
  std::vector<Play> plays;
  std::vector<int> sleeps;
  int stops = 0;

  void playSound(const PcmClip& clip, int fromMs, int toMs) override {
    plays.push_back({fromMs, toMs, clip.lengthMs()});
  }
  void stopSound() override { ++stops; }
  void sleepMs(EventSink&, int ms) override { sleeps.push_back(ms); }

  void pump(EventSink&, bool) override {}
  void awaitInput(EventSink&, int) override {}
  double clockSeconds() override { return 0; }
  QDateTime now() override { return {}; }
  void present(const Canvas&) override {}
  void viewSizeChanged(QSize) override {}
  void setInputMethod(bool) override {}
  void beep() override {}
  std::unique_ptr<PrintJob> startPrint(const std::string&) override { return nullptr; }
  std::string inputDialog(const std::string&, const std::string&, const std::string&, const QRect&) override {
    return {};
  }
  void showHelp(const std::string&, const std::string&) override {}
  void showFailure(const std::string&) override {}
};

struct NoSink : EventSink {
  void keyTyped(const std::string&) override {}
  void pointerEvent(Pointer, int, int) override {}
  void helpKey() override {}
};

// Drive c: is a fresh folder holding c:\snd\tone.wav, one second long.
class SoundCommand : public ::testing::Test {
protected:
  // The folder is new for each test, so nothing one test writes is seen by the next. No step here
  // makes the snd folder, so writeWav has to.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    files::DriveTable::instance().map('c', drive());
    writeWav(drive() / "snd" / "tone.wav", 1000);
  }
  // The drive table is one shared instance, so the mapping of c: to a folder about to be deleted
  // must not outlive the test.
  void TearDown() override { files::DriveTable::instance().loadDefaults(); }
  std::filesystem::path drive() const { return dir.path().toStdString(); }
  int run(std::string_view cmd) { return sound.command(cmd); }

  QTemporaryDir dir;
  RecordingHost host;
  NoSink sink;
  // Built from references to host and sink, so it must stay declared after them. It is also
  // constructed before SetUp maps c:, so the drive is looked up when a command runs, not at
  // construction.
  SoundSystem sound{host, sink};
};

struct PlayCase {
  const char* command;
  Play play;
  int sleptMs;  // -1: the command returns without waiting
};
// Printed in test names and messages.
inline void PrintTo(const PlayCase& c, std::ostream* os) { *os << test::readable(c.command); }

class PlayStretch : public SoundCommand, public ::testing::WithParamInterface<PlayCase> {};

// Each case starts with a one-second sound open as w, then demands exactly one play, and exactly
// one sleep or none. A wait split into several sleeps would fail even if the total were right.
TEST_P(PlayStretch, SoundsTheStretchAndWaitsItsLength) {
  ASSERT_EQ(run("open c:\\snd\\tone.wav alias w"), 0);
  const PlayCase& c = GetParam();
  EXPECT_EQ(run(c.command), 0);
  EXPECT_EQ(host.plays, std::vector<Play>{c.play});
  EXPECT_EQ(host.sleeps, c.sleptMs < 0 ? std::vector<int>{} : std::vector<int>{c.sleptMs});
}

// A missing "from" means 0 and a missing "to" means the clip's end, 1000. An end past the clip is
// cut back: 900 to 5000 plays 900 to 1000 and waits 100. Starting right at the end, 1000, is
// allowed and plays an empty stretch. Very short stretches still wait kFloorMs, while the 45 ms
// case expects its own length, so a floor above 45 would break it. Words may come in any case and
// order after the alias, split by blanks or tabs.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayStretch,
    ::testing::Values(PlayCase{"play w from 0 to 400 notify wait", {0, 400, 1000}, 400},
                      PlayCase{"play w from 0 to 10 notify wait", {0, 10, 1000}, SoundSystem::kFloorMs},
                      PlayCase{"play w from 7 to 8 wait", {7, 8, 1000}, SoundSystem::kFloorMs},
                      PlayCase{"play w notify wait", {0, 1000, 1000}, 1000},
                      PlayCase{"play w from 250 wait", {250, 1000, 1000}, 750},
                      PlayCase{"play w to 300 wait", {0, 300, 1000}, 300},
                      PlayCase{"play w from 900 to 5000 wait", {900, 1000, 1000}, 100},
                      PlayCase{"play w from 1000 wait", {1000, 1000, 1000}, SoundSystem::kFloorMs},
                      PlayCase{"PLAY W FROM 20 TO 80 NOTIFY WAIT", {20, 80, 1000}, 60},
                      PlayCase{"play w wait notify to 90 from 40", {40, 90, 1000}, 50},
                      PlayCase{"  play\tw   from 0  to 45   wait  ", {0, 45, 1000}, 45},
                      PlayCase{"play w from 0 to 400 notify", {0, 400, 1000}, -1},
                      PlayCase{"play w", {0, 1000, 1000}, -1}));

struct CodeCase {
  const char* command;
  int code;
};
// Printed in test names and messages.
inline void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << test::readable(c.command) << " gives " << c.code;
}

class Refused : public SoundCommand, public ::testing::WithParamInterface<CodeCase> {};

// The alias w is opened first so that a refusal comes from the command under test and not from a
// missing sound. A refused command must reach the host neither as a play nor as a wait.
TEST_P(Refused, AnswersItsCodeAndSoundsNothing) {
  ASSERT_EQ(run("open c:\\snd\\tone.wav alias w"), 0);
  EXPECT_EQ(run(GetParam().command), GetParam().code);
  EXPECT_TRUE(host.plays.empty());
  EXPECT_TRUE(host.sleeps.empty());
}

constexpr int kBad = SoundSystem::kBadCommand;
// Malformed text gives kBadCommand, including a number too large for a 32-bit int. Well-formed
// commands get a more exact code. A start of 1001 is past the 1000 ms clip and is out of range,
// although an end past it is merely cut back. Alias W clashes with w because aliases ignore case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(CodeCase{"", kBad}, CodeCase{"   ", kBad}, CodeCase{"stop w", kBad},
                      CodeCase{"plays w", kBad}, CodeCase{"play", kBad}, CodeCase{"play w from", kBad},
                      CodeCase{"play w from x to 10", kBad}, CodeCase{"play w from -5 to 10", kBad},
                      CodeCase{"play w from 5.5", kBad}, CodeCase{"play w to", kBad},
                      CodeCase{"play w loudly wait", kBad}, CodeCase{"play w from 99999999999", kBad},
                      CodeCase{"play nobody wait", SoundSystem::kUnknownAlias},
                      CodeCase{"play w from 400 to 100 wait", SoundSystem::kOutOfRange},
                      CodeCase{"play w from 1001 wait", SoundSystem::kOutOfRange},
                      CodeCase{"close", kBad}, CodeCase{"close w now", kBad},
                      CodeCase{"close nobody", SoundSystem::kUnknownAlias},
                      CodeCase{"open c:\\snd\\tone.wav", kBad}, CodeCase{"open c:\\snd\\tone.wav alias", kBad},
                      CodeCase{"open alias x", kBad}, CodeCase{"open c:\\snd\\tone.wav alias x y", kBad},
                      CodeCase{"open c:\\snd\\tone.wav alias W", SoundSystem::kAliasInUse},
                      CodeCase{"open c:\\snd\\none.wav alias x", SoundSystem::kCannotOpen},
                      CodeCase{"open c:\\snd alias x", SoundSystem::kCannotOpen},
                      CodeCase{"open q:\\snd\\tone.wav alias x", SoundSystem::kCannotOpen},
                      CodeCase{"open \\\\server\\share\\tone.wav alias x", SoundSystem::kCannotOpen}));

// Paths arrive as the program builds them from its folders: any case, blanks, even the word alias.
TEST_F(SoundCommand, OpensPathsWhateverTheirCaseAndBlanks) {
  // The name on disk has mixed case and the command spells it otherwise. It also holds the word
  // alias, so splitting the command at the first one would leave only c:\my sounds\AN as the path.
  writeWav(drive() / "My Sounds" / "an alias dir" / "Chime One.wav", 700);
  const char* opens[] = {
      "open C:\\SND\\TONE.WAV alias a",
      "OPEN c:\\snd\\tone.wav ALIAS b",
      "open \"c:\\snd\\tone.wav\" alias c",
      "open c:\\my sounds\\AN ALIAS DIR\\chime one.wav alias d",
      "open   c:\\snd\\tone.wav   alias   e  ",
  };
  for (const char* open : opens) EXPECT_EQ(run(open), 0) << open;
  EXPECT_EQ(run("play D wait"), 0);
  // The 700 ms length shows that D reached the file opened as d, not the 1000 ms tone behind the
  // other aliases.
  EXPECT_EQ(host.plays, (std::vector<Play>{{0, 700, 700}}));
}

TEST_F(SoundCommand, FileThatIsNoSoundCannotBeOpenedAndLeavesNoAlias) {
  writeText(drive() / "snd" / "note.wav", "this is not a sound");
  EXPECT_EQ(run("open c:\\snd\\note.wav alias x"), SoundSystem::kCannotOpen);
  EXPECT_EQ(run("play x wait"), SoundSystem::kUnknownAlias);
  // Had the failed open kept the name x, this would answer kAliasInUse.
  EXPECT_EQ(run("open c:\\snd\\tone.wav alias x"), 0);
}

// A sound may lie in the records folder, which every machine writes into: what stands at its name that
// is no sound file of the program's is neither read through, nor waited on, nor read whole, and the
// sound is simply not played. A WAV file as long as a cue may be is still played.
TEST_F(SoundCommand, WhatIsNoSoundFileOfTheProgramsIsNotOpened) {
  using test::Planted;
  // The plant function puts the thing under test at the first path, and may use the second, a
  // folder, for what a link points to.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& at, const std::filesystem::path& elsewhere)> plant;
  };
  const auto planted = [](Planted p) {
    // Captures p by value, because the returned function is called after this one has ended.
    return [p](const std::filesystem::path& at, const std::filesystem::path& elsewhere) {
      test::plant(p, at, elsewhere, kMostSoundBytes + 1);
    };
  };
  // About 1.2 MB: 44.1 kHz, two channels, 16 bits.
  const auto longWav = [](const std::filesystem::path& at) { writeWav(at, 7000, 44100, 2); };
  const Case cases[] = {
      {"a link to a sound", planted(Planted::LinkToFile)},
      {"a link that leads nowhere", planted(Planted::Dangling)},
      {"a link to a pipe", planted(Planted::LinkToPipe)},
      {"a link to a device",
       [](const std::filesystem::path& at, const std::filesystem::path&) {
         // Creating a symlink fails if the name is already taken, so the name is cleared first.
         // Reading /dev/zero never reaches an end.
         std::filesystem::remove(at);
         std::filesystem::create_symlink("/dev/zero", at);
       }},
      {"a pipe", planted(Planted::Pipe)},
      {"a folder", planted(Planted::Folder)},
      {"a sound far longer than any cue",
       [&](const std::filesystem::path& at, const std::filesystem::path&) { longWav(at); }},
      {"a link to a sound far longer than any cue",
       [&](const std::filesystem::path& at, const std::filesystem::path& elsewhere) {
         longWav(elsewhere / "file");
         planted(Planted::LinkToFile)(at, elsewhere);
       }},
  };
  // Stays in scope for the whole test, as opening a pipe that has no writer can block for good.
  const test::EndsWithin bounded;
  // A valid short sound as link target, so that refusing the link cannot be put down to what it
  // points to.
  writeWav(drive() / "elsewhere" / "file", 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path at = drive() / "box" / "pi.wav";
    c.plant(at, drive() / "elsewhere");
    // Taken after planting, so the difference below counts only the calls made by the open.
    const files::CallCounts before = files::fileSystemCalls();
    EXPECT_EQ(run("open c:\\box\\pi.wav alias click"), SoundSystem::kCannotOpen);
    EXPECT_EQ((files::fileSystemCalls() - before).of(files::CallKind::Read), 0u) << "read nothing of it";
    EXPECT_EQ(run("play click wait"), SoundSystem::kUnknownAlias);
    run("close click");
    // Removes a link itself and not its target, and a folder with its contents, leaving the name
    // free for the next case.
    std::filesystem::remove_all(at);
  }
  EXPECT_TRUE(host.plays.empty());

  // The same name and alias as the refused cases, now with a plain file: 5 s at 44100 frames of 4
  // bytes is 882,000 bytes, within the limit that the 7 s file exceeds.
  writeWav(drive() / "box" / "pi.wav", 5000, 44100, 2);  // 0.9 MB
  ASSERT_LE(std::filesystem::file_size(drive() / "box" / "pi.wav"), kMostSoundBytes);
  EXPECT_EQ(run("open c:\\box\\pi.wav alias click"), 0);
  EXPECT_EQ(run("play click wait"), 0);
  EXPECT_EQ(host.plays, (std::vector<Play>{{0, 5000, 5000}}));
}

TEST_F(SoundCommand, StereoAndOtherRatesKeepTheirLength) {
  // 250 ms at 44100 Hz is 11,025 frames but 22,050 samples; a length counted in samples would come
  // out as 500.
  writeWav(drive() / "snd" / "stereo.wav", 250, 44100, 2);
  ASSERT_EQ(run("open c:\\snd\\stereo.wav alias s"), 0);
  EXPECT_EQ(run("play s wait"), 0);
  EXPECT_EQ(host.plays, (std::vector<Play>{{0, 250, 250}}));
  EXPECT_EQ(host.sleeps, std::vector<int>{250});
}

TEST_F(SoundCommand, CloseFreesTheAliasForTheNextOpen) {
  // Without the alias being freed, the second round's open would answer kAliasInUse.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(run("open c:\\snd\\tone.wav alias wave0"), 0);
    EXPECT_EQ(run("play wave0 from 0 to 10 notify wait"), 0);
    EXPECT_EQ(run("close wave0"), 0);
  }
  EXPECT_EQ(run("play wave0 wait"), SoundSystem::kUnknownAlias);
  EXPECT_EQ(host.plays.size(), 3u);
}

// A waited play has sounded; stopping it at its close could clip the tail the device still holds.
TEST_F(SoundCommand, CloseStopsOnlyAPlayThatWasNotWaitedFor) {
  ASSERT_EQ(run("open c:\\snd\\tone.wav alias w"), 0);
  ASSERT_EQ(run("open c:\\snd\\tone.wav alias other"), 0);

  run("play w wait");
  run("close w");
  EXPECT_EQ(host.stops, 0);

  run("open c:\\snd\\tone.wav alias w");
  run("play w");
  // The play of w is still unwaited here, so closing a different alias must leave it sounding.
  run("close other");
  EXPECT_EQ(host.stops, 0);
  // The stop comes only now, when the alias that started the play is closed, here spelled in the
  // other case.
  run("close W");
  EXPECT_EQ(host.stops, 1);
}

}  // namespace
}  // namespace sora::platform
