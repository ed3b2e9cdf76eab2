#pragma once
// A fresh world for the written-calculation units: the shared variables, the timer display and the
// records' session as at program start, the cue sounds on the test's drive c: (lengths that tell them
// apart in the sound log), the records folder of class 1, grade 1 — and a pupil who looks at the
// screen: whenever an answer cell shows its cursor, he reads the question there and types a key.
// A failing test leaves its screen as <build>/test-shots/addsub2/<suite>.<test>.png.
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

#include "records/session.h"
#include "records/unitrecord.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "sound/wav_files.h"
#include "support/world.h"

namespace sora::test {

inline constexpr int kChimeMs = 1200;
inline constexpr int kClickMs = 150;
inline constexpr int kBuzzerMs = 700;
inline const std::string kEscKey = "\x1b";
inline const std::string kDownKey = "\x1f";

using Bytes = std::vector<uint8_t>;

// A cell where an answer field waits for its key.
struct Cursor {
  int col = 0;
  int row = 0;
  bool operator==(const Cursor&) const = default;
};

// The whole number written (in full- or half-width digits) in n cells from (col, row).
inline int numberAt(const platform::Canvas& s, int col, int row, int n) {
  return int(rt::val(rt::toHalfWidth(s.textAt(col, row, n))));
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

// The column form of the large-number units above a cursor: at column 3 in the exercises, at column
// 29 beside the question grid; the cursor's column tells the place asked.
struct LargeFormView {
  int first = 0, second = 0;
  bool subtract = false;
  int place = 0;  // 0 ones, 1 tens, 2 hundreds
  int result() const { return subtract ? first - second : first + second; }
  int digit() const { return place == 0 ? result() % 10 : place == 1 ? result() / 10 % 10 : result() / 100 % 10; }
};
inline LargeFormView largeFormAbove(const platform::Canvas& s, int col, int row) {
  const int base = col >= 29 ? 29 : 3;
  const int top = row - 2;
  return {numberAt(s, base + 2, top, 8), numberAt(s, base + 2, top + 1, 8),
          s.textAt(base + 1, top + 1, 2) == "－", (base + 8 - col) / 2};
}

// The full-width cursor "＿" of a single-key field, or the half-width "_" of a column field.
inline std::optional<Cursor> findCursor(const platform::Canvas& s, const std::string& mark) {
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col)
      if (s.cellAt(col, row).ch == mark) return Cursor{col, row};
  return std::nullopt;
}

class WrittenUnitTest : public ::testing::Test {
protected:
  WrittenUnitTest() {
    shared::resetVars();
    shared::resetTimerDisplay();
    records::resetSession();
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
    s.LEARN_GRADE = "2";
    s.NAMES_SETTING = "名前無";
  }
  ~WrittenUnitTest() override {
    shared::resetVars();
    records::resetSession();
  }

  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral(SORAMITO_BINARY_DIR "/test-shots/addsub2");
    QDir().mkpath(folder);
    w.screen().image().save(folder + "/" + info->test_suite_name() + "." + info->name() + ".png");
  }

  // What the shell does before a run of exercise n: the pupil's record loaded, the limit, the clock
  // and the presets, a screen just cleared.
  void prepareRun(const std::string& code, int exercise, int pupil = 12, int timeLimit = 3000) {
    records::session().CUR_UNIT_CODE = code;
    v.PUPIL_NO = static_cast<int16_t>(pupil);
    if (pupil != 77) records::RFLOAD0();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = static_cast<int16_t>(timeLimit);
    v.NEXT_ACTION.clear();
    v.START_TIME = shared::wholeSeconds();
    v.RESULT = shared::kPassed;
    v.PICTURE_MODE.clear();
    w.screen().cls();
  }

  // Questions differ from test to test by the random generator's start.
  void seed(double value) { w.pf().rng().reseed(value); }

  // The pupil: at every look at the keyboard with nothing typed, `answer` sees the cursor (if any)
  // and returns the keys he types ("" for none).
  void pupil(std::function<std::string(std::optional<Cursor>)> answer, const std::string& mark = "＿") {
    w.host.setResponder([this, answer, mark](platform::fake::FakeHost& host) {
      const std::string keys = answer(findCursor(w.screen(), mark));
      if (!keys.empty()) host.type(keys);
    });
  }

  // The shell's booking after the run; returns the seconds booked as study time.
  int book() {
    records::session().ELAPSED = shared::wholeSeconds() - v.START_TIME;
    const int seconds = int(records::session().ELAPSED);
    if (v.NEXT_ACTION == shared::kTimedRunOver)
      records::RFSAVE0();
    else if (!v.NEXT_ACTION.empty() || v.RESULT == shared::kNotPassed)
      records::RFMISS0();
    else if (v.RESULT == shared::kPassed)
      records::RFPASS0();
    return seconds;
  }

  // The 10 bytes of a pupil's record in the unit's record file.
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
};

}  // namespace sora::test
