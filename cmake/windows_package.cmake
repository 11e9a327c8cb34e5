# vantile-cli for 64-bit Windows as a ZIP archive (cmake --build --preset windows --target
# package): the statically linked program, the README and the licence, side by side.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME vantile-cli)
set(CPACK_PACKAGE_VENDOR "Vantile")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Unit conversions of the Vantile converter for scripts")
set(CPACK_PACKAGE_FILE_NAME vantile-cli-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
