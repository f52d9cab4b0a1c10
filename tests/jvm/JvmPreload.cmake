# Sets `var` to the LD_PRELOAD the JVM needs for ${LIBDIR}/libmusicom.so: a library built with the
# sanitizers needs their runtime loaded first; empty otherwise.
function(jvm_preload var)
  set(preload "")
  execute_process(COMMAND ldd ${LIBDIR}/libmusicom.so OUTPUT_VARIABLE deps)
  string(REGEX MATCH "/[^ ]*libasan[^ ]*" asan "${deps}")
  if(asan)
    set(preload "LD_PRELOAD=${asan}")
  endif()
  set(${var} "${preload}" PARENT_SCOPE)
endfunction()
