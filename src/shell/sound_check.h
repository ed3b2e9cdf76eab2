#pragma once
// Two small services of the shell: the start-up sound check, which falls back to the records
// folder's sounds when the program folder has none, and the F1 help key.
namespace sora::shell {

// Opens the click under PROGRAM_FOLDER; when that fails, the records folder's sounds are used for
// the rest of the run and copied into "c:\QX\box". Then shows the folder and plays the click once.
void SOUNDCHECK0();
// The same in two halves, so that start-up can draw its first screen before anything waits: the
// check (the click opened, the fall-back, the folder shown) leaves the click to come, and the
// click, a waited play, sounds when startUpClick() is called (the shell's first key read does so).
void checkSoundFolder();
void startUpClick();
// Copies "bu.wav", "pi.wav" and "pinpon.wav" from the records folder's "box" into "c:\QX\box";
// the first copy that fails ends the copying quietly. One that is no sound file of the program's (a
// link, a folder, a pipe or a device at its name; longer than platform::kMostSoundBytes) is neither
// read nor waited on: the copying ends there, and the screen says which file and what stands there
// until a key. So does something else than a folder at "c:\QX" or "c:\QX\box": nothing is copied.
void SOUNDCOPY0();
// F1: the help window at HELP_TOPIC, or at its contents when that is empty.
void HELPKEY0();

}  // namespace sora::shell
