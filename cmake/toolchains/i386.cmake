# 32-bit x86 Linux (Debian's i386): a plain cross toolchain, as a packager's
# is. The project itself computes with SSE2 there (CMakeLists.txt).
set(cross_target i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
