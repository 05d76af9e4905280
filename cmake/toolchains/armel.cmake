# 32-bit Arm Linux, ARMv5 with floating point in software (Debian's armel):
# each operation rounds as IEEE asks, in the compiler's library rather than
# in hardware.
set(cross_target armel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
