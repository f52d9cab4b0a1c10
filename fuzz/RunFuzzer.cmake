# A fuzzer as a test: first every regression case (inputs that once made it fail), then SECONDS of
# fuzzing on its corpus (kept in the build tree, grown by each run) and its seed folders. Fails on a
# crash, a leak, a sanitizer report or an input slower than 10 s, and keeps that input beside the
# corpus.
#   cmake -DFUZZER=... -DCORPUS=dir -DSEEDS="dir;dir" [-DREGRESSIONS=dir] -DMAX_LEN=n -DSECONDS=n
#         -P RunFuzzer.cmake
file(MAKE_DIRECTORY ${CORPUS})
get_filename_component(artifacts ${CORPUS} DIRECTORY)
set(options -timeout=10 -rss_limit_mb=2048 -max_len=${MAX_LEN} -print_final_stats=1
            -artifact_prefix=${artifacts}/)

function(fail output what)
  string(LENGTH "${output}" length)
  math(EXPR from "${length} - 6000")
  if(from LESS 0)
    set(from 0)
  endif()
  string(SUBSTRING "${output}" ${from} -1 tail)
  message(FATAL_ERROR "${FUZZER} ${what}; the input is in ${artifacts}\n${tail}")
endfunction()

set(cases)
if(REGRESSIONS)
  file(GLOB cases ${REGRESSIONS}/*)
endif()
if(cases)
  execute_process(COMMAND ${FUZZER} ${options} ${cases}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("${output}" "fails on a regression case (exit ${result})")
  endif()
endif()

execute_process(COMMAND ${FUZZER} ${options} -max_total_time=${SECONDS} ${CORPUS} ${SEEDS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("${output}" "found a fault (exit ${result})")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${output}")
list(LENGTH cases regressions)
message(STATUS "${FUZZER}: ${regressions} regression cases, then ${runs}, nothing found")
