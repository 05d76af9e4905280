# 64-bit IBM Z Linux (Debian's s390x): big-endian, so a build here shows
# that no byte order is assumed.
set(cross_target s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
