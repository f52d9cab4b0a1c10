# Runs one script of tests/scripts with musicom-run. The first script of a group (a name without a
# ".N" suffix, or ".1") starts from an empty save directory. A script whose first line is
# "# assets: none" runs with no asset pack. A script NAME.run with a NAME.saves.cmake beside it then
# has its save files checked by that file, through the raw byte reader of SaveBytes.cmake.
if(TEST_NAME MATCHES "^[^.]+$" OR TEST_NAME MATCHES "\\.1$")
  file(REMOVE_RECURSE ${SAVE_DIR})
endif()
file(MAKE_DIRECTORY ${SAVE_DIR})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(asset_args --assets ${ASSETS})
if(first_line MATCHES "^# assets: none")
  set(asset_args)
endif()
# EMULATOR: what a cross build runs the runner through (empty on a native one).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${RUNNER} ${asset_args} --save-dir ${SAVE_DIR} ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed with exit code ${rc}")
endif()
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
if(EXISTS ${script_dir}/${TEST_NAME}.saves.cmake)
  include(${script_dir}/SaveBytes.cmake)
  include(${script_dir}/${TEST_NAME}.saves.cmake)
endif()
