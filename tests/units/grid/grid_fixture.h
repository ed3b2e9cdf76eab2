#pragma once
// What the grid tests share: each unit as the shell starts it (the grid mode, the pupil's records
// and grid times loaded, RUN_MODE "M_4d", the first open slot), a pupil who reads each cell off the
// screen, and the timing file as bytes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "records_wait/pupil_records.h"
#include "runtime/text.h"
#include "shell/common.h"
#include "shell/state.h"
#include "support/unit_harness.h"
#include "units/registry.h"

namespace sora::test {

// The right answer of the cell whose field waits at `f`, read off the screen as a pupil reads it;
// nullopt where the screen does not show it (a counting question blanked after a try).
using GridReader = std::function<std::optional<int>(const platform::Canvas&, Field f)>;

struct GridUnitCase {
  const char* code;
  int slot;
  GridReader read;
  bool twoDigits;
};
inline void PrintTo(const GridUnitCase& c, std::ostream* os) { *os << c.code; }

namespace gridread {

// The number in n cells from (col, row) as it shows: a cell whose glyph was covered by a box that
// spares the cell's last pixel row (the header row's boxes) still holds its character, but shows
// nothing.
inline int shownNumber(const platform::Canvas& s, int col, int row, int n) {
  std::string shown;
  for (int c = col; c < col + n; ++c) {
    bool ink = false;
    for (int x = 16 * c; x < 16 * c + 16 && !ink; ++x)
      for (int y = 33 * row; y < 33 * row + 32 && !ink; ++y) ink = s.point(x, y) != 0;
    shown += ink ? s.textAt(c, row, 1) : " ";
  }
  return int(rt::val(rt::toHalfWidth(shown)));
}

// The header row's number over the field's column ("##" ending at the field's column).
inline int above(const platform::Canvas& s, Field f, int headerRow) {
  return shownNumber(s, f.col - 1, headerRow, 2);
}
// The row value at the left of the field's grid row.
inline int left(const platform::Canvas& s, Field f) { return shownNumber(s, 1, f.row, 3); }

inline GridReader sum(int headerRow) {
  return [headerRow](const platform::Canvas& s, Field f) { return above(s, f, headerRow) + left(s, f); };
}
inline GridReader difference() {
  return [](const platform::Canvas& s, Field f) { return above(s, f, 2) - left(s, f); };
}
inline GridReader product() {
  return [](const platform::Canvas& s, Field f) { return above(s, f, 1) * left(s, f); };
}
inline GridReader quotient() {
  return [](const platform::Canvas& s, Field f) { return above(s, f, 1) / left(s, f); };
}
inline GridReader makes(int total) {
  return [total](const platform::Canvas& s, Field f) { return total - above(s, f, 2); };
}
// "## のつぎは" or "## のまえは" at (18,0).
inline GridReader counting(int step) {
  return [step](const platform::Canvas& s, Field) -> std::optional<int> {
    const std::string question = s.textAt(18, 0, 12);
    const std::vector<int> n = numbersIn(question);
    if (n.empty()) return std::nullopt;
    return question.find("まえ") != std::string::npos ? n[0] - step : n[0] + step;
  };
}

}  // namespace gridread

inline std::vector<GridUnitCase> gridUnits() {
  using namespace gridread;
  return {
      {"M_TOBI2", 13, counting(2), true},   {"M_TOBI5", 14, counting(5), true},
      {"M_NARU5", 15, makes(5), false},     {"M_NARU10", 16, makes(10), false},
      {"M_KA1", 34, sum(2), false},         {"M_GEN1", 35, difference(), false},
      {"M_KA2", 36, sum(2), true},          {"M_GEN2", 37, difference(), true},
      {"M_JYOU1", 54, product(), true},     {"M_JYO1", 55, quotient(), false},
  };
}

inline const GridUnitCase& gridUnit(const std::string& code) {
  static const std::vector<GridUnitCase> all = gridUnits();
  for (const GridUnitCase& c : all)
    if (code == c.code) return c;
  throw std::invalid_argument(code);
}

// What the pupil sees when a field waits: the field, the cell's right answer, how many answers he has
// typed before, and the seconds since the run began.
struct GridLook {
  Field field;
  int right = 0;
  int typedBefore = 0;
  double elapsed = 0;
};

class GridTest : public UnitTest {
protected:
  // The shell's start of a grid run of `code` for `pupil`: the unit chosen, the pupil's record and
  // grid times loaded, RUN_MODE "M_4d" and the first slot not yet passed.
  void startGrid(const std::string& code, int pupil = 12) {
    unit_ = &gridUnit(code);
    typed_ = 0;
    shell::shellState().GRID_MODE = shell::kGridMode;
    prepareRun(code, 1, pupil);
    if (pupil != 77) records_wait::TIMINGLOAD0();
    v.RUN_MODE = "M_4d";
    v.EXERCISE_NO = int16_t(rt::instr(records::session().EXERCISE_STATUS, "0"));
    if (v.EXERCISE_NO < 1) v.EXERCISE_NO = 1;
  }

  // A pupil at the grid: at each field `plan` says what he types (the answer without Enter; Esc
  // alone), or nullopt to go on waiting.
  void seatAtGrid(std::function<std::optional<std::string>(const GridLook&)> plan) {
    w.host.setResponder([this, plan](platform::fake::FakeHost& host) {
      const std::optional<Field> field = findCursor(w.screen());
      if (!field || field->row < 2 || field->row > 10) return;
      const std::optional<int> shown = unit_->read(w.screen(), *field);
      if (shown) right_ = *shown;  // else as he read it last
      GridLook look{*field, right_, typed_, w.host.clock() - double(v.START_TIME)};
      const std::optional<std::string> keys = plan(look);
      if (!keys) return;
      ++typed_;
      host.type(*keys == kEscKey || !unit_->twoDigits ? *keys : *keys + "\r");
    });
  }

  // Every answer right at once; the last held until `lastAt` seconds into the run.
  void rightPupil(double lastAt = 0) {
    seatAtGrid([lastAt](const GridLook& l) -> std::optional<std::string> {
      if (l.typedBefore == 39 && l.elapsed < lastAt) return std::nullopt;
      return std::to_string(l.right);
    });
  }

  // The unit's timing file, and pupil n's 32 bytes in it (empty when the file is shorter).
  Bytes timingFile(const std::string& code) {
    std::ifstream in(w.driveC() / "QX" / "RFn" / (code + ".RF3"), std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
  }
  Bytes times(const std::string& code, int pupil = 12) {
    const Bytes file = timingFile(code);
    const size_t at = size_t(records_wait::sessionSlot(pupil) - 1) * 32;
    if (file.size() < at + 32) return {};
    return Bytes(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 32);
  }
  // The bytes of the file other than pupil n's record are all 0.
  bool othersBlank(const std::string& code, int pupil = 12) {
    const Bytes file = timingFile(code);
    const size_t at = size_t(records_wait::sessionSlot(pupil) - 1) * 32;
    for (size_t i = 0; i < file.size(); ++i)
      if ((i < at || i >= at + 32) && file[i] != 0) return false;
    return true;
  }

  // The header line's cell number.
  int cellShown() { return numbersIn(text(1, 0, 5)).at(0); }

  const GridUnitCase* unit_ = nullptr;

private:
  int right_ = 0;
  int typed_ = 0;
};

}  // namespace sora::test
