# The school's guide that the package carries: the README from its part "For schools" up to the part
# for the project's own developers (the benchmarks), under a title of its own, as one Markdown file.
# Usage: cmake -DREADME=<README.md> -DGUIDE=<output> -P school-guide.cmake
file(READ "${README}" text)
string(FIND "${text}" "\n## For schools\n" begin)
string(FIND "${text}" "\n## Benchmarks\n" end)
if(begin EQUAL -1 OR end EQUAL -1 OR NOT end GREATER begin)
  message(FATAL_ERROR "${README} has no part \"For schools\" before \"Benchmarks\"")
endif()
math(EXPR begin "${begin} + 1")
math(EXPR length "${end} + 1 - ${begin}")
string(SUBSTRING "${text}" ${begin} ${length} guide)
file(WRITE "${GUIDE}" "# ソラミト: the school's guide

The part of the program's README for a school: how to install it on the machines of a computer room,
share the records folder, set the password and give the pupils their names, the records menu and the
year's end, where the program keeps its files, and the records folder's command.

${guide}")
