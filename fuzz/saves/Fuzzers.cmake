# The save fuzzers in the main build: when clang's libFuzzer works, fuzz/saves is built as a project
# of its own (build/fuzz-saves, clang, the sanitizers) and each fuzzer runs for a bounded time as a
# test. Not under the sanitizer build (the fuzzers carry their own) nor without the tests.
set(MUSICOM_SAVE_FUZZ_DEFAULT OFF)
if(MUSICOM_BUILD_TESTS AND NOT MUSICOM_SANITIZE)
  find_program(MUSICOM_FUZZ_CLANGXX NAMES clang++ clang++-14)
  if(MUSICOM_FUZZ_CLANGXX)
    set(probe ${CMAKE_BINARY_DIR}/save-fuzz-probe)
    file(WRITE ${probe}.cpp
         "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n")
    execute_process(COMMAND ${MUSICOM_FUZZ_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe}.cpp -o ${probe}
                    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
      set(MUSICOM_SAVE_FUZZ_DEFAULT ON)
    else()
      message(STATUS "clang++ -fsanitize=fuzzer does not link: no save fuzzers (install libclang-rt-14-dev)")
    endif()
  endif()
endif()
option(MUSICOM_SAVE_FUZZ "Build the save fuzzers with clang and run each for a bounded time as a test"
       ${MUSICOM_SAVE_FUZZ_DEFAULT})
set(MUSICOM_SAVE_FUZZ_SECONDS 60 CACHE STRING "Seconds each save fuzzer runs as a test")

if(MUSICOM_SAVE_FUZZ)
  include(ExternalProject)
  set(launcher)
  if(CCACHE_PROGRAM)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE_PROGRAM})
  endif()
  ExternalProject_Add(save_fuzzers
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz/saves
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz-saves
    CMAKE_ARGS -G Ninja -DCMAKE_CXX_COMPILER=${MUSICOM_FUZZ_CLANGXX} -DMUSICOM_SOURCE_DIR=${PROJECT_SOURCE_DIR}
               ${launcher}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  foreach(kind data game)
    add_test(NAME fuzz.saves.${kind}
      COMMAND ${CMAKE_COMMAND} -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-saves/${kind}_fuzzer
              -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-saves/corpus-${kind}
              -DSEEDS=${PROJECT_SOURCE_DIR}/fuzz/saves/seeds/${kind}
              -DREGRESSIONS=${PROJECT_SOURCE_DIR}/fuzz/saves/regressions/${kind}
              -DSECONDS=${MUSICOM_SAVE_FUZZ_SECONDS} -P ${PROJECT_SOURCE_DIR}/fuzz/saves/RunFuzzer.cmake)
  endforeach()
endif()
