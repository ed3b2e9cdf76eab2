/*
 * Reads a class's unit records, its names and the password for the record screens, and gives those
 * screens small helpers for keys, unit-table rows and text cells. Each block read nests two
 * layers: readWhenFree outside waits on the given rows, and awayFromTheScreen inside does the file
 * work. An empty optional passes straight to the caller, who must test it before use. Results
 * otherwise travel through shared state: the session, ANSWER and the menu state. UNITSAVE0 has to
 * run before UNITRESTORE0.
 */
#include "record_screens/screen_steps.h"

#include "platform/platform.h"
#include "record_screens/menu_state.h"
#include "records/backup.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records/password.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/number.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::Bytes;
using platform::pf;
using records::session;
using records_wait::WaitRows;
using records_wait::awayFromTheScreen;
using records_wait::openingNameFile;
using records_wait::openingUnitRecords;
using records_wait::waitForKey;
using records_wait::readWhenFree;

void finishStoppedClearingsOf(const std::string& unitCode) {
  // Folder and code are captured by value, so the work owns its copies and does not depend on the
  // session while it runs.
  awayFromTheScreen(
      [folder = session().RECORDS_FOLDER, unitCode] { records::finishStoppedClearings(folder, unitCode); });
}

void finishStoppedNameClearing() {
  awayFromTheScreen(
      [folder = session().RECORDS_FOLDER] { records::finishStoppedReading({records::nameBackup(folder)}); });
}

std::vector<Bytes> readNamesOfClass(int count) {
  return awayFromTheScreen([at = openingNameFile(), count] { return records::readNameBlock(at, count); });
}

std::optional<ClassBlock> readClassBlock(int count, bool withNames, const WaitRows& at) {
  return readWhenFree(
      [&] {
        // Built inside the work, so that each run of it starts from an empty block and never
        // appends to a half-read one.
        ClassBlock block;
        if (withNames) {
          finishStoppedNameClearing();
          block.names = readNamesOfClass(count);
        }
        const std::string code = session().CUR_UNIT_CODE;
        finishStoppedClearingsOf(code);
        block.units = awayFromTheScreen(
            [login = openingUnitRecords(), code, count] { return records::readUnitBlock(login, code, count); });
        return block;
      },
      at);
}

std::optional<ClassBlock> readNameBlock(int count) {
  return readWhenFree(
      [&] {
        finishStoppedNameClearing();
        return ClassBlock{{}, readNamesOfClass(count)};
      },
      kMenuWaitRows);
}

std::string displayName(const Bytes& nameRecord, int pupil) {
  const std::string name = records::shownName(records::decodeNameRecord(nameRecord));
  return name.empty() ? std::to_string(pupil) + "番さん" : name;
}

void NAMEFETCH0(const ClassBlock& block) {
  const int pupil = shared::vars().PUPIL_NO;
  // Pupil 1 is element 0. The lower bound is tested before the cast, as a negative number would
  // become a huge size_t. A block read without names is empty, so every pupil then gets the blank
  // record.
  const bool inBlock = pupil >= 1 && static_cast<size_t>(pupil) <= block.names.size();
  menuState().FETCHED_NAME =
      displayName(inBlock ? block.names[static_cast<size_t>(pupil - 1)] : records::blankNameRecord(), pupil);
}

std::optional<records::StoredPassword> readPasswordWhenFree(const WaitRows& at) {
  return readWhenFree(
      [] {
        return awayFromTheScreen([folder = session().RECORDS_FOLDER] { return records::readPassword(folder); });
      },
      at);
}

bool sayPasswordUnusable(const records::StoredPassword& password, int row) {
  using State = records::StoredPassword::State;
  if (password.state() == State::Set) return false;
  printAt(1, row, password.state() == State::Damaged ? "パスワードが こわれています" : "パスワードが まだ ありません");
  printAt(1, row + 1, "先生が soramito-password で");
  printAt(1, row + 2, "決めてください");
  shared::vars().ANSWER = waitForKey();
  return true;
}

bool nextKeyIsPassword(const records::StoredPassword& password, int index) {
  std::string& answer = shared::vars().ANSWER;
  answer = waitForKey();
  return password.matches(index, answer);
}

void WAITKEY0() { menuState().SCREEN_KEY = waitForKey(); }

void RFFIELDS0(const uint8_t* record) {
  const records::RunFields r = records::runFields(record);
  MenuState& m = menuState();
  m.SCAN_SECONDS = r.study;
  m.SCAN_PASSES = r.passes;
  m.SCAN_FAILS = r.fails;
}

void UNITSAVE0() {
  MenuState& m = menuState();
  // The code comes from the table row, not from CUR_UNIT_CODE, so a LAST_UNIT_NO outside the table
  // saves "". There is one slot: a second save overwrites the first.
  m.SAVED_UNIT_CODE = unitCode(currentUnitRow());
  m.SAVED_UNIT_NO = session().LAST_UNIT_NO;
}

void UNITRESTORE0() {
  const MenuState& m = menuState();
  session().CUR_UNIT_CODE = m.SAVED_UNIT_CODE;
  session().LAST_UNIT_NO = m.SAVED_UNIT_NO;
}

std::string unitTitle(int row) {
  return row >= 1 && row <= kUnitTableRows ? session().UNIT_TITLES[static_cast<size_t>(row)] : "";
}

std::string unitCode(int row) {
  return row >= 1 && row <= kUnitTableRows ? session().UNIT_CODES[static_cast<size_t>(row)] : "";
}

int currentUnitRow() {
  const double u = rt::val(session().LAST_UNIT_NO);
  // The range is tested before rounding: 0.6 and 120.4 both give 0, for which unitTitle and
  // unitCode return "".
  return u >= 1 && u <= kUnitTableRows ? static_cast<int>(rt::roundCount(u)) : 0;
}

void printAt(int col, int row, const std::string& text) {
  pf().screen().locate(col, row);
  pf().screen().print(text);
}

void clearCells(int col, int row, int n, int colour) {
  platform::Canvas& c = pf().screen();
  const int w = c.cellWidth(), h = c.cellHeight();
  // The far corner stops one pixel short of the next cell. With cells of 8 by 16, column 41, row
  // 24 and n = 10 fill x 328 to 407 and y 384 to 399.
  c.box(col * w, row * h, (col + n) * w - 1, (row + 1) * h - 1, colour, platform::kSameAsEdge);
}

}  // namespace sora::record_screens
