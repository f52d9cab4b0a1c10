# Two runs of one monkey seed in two processes: both pass and print the same report, down to the state
# line of the last frame.
# EMULATOR: what a cross build runs the runner through (empty on a native one).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
foreach(n 1 2)
  execute_process(COMMAND ${emulator} ${RUNNER} --monkey ${SEED} --monkey-frames ${FRAMES} --frame ${FRAME} --assets ${ASSETS}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out${n} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "monkey run ${n} failed (${rc}):\n${err}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs of seed ${SEED} differ:\n${out1}\n---\n${out2}")
endif()
string(FIND "${out1}" "state: frame=" state)
if(state EQUAL -1)
  message(FATAL_ERROR "no state line in the report:\n${out1}")
endif()
