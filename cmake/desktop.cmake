# The game's entry in the desktop's application menu, and its icon: the window's own picture, and
# the same drawing at the icon theme's least size and at a large one.
install(FILES ${ASSETS_DIR}/images/icon.png DESTINATION share/icons/hicolor/128x128/apps
        RENAME quillmarsh.png)
install(DIRECTORY ${ASSETS_DIR}/hicolor DESTINATION share/icons)
install(CODE "set(desktop_entry_template \"${CMAKE_CURRENT_LIST_DIR}/quillmarsh.desktop.in\")
              set(desktop_entry \"${PROJECT_BINARY_DIR}/quillmarsh.desktop\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/desktop-entry.cmake)
