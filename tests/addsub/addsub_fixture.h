#pragma once
// A fresh world for the addition and subtraction units: the shared variables, the timer display and
// the records' session as at program start, the picture ZU, the cue sounds on the test's drive c:,
// the records folder of class 1, grade 1 — and a pupil who looks at the screen: whenever an answer
// field shows its cursor, he reads the question and types what he means to answer. A failing test
// leaves its screen as <build>/test-shots/addsub/<suite>.<test>.png.
#include <QDir>
#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/session.h"
#include "records/unitrecord.h"
#include "shared/drill.h"
#include "sound/wav_files.h"
#include "support/world.h"

namespace sora::test {

inline const std::string kEscKey = "\x1b";

// An answer field waiting for a key: the cell of its cursor "_".
struct Field {
  int col = 0;
  int row = 0;
};

inline std::optional<Field> findCursor(const platform::Canvas& screen) {
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col)
      if (screen.cellAt(col, row).ch == "_") return Field{col, row};
  return std::nullopt;
}

// The whole numbers written in a text, in order (half-width digits, as the units print them).
inline std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  std::optional<int> current;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      current = current.value_or(0) * 10 + (c - '0');
    } else if (current) {
      numbers.push_back(*current);
      current.reset();
    }
  }
  if (current) numbers.push_back(*current);
  return numbers;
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

class AddSubTest : public ::testing::Test {
protected:
  AddSubTest() {
    shared::resetVars();
    shared::resetTimerDisplay();
    records::resetSession();
    shared::registerPictures();
    v.PROGRAM_FOLDER = "c:\\QX";
    const auto box = w.driveC() / "QX" / "box";
    writeWav(box / "pinpon.wav", 1200);
    writeWav(box / "pi.wav", 150);
    writeWav(box / "bu.wav", 700);
    records::Session& s = records::session();
    s.RECORDS_FOLDER = "c:\\QX";
    s.GRADE = "1";
    s.CLASS = "1";
    s.LEARN_GRADE = "1";
    s.NAMES_SETTING = "名前無";
  }
  ~AddSubTest() override {
    shared::resetVars();
    records::resetSession();
  }

  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral(SORAMITO_BINARY_DIR "/test-shots/addsub");
    QDir().mkpath(folder);
    w.screen().image().save(folder + "/" + info->test_suite_name() + "." + info->name() + ".png");
  }

  // What the shell does when pupil `pupil` has chosen the unit and exercise n: his record loaded,
  // the time limit, the clock and the presets of a run.
  void prepareRun(const std::string& code, int exercise, int pupil = 12) {
    records::session().CUR_UNIT_CODE = code;
    v.PUPIL_NO = static_cast<int16_t>(pupil);
    if (pupil != 77) records::RFLOAD0();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = 600;
    v.NEXT_ACTION.clear();
    v.START_TIME = shared::wholeSeconds();
    v.RESULT = shared::kPassed;
    v.PICTURE_MODE.clear();
  }

  // The shell's booking after a run that left no request.
  void bookPass() {
    records::session().ELAPSED = shared::wholeSeconds() - v.START_TIME;
    records::RFPASS0();
  }
  void bookTimedRun() {
    records::session().ELAPSED = shared::wholeSeconds() - v.START_TIME;
    records::RFSAVE0();
  }
  std::vector<uint8_t> recordBytes(const std::string& code, int slot) {
    std::ifstream in(w.driveC() / "QX" / "RFn" / (code + ".RF"), std::ios::binary);
    std::vector<uint8_t> bytes(10);
    in.seekg((slot - 1) * 10);
    in.read(reinterpret_cast<char*>(bytes.data()), 10);
    return bytes;
  }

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

  World w;
  shared::SharedVars& v = shared::vars();
};

}  // namespace sora::test
