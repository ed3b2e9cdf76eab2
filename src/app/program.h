#pragma once
// The program proper, run once the window and the platform stand; returns the exit code.
namespace sora::app {
int runProgram();
}
