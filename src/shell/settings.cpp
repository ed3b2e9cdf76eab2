#include "shell/settings.h"

#include "platform/files/failures.h"
#include "platform/files/writes.h"
#include "platform/platform.h"
#include "records/common.h"
#include "records/session.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/local_folder.h"
#include "shell/state.h"
#include "shell/unit_table.h"

namespace sora::shell {

namespace {

constexpr std::string_view kBaseSection = "[基本設定]";
constexpr std::string_view kRunSection = "[動作設定]";
constexpr int kFieldBytes = 3;
constexpr int kLastUnitsBytes = 21;  // seven fields
constexpr int kPages = 6;

// The field of "03単元No=" that belongs to the logged-in grade: 1..6, or 0 (the field of any grade)
// for a grade that is empty, not a number or outside the six pages.
int gradeField(std::string_view grade) {
  const long g = rt::roundCount(rt::val(grade));
  return g >= 1 && g <= kPages ? int(g) : 0;
}

// The first unit of a grade page, which is what the field holds on a first run.
int defaultUnitOfField(int field) { return field == 0 ? 1 : 20 * (field - 1) + 1; }

// A unit number that names a row of the table, as text without blanks.
std::string validUnitNumber(std::string_view text, int field) {
  const double v = rt::val(text);
  const long n = rt::roundCount(v);
  const bool usable = !rt::trim(text).empty() && v == double(n) && n >= 1 && n <= kUnitSlots;
  return std::to_string(usable ? n : defaultUnitOfField(field));
}

// Field f of the "03単元No=" text set to the unit number, left-aligned in its three bytes.
std::string withField(std::string_view units, int field, std::string_view number) {
  const int start = field * kFieldBytes;
  return rt::left(units, start) + rt::pad(rt::left(number, kFieldBytes), kFieldBytes) +
         rt::mid(units, start + kFieldBytes + 1);
}

void storeKeyLine(std::string_view section, std::string_view line) {
  ShellState& s = shellState();
  // A line cut before its "=" names no value (a cut "04組=12" must not read as class 4).
  if (line.find('=') == std::string_view::npos) return;
  const long key = settingKeyNumber(line);
  if (key < 0) return;
  if (section == kBaseSection && key <= kBaseKeys) {
    s.BASE_SETTING[size_t(key)] = settingValue(line);
    s.BASE_SETTING_READ[size_t(key)] = settingValue(line);
  } else if (section == kRunSection && key <= kRunKeys) {
    s.RUN_SETTING[size_t(key)] = settingValue(line);
  }
}

// Fields 0 and of the logged-in grade get LAST_UNIT_NO; a text too short for its seven fields (the
// program never writes one) is filled up with blanks first.
void updateLastUnits() {
  ShellState& s = shellState();
  const std::string& number = records::session().LAST_UNIT_NO;
  std::string units = s.LAST_UNITS_SETTING.empty() ? std::string(kDefaultLastUnits) : s.LAST_UNITS_SETTING;
  if (rt::width(units) < kLastUnitsBytes) units = rt::pad(units, kLastUnitsBytes);
  units = withField(units, 0, number);
  if (const int field = gradeField(s.BASE_SETTING[3]); field != 0) units = withField(units, field, number);
  s.LAST_UNITS_SETTING = units;
}

void showWriteProgress() {
  auto& screen = platform::pf().screen();
  screen.color(1, 0);
  screen.locate(0, 11);
  shared::BOX0(12, 0);
  screen.print(shellState().INI_PATH + ">書");
}

}  // namespace

// --- The line rules

bool isSectionLine(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

long settingKeyNumber(std::string_view line) { return rt::roundCount(rt::val(rt::left(line, 2))); }

std::string settingValue(std::string_view line) {
  const size_t eq = line.find('=');
  return std::string(eq == std::string_view::npos ? line : line.substr(eq + 1));
}

std::string cutAfterQx(std::string_view path) {
  const size_t at = rt::lower(path).find("\\qx");
  if (at == std::string::npos) return rt::left(path, 2);
  return std::string(path.substr(0, at + 3));
}

// --- Reading and applying

void INIPARSE0(const std::vector<std::string>& lines) {
  std::string section;
  for (const std::string& line : lines) {
    if (isSectionLine(line))
      section = line;
    else
      storeKeyLine(section, line);
  }
  INIAPPLY0();
}

void INIAPPLY0() {
  ShellState& s = shellState();
  records::Session& session = records::session();
  const auto& run = s.RUN_SETTING;
  s.PERSONAL_NAME_SETTING = run[1];
  session.LEARN_GRADE = run[2];
  const int field = gradeField(s.BASE_SETTING[3]);
  session.LAST_UNIT_NO = validUnitNumber(rt::trim(rt::mid(run[3], field * kFieldBytes + 1, kFieldBytes)), field);
  s.LAST_UNITS_SETTING = run[3];
  s.CONTENTS_SETTING = run[7];
  session.NAMES_SETTING = run[8];
  s.CUR_TABLE_CODE = unitRow(int(rt::val(session.LAST_UNIT_NO))).UNIT_TABLE_CODE;
  session.DISPLAY_SETTING = run[9];
  s.SETTING_10 = run[10];
  s.GRADE_CLASS_DISPLAY_SETTING = run[11];
}

void INIFOLDERS0() {
  ShellState& s = shellState();
  records::Session& session = records::session();
  shared::SharedVars& v = shared::vars();
  // Every record number is computed from these two: one out of range is left empty, and the login
  // then asks for the class.
  session.GRADE = records::gradeInRange(s.BASE_SETTING[3]) ? s.BASE_SETTING[3] : "";
  session.CLASS = records::classInRange(s.BASE_SETTING[4]) ? s.BASE_SETTING[4] : "";
  session.RECORDS_FOLDER = cutAfterQx(rt::lower(rt::toHalfWidth(s.BASE_SETTING[1])));
  session.CLASS_COUNT_SETTING = s.BASE_SETTING[5];
  v.PROBLEM_FOLDER = session.RECORDS_FOLDER;
  s.BASE_SETTING[1] = session.RECORDS_FOLDER;
  s.BASE_SETTING[2] = session.RECORDS_FOLDER;
  v.PROGRAM_FOLDER = cutAfterQx(s.INI_PATH);
}

bool settingsUsable() { return !rt::trim(shellState().BASE_SETTING[1]).empty(); }

// --- What stands at the settings file's place

std::optional<std::string> settingsInTheWay(const std::string& winPath) {
  return placeInTheWay(winPath, platform::files::Entry::File);
}

// --- Writing

std::vector<std::string> settingsFileLines() {
  updateLastUnits();
  const ShellState& s = shellState();
  const records::Session& session = records::session();
  const auto& base = s.BASE_SETTING;
  return {
      std::string(kBaseSection),
      "01記録=" + base[1],
      "02問題=" + base[2],
      "03年=" + base[3],
      "04組=" + base[4],
      "05組mx=" + base[5],
      "06番=" + base[6],
      "08MODE=" + base[8],
      std::string(kRunSection),
      "01個人名=" + s.PERSONAL_NAME_SETTING,
      "02[学習年]=" + session.LEARN_GRADE,
      "03単元No=" + s.LAST_UNITS_SETTING,
      "04[表題]=" + session.CUR_UNIT_TITLE,
      "05[ファイル]=" + s.CUR_TABLE_CODE,
      "06[モード]=0",
      "07目次[有,無,選]=" + s.CONTENTS_SETTING,
      "08名前[有,無]=" + session.NAMES_SETTING,
      "09表示[M,W, ]=" + session.DISPLAY_SETTING,
      "10=" + s.SETTING_10,
      "11年組[有,無]表示=" + s.GRADE_CLASS_DISPLAY_SETTING,
      "-",
      "-",
      "-",
      "-",
  };
}

void INIWRITE0(Progress progress) {
  ShellState& s = shellState();
  if (progress == Progress::Shown) showWriteProgress();
  try {
    platform::files::writeLines(s.INI_PATH, settingsFileLines());
  } catch (const rt::Failure&) {
    // The place was a settings file when it was read; what came there since is left as it is, and
    // the lesson goes on with the settings of this run unsaved. Any other failure ends the program.
    const std::optional<std::string> what = settingsInTheWay(s.INI_PATH);
    if (!what) throw;
    sayUntilAKey(10, {s.INI_PATH + " は", *what + "です。", "設定を 保存していません。", "これを 消してください"});
    return;
  }
  s.BASE_SETTING_READ = s.BASE_SETTING;
}

}  // namespace sora::shell
