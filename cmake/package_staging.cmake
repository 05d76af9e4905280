# Run by cpack once a package's files are staged, before they are packed.
#
# Every staged file and folder gets the time of the commit
# (SOURCE_DATE_EPOCH), so that two builds of one commit pack the same bytes.
# The source package carries the time, for the packages built from it.
if(CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
  file(WRITE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}\n")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch --no-dereference
            --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
