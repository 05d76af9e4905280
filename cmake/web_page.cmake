# The web page of the WebAssembly build: static files only, in
# build/wasm/web/, which any static server serves with no special headers.
# The module is rewritten by binaryen's wasm-opt with Asyncify, so that a
# read can wait for the user (see web/quadratic.js), and made small.
find_program(WASM_OPT wasm-opt REQUIRED)
set(web ${CMAKE_CURRENT_BINARY_DIR}/web)
set(page_files ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/quadratic.js)
add_custom_command(OUTPUT ${web}/quadratic.wasm ${web}/index.html ${web}/quadratic.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web}
  COMMAND ${WASM_OPT} $<TARGET_FILE:quadratic> --asyncify
          --pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read -Oz --strip-debug
          --strip-producers -o ${web}/quadratic.wasm
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${web}
  DEPENDS quadratic ${page_files} VERBATIM)
add_custom_target(web_page ALL DEPENDS ${web}/quadratic.wasm)

# `cpack` in the wasm build: quadratic-web-<version>.zip, the page with the
# licence and notices.
install(FILES ${web}/index.html ${web}/quadratic.js ${web}/quadratic.wasm LICENSE NOTICES
        DESTINATION .)
