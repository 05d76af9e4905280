# What every Linux cross build shares, for the target `cross_target` of
# linux-targets.txt: Debian's cross compiler for its triple (g++-<triple>),
# programs linked statically, so that qemu-user runs them without the
# target's libraries, and its qemu wherever CMake and CTest run a target's
# program (the tests, their discovery). Included by the toolchain file of
# each target.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/linux-targets.txt rows REGEX "^${cross_target} ")
if(NOT rows)
  message(FATAL_ERROR "${cross_target} is not in cmake/toolchains/linux-targets.txt")
endif()
string(REGEX REPLACE " +" ";" row "${rows}")
list(GET row 1 cross_triple)
list(GET row 2 cross_emulator)
list(GET row 3 CMAKE_SYSTEM_PROCESSOR)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator})
