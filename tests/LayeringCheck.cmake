# The engine never includes game headers; game code never includes SDL, Cairo, GL, EGL, a picture
# decoder or a backend (nor the backends' drawing helpers), nor the driver (src/drive) or the asset
# catalogue (src/catalog), which are built on the game; the catalogue
# never includes the driver. The one exception is src/app/HeadlessGame.h, the driver's public header,
# which only forwards to it.
set(game_dirs app world objects musicom actors audio save menu story)
set(backends "SDL|cairo|vorbis|GLES|EGL|png.h|jpeglib|platform/sdl/|platform/null/|platform/mixer/|platform/gles/|platform/draw/")
set(failures "")

# Every include line of the files below `folder` that matches `pattern`, as a failure.
function(forbid folder pattern)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${files})
    if(f STREQUAL "${SOURCE_DIR}/src/app/HeadlessGame.h")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^#include")
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        list(APPEND failures "${f}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

string(REPLACE ";" "|" game_or_above "${game_dirs};drive;catalog")
forbid(platform "#include \"(${game_or_above})/")
foreach(dir ${game_dirs})
  forbid(${dir} "${backends}|\"drive/|\"catalog/|\"app/HeadlessGame.h\"")
endforeach()
forbid(catalog "${backends}|\"drive/")

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "layering broken:\n${text}")
endif()
