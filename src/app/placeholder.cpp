// A stand-in for the drill shell until it is joined to the program: a title, a line, and keys
// echoed until Esc, so that the window can be seen and tried.
#include "app/program.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace sora::app {

int runProgram() {
  auto& pf = platform::pf();
  auto& screen = pf.screen();
  screen.cls();
  screen.locate(1, 1);
  screen.print("ソラミト");
  screen.locate(1, 3);
  screen.print("Esc で おわります");
  for (int col = 1;;) {
    const std::string k = pf.waitKey();
    if (k == platform::key::kEscStr) return 0;
    if (static_cast<unsigned char>(k[0]) < ' ') continue;
    if (col > 37) {
      screen.locate(1, 5);
      screen.print(std::string(38, ' '));
      col = 1;
    }
    screen.locate(col, 5);
    screen.print(k);
    col = screen.pos().x() / screen.cellWidth();
  }
}

}  // namespace sora::app
