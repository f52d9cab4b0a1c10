# Cross build for 64-bit ARM with Debian's cross compiler and multiarch libraries (arm64), the
# programs run under qemu-user: `./test --arch arm64` installs what it needs and uses this file.
set(MUSICOM_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(MUSICOM_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
