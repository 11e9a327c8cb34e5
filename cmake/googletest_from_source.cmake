# GoogleTest built from its sources (Debian's googletest package) with the project's own compiler,
# for builds where no installed GoogleTest fits, as when cross-building for Windows. Provides the
# GTest::gtest and GTest::gtest_main targets that find_package(GTest) gives elsewhere.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VANTILE_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
foreach(library gtest gtest_main)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
