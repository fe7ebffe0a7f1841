# The programs find their files relative to themselves, so the tree runs from any prefix.
install(TARGETS quorvane quorvane-server quorvane-pilot DESTINATION bin)
install(DIRECTORY ${QUORVANE_SHARE_DIR} DESTINATION share PATTERN editions EXCLUDE PATTERN ".*" EXCLUDE)
install(FILES ${QUORVANE_SHARE_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME quorvane.png)

# The entry names the program by its full path, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/app/quorvane.desktop.in\" \"${PROJECT_BINARY_DIR}/quorvane.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/quorvane.desktop DESTINATION share/applications)
