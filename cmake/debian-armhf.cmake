# Cross build for 32-bit ARM (hard float) with Debian's cross compiler and multiarch libraries
# (armhf), the programs run under qemu-user: `./test --arch armhf` installs what it needs and uses
# this file.
set(MUSICOM_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(MUSICOM_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
