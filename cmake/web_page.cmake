# The web page of the WebAssembly build: static files only, in
# build/wasm/web/, which any static server serves with no special headers.
# The module is rewritten by binaryen's wasm-opt with Asyncify, so that a
# read can wait for the user (see web/asyncify.mjs), and made small.
# web/make-page.mjs makes index.html one file with the page's modules and
# the module inside, which opens from a server or from the disk.
find_program(WASM_OPT wasm-opt REQUIRED)
find_program(NODE node REQUIRED)
set(web ${CMAKE_CURRENT_BINARY_DIR}/web)
set(page_sources index.html console.mjs plot.mjs values.mjs exact.mjs working.mjs asyncify.mjs wasi.mjs make-page.mjs
    icon.svg manifest.webmanifest service-worker.js)
list(TRANSFORM page_sources PREPEND ${PROJECT_SOURCE_DIR}/web/)
add_custom_command(OUTPUT ${web}/quadratic.wasm ${web}/index.html ${web}/manifest.webmanifest
                          ${web}/service-worker.js ${web}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web}
  COMMAND ${WASM_OPT} $<TARGET_FILE:quadratic> --asyncify
          --pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read -Oz --strip-debug
          --strip-producers -o ${web}/quadratic.wasm
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/web/make-page.mjs ${web}/quadratic.wasm ${web}/index.html
  DEPENDS quadratic ${page_sources} VERBATIM)
add_custom_target(web_page ALL DEPENDS ${web}/quadratic.wasm)

# `cpack` in the wasm build: quadratic-web-<version>.zip, the page, the
# module alone (for node and other WASI hosts), what installs the page when
# it is served (manifest, service worker, icon), the licence and notices.
install(FILES ${web}/index.html ${web}/quadratic.wasm ${web}/manifest.webmanifest
              ${web}/service-worker.js ${web}/icon.svg LICENSE NOTICES
        DESTINATION .)
