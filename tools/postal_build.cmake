# Build step of the postal-code file (cmake -P): unpacks PACKAGE into WORK
# and runs TOOL to write OUT for the data year YEAR. The old file stays in
# place until the new one is complete.
if(NOT EXISTS "${PACKAGE}")
  message(STATUS "Postal-code data not fetched (${PACKAGE}): run scripts/setup; "
                 "the program then has no postal-code file")
  return()
endif()
if(EXISTS "${OUT}" AND NOT "${PACKAGE}" IS_NEWER_THAN "${OUT}" AND NOT "${TOOL}" IS_NEWER_THAN "${OUT}")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(ARCHIVE_EXTRACT INPUT "${PACKAGE}" DESTINATION "${WORK}" PATTERNS "package/json/*")
execute_process(COMMAND "${TOOL}" "${WORK}/package/json" "${OUT}" "${YEAR}"
                RESULT_VARIABLE result)
file(REMOVE_RECURSE "${WORK}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The postal-code file ${OUT} could not be built from ${PACKAGE}")
endif()
