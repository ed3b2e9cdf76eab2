#pragma once
// One harness for the tests of every unit: a fresh world (the shared variables, the timer display and
// the records' session as at program start, the picture ZU, the cue sounds on the test's drive c:,
// the records folder of class 1, grade 1), a unit run as the shell runs it (the presets of its
// exercise prompt, its run dispatch, then its booking with the end screens), pupils who look at the
// screen and type, the bytes the booking leaves, and the runs every unit has: passed, failed, broken
// off, out of time. Reading the screen is support/screen.h, the keys support/keys.h, the record bytes
// support/record_bytes.h; this header brings them all.
// A failing test leaves its screen as <build>/test-shots/units/<suite>.<test>.png.
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "shell/booking.h"
#include "shell/dispatch.h"
#include "shell/screens.h"
#include "sound/wav_files.h"
#include "support/keys.h"
#include "support/record_bytes.h"
#include "support/screen.h"
#include "support/world.h"

namespace sora::test {

// The cue sounds, of lengths that tell them apart in the sound log.
inline constexpr int kChimeMs = 1200;
inline constexpr int kClickMs = 150;
inline constexpr int kBuzzerMs = 700;

// What a pupil types at a field: his keys, then Enter unless the field takes one key without it.
struct Typed {
  std::string keys;
  bool enter = true;
  Typed(std::string k, bool withEnter = true) : keys(std::move(k)), enter(withEnter) {}  // NOLINT
  Typed(const char* k) : keys(k) {}  // NOLINT: a text is typed as it stands
};
// The keys of a one-key field (a digit of a column form, a choice's number), typed without Enter.
inline Typed oneKey(std::string keys) { return {std::move(keys), false}; }

// The keys that give `typed` at a field of this screen: Esc alone; the digits from the ones up where
// the field's hint "下の位から" stands in the header row; Enter after them unless the field takes one
// key.
inline std::string keysFor(const platform::Canvas& screen, const Typed& typed) {
  if (typed.keys == kEscKey) return kEscKey;
  const bool lowestFirst = screen.textAt(20, 0, 10) == "下の位から";
  const std::string keys = lowestFirst ? std::string(typed.keys.rbegin(), typed.keys.rend()) : typed.keys;
  return typed.enter ? keys + kEnter : keys;
}

// Exercises come four levels to a caption: exercise 10 is level 2 of caption 3.
inline int exerciseOf(int caption, int level) { return (caption - 1) * 4 + level; }
inline int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }

// A wrong answer of the same length: the last digit one more, a 9 becoming 1 (so that a wrong
// one-digit answer is never a lone 0).
inline std::string wrongAnswer(std::string right) {
  if (right.empty()) return "1";
  char& last = right.back();
  last = last == '9' ? '1' : char(last + 1);
  return right;
}

// A pupil at the keyboard. Whenever a field shows one of his `cursors`, `answer` reads the question
// there and says what he types; nullopt types nothing. He waits `thinking` seconds before each answer.
struct Pupil {
  std::function<std::optional<Typed>(const platform::Canvas&, Field)> answer;
  std::vector<std::string> cursors = {"_"};  // the first shown is the field he answers
  double thinking = 0;
  int fieldsSeen = 0;
  std::vector<std::string> messages;  // row 0 each time it was shown with "答は"
  std::function<void(int fieldNumber)> onField;  // called before he answers field n (1, 2, ...)
  std::function<void()> onWait;  // called while the program reads keys with no field open
};

// What a pupil reads off the screen as the right answer of a field, or nullopt where he reads no
// question he knows.
using Reader = std::function<std::optional<Typed>(const platform::Canvas&, Field)>;
// One field a reading pupil answered: where, what was right, what he typed.
struct Answered {
  Field at;
  std::string right;
  std::string typed;
};
// What he types at field n (1, 2, ...) instead of the right answer; nullopt: the right answer.
using Twist = std::function<std::optional<std::string>(int fieldNumber, const Answered&)>;

class UnitTest : public ::testing::Test {
protected:
  UnitTest() {
    shared::resetVars();
    shared::resetTimerDisplay();
    shared::forgetCalculatorTape();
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
    watchScreen();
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

  // --- The run as the shell makes it.

  // The shell up to the run of exercise n by pupil `pupil`: the unit chosen (its title entry), his
  // record loaded, the time limit, and the presets of the exercise prompt.
  void prepareRun(const std::string& code, int exercise, int pupil = 12, int timeLimit = 3000) {
    records::Session& s = records::session();
    s.CUR_UNIT_CODE = code;
    if (const shell::UnitEntries* unit = shell::findUnit(code); unit && unit->info)
      s.LEARN_GRADE = std::to_string((unit->info->slot - 1) / 20 + 1);
    shell::dispatchTitle();
    v.PUPIL_NO = static_cast<int16_t>(pupil);
    if (pupil != 77) records_wait::RFLOAD0();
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
    // Every reading of the fake clock moves it on a millisecond: a booking that began in the last
    // milliseconds of a second would book the next one. It begins clear of the turn.
    const double now = w.host.clock();
    if (now - std::floor(now) > 0.99) w.host.advance(std::ceil(now) - now);
    const int seconds = int(shared::wholeSeconds() - v.START_TIME);
    shell::bookRunStep(runStart);
    return seconds;
  }

  // Questions differ from test to test by the random generator's start.
  void seed(double value) { w.pf().rng().reseed(value); }

  // --- Pupils.

  // A pupil who reads the whole question: see Pupil.
  void seat(Pupil& pupil) {
    seated_ = &pupil;
    watchScreen();
    w.host.setResponder([this, &pupil](platform::fake::FakeHost& host) {
      std::optional<Field> field;
      for (const std::string& mark : pupil.cursors)
        if (!field) field = findCursor(w.screen(), mark);
      if (!field) {
        if (pupil.onWait) pupil.onWait();
        return;
      }
      ++pupil.fieldsSeen;
      if (pupil.onField) pupil.onField(pupil.fieldsSeen);
      const std::optional<Typed> typed = pupil.answer(w.screen(), *field);
      if (!typed) return;
      if (pupil.thinking > 0) host.after(pupil.thinking);
      host.type(keysFor(w.screen(), *typed));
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

  // A pupil who reads every field ("_" or "＿") with `read` and types the right answer, or what
  // `twist` says, after `thinking` seconds; `answered` lists the fields. A field he cannot read fails
  // the test, and he breaks the run off there.
  void seatReadingPupil(Reader read, Twist twist = {}, double thinking = 0) {
    reading_ = Pupil{};
    reading_.cursors = {"_", "＿"};
    reading_.thinking = thinking;
    reading_.answer = [this, read, twist](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      const std::optional<Typed> right = read ? read(s, f) : std::nullopt;
      if (!right) {
        if (read) ADD_FAILURE() << "no question read at (" << f.col << "," << f.row << ")\n" << screenText(s);
        answered.push_back({f, "", kEscKey});
        return Typed(kEscKey);
      }
      Answered a{f, right->keys, right->keys};
      if (twist)
        if (const std::optional<std::string> other = twist(int(answered.size()) + 1, a)) a.typed = *other;
      answered.push_back(a);
      return Typed(a.typed, right->enter);
    };
    seat(reading_);
  }

  // He leaves the keyboard (before the shell's booking and its pauses).
  void standUp() { w.host.setResponder(nullptr); }

  // --- What row 0 showed while the unit ran: the header, the marks, "答は" and the hints.

  // Row 0 each time it changed.
  const std::vector<std::string>& rowZeroShown() const { return rowZero_; }
  bool sawInRowZero(const std::string& text) const { return !shownInRowZero(text).empty(); }
  // Row 0 as it was first shown with `text` in it, or "".
  std::string shownInRowZero(const std::string& text) const {
    for (const std::string& row : rowZero_)
      if (row.find(text) != std::string::npos) return row;
    return {};
  }
  // The rows that gave a question up, "答は" and the answer or " まちがい ", each once until another
  // is shown.
  std::vector<std::string> giveUpsShown() const {
    std::vector<std::string> rows;
    for (const std::string& row : rowZero_)
      if ((row.find("答は") != std::string::npos || row.find("まちがい") != std::string::npos) &&
          (rows.empty() || rows.back() != row))
        rows.push_back(row);
    return rows;
  }
  // Row 0 showed "答は" and then the answer (blanks between them or not).
  bool answerShown(const std::string& answer) const {
    for (const std::string& row : rowZero_) {
      const size_t at = row.find("答は");
      if (at != std::string::npos && rt::trim(row.substr(at + std::string("答は").size())).rfind(answer, 0) == 0)
        return true;
    }
    return false;
  }
  void forgetRowZero() { rowZero_.clear(); }

  // --- The booking.

  // The 10 bytes of a pupil's record in the unit's record file; empty when the file is shorter.
  Bytes record(const std::string& code, int slot = 12) { return unitRecordBytes(w.driveC() / "QX", code, slot); }
  // The shell books what the run left: the pass of exercise n, or a failed run. Where a test books
  // one unit's runs one after another, `bookAfresh` makes each check remove the record file after
  // it, so that the next run's booking is checked against an empty record.
  void expectPassBooked(const std::string& code, int exercise) {
    ASSERT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    const int seconds = book();
    EXPECT_EQ(record(code), passRecord(exercise, seconds)) << code << " exercise " << exercise;
    if (bookAfresh) removeRecordFile(code);
  }
  void expectFailBooked(const std::string& code, int pupil = 12) {
    const int seconds = book();
    EXPECT_EQ(record(code, pupil), failRecord(seconds)) << code;
    if (bookAfresh) removeRecordFile(code);
  }
  void removeRecordFile(const std::string& code) {
    std::filesystem::remove(w.driveC() / "QX" / "RFn" / (code + ".RF"));
  }
  bool bookAfresh = false;

  // --- The runs every unit has, worked by a reading pupil (see seatReadingPupil).

  // Every field answered right: the run passes and the pass is booked.
  void passRun(const std::string& code, int exercise, Reader read) {
    prepareRun(code, exercise);
    seatReadingPupil(std::move(read));
    run();
    EXPECT_EQ(v.NEXT_ACTION, "") << code << " exercise " << exercise << "\n" << screenText(screen());
    expectPassBooked(code, exercise);
  }
  // Every answer wrong: the first question is given up at its third miss with "答は" and its answer,
  // and the failed run is booked.
  void failRun(const std::string& code, int exercise, Reader read, int pupil = 12) {
    prepareRun(code, exercise, pupil);
    seatReadingPupil(std::move(read), [](int, const Answered& a) { return wrongAnswer(a.right); });
    const int buzzers = soundsOf(kBuzzerMs);
    run();
    ASSERT_EQ(answered.size(), 3u) << screenText(screen());
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers + 3);
    EXPECT_TRUE(answerShown(answered.back().right)) << screen().rowText(0);
    if (const int question = headerQuestion(screen())) EXPECT_EQ(question, 1);
    expectFailBooked(code, pupil);
  }
  // Right answers until Esc at field n: the run is broken off and booked as a failed run.
  void breakOffRun(const std::string& code, int exercise, Reader read = {}, int escField = 1) {
    prepareRun(code, exercise);
    seatReadingPupil(std::move(read), [escField](int field, const Answered&) -> std::optional<std::string> {
      if (field == escField) return kEscKey;
      return std::nullopt;
    });
    run();
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    standUp();
    expectFailBooked(code);
  }

  // --- The message area as each chime began: the lit pixels of row 0 from column 30, as the screen
  // last shown before the chime held them (a chime of a right answer sounds on a cleared area).
  // watchChimes() from the moment a run begins (it takes `watching`), messageAtChimes() after it;
  // a unit whose cue of a right answer is another sound (the typing units' click) names its length.
  void watchChimes() {
    messageLit_.clear();
    chimesFrom_ = w.host.sounds.size();
    watching = [this](const platform::Canvas& s) {
      messageLit_.push_back({w.host.sounds.size(), litPixels(s, 480, 0, 639, 32)});
    };
  }
  std::vector<int> messageAtChimes(int cueMs = kChimeMs) const {
    std::vector<int> lit;
    for (size_t sound = chimesFrom_; sound < w.host.sounds.size(); ++sound) {
      if (w.host.sounds[sound].lengthMs != cueMs) continue;
      int shown = -1;
      for (const auto& [soundsBefore, pixels] : messageLit_)
        if (soundsBefore <= sound) shown = pixels;
      lit.push_back(shown);
    }
    return lit;
  }

  // --- The screen and the sounds.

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
  std::vector<Answered> answered;  // the fields of the reading pupil
  // What a fixture also watches at each picture shown (row 0 is noted always).
  std::function<void(const platform::Canvas&)> watching;

private:
  // Notes row 0 whenever it changes, and gives the seated pupil the rows with "答は".
  void watchScreen() {
    w.host.onPresent = [this](const platform::Canvas& screen) {
      const std::string top = screen.rowText(0);
      if (rowZero_.empty() || rowZero_.back() != top) rowZero_.push_back(top);
      if (seated_ && top.find("答は") != std::string::npos &&
          (seated_->messages.empty() || seated_->messages.back() != top))
        seated_->messages.push_back(top);
      if (watching) watching(screen);
    };
  }

  std::vector<std::string> rowZero_;
  std::vector<std::pair<size_t, int>> messageLit_;  // sounds played before, lit pixels
  size_t chimesFrom_ = 0;
  Pupil* seated_ = nullptr;
  Pupil reading_;
};

}  // namespace sora::test
