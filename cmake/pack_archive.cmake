# CPack's External generator runs this once the files are staged (in a
# folder named as the package): it packs them into the .tar.gz (Linux) or
# .zip (Windows) with the members in name order, each with the commit's
# time (SOURCE_DATE_EPOCH), so that two builds of one commit give the same
# bytes. (CPack's own archive generators take members in the order the file
# system lists them, which differs between machines.)
set(staged ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE members RELATIVE ${staged} ${staged}/*)
list(SORT members)
if(CPACK_QUADRATIC_ARCHIVE STREQUAL "zip")
  # The program at the top of the zip, packed by cmake/pack_zip.py: CMake's
  # own zip writer keeps each file's access and change times, and Info-ZIP's
  # zip writes a Greek file name without the flag that says it is UTF-8.
  find_program(PYTHON3 python3 REQUIRED)
  set(archive ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
  file(REMOVE ${archive})
  execute_process(COMMAND ${PYTHON3} ${CPACK_QUADRATIC_SOURCE_DIR}/cmake/pack_zip.py ${archive} ${staged} ${members}
                  COMMAND_ERROR_IS_FATAL ANY)
else()
  # The .tar.gz unpacks into a folder of the package's name, each member
  # owned by root and readable by all, whoever packs it with whatever umask
  # (CMake's own tar writes the packer's name and modes). GNU tar and gzip,
  # without gzip's name and time.
  find_program(TAR tar REQUIRED)
  find_program(GZIP gzip REQUIRED)
  set(archive ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.tar.gz)
  set(command --create --format=gnu --no-recursion --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    list(APPEND command --mtime=@$ENV{SOURCE_DATE_EPOCH})
  endif()
  get_filename_component(work ${staged} DIRECTORY)
  get_filename_component(folder ${staged} NAME)
  list(TRANSFORM members PREPEND ${folder}/)
  execute_process(COMMAND ${TAR} ${command} -- ${members}
                  COMMAND ${GZIP} -n -9
                  OUTPUT_FILE ${archive} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
