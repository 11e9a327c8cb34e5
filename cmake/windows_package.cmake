# Vantile for 64-bit Windows. The portable ZIP (cmake --build --preset windows --target package):
# vantile.exe and vantile-cli.exe, statically linked, with the help documents, the sounds, the
# README and the licence, side by side, running from any folder. The installer (--target setup):
# vantile-<version>-setup.exe, made with NSIS from the same files.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/data/vantile.html ${PROJECT_SOURCE_DIR}/data/vant_en.html
        DESTINATION .)
# The program copies them to %APPDATA%\Vantile on its first start.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/sounds/ DESTINATION sounds
        FILES_MATCHING PATTERN "*.wav")

set(CPACK_PACKAGE_NAME vantile)
set(CPACK_PACKAGE_VENDOR "Vantile")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vantile unit converter")
set(CPACK_PACKAGE_FILE_NAME vantile-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)

find_program(VANTILE_MAKENSIS makensis)
if(VANTILE_MAKENSIS)
  set(VANTILE_SETUP_STAGE ${CMAKE_BINARY_DIR}/setup-stage)
  set(VANTILE_SETUP_PATH ${CMAKE_BINARY_DIR}/vantile-${PROJECT_VERSION}-setup.exe)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vantile.nsi.in
                 ${CMAKE_BINARY_DIR}/vantile.nsi @ONLY)
  add_custom_target(setup
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VANTILE_SETUP_STAGE}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${VANTILE_SETUP_STAGE} --strip
    COMMAND ${VANTILE_MAKENSIS} -V2 ${CMAKE_BINARY_DIR}/vantile.nsi
    DEPENDS vantile vantile-cli
    COMMENT "Building vantile-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
endif()
