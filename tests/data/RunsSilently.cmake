# Runs TOOL on FILE and fails unless it exits 0 and prints nothing at all.
execute_process(COMMAND ${TOOL} ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "${TOOL} ${FILE} exited ${rc}:\n${out}")
endif()
