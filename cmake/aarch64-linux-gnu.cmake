# Cross build for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu,
# linked statically so that qemu-aarch64 runs it without an Arm sysroot.
# Arm has fused multiply-add instructions, which the compiler would use
# where allowed: a build here shows that -ffp-contract=off reaches every
# file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
