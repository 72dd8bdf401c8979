# The game's entry in the desktop's application menu, and its icon: the window's own picture, at
# the one size that is cooked.
install(FILES ${ASSETS_DIR}/images/icon.png DESTINATION share/icons/hicolor/128x128/apps
        RENAME quillmarsh.png)
install(CODE "set(desktop_entry_template \"${CMAKE_CURRENT_LIST_DIR}/quillmarsh.desktop.in\")
              set(desktop_entry \"${PROJECT_BINARY_DIR}/quillmarsh.desktop\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/desktop-entry.cmake)
