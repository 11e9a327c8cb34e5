# Writes OUT: one ctest entry "CLASS.FUNCTION" for each test function of each test class of the
# Qt Test program PROGRAM, which lists its classes (--suites) and, Qt Test's way, the functions
# of one (-functions). Run after each build of the program.
set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing leaves Qt's own allocations until exit, which a sanitizer build would report.
set(ENV{ASAN_OPTIONS} detect_leaks=0)

# Qt's warnings while listing (QStandardPaths on a runtime directory it dislikes) are not entries.
execute_process(COMMAND "${PROGRAM}" --suites OUTPUT_VARIABLE suites RESULT_VARIABLE status
                ERROR_QUIET)
if(NOT status EQUAL 0 OR suites STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --suites listed no test classes (${status})")
endif()
string(REPLACE "\n" ";" suites "${suites}")

set(entries "")
foreach(suite IN LISTS suites)
  if(suite STREQUAL "")
    continue()
  endif()
  execute_process(COMMAND "${PROGRAM}" ${suite} -functions
                  OUTPUT_VARIABLE functions RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${suite} -functions failed (${status})")
  endif()
  string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" functions "${functions}")
  foreach(function IN LISTS functions)
    string(REPLACE "()" "" function "${function}")
    string(APPEND entries
      "add_test([=[${suite}.${function}]=] \"${PROGRAM}\" ${suite} ${function})\n"
      "set_tests_properties([=[${suite}.${function}]=] PROPERTIES "
      "ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ui)\n")
  endforeach()
endforeach()
file(WRITE "${OUT}" "${entries}")
