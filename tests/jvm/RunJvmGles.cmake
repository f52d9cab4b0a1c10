# The JVM drives libmusicom.so through frames.run in an EGL pbuffer; musicom-run draws the same lines
# with SDL's software renderer for the references. Then the same with a pack whose menu button
# "load" cannot be decoded.
file(MAKE_DIRECTORY ${CLASSES})
execute_process(COMMAND ${JAVAC} -d ${CLASSES} ${SOURCES}/JvmGlesDrive.java
                        ${SOURCES}/org/musicom/engine/GameRenderer.java ${SOURCES}/org/musicom/test/TestGl.java
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "javac failed")
endif()
set(preload "")
execute_process(COMMAND ldd ${LIBDIR}/libmusicom.so OUTPUT_VARIABLE deps)
string(REGEX MATCH "/[^ ]*libasan[^ ]*" asan "${deps}")
if(asan)
  set(preload "LD_PRELOAD=${asan}")
endif()
set(java ${CMAKE_COMMAND} -E env ${preload} ASAN_OPTIONS=detect_leaks=0:handle_segv=0 ${JAVA} -Xint
         -Djava.library.path=${LIBDIR}:${TESTGL_DIR} -cp ${CLASSES} JvmGlesDrive)
set(script ${SOURCES}/frames.run)
file(REMOVE_RECURSE ${WORK})

function(references pack dir)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${RUNNER} --assets ${pack} --frame 640x480 ${script} WORKING_DIRECTORY ${dir}
                  OUTPUT_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "musicom-run could not draw the references (${rc})")
  endif()
endfunction()

function(drive pack refs name)
  file(MAKE_DIRECTORY ${WORK}/${name})
  execute_process(COMMAND ${java} frames ${script} ${refs} ${pack} ${WORK}/${name}/saves ${WORK}/${name}/shots ${ARGN}
                  WORKING_DIRECTORY ${WORK}/${name} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the JVM drive through GLES (${name}) failed with ${rc}")
  endif()
endfunction()

references(${ASSETS} ${WORK}/sdl)
drive(${ASSETS} ${WORK}/sdl whole)
execute_process(COMMAND ${java} breakpack ${ASSETS} ${WORK}/broken-pack Images/misc/b_load.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the broken pack could not be made")
endif()
references(${WORK}/broken-pack ${WORK}/sdl-broken)
drive(${WORK}/broken-pack ${WORK}/sdl-broken broken ${WORK}/sdl)
