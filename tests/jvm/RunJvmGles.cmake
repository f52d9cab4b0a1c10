# The JVM drives libmusicom.so in an EGL pbuffer through frames.run (from the first splash to the
# open ring, and a recreated context) and loaded.run (a saved game loaded from the menu: the staff,
# the ring and a tutorial's dimmer); musicom-run draws the same lines with SDL's software renderer
# for the references, from a copy of the same save folder. Then frames.run again with a pack whose
# menu button "load" cannot be decoded, which both say once on stderr.
file(MAKE_DIRECTORY ${CLASSES})
execute_process(COMMAND ${JAVAC} -d ${CLASSES} ${SOURCES}/JvmGlesDrive.java
                        ${SOURCES}/org/musicom/engine/GameRenderer.java ${SOURCES}/org/musicom/test/TestGl.java
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "javac failed")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/JvmPreload.cmake)
jvm_preload(preload)
set(java ${CMAKE_COMMAND} -E env ${preload} ASAN_OPTIONS=detect_leaks=0:handle_segv=0 ${JAVA} -Xint
         -Djava.library.path=${LIBDIR}:${TESTGL_DIR} -cp ${CLASSES} JvmGlesDrive)
file(REMOVE_RECURSE ${WORK})

function(runner dir)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${RUNNER} ${ARGN} WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "musicom-run ${ARGN} failed (${rc}): ${out}${err}")
  endif()
  set(runner_err "${err}" PARENT_SCOPE)
endfunction()

# A run of one script from a copy of the save folder `saves` (empty: none): the references by SDL,
# then the JVM through GLES, whose shots must match them.
function(drive name script pack saves)
  foreach(side sdl gles)
    file(MAKE_DIRECTORY ${WORK}/${name}/${side}-saves)
    if(saves)
      file(COPY ${saves}/ DESTINATION ${WORK}/${name}/${side}-saves)
    endif()
  endforeach()
  runner(${WORK}/${name}/sdl --assets ${pack} --save-dir ${WORK}/${name}/sdl-saves --frame 640x480
         ${SOURCES}/${script})
  execute_process(COMMAND ${java} frames ${SOURCES}/${script} ${WORK}/${name}/sdl ${pack}
                          ${WORK}/${name}/gles-saves ${WORK}/${name}/gles ${ARGN}
                  WORKING_DIRECTORY ${WORK}/${name} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${name}:\n${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the JVM drive through GLES (${name}) failed with ${rc}")
  endif()
  set(sdl_err "${runner_err}" PARENT_SCOPE)
  set(gles_err "${err}" PARENT_SCOPE)
endfunction()

# `err` says exactly once, and in a line of its own, that `picture` of the pack does not decode.
function(expect_one_notice who err prefix picture)
  string(REGEX MATCHALL "does not decode \\(" notices "${err}")
  list(LENGTH notices count)
  string(FIND "${err}" "${prefix}: the asset pack in ${WORK}/broken-pack holds a picture that does not decode (${picture})" named)
  string(FIND "${err}" "libpng" chatter)
  if(NOT count EQUAL 1 OR named EQUAL -1 OR NOT chatter EQUAL -1)
    message(FATAL_ERROR "${who}: expected one notice naming ${picture} and nothing of libpng's, got:\n${err}")
  endif()
endfunction()

drive(whole frames.run ${ASSETS} "")
runner(${WORK}/prepare --assets ${ASSETS} --save-dir ${WORK}/prepared ${SOURCES}/prepare.run)
drive(loaded loaded.run ${ASSETS} ${WORK}/prepared)
execute_process(COMMAND ${java} breakpack ${ASSETS} ${WORK}/broken-pack Images/misc/b_load.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the broken pack could not be made")
endif()
drive(broken frames.run ${WORK}/broken-pack "" ${WORK}/whole/sdl)
expect_one_notice(musicom-run "${sdl_err}" musicom-run Images/misc/b_load.png)
expect_one_notice(libmusicom.so "${gles_err}" libmusicom Images/misc/b_load.png)
