# Run when installing: writes the desktop entry with the full path of the installed game, since the
# prefix may be any folder and its bin/ need not be on PATH.

set(exec "${CMAKE_INSTALL_PREFIX}/bin/quillmarsh")
# A path with a character that the entry's command line reserves goes in double quotes, where four
# characters still take a backslash.
if(exec MATCHES "[ \t\n\"'\\\\<>~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# Then a % would start a field code, and the value as a whole escapes its backslashes.
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")

configure_file("${desktop_entry_template}" "${desktop_entry}" @ONLY)
file(INSTALL "${desktop_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
