# 32-bit little-endian MIPS Linux (Debian's mipsel), which has fused
# multiply-add instructions too.
set(cross_target mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
