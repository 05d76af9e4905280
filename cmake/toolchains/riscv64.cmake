# 64-bit RISC-V Linux (Debian's riscv64), which has fused multiply-add
# instructions too.
set(cross_target riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
