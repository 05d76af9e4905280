# 64-bit Arm Linux (Debian's arm64). Arm has fused multiply-add
# instructions, which the compiler would use where allowed: a build here
# shows that -ffp-contract=off reaches every file.
set(cross_target aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
