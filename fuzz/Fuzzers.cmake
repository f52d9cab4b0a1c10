# The fuzzers in the main build: when clang's libFuzzer links, fuzz/ is built as a project of its own
# (build/fuzz: clang, the sanitizers, coverage) and each fuzzer runs for a bounded time as a test.
# Not under the sanitizer build (the fuzzers carry their own, with flags gcc does not share), nor in
# a cross build (clang here builds for this machine only), nor without the tests; the picture fuzzer
# only with SDL, whose decoder it feeds.
if(MUSICOM_BUILD_TESTS AND NOT MUSICOM_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
  find_program(MUSICOM_FUZZ_CLANGXX NAMES clang++ clang++-14)
endif()
# The probe runs once per build tree: its answer is the option's default.
if(MUSICOM_BUILD_TESTS AND NOT MUSICOM_SANITIZE AND NOT CMAKE_CROSSCOMPILING AND NOT DEFINED CACHE{MUSICOM_FUZZ})
  set(MUSICOM_FUZZ_DEFAULT OFF)
  if(MUSICOM_FUZZ_CLANGXX)
    set(probe ${CMAKE_BINARY_DIR}/fuzz-probe)
    file(WRITE ${probe}.cpp
         "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n")
    execute_process(COMMAND ${MUSICOM_FUZZ_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe}.cpp -o ${probe}
                    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
      set(MUSICOM_FUZZ_DEFAULT ON)
    endif()
  endif()
  if(NOT MUSICOM_FUZZ_DEFAULT)
    message(STATUS "clang++ -fsanitize=fuzzer does not link: no fuzzers (install clang and libclang-rt-14-dev)")
  endif()
  option(MUSICOM_FUZZ "Build the libFuzzer targets with clang and run each for a bounded time as a test"
         ${MUSICOM_FUZZ_DEFAULT})
endif()
set(MUSICOM_FUZZ_SECONDS 60 CACHE STRING "Seconds each save fuzzer runs as a test")
set(MUSICOM_FUZZ_IMAGE_SECONDS 30 CACHE STRING "Seconds the picture fuzzer runs as a test")

if(MUSICOM_FUZZ AND MUSICOM_FUZZ_CLANGXX AND MUSICOM_BUILD_TESTS AND NOT MUSICOM_SANITIZE
   AND NOT CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(launcher)
  if(CCACHE_PROGRAM)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE_PROGRAM})
  endif()
  set(images OFF)
  if(MUSICOM_WITH_SDL)
    set(images ON)
  endif()
  ExternalProject_Add(fuzzers
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_ARGS -G Ninja -DCMAKE_CXX_COMPILER=${MUSICOM_FUZZ_CLANGXX} -DMUSICOM_SOURCE_DIR=${PROJECT_SOURCE_DIR}
               -DMUSICOM_FUZZ_IMAGES=${images} ${launcher}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

  # fuzz.NAME: TARGET for SECONDS on its corpus, seed folders and regression cases
  # (fuzz/regressions/KIND), inputs of at most MAX_LEN bytes.
  function(musicom_fuzz_test name target kind max_len seconds)
    add_test(NAME fuzz.${name}
      COMMAND ${CMAKE_COMMAND} -DFUZZER=${CMAKE_BINARY_DIR}/fuzz/${target}
              -DCORPUS=${CMAKE_BINARY_DIR}/fuzz/corpus-${kind} -DSEEDS=${ARGN}
              -DREGRESSIONS=${PROJECT_SOURCE_DIR}/fuzz/regressions/${kind} -DMAX_LEN=${max_len}
              -DSECONDS=${seconds} -P ${PROJECT_SOURCE_DIR}/fuzz/RunFuzzer.cmake)
    # The longest tests: started first, so that the short ones fill the other cores meanwhile.
    set_tests_properties(fuzz.${name} PROPERTIES COST 1000)
  endfunction()
  if(images)
    musicom_fuzz_test(images image_fuzzer images 65536 ${MUSICOM_FUZZ_IMAGE_SECONDS}
                      "${PROJECT_SOURCE_DIR}/fuzz/seeds/images$<SEMICOLON>${PROJECT_SOURCE_DIR}/tests/data")
  endif()
  musicom_fuzz_test(saves.data data_fuzzer data 4096 ${MUSICOM_FUZZ_SECONDS} ${PROJECT_SOURCE_DIR}/fuzz/seeds/data)
  musicom_fuzz_test(saves.game game_fuzzer game 4096 ${MUSICOM_FUZZ_SECONDS} ${PROJECT_SOURCE_DIR}/fuzz/seeds/game)
endif()
