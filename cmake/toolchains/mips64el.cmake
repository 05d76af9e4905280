# 64-bit little-endian MIPS Linux (Debian's mips64el), which has fused
# multiply-add instructions too.
set(cross_target mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
