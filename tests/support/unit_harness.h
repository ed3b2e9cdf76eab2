#pragma once
// One harness for the tests of every unit: a fresh world (the shared variables, the timer display and
// the records' session as at program start, the picture ZU, the cue sounds on the test's drive c:,
// the records folder of class 1, grade 1), a unit run as the shell runs it (the presets of its
// exercise prompt, its run dispatch, then its booking with the end screens), and a pupil who looks
// at the screen: whenever an answer field shows its cursor, he reads the question there and types.
// A failing test leaves its screen as <build>/test-shots/units/<suite>.<test>.png.
#include <QDir>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "record_screens/pupil_records.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "shell/booking.h"
#include "shell/dispatch.h"
#include "shell/screens.h"
#include "sound/wav_files.h"
#include "support/world.h"

namespace sora::test {

// The cue sounds, of lengths that tell them apart in the sound log.
inline constexpr int kChimeMs = 1200;
inline constexpr int kClickMs = 150;
inline constexpr int kBuzzerMs = 700;
inline const std::string kEscKey = "\x1b";
inline const std::string kDownKey = "\x1f";

using Bytes = std::vector<uint8_t>;

// A cell where an answer field waits for its key.
struct Field {
  int col = 0;
  int row = 0;
  bool operator==(const Field&) const = default;
};
using Cursor = Field;

// The cursor of a field: the half-width "_" of the numeric fields, the full-width "＿" of the
// one-key fields.
inline std::optional<Field> findCursor(const platform::Canvas& screen, const std::string& mark = "_") {
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col)
      if (screen.cellAt(col, row).ch == mark) return Field{col, row};
  return std::nullopt;
}

// The whole numbers written in a text, in order (full- or half-width digits).
inline std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  int current = -1;
  for (char c : rt::toHalfWidth(text)) {
    if (c >= '0' && c <= '9') {
      current = (current < 0 ? 0 : current * 10) + (c - '0');
    } else if (current >= 0) {
      numbers.push_back(current);
      current = -1;
    }
  }
  if (current >= 0) numbers.push_back(current);
  return numbers;
}

// The whole number written (in full- or half-width digits) in n cells from (col, row).
inline int numberAt(const platform::Canvas& s, int col, int row, int n) {
  return int(rt::val(rt::toHalfWidth(s.textAt(col, row, n))));
}

// A pupil at the keyboard. `answer` reads the question of the field on the screen and says what he
// types (without Enter); nullopt types nothing. He waits `thinking` seconds before each answer.
struct Pupil {
  std::function<std::optional<std::string>(const platform::Canvas&, Field)> answer;
  double thinking = 0;
  int fieldsSeen = 0;
  std::vector<std::string> messages;  // row 0 each time it was shown with "答は"
  std::function<void(int fieldNumber)> onField;  // called before he answers field n (1, 2, ...)
  std::function<void()> onWait;  // called while the program reads keys with no field open
};

class UnitTest : public ::testing::Test {
protected:
  UnitTest() {
    shared::resetVars();
    shared::resetTimerDisplay();
    records::resetSession();
    shared::registerPictures();
    v.PROGRAM_FOLDER = "c:\\QX";
    v.PROBLEM_FOLDER = "c:\\QX";
    const auto box = w.driveC() / "QX" / "box";
    writeWav(box / "pinpon.wav", kChimeMs);
    writeWav(box / "pi.wav", kClickMs);
    writeWav(box / "bu.wav", kBuzzerMs);
    records::Session& s = records::session();
    s.RECORDS_FOLDER = "c:\\QX";
    s.GRADE = "1";
    s.CLASS = "1";
    s.LEARN_GRADE = "1";
    s.NAMES_SETTING = "名前無";
  }
  ~UnitTest() override {
    shared::resetVars();
    records::resetSession();
  }

  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral(SORAMITO_BINARY_DIR "/test-shots/units");
    QDir().mkpath(folder);
    w.screen().image().save(folder + "/" + info->test_suite_name() + "." + info->name() + ".png");
  }

  // The shell up to the run of exercise n by pupil `pupil`: the unit chosen (its title entry), his
  // record loaded, the time limit, and the presets of the exercise prompt.
  void prepareRun(const std::string& code, int exercise, int pupil = 12, int timeLimit = 3000) {
    records::Session& s = records::session();
    s.CUR_UNIT_CODE = code;
    if (const shell::UnitEntries* unit = shell::findUnit(code); unit && unit->info)
      s.LEARN_GRADE = std::to_string((unit->info->slot - 1) / 20 + 1);
    shell::dispatchTitle();
    v.PUPIL_NO = static_cast<int16_t>(pupil);
    if (pupil != 77) record_screens::RFLOAD0();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = static_cast<int16_t>(timeLimit);
    v.NEXT_ACTION.clear();
    shell::startRun();
  }

  // The run entry, as the shell's run step calls it.
  void run() {
    runStart = shell::noteRunStart();
    shell::dispatchRun();
  }

  // What the shell does after the run: the booking of what the run left, the end screen and the
  // pauses. Returns the seconds booked as study time.
  int book() {
    const int seconds = int(shared::wholeSeconds() - v.START_TIME);
    shell::bookRunStep(runStart);
    return seconds;
  }

  // Questions differ from test to test by the random generator's start.
  void seed(double value) { w.pf().rng().reseed(value); }

  // A pupil who reads the whole question: see Pupil.
  void seat(Pupil& pupil) {
    w.host.onPresent = [&pupil](const platform::Canvas& screen) {
      const std::string top = screen.rowText(0);
      if (top.find("答は") != std::string::npos &&
          (pupil.messages.empty() || pupil.messages.back() != top))
        pupil.messages.push_back(top);
    };
    w.host.setResponder([this, &pupil](platform::fake::FakeHost& host) {
      const std::optional<Field> field = findCursor(w.screen());
      if (!field) {
        if (pupil.onWait) pupil.onWait();
        return;
      }
      ++pupil.fieldsSeen;
      if (pupil.onField) pupil.onField(pupil.fieldsSeen);
      const std::optional<std::string> typed = pupil.answer(w.screen(), *field);
      if (!typed) return;
      if (pupil.thinking > 0) host.after(pupil.thinking);
      host.type(*typed == kEscKey ? *typed : *typed + "\r");
    });
  }

  // A pupil at one-key fields: at every look at the keyboard with nothing typed, `answer` sees the
  // cursor `mark` (if any) and returns the keys he types ("" for none).
  void pupil(std::function<std::string(std::optional<Field>)> answer, const std::string& mark = "＿") {
    w.host.setResponder([this, answer, mark](platform::fake::FakeHost& host) {
      const std::string keys = answer(findCursor(w.screen(), mark));
      if (!keys.empty()) host.type(keys);
    });
  }

  // The 10 bytes of a pupil's record in the unit's record file; empty when the file is shorter.
  Bytes record(const std::string& code, int slot = 12) {
    std::ifstream in(w.driveC() / "QX" / "RFn" / (code + ".RF"), std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    const size_t at = size_t(slot - 1) * 10;
    if (file.size() < at + 10) return {};
    return Bytes(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 10);
  }

  // The record of one booked run of pupil 12: a pass of exercise n, or a failed run.
  static Bytes passRecord(int exercise, int seconds) {
    const int bit = exercise <= 16 ? 1 << (16 - exercise) : 1 << (32 - exercise);
    const int low = exercise <= 16 ? bit : 0, high = exercise <= 16 ? 0 : bit;
    return {uint8_t(low >> 8), uint8_t(low), uint8_t(high >> 8), uint8_t(high),
            uint8_t(seconds >> 8), uint8_t(seconds), 0x03, 0xE8, 0x00, 0x00};
  }
  static Bytes failRecord(int seconds) {
    return {0, 0, 0, 0, uint8_t(seconds >> 8), uint8_t(seconds), 0x00, 0x01, 0x13, 0x88};
  }
  // The record of one booked timed run of pupil 12 whose best count, saved, is `best`.
  static Bytes timedRecord(int seconds, int best) {
    return {0, 0, 0, 0, uint8_t(seconds >> 8), uint8_t(seconds), 0, 0, 0, uint8_t(best)};
  }

  platform::Canvas& screen() { return w.screen(); }
  std::string text(int col, int row, int n) { return w.screen().textAt(col, row, n); }
  int pixel(int x, int y) { return w.screen().point(x, y); }
  // Pixels of a colour on the upright x from y0 to y1 (a dotted edge has every other one).
  int uprightPixels(int x, int y0, int y1, int color) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += pixel(x, y) == color ? 1 : 0;
    return n;
  }
  // Sounds played of one length (a cue file) since the test began.
  int soundsOf(int lengthMs) const {
    int n = 0;
    for (const auto& s : w.host.sounds) n += s.lengthMs == lengthMs ? 1 : 0;
    return n;
  }

  World w;
  shared::SharedVars& v = shared::vars();
  // How the last run began, for its booking.
  shell::RunStart runStart;
};

}  // namespace sora::test
