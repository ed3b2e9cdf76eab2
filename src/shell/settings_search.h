#pragma once
// Finding the settings file at start-up: eleven fixed places tried in turn, the first readable one
// read; when none is there, the first run asks for the drill's folder and writes a new file into
// "c:\QX" (a file found incomplete is written anew where it lies).
#include <array>
#include <string_view>

namespace sora::shell {

// The places of "menu.ini", in the order they are tried.
inline constexpr std::array<std::string_view, 11> kSettingsPlaces = {
    "c:\\QX\\menu.ini", "d:\\QX\\menu.ini", "d:\\kpw\\QX\\menu.ini", "c:\\kpw\\QX\\menu.ini",
    "e:\\QX\\menu.ini", "f:\\QX\\menu.ini", "g:\\QX\\menu.ini",      "h:\\QX\\menu.ini",
    "i:\\QX\\menu.ini", "j:\\QX\\menu.ini", "a:\\QX\\menu.ini",
};

// Finds, reads and applies the settings file, or sets up a first run; then derives the folders.
// Ends the program (ProgramExit 0) on a failure other than "not there" (after showing its number
// and the path, and a pause), and on Esc in the first-run dialog.
void INIREAD0();

// The first-run set-up: asks for the drill's folder until it holds "\QX", makes the program folder
// and its "box" (with the built-in sounds) and the records folder, fills the settings with their
// first-run values and writes them. With no file found the program folder is "c:\QX" and lastError
// the number of the last failed try; a file found that names no records folder is said to be
// incomplete and is written again where it was found.
enum class FirstRun { Missing, Incomplete };
void INISETUP0(FirstRun cause, int lastError);

}  // namespace sora::shell
