# 32-bit Arm Linux with hardware floating point (Debian's armhf).
set(cross_target armhf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
