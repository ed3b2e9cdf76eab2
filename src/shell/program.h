#pragma once
// The program proper, run by main() once the window and the platform stand: the drill shell's
// start-up and main loop. Returns the exit code; the pupil-number code "55" and the settings search
// end the program with platform::ProgramExit, a closed window with platform::WindowClosed.
namespace sora::shell {

int runProgram();

}  // namespace sora::shell
