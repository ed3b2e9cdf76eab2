// The correction editor of the current unit's records of one class: the teacher moves over pupils
// and exercises, sets or clears pass flags and resets best timed-run scores in a copy, and "5"
// writes what he changed. The records live on a drive the pupils' machines book into meanwhile, so
// the writing re-reads each record under its lock and changes only the flags he changed and a best he
// reset; passes, failed runs, study time, pace and every other flag stay as they are on disk then.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "record_screens/menu_header.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "record_screens/screen_steps.h"
#include "records/layout.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

namespace key = platform::key;
using platform::pf;
using records::Session;
using records::kExercises;
using records::kPupilsPerClass;
using records::session;
using records_wait::RFDECODE0;
using records_wait::Told;
using records_wait::awayFromTheScreen;
using records_wait::openingUnitRecords;
using records_wait::waitForKey;
using records_wait::whenRecordsFree;
using records_wait::withoutDrive;

namespace {

platform::Canvas& screen() { return pf().screen(); }

// One pupil as loaded and as edited.
struct EditedPupil : records::Correction {
  std::string name;
};
using ClassCopy = std::array<EditedPupil, kPupilsPerClass + 1>;  // 1..49

// The keys that edit, write and leave: "0" leaves without writing, as the menus' "0:中    止" does.
const std::array<std::string, 7> kLegend = {"/:全て ｢0｣", "*:全て ｢1｣", "-:０に変更", "+:１に変更",
                                            ".:挑戦→０", "5:記録 go!", "0:中    止"};
constexpr int kLegendColumn = 29;
constexpr int kLegendRow = 4;
constexpr int kRulerRow = 15;
constexpr int kPupilRow = 16;
constexpr int kCaretRow = 17;
constexpr int kFirstFlagColumn = 8;

// None when the records were not read.
std::optional<ClassCopy> loadClass() {
  const std::optional<ClassBlock> read = readClassBlock(kPupilsPerClass, true);
  if (!read) return std::nullopt;
  const ClassBlock& block = *read;
  ClassCopy copy;
  for (int n = 1; n <= kPupilsPerClass; ++n) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(n);
    RFDECODE0(block.units[static_cast<size_t>(n - 1)]);
    NAMEFETCH0(block);
    EditedPupil& p = copy[static_cast<size_t>(n)];
    p.loadedFlags = p.flags = session().EXERCISE_STATUS;
    p.loadedBest = p.best = shared::vars().BEST_RECORD;
    p.name = menuState().FETCHED_NAME;
    session().NAME_TABLE.set(session().GRADE, session().CLASS, n, p.name);
  }
  return copy;
}

void drawFrame() {
  const Session& s = session();
  platform::Canvas& c = screen();
  c.color(7, kMenuBackground);
  drawStarLine(0);
  drawStarLine(2);
  // The file this editor reads and writes, whichever another screen opened last.
  printAt(0, 12, s.GRADE + "年" + s.CLASS + "組" + withoutDrive(records::unitRecordPath(s.RECORDS_FOLDER, s.CUR_UNIT_CODE)));
}

void drawLegend() {
  screen().color(7, kMenuBackground);
  for (size_t i = 0; i < kLegend.size(); ++i) {
    const int row = kLegendRow + static_cast<int>(i);
    clearCells(kLegendColumn, row, 10, kMenuBackground);
    printAt(kLegendColumn, row, kLegend[i]);
  }
  printAt(kFirstFlagColumn, kRulerRow, menuState().EXERCISE_RULER + "try");
}

void drawPupil(const EditedPupil& p, int pupil, int& exercise) {
  platform::Canvas& c = screen();
  c.color(9, 15);
  c.locate(0, kRulerRow);
  c.printUsing("(##)↓↑", {static_cast<double>(pupil)});
  c.locate(0, kPupilRow);
  shared::BOX0(40, kMenuBackground);
  c.color(14, kMenuBackground);
  c.printUsing("&      &", {p.name});
  // The flags on a band of their background colour: text paints none of its own.
  clearCells(kFirstFlagColumn, kPupilRow, kExercises + 3, 7);
  c.color(5, 7);
  c.locate(kFirstFlagColumn, kPupilRow);
  c.printUsing("&" + std::string(30, ' ') + "&###", {p.flags, static_cast<double>(p.best)});
  c.color(6, kMenuBackground);
  printAt(kFirstFlagColumn, 18, "→");
  printAt(kFirstFlagColumn + kExercises - 2, 18, "←");
  exercise = std::min(exercise, kExercises);
  c.locate(6 + exercise, kCaretRow);
  shared::BOX0S(3, kMenuBackground);
  c.print(" ^ ");
}

// The editor's copy of the class, from its opening to its end.
ClassCopy g_copy;

// One key of the edit loop; false when it ends the editor.
bool edit(int& pupil, int& exercise, const std::string& k) {
  EditedPupil& p = g_copy[static_cast<size_t>(pupil)];
  const char ch = k.size() == 1 ? k[0] : '\0';
  switch (ch) {
    case key::kDown: pupil += pupil < kPupilsPerClass ? 1 : 0; break;
    case key::kUp: pupil -= pupil > 1 ? 1 : 0; break;
    case key::kRight: exercise += exercise < kExercises ? 1 : 0; break;
    case key::kLeft: exercise -= exercise > 1 ? 1 : 0; break;
    case '-':
    case '+':
      p.flags[static_cast<size_t>(exercise - 1)] = ch == '+' ? '1' : '0';
      ++exercise;
      break;
    case '/': p.flags.assign(kExercises, '0'); break;
    case '*': p.flags.assign(kExercises, '1'); break;
    case '.': p.best = 0; break;
    case '5': RECEDITSAVE0(); return false;
    case '0': return false;
    default: break;
  }
  return true;
}

}  // namespace

void RECEDIT0() {
  int pupil = 1, exercise = 1;
  drawFrame();
  if (std::optional<ClassCopy> loaded = loadClass()) {
    g_copy = *loaded;
    drawLegend();
    for (;;) {
      drawPupil(g_copy[static_cast<size_t>(pupil)], pupil, exercise);
      if (!edit(pupil, exercise, waitForKey())) break;
    }
  }
  g_copy = {};
  screen().color(7);
}

void RECEDITSAVE0() {
  Session& s = session();
  platform::Canvas& c = screen();
  const std::vector<records::Correction> corrections(g_copy.begin() + 1, g_copy.end());
  // The first pupil not written yet, told by the writes away from the screen as they go.
  const Told<int> next;
  next.set(1);
  int shown = 0;  // the last pupil written that the screen shows
  const auto showWritten = [&] {
    const int n = next.get() - 1;
    if (n < 1 || n == shown) return;
    shown = n;
    shared::vars().PUPIL_NO = static_cast<int16_t>(n);
    s.LAST_SAVED_NO = n;
    clearCells(35, 8, 4, kMenuBackground);  // the count of the pupil before
    c.locate(35, 8);
    c.printNumber(static_cast<float>(n));
  };
  whenRecordsFree(
      [&] {
        try {
          awayFromTheScreen([at = openingUnitRecords(), code = s.CUR_UNIT_CODE, corrections, from = next.get(), next] {
            records::correctUnitRecords(at, code, corrections, [next](int n) { next.set(n + 1); }, from);
          });
        } catch (...) {
          showWritten();
          throw;
        }
        showWritten();
      },
      [&] {
        const int from = next.get();
        if (from == 1) return std::string("記録は 何も 書いていません");
        return "記録は 1～" + std::to_string(from - 1) + "番を 書きました。" + std::to_string(from) +
               "番から あとは 書いていません";
      },
      kMenuWaitRows);
}

}  // namespace sora::record_screens
