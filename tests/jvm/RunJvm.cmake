file(MAKE_DIRECTORY ${CLASSES})
execute_process(COMMAND ${JAVAC} -d ${CLASSES} ${SOURCES}/JvmDrive.java
                        ${SOURCES}/org/musicom/engine/GameRenderer.java RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "javac failed")
endif()
# The sanitizer runtime must come first when the library is built with it.
set(preload "")
execute_process(COMMAND ldd ${LIBDIR}/libmusicom.so OUTPUT_VARIABLE deps)
string(REGEX MATCH "/[^ ]*libasan[^ ]*" asan "${deps}")
if(asan)
  set(preload "LD_PRELOAD=${asan}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${preload} ASAN_OPTIONS=detect_leaks=0:handle_segv=0
                        ${JAVA} -Xint -Djava.library.path=${LIBDIR} -cp ${CLASSES} JvmDrive
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the JVM drive failed with ${rc}")
endif()
message("jvm drive ok")
