# 64-bit Arm Linux (Debian's arm64). Arm has fused multiply-add
# instructions, which the compiler would use where allowed: a build here
# shows that -ffp-contract=off reaches every file.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(cross_triple aarch64-linux-gnu)
set(cross_emulator qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
