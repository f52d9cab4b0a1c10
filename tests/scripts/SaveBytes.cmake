# A reader of the save files of its own, for the checks that follow a script: it reads raw bytes at
# the offsets of the file layout (little-endian 32-bit integers, one byte per flag) and knows
# nothing of the game's records. SAVE_DIR is the script's save directory.

function(_save_hex file out)
  set(path ${SAVE_DIR}/${file})
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "save check: ${file} was not written")
  endif()
  file(READ ${path} hex HEX)
  set(${out} ${hex} PARENT_SCOPE)
endfunction()

function(_fail file offset what expected actual)
  message(SEND_ERROR "save check: ${file} at byte ${offset} (${what}): expected ${expected}, found ${actual}")
endfunction()

function(expect_file_size file size)
  _save_hex(${file} hex)
  string(LENGTH "${hex}" digits)
  math(EXPR bytes "${digits} / 2")
  if(NOT bytes EQUAL size)
    message(SEND_ERROR "save check: ${file} holds ${bytes} bytes, expected ${size}")
  endif()
endfunction()

# The byte at `offset`, as a number 0..255.
function(read_save_byte file offset out)
  _save_hex(${file} hex)
  math(EXPR at "${offset} * 2")
  string(SUBSTRING "${hex}" ${at} 2 digits)
  math(EXPR value "0x${digits}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The signed little-endian 32-bit integer at `offset`.
function(read_save_int32 file offset out)
  set(value 0)
  foreach(i 3 2 1 0)
    math(EXPR at "${offset} + ${i}")
    read_save_byte(${file} ${at} b)
    math(EXPR value "${value} * 256 + ${b}")
  endforeach()
  if(value GREATER 2147483647)
    math(EXPR value "${value} - 4294967296")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# expect_save_bytes(FILE OFFSET WHAT V0 V1 ...): consecutive bytes from OFFSET.
function(expect_save_bytes file offset what)
  set(at ${offset})
  foreach(expected ${ARGN})
    read_save_byte(${file} ${at} actual)
    if(NOT actual EQUAL expected)
      _fail(${file} ${at} "${what}" ${expected} ${actual})
    endif()
    math(EXPR at "${at} + 1")
  endforeach()
endfunction()

# expect_save_int32s(FILE OFFSET WHAT V0 V1 ...): consecutive 32-bit integers from OFFSET.
function(expect_save_int32s file offset what)
  set(at ${offset})
  foreach(expected ${ARGN})
    read_save_int32(${file} ${at} actual)
    if(NOT actual EQUAL expected)
      _fail(${file} ${at} "${what}" ${expected} ${actual})
    endif()
    math(EXPR at "${at} + 4")
  endforeach()
endfunction()
