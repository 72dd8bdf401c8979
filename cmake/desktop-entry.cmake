# Run when installing: writes the desktop entry with the full path of the installed game, since the
# prefix may be any folder and its bin/ need not be on PATH.

# A desktop cannot start a relative path. One given as the prefix is taken from the folder that the
# install runs in, as the files are.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix bin quillmarsh OUTPUT_VARIABLE exec)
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
file(INSTALL "${desktop_entry}" DESTINATION "${prefix}/share/applications")
