/*
 * Runs start-up first, then the loop; reaching Place::End gives exit code 0.
 */
#include "shell/program.h"

#include "shell/main_loop.h"

namespace sora::shell {

int runProgram() {
  STARTUP0();
  mainLoop();
  return 0;
}

}  // namespace sora::shell
