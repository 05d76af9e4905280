# What `cmake --install` puts where, and the packages `cpack` makes of it:
# a .tar.gz for Linux, a .zip for Windows and for the web page (the Debian
# package is built from debian/). Every
# package carries the licence (LICENSE, or the Debian copyright that holds
# it) and NOTICES, what the program contains from others.
include(GNUInstallDirs)

# gzip -n: no name and no time stamp in the header, so the same bytes on
# every build.
function(quadratic_gzip source output)
  find_program(GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  # The WebAssembly build's zip holds the page and the module, whose install
  # rules are with the page (cmake/web_page.cmake).
  add_custom_target(release_files)
  add_dependencies(release_files web_page)
elseif(WIN32)
  # What a Windows user opens: the program at the top of the zip, the manual
  # as a web page with its examples as cmd and PowerShell take them, the
  # licence and notices as text files with Windows' line ends, and a Greek
  # text to read first.
  find_program(MANDOC mandoc REQUIRED)
  set(manual_source ${CMAKE_CURRENT_BINARY_DIR}/quadratic-windows.1)
  set(manual_html ${CMAKE_CURRENT_BINARY_DIR}/quadratic.html)
  add_custom_command(OUTPUT ${manual_source}
    COMMAND ${CMAKE_COMMAND} -D manual=${PROJECT_SOURCE_DIR}/man/el/quadratic.1
            -D examples=${PROJECT_SOURCE_DIR}/man/examples-windows.1 -D output=${manual_source}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows_manual.cmake
    DEPENDS man/el/quadratic.1 man/examples-windows.1 cmake/windows_manual.cmake VERBATIM)
  add_custom_command(OUTPUT ${manual_html}
    COMMAND ${MANDOC} -T html ${manual_source} > ${manual_html}
    DEPENDS ${manual_source} VERBATIM)
  add_custom_target(manual_html ALL DEPENDS ${manual_html})
  add_custom_target(release_files)
  add_dependencies(release_files quadratic manual_html)
  install(TARGETS quadratic RUNTIME DESTINATION .)
  install(FILES ${manual_html} DESTINATION .)
  foreach(text LICENSE NOTICES)
    file(READ ${text} content)
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${text}.txt "${content}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${text}.txt DESTINATION .)
  endforeach()
  # A short Greek text on what the program is, how to start it, how to type
  # numbers and what its exit statuses mean, with the version put in.
  set(readme "ΔΙΑΒΑΣΤΕ.txt")
  file(READ packaging/windows/${readme} content)
  string(CONFIGURE "${content}" content @ONLY)
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${readme} "${content}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/windows/${readme})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${readme} DESTINATION .)
else()
  # Manual pages and documents past a few kilobytes go in compressed, as
  # Debian's policy has them. The English manual page is the one in man1,
  # which every locale reads; the Greek one, in the program's language,
  # is found where the locale is Greek.
  set(compressed)
  foreach(pair man/quadratic.1:quadratic.1.gz man/el/quadratic.1:quadratic.el.1.gz debian/changelog:changelog.gz
               NOTICES:NOTICES.gz README.md:README.md.gz README.el.md:README.el.md.gz)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 output)
    quadratic_gzip(${PROJECT_SOURCE_DIR}/${source} ${CMAKE_CURRENT_BINARY_DIR}/${output})
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${output})
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${compressed})
  add_custom_target(release_files)
  add_dependencies(release_files quadratic compressed_docs)
  install(TARGETS quadratic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quadratic.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quadratic.el.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/el/man1
          RENAME quadratic.1.gz)
  install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.gz ${CMAKE_CURRENT_BINARY_DIR}/README.md.gz
                ${CMAKE_CURRENT_BINARY_DIR}/README.el.md.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# `release_files` builds what the packages hold, and installing or packing
# builds nothing more: packaging/release makes a release without the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME quadratic)
set(CPACK_PACKAGE_VENDOR "the quadratic developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve a second-degree equation in a Greek console dialogue")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Staged files get the commit's time before they are packed
# (cmake/package_staging.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_staging.cmake)
set(CPACK_QUADRATIC_SOURCE_DIR ${PROJECT_SOURCE_DIR})
# The time the packed files carry (cmake/cpack_project.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_project.cmake)
# The source package: what LGPL's relinking needs, without builds or
# history, with the commit's time in SOURCE_DATE_EPOCH.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/\\\\.cache/" "/node_modules/")
# The .tar.gz and the .zip are packed by cmake/pack_archive.cmake, in name
# order.
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/pack_archive.cmake)
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(CPACK_GENERATOR External)
  set(CPACK_QUADRATIC_ARCHIVE zip)
  set(CPACK_PACKAGE_FILE_NAME quadratic-web-${PROJECT_VERSION})
elseif(WIN32)
  set(CPACK_GENERATOR External)
  set(CPACK_QUADRATIC_ARCHIVE zip)
  set(CPACK_SYSTEM_NAME windows-x86_64)
else()
  # The .tar.gz for other distributions; the Debian package is built the
  # Debian way, from debian/ (dpkg-buildpackage, .ci/debian).
  set(CPACK_GENERATOR External)
  set(CPACK_QUADRATIC_ARCHIVE tgz)
endif()
include(CPack)
