# Puts the help sections of the units (help/units/<CODE>.html, each opening with "<!-- slot N -->"
# and an <h2 id="keyword">title</h2>) into the program's help page, in the order of their slots: a
# line in its contents at "<!-- units: contents -->" and the section at "<!-- units: sections -->".
#   cmake -DHELP_DIR=<resources/help> -DOUT=<file> -P assemble_help.cmake
file(READ "${HELP_DIR}/QX.html" page)
file(GLOB sections "${HELP_DIR}/units/*.html")

set(keyed "")
foreach(section ${sections})
  file(READ "${section}" text)
  if(NOT text MATCHES "^<!-- slot ([0-9]+) -->")
    message(FATAL_ERROR "${section}: the first line must be <!-- slot N -->")
  endif()
  set(slot "000${CMAKE_MATCH_1}")
  string(LENGTH "${slot}" length)
  math(EXPR from "${length} - 3")
  string(SUBSTRING "${slot}" ${from} 3 slot)
  list(APPEND keyed "${slot}|${section}")
endforeach()
list(SORT keyed)

set(contents "")
set(bodies "")
foreach(entry ${keyed})
  string(REGEX REPLACE "^[0-9]+\\|" "" section "${entry}")
  file(READ "${section}" text)
  if(NOT text MATCHES "<h2 id=\"([^\"]+)\">([^<]*)</h2>")
    message(FATAL_ERROR "${section}: no <h2 id=\"...\"> heading")
  endif()
  string(APPEND contents "<li><a href=\"#${CMAKE_MATCH_1}\">${CMAKE_MATCH_2}</a></li>\n")
  string(REGEX REPLACE "^<!-- slot [0-9]+ -->\n" "" text "${text}")
  string(APPEND bodies "${text}\n")
endforeach()

string(REPLACE "<!-- units: contents -->\n" "${contents}" page "${page}")
string(REPLACE "<!-- units: sections -->\n" "${bodies}" page "${page}")
file(WRITE "${OUT}.tmp" "${page}")
file(RENAME "${OUT}.tmp" "${OUT}")
