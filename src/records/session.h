#pragma once
// The state that the drill shell and the records screens share: the shell's variables that the
// record routines and the records screens read or write, and the current pupil's in-memory record.
// It lives here, below both, so that the record screens never depend on the shell. The storage
// itself reads none of it: what a storage call needs comes in as its arguments. Texts are UTF-8;
// where a length counts, it counts CP932 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace sora::records {

// The display names of pupils by number (0..100), as the screens last showed them, and the grade
// and class they belong to: a pupil number names another child in every class, so the names of one
// class are never read for another. Setting a name of another grade or class empties the table
// first; a name of a class the table does not hold reads as "", as for a pupil no screen has shown.
class NameTable {
public:
  const std::string& of(std::string_view grade, std::string_view classNo, int pupil) const;
  void set(std::string_view grade, std::string_view classNo, int pupil, const std::string& name);

private:
  static constexpr size_t kNames = 101;
  // Grade and class as numbers, so that "03" and "3" name the same class.
  static std::pair<int, int> classOf(std::string_view grade, std::string_view classNo);

  std::pair<int, int> class_{};
  std::array<std::string, kNames> names_;
};

struct Session {
  // --- Shell state read or written by the records.
  std::string GRADE;           // "1".."6", the logged-in grade
  std::string CLASS;           // "1".."20", the logged-in class
  std::string LEARN_GRADE;     // grade page of the current unit
  std::string LAST_UNIT_NO;    // unit-table row of the current unit, as text
  std::string CUR_UNIT_CODE;   // names the unit's record files
  std::string CUR_UNIT_TITLE;  // shown by the class screen and written to the class log
  std::array<std::string, 121> UNIT_TITLES;
  std::array<std::string, 121> UNIT_CODES;
  // Every field of a row of the unit table (grade, subject, number, title, spare, code, spare), for
  // the contents view.
  std::array<std::array<std::string, 7>, 121> UNIT_FIELDS;
  std::string CLASS_COUNT_SETTING;  // "05組mx=": the number of classes, may be empty
  std::string RECORDS_FOLDER;  // Windows path of the records folder, read only
  std::string NAMES_SETTING;   // "名前有" makes every save write the class's marker record
  std::string DISPLAY_SETTING; // "", "M", "W" or any other text: how the class chart is split
  int KANJI_LABELS = 0;        // 1: labels in kanji
  std::string NUMBER_LABEL;    // " 番 " or " ばん "
  std::string ENTRY_LABEL;     // text after the shell's own entry fields
  std::string NEW_NAME;        // "name" or "name+seconds" typed in the rename dialog
  std::array<float, 34> GRID_TIMES{};        // 1..32: grid time per exercise slot
  NameTable NAME_TABLE;        // display names by pupil number, of one grade and class
  int SAVED_FONT_SIZE = 0;     // not 0 while the records menu is open: no progress texts then
  std::string LAST_FILE_PATH;  // the record or name file opened last, without its drive ("\QX\name.RF")
  std::string TRANSFER_MODE;   // "+" text into name file, "-" name file out to text, "+-" assist
  int FIELD_COL = 0;           // where the short text field of the records screens sits
  int FIELD_ROW = 0;
  int FIELD_WIDTH = 0;

  // --- The current pupil's in-memory record (BEST_RECORD and TABLE_MARKS are shared variables).
  std::string EXERCISE_STATUS;  // 32 characters, "1" for a passed exercise
  int16_t PASSED_COUNT = 0;     // number of "1" in EXERCISE_STATUS
  int16_t FLAGS_LOW = 0;
  int16_t FLAGS_HIGH = 0;
  int16_t STUDY_TIME = 0;       // seconds
  int16_t PASS_COUNT = 0;
  int16_t FAIL_COUNT = 0;
  int16_t PACE_LEVEL = 0;       // 0..25 in steps of 5
  int CLASS_INDEX = 0;          // class minus 1
  int LAST_SAVED_NO = 0;        // pupil of the last record saved since the program started
  std::string PUPIL_NAME;       // the 18-byte name field as stored
  float EXTRA_TIME = 0;         // seconds added to the base of the pupil's time limit
  int16_t DIAG_PASSES = 0;      // pass-count word of the diagnosis record last loaded
};

Session& session();
// Back to the start values (tests).
void resetSession();

}  // namespace sora::records
