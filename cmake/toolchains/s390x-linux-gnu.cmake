# 64-bit IBM Z Linux (Debian's s390x): big-endian, so a build here shows
# that no byte order is assumed.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_triple s390x-linux-gnu)
set(cross_emulator qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
