# `cmake --install`, and the Debian package that `cpack` makes of the same files.

# The game looks for its data at ../share/kelvoran from itself (GameName in src/app/program_name.h), so these
# folders are fixed.
set(documents share/doc/kelvoran)
install(TARGETS kelvoran DESTINATION bin)
# The build keeps line tables for profiling and debugging; the installed game goes without them.
if(CMAKE_STRIP)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/kelvoran\")")
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/kelvoran)
install(FILES packaging/kelvoran.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME kelvoran.png)
install(FILES README.md CHANGELOG.md CONTRIBUTING.md DESTINATION ${documents})
# Debian wants the copyright and licences of a package's files in its documents, as copyright.
install(FILES packaging/copyright DESTINATION ${documents})
install(DIRECTORY docs DESTINATION ${documents})
install(FILES packaging/third-party.md packaging/FluidR3.txt assets/fonts/OFL.txt DESTINATION ${documents}/licences)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The KELVORAN developers")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player 2D action game of endless solar systems, planets to land on,\nand gear to research and craft.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL is loaded while the game runs, where the search for linked libraries cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
include(CPack)
