cmake_minimum_required(VERSION 3.20)
# The engine never includes game headers; game code never includes SDL, Cairo, GL, EGL, a picture
# decoder or a backend (nor the backends' drawing helpers), nor the driver (src/drive) or the asset
# catalogue (src/catalog), which are built on the game; the catalogue
# never includes the driver. The one exception is src/app/HeadlessGame.h, the driver's public header,
# which only forwards to it.
#
# Inside the game the folders stand in this order, lowest first: a file includes headers of its own
# folder and of the folders below it, never of one above, but for the named exceptions.
set(game_dirs shared audio save hero musicom objects actors world menu story app)
# "file -> header" pairs, or "* -> header" for a header every folder may include. The screen machine's
# class-wide state (MainScene::quitScreen, MainScene::currentLayer) is how a screen layer asks to be
# left; the play layer stores the title menu's colour switches with the slot; the world-1 intro starts
# from the level tables.
set(upward_exceptions
  "* -> app/MainScene.h"
  "src/world/GameSave.cpp -> menu/GameMenu.h"
  "src/actors/IntroWorld.cpp -> world/PathsLevels.h"
)
set(backends "SDL|cairo|vorbis|GLES|EGL|png.h|jpeglib|platform/sdl/|platform/null/|platform/mixer/|platform/gles/|platform/draw/")
set(failures "")

# Every include line of the files below `folder` that matches `pattern`, as a failure.
function(forbid folder pattern)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${files})
    if(f STREQUAL "${SOURCE_DIR}/src/app/HeadlessGame.h")
      continue()
    endif()
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    file(STRINGS ${f} lines REGEX "^#include")
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        list(APPEND failures "${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Every include of a game folder above the file's own, unless an exception names it.
function(forbid_climbs index)
  list(GET game_dirs ${index} folder)
  math(EXPR next "${index} + 1")
  list(LENGTH game_dirs count)
  if(next GREATER_EQUAL count)
    return()
  endif()
  list(SUBLIST game_dirs ${next} -1 above)
  string(REPLACE ";" "|" above "${above}")
  file(GLOB files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    file(STRINGS ${f} lines REGEX "^#include \"(${above})/")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(NOT ("* -> ${header}" IN_LIST upward_exceptions OR "${rel} -> ${header}" IN_LIST upward_exceptions))
        list(APPEND failures "${rel}: ${line} (climbs from ${folder}/)")
      endif()
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

string(REPLACE ";" "|" game_or_above "${game_dirs};drive;catalog")
forbid(platform "#include \"(${game_or_above})/")
list(LENGTH game_dirs game_dir_count)
math(EXPR last_dir "${game_dir_count} - 1")
foreach(i RANGE ${last_dir})
  list(GET game_dirs ${i} dir)
  forbid(${dir} "${backends}|\"drive/|\"catalog/|\"app/HeadlessGame.h\"")
  forbid_climbs(${i})
endforeach()
forbid(catalog "${backends}|\"drive/")

# Every game folder of src/ stands in the order.
file(GLOB entries LIST_DIRECTORIES true ${SOURCE_DIR}/src/*)
foreach(entry ${entries})
  get_filename_component(name ${entry} NAME)
  if(IS_DIRECTORY ${entry} AND NOT name MATCHES "^(platform|drive|catalog|jni)$" AND NOT name IN_LIST game_dirs)
    list(APPEND failures "src/${name}/ is in no place of the folders' order")
  endif()
endforeach()

# Each failure on an indented line of its own: CMake wraps plain message text at the terminal's width,
# which would break a file name from its include wherever the checkout's path is long.
if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "layering broken:\n  ${text}")
endif()
