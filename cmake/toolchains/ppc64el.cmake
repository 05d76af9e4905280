# 64-bit little-endian POWER Linux (Debian's ppc64el), which has fused
# multiply-add instructions too.
set(cross_target ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
