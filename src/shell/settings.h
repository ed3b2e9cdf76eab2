#pragma once
// The settings file "menu.ini": CP932 text with CR LF line ends, two sections "[基本設定]" and
// "[動作設定]" of numbered keys ("01記録=c:\qx"). It is read once at start-up into the settings
// tables of the shell state, applied to the shell's variables, and rewritten whole whenever the
// chosen unit or the logged-in grade and class change.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sora::shell {

// The first-run value of "03単元No=": the first unit of every grade page, field 0 first.
inline constexpr std::string_view kDefaultLastUnits = "1  1  21 41 61 81 101";

// --- The line rules.
// A section line starts with "[" and ends with "]", judged by characters: a value whose last
// character merely ends in the byte of "]" in CP932 ("ゾ", "‐") is not one.
bool isSectionLine(std::string_view line);
// The key number: the numeric value of the line's first two bytes ("01記録=" 1, "-" 0).
long settingKeyNumber(std::string_view line);
// Everything after the first "=", or the whole line when it has none.
std::string settingValue(std::string_view line);
// The text up to and including the first "\QX" (letters in any case); without one, its first two
// bytes ("d:").
std::string cutAfterQx(std::string_view path);

// --- Reading and applying.
// The lines of the file into the settings tables (later lines of a key win; lines outside the two
// sections, lines without "=" and keys beyond a table are dropped), then INIAPPLY0.
void INIPARSE0(const std::vector<std::string>& lines);
// The [動作設定] values into the shell variables; LAST_UNIT_NO from the field of the logged-in grade
// in "03単元No=", a number outside 1..120 replaced by that field's default.
void INIAPPLY0();
// The folders and the login from [基本設定]: RECORDS_FOLDER half-width, lower case and cut after
// "\qx" (also into PROBLEM_FOLDER and keys 1 and 2), GRADE and CLASS (left empty when outside
// grades 1..6 or classes 1..20), and PROGRAM_FOLDER cut from INI_PATH.
void INIFOLDERS0();
// A file that names no records folder cannot be worked with; it is taken as missing.
bool settingsUsable();

// --- What stands at the settings file's place.
// What stands at a settings place, in the words the screen says it, when it is no settings file: a
// link that leads nowhere, a folder, a pipe or a device, itself or behind a link. Nothing for a plain
// file, for a link to one (the user's own link, read and written through) or for nothing at all.
std::optional<std::string> settingsInTheWay(const std::string& winPath);

// --- Writing.
// The whole file as it is written now. Updates LAST_UNITS_SETTING: fields 0 and of the logged-in
// grade get LAST_UNIT_NO.
std::vector<std::string> settingsFileLines();
enum class Progress { Shown, Hidden };
// Rewrites the settings file at INI_PATH through a temporary file and a rename, and takes what it
// wrote as what the file holds (BASE_SETTING_READ). With the progress line (row 11) unless the first
// run asks for none. Where something else than a settings file has come to stand at INI_PATH
// (settingsInTheWay), nothing is written: the screen says which file, what stands there, that the
// settings are not saved and to remove it, until a key, and the program goes on.
void INIWRITE0(Progress progress = Progress::Shown);

}  // namespace sora::shell
