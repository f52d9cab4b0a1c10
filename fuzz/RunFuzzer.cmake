# Runs a libFuzzer target for SECONDS on its corpus (kept in the build tree, grown by each run) and
# its seed folders; fails on any crash, leak, sanitizer report or input slower than 10 s.
#   cmake -DFUZZER=... -DCORPUS=dir -DSEEDS="dir;dir" -DSECONDS=30 -P RunFuzzer.cmake
file(MAKE_DIRECTORY ${CORPUS})
get_filename_component(artifacts ${CORPUS} DIRECTORY)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=65536
          -print_final_stats=1 -artifact_prefix=${artifacts}/ ${CORPUS} ${SEEDS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${output}")
if(NOT result EQUAL 0)
  string(LENGTH "${output}" length)
  math(EXPR from "${length} - 6000")
  if(from LESS 0)
    set(from 0)
  endif()
  string(SUBSTRING "${output}" ${from} -1 tail)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input is in ${artifacts}\n${tail}")
endif()
message(STATUS "${FUZZER}: ${runs}, nothing found")
