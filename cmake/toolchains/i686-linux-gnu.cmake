# 32-bit x86 Linux (Debian's i386). The x87 unit keeps intermediate results
# in 80 bits, so a product or a square root would round twice and print
# other digits: the build uses SSE2 for doubles, as every x86 processor of
# this century can, and each operation rounds to double once.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_triple i686-linux-gnu)
set(cross_emulator qemu-i386)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
