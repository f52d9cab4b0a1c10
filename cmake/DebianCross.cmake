# What both Debian cross builds share, included by debian-<arch>.cmake once it has set the target's
# triplet, processor and qemu-user program. The libraries are the target architecture's multiarch
# packages (libfoo-dev:arm64), whose dynamic loader and libraries lie where qemu-user finds them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${MUSICOM_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MUSICOM_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${MUSICOM_CROSS_TRIPLET})
# Every program the build or a test starts (the asset tool, the runner, the test programs) runs
# through it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${MUSICOM_CROSS_QEMU})
# pkg-config reads the target's .pc files only.
set(PKG_CONFIG_EXECUTABLE ${MUSICOM_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config of the target")
