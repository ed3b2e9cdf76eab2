#pragma once
// How a pupil reads the large-number screens of SU3 and SU4 off the canvas and what he types: the
// digits of a number in full-width cells, a kanji numeral up to 兆, the power of ten of a question,
// the bar on the number line, the staircase and the two amounts to compare. His answers are digit
// text, so that sixteen places keep every digit.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/observing.h"
#include "units/kit/answer_loop.h"
#include "units/numbers/large_numbers.h"
#include "units/numbers/number_readers.h"

namespace sora::test {

// The colours other than black in n cells from (col, row): one for a text written on an erased place.
inline std::set<int> colorsIn(const platform::Canvas& s, int col, int row, int n) {
  std::set<int> colors;
  for (int x = 16 * col; x < 16 * (col + n); ++x)
    for (int y = 33 * row; y < 33 * (row + 1); ++y)
      if (const int c = s.point(x, y); c != 0) colors.insert(c);
  return colors;
}

// Digit text without leading zeros ("0" for none).
inline std::string withoutLeadingZeros(const std::string& digits) {
  const size_t at = digits.find_first_not_of('0');
  return at == std::string::npos ? "0" : digits.substr(at);
}

// A kanji numeral up to 兆, read back as digits.
inline std::string readLargeKanji(const std::string& text) {
  static const std::pair<std::string, long long> kGroups[] = {
      {"兆", 1000000000000LL}, {"億", 100000000LL}, {"万", 10000LL}};
  long long total = 0;
  std::string rest = text;
  for (const auto& [word, unit] : kGroups) {
    const size_t at = rest.find(word);
    if (at == std::string::npos) continue;
    total += readKanji(rest.substr(0, at)) * unit;
    rest = rest.substr(at + word.size());
  }
  return std::to_string(total + readKanji(rest));
}

// The pupil of SU3 and SU4: what is right at the field on the screen, as digit text.
class LargeReader {
public:
  LargeReader(const units::numbers::LargeDesign& d, int exercise)
      : su4_(d.places == 16), caption_((exercise - 1) / 4 + 1), level_((exercise - 1) % 4 + 1) {}

  std::string answer(const platform::Canvas& s, Field f) const {
    switch (caption_) {
      case 1: return place(s);
      case 2: {
        const std::string n = digitsAt(s, 1, 4, su4_ ? 32 : 16);
        return withoutLeadingZeros(n.substr(size_t(4 * ((f.row - 7) / 2)), 4));
      }
      case 3: {
        const std::string row = su4_ ? s.textAt(1, 2, 39) : s.textAt(0, 1, 40);
        return readLargeKanji(row.substr(0, row.find(su4_ ? " " : "を")));
      }
      case 4: return power(s);
      case 5: return meter(s);
      case 6: return stair(s);
      case 7: {
        const long long v = numberIn(s.textAt(6, 2, 12)), w = numberIn(s.textAt(20, 2, 12));
        return w > v ? "1" : v > w ? "2" : "3";
      }
      default: return tenfold(s);
    }
  }

private:
  static long long numberIn(const std::string& text) {
    std::string digits;
    for (char c : rt::toHalfWidth(text)) {
      if (c >= '0' && c <= '9')
        digits += c;
      else if (!digits.empty())
        break;
    }
    return digits.empty() ? 0 : std::stoll(digits);
  }
  static std::string zeros(int n) { return std::string(size_t(std::max(n, 0)), '0'); }
  static int log10Of(long long p) {
    int k = 0;
    for (; p >= 10; p /= 10) ++k;
    return k;
  }

  std::string place(const platform::Canvas& s) const {
    const std::string n = su4_ ? digitsAt(s, 1, 4, 32) : digitsAt(s, 1, 3, 16);
    const std::string q = su4_ ? s.textAt(1, 6, 18) : s.textAt(18, 3, 18);
    static const std::string kPlaces[] = {"千", "百", "十", "一"};
    int placeIndex = 0;
    for (int i = 0; i < 4; ++i)
      if (q.compare(0, kPlaces[i].size(), kPlaces[i]) == 0) placeIndex = i;
    const std::string group = q.substr(3, 3);
    const bool upper = su4_ ? group == "兆" : group == "万";
    return std::string(1, n.at(size_t((upper ? 0 : 4) + placeIndex)));
  }

  std::string power(const platform::Canvas& s) const {
    const std::string q = rt::toHalfWidth(su4_ ? s.textAt(1, 2, 39) : s.textAt(1, 3, 39));
    const std::vector<int> numbers = numbersIn(q);
    const int k = log10Of(numbers.at(1));
    const int group = su4_ ? 8 : 4;
    const bool divide = q.find("でわると") != std::string::npos;
    return std::to_string(numbers.at(0)) + zeros(divide ? group - k : group + k);
  }

  std::string meter(const platform::Canvas& s) const {
    const int x0 = su4_ ? 50 : 60, y = su4_ ? 280 : 310;
    int right = x0;
    for (int x = x0; x < 640; ++x)
      if (s.point(x, y) == 11) right = x;
    const long long v = (right - x0) / 12;
    const std::vector<int> scale = numbersIn(s.textAt(7, 5, 30));
    return std::to_string(v * scale.back());
  }

  std::string stair(const platform::Canvas& s) const {
    std::vector<long long> amounts(9, -1);
    int hidden = 0;
    for (int i = 0; i <= 8; ++i) {
      const std::string row = s.textAt(10 + 2 * i, i + 1, 14);
      if (row.find('[') != std::string::npos)
        hidden = i;
      else if (row.find("→") != std::string::npos)
        amounts[size_t(i)] = numberIn(row);
    }
    return std::to_string((amounts[size_t(hidden - 1)] + amounts[size_t(hidden + 1)]) / 2);
  }

  std::string tenfold(const platform::Canvas& s) const {
    const std::string q = rt::toHalfWidth(s.textAt(level_ <= 2 ? 8 : 2, 2, 30));
    const std::vector<int> numbers = numbersIn(q);
    if (level_ <= 2)
      return std::to_string(static_cast<long long>(numbers.at(0)) * numbers.at(1)) +
             zeros(su4_ ? 8 : 4);
    const std::string amount = std::to_string(numbers.at(0)) + zeros(8);
    return amount.substr(0, amount.size() - size_t(log10Of(numbers.at(1))));
  }

  bool su4_;
  int caption_;
  int level_;
};

// A fixture for the two units: a pupil at every field, digits typed as `typed` gives them.
class LargeNumbersUnit : public NumbersUnit {
protected:
  LargeNumbersUnit(std::string code, const units::numbers::LargeDesign& d)
      : code_(std::move(code)), d_(d) {}

  // Exercise n run by a pupil who reads every question and types `change(right)`; the fields he saw.
  int answerEvery(int exercise, std::function<std::string(const std::string&)> change = nullptr,
                  int pupil = 12) {
    prepareRun(code_, exercise, pupil);
    const LargeReader reader(d_, exercise);
    int fields = 0;
    answerBy([&](Field f) {
      ++fields;
      const std::string right = reader.answer(screen(), f);
      return change ? change(right) : right;
    });
    run();
    standUp();
    return fields;
  }

  // Exercise n run by a pupil who types every other answer wrong once ("9" before the right digits),
  // then right (so that a question of three groups keeps a miss to spare); the lit pixels of the
  // message area as each chime of a right answer began.
  std::vector<int> missEveryOtherAnswer(int exercise) {
    int tries = 0;
    prepareRun(code_, exercise);
    watchChimes();
    const LargeReader reader(d_, exercise);
    answerBy([&](Field f) {
      const std::string right = reader.answer(screen(), f);
      return ++tries % 3 == 1 ? "9" + right : right;
    });
    run();
    standUp();
    watching = nullptr;
    return messageAtChimes();
  }

  // A right answer after a miss chimes on a cleared message area: the hint of the miss is gone, also
  // in caption 2's groups and caption 7, whose one miss has a text of its own.
  void expectTheHintGoneAtEveryChime() {
    for (int exercise : {1, 5, 25, 29}) {
      SCOPED_TRACE("exercise " + std::to_string(exercise));
      seed(exercise);
      const std::vector<int> atChimes = missEveryOtherAnswer(exercise);
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(atChimes, std::vector<int>(size_t(fieldsOf(exercise)), 0));
    }
  }

  // The answers of a run of exercise n: its questions, each with caption 2's groups.
  int fieldsOf(int exercise) const {
    const int count = int(rt::val(d_.questionCounts.substr(size_t(2 * exercise - 2), 2)));
    return count * ((exercise - 1) / 4 + 1 == 2 ? d_.groups.steps : 1);
  }

  void passEveryExercise(int seedStep) {
    for (int exercise = 1; exercise <= 32; ++exercise) {
      SCOPED_TRACE("exercise " + std::to_string(exercise));
      seed(exercise * seedStep);
      const int buzzers = soundsOf(kBuzzerMs);
      EXPECT_EQ(answerEvery(exercise), fieldsOf(exercise));
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    }
  }

  // The pupil of exercise n, reading the right digits.
  Reader reader(int exercise) const {
    const LargeReader read(d_, exercise);
    return [read](const platform::Canvas& s, Field f) {
      return std::optional<Typed>(read.answer(s, f));
    };
  }

  // Three wrong tries give the first question up with "答は" and its answer; the run ends there,
  // booked as failed.
  void failAtTheFirstQuestion(int exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(3);
    forgetRowZero();
    answered.clear();
    failRun(code_, exercise, reader(exercise), 10 + exercise);
  }

  // Caption 7 given up: the sign between the two amounts, which echoes each try, is the right one in
  // the give-up's colour where "答は" names the answer and none where " まちがい " stands (after a
  // unit that left HINT_MODE 1); never the pupil's wrong sign. Mended: the wrong sign stayed.
  void expectTheRightSignOrNoneAtTheGiveUp() {
    static const std::map<std::string, std::string> kSigns = {{"1", "＜"}, {"2", "＞"}, {"3", "＝"}};
    for (int exercise = 25; exercise <= 28; ++exercise)
      for (const bool answerNamed : {true, false}) {
        SCOPED_TRACE("exercise " + std::to_string(exercise) + (answerNamed ? ", 答は" : ", まちがい"));
        seed(1);
        v.HINT_MODE = answerNamed ? 0 : 1;
        std::string right, sign = "?", message;
        std::set<int> colors;  // of the pixels there: one for a sign alone, none for no sign
        int color = -1;
        WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
          if (m != units::kit::AnswerMoment::GivenUp) return;
          sign = rt::trim(text(16, 2, 2));
          colors = colorsIn(screen(), 16, 2, 2);
          color = screen().cellAt(16, 2).color;
          message = rt::trim(text(24, 0, 16));
        });
        prepareRun(code_, exercise);
        const LargeReader reader(d_, exercise);
        answerBy([&](Field f) {
          if (right.empty()) right = reader.answer(screen(), f);
          return std::string(right == "3" ? "1" : "3");
        });
        run();
        standUp();
        EXPECT_EQ(v.RESULT, "不");
        EXPECT_EQ(message, answerNamed ? "答は" + right : "まちがい");
        EXPECT_EQ(sign, answerNamed ? kSigns.at(right) : "");
        EXPECT_EQ(colors.size(), answerNamed ? 1u : 0u);
        if (answerNamed) EXPECT_EQ(color, units::kit::kGivenUpColor);
      }
  }

private:
  std::string code_;
  const units::numbers::LargeDesign& d_;
};

}  // namespace sora::test
