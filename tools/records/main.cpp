// soramito-records: the records folder of a school from a terminal.
//
//   soramito-records check 'd:\QX'
//   soramito-records finish 'd:\QX'
//   soramito-records csv 'd:\QX' --grade 3 --class 2 [--unit KA11]...
//
// The folder is written as the setting "01記録=" of menu.ini names it, and found through the same
// drive table as the program (SORAMITO_DRIVES), or as a path of this machine.
#include <iostream>
#include <string>
#include <vector>

#include "records_tool/records_tool.h"

int main(int argc, char** argv) {
  return sora::records_tool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
