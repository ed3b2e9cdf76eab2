#pragma once
// The shared variables through which the shell, the shared drill routines and the units talk. A unit's
// two entries take no arguments and return nothing: everything between them and the shell passes
// here. They live for the whole run of the program; at start every text is empty and every number 0,
// and each keeps its last value until a writer changes it. Texts are UTF-8 here; where a length counts,
// it counts CP932 bytes (runtime/text.h).
#include <array>
#include <cstdint>
#include <string>

namespace sora::shared {

struct SharedVars {
  // Unit description, written by the title entry.
  std::string UNIT_TITLE;                // at most 21 bytes
  std::array<std::string, 11> CAPTION;  // 1..8 used
  std::string UNIT_MODE;                 // "", "33" or "33_1m"
  std::string HELP_TOPIC;
  std::string UNIT_CODE;                 // written by every title entry, read by nothing

  // Run parameters and outcome.
  int16_t PUPIL_NO = 0;
  int16_t EXERCISE_NO = 0;
  int16_t TIME_LIMIT = 0;
  float START_TIME = 0;                  // whole seconds since midnight
  std::string RESULT;                    // "合" passed, "不" not passed
  std::string NEXT_ACTION;               // "", "RF0S", "END9", Esc, "esc"
  std::string RUN_MODE;                  // "", "AT33", "CAR", "CAR1m", "M_4d", "終" ...
  int16_t BEST_RECORD = 0;
  int16_t RIGHT_COUNT = 0;
  std::string TABLE_MARKS;               // 96 digits once loaded
  std::string ANSWER;

  // Question state, between the units and the shared routines.
  float MISS_COUNT = 0;
  float HINT_MODE = 0;
  float SYMBOL_COLOR = 0;
  int16_t PEN_X = 0;
  int16_t PEN_Y = 0;
  std::array<int16_t, 101> ORDER_A{};
  std::array<int16_t, 101> ORDER_B{};
  std::array<int16_t, 101> ORDER_C{};

  // Folders, set by the shell at start-up (Windows paths as the settings give them).
  std::string PROGRAM_FOLDER;
  std::string PROBLEM_FOLDER;

  std::string PICTURE_MODE;              // nothing reads it
  std::string KATATE;                    // "左" or "右", kept for the whole run
  std::string KEYCASE;                   // "小" or "大", kept for the whole run
};

// The one set of shared variables.
SharedVars& vars();
// Back to the start values (tests).
void resetVars();

// Run outcomes and requests, as the units leave them.
inline const std::string kPassed = "合";
inline const std::string kNotPassed = "不";
inline const std::string kTimedRunOver = "RF0S";
inline const std::string kTimeUp = "END9";
inline const std::string kRunOver = "終";

}  // namespace sora::shared
