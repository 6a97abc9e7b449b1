# Run at install time (install(SCRIPT)): the links in PREFIX/bin into the
# program folder, relative so that the tree can be moved or packed, and the
# desktop entry with Exec naming PREFIX/bin/remont. REMONT_DESKTOP_IN names
# the entry's template.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
foreach(program remont remont-tool)
  file(REMOVE "${root}/bin/${program}")
  file(CREATE_LINK "../lib/remont/${program}" "${root}/bin/${program}" SYMBOLIC)
  message(STATUS "Installing: ${root}/bin/${program} -> ../lib/remont/${program}")
endforeach()

set(REMONT_EXEC "${CMAKE_INSTALL_PREFIX}/bin/remont")
# Exec is a command line: a path with blanks or quoting characters goes in
# double quotes with ", ` and $ escaped. A backslash would need escaping twice
# over, so such a prefix is refused.
string(FIND "${REMONT_EXEC}" "\\" backslash)
if(NOT backslash EQUAL -1)
  message(FATAL_ERROR "The install prefix may not hold a backslash: ${CMAKE_INSTALL_PREFIX}")
endif()
set(REMONT_EXEC_QUOTED "${REMONT_EXEC}")
if(REMONT_EXEC MATCHES "[] \t\"'><~|&;$*?#()`[]")
  string(REPLACE "\"" "\\\"" REMONT_EXEC_QUOTED "${REMONT_EXEC_QUOTED}")
  string(REPLACE "`" "\\`" REMONT_EXEC_QUOTED "${REMONT_EXEC_QUOTED}")
  string(REPLACE "$" "\\$" REMONT_EXEC_QUOTED "${REMONT_EXEC_QUOTED}")
  set(REMONT_EXEC_QUOTED "\"${REMONT_EXEC_QUOTED}\"")
endif()
configure_file("${REMONT_DESKTOP_IN}" "${root}/share/applications/remont.desktop" @ONLY)
message(STATUS "Installing: ${root}/share/applications/remont.desktop")
