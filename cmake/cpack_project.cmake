# Loaded by cpack for every package it makes: the time that every packed
# file carries. SOURCE_DATE_EPOCH when it is exported; otherwise the time
# the source package carries in its file SOURCE_DATE_EPOCH, or the commit's
# time from git. Two builds of one commit thus pack the same bytes without
# anyone exporting anything; CPack's Debian generator and the scripts that
# stage and pack read it from the environment.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(date "")
  if(EXISTS ${CPACK_QUADRATIC_SOURCE_DIR}/SOURCE_DATE_EPOCH)
    file(STRINGS ${CPACK_QUADRATIC_SOURCE_DIR}/SOURCE_DATE_EPOCH date LIMIT_COUNT 1)
  else()
    find_program(GIT git)
    if(GIT)
      execute_process(COMMAND ${GIT} -C ${CPACK_QUADRATIC_SOURCE_DIR} log -1 --format=%ct
                      OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT date MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No time for the packed files: pack from a git clone or a source "
                        "package, or export SOURCE_DATE_EPOCH (seconds since 1970)")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${date})
endif()