#pragma once
// Finding the settings file at start-up: eleven fixed places tried in turn, the first readable one
// read; when none is there, the first run asks for the drill's folder and writes a new file into
// "c:\QX".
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

// The first-run set-up: asks for the drill's folder until it holds "\QX", makes "c:\QX" and
// "c:\QX\box" (with the built-in sounds) and the records folder, fills the settings with their
// first-run values and writes "c:\QX\menu.ini". lastError is the number of the last failed try, 0
// when a file was found that names no records folder.
void INISETUP0(int lastError);

}  // namespace sora::shell
