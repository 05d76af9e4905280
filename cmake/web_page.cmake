# The web page of the WebAssembly build: static files only, in
# build/wasm/web/, which any static server serves with no special headers.
# The module is rewritten by binaryen's wasm-opt with Asyncify, so that a
# read can wait for the user (see web/src/runtime/asyncify.mjs), and made
# small, and split in two by web/tools/split-module.mjs (what runs up to the
# first read, and the rest), each part for its place in the page; the
# module stays whole for node and other WASI hosts.
# web/tools/make-page.mjs bundles the page's modules with esbuild (the
# page's npm packages, .ci/dependencies --page) and makes index.html one file
# with them and the module inside, which opens from a server or from the
# disk; it names every file it read in a depfile, so that the page is made
# again when any of them changes.
find_program(WASM_OPT wasm-opt REQUIRED)
find_program(WASM_SPLIT wasm-split REQUIRED)
find_program(NODE node REQUIRED)
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/node_modules/esbuild)
  message(SEND_ERROR "esbuild is missing: the page needs the page's npm packages (bash .ci/dependencies --page)")
endif()
set(web ${CMAKE_CURRENT_BINARY_DIR}/web)
add_custom_command(OUTPUT ${web}/quadratic.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web}
  COMMAND ${WASM_OPT} $<TARGET_FILE:quadratic> --asyncify
          --pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read -Oz --strip-debug
          --strip-producers -o ${web}/quadratic.wasm
  DEPENDS quadratic VERBATIM)
set(parts ${CMAKE_CURRENT_BINARY_DIR}/page-first.wasm ${CMAKE_CURRENT_BINARY_DIR}/page-rest.wasm)
add_custom_command(OUTPUT ${parts}
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/web/tools/split-module.mjs ${web}/quadratic.wasm ${parts}
          --wasm-split ${WASM_SPLIT} --wasm-opt ${WASM_OPT}
  DEPENDS ${web}/quadratic.wasm
          ${PROJECT_SOURCE_DIR}/web/tools/split-module.mjs ${PROJECT_SOURCE_DIR}/web/tools/wasm-sections.mjs
          ${PROJECT_SOURCE_DIR}/web/tools/first-read.mjs ${PROJECT_SOURCE_DIR}/web/src/runtime/asyncify.mjs
          ${PROJECT_SOURCE_DIR}/web/src/runtime/wasi.mjs VERBATIM)
add_custom_command(OUTPUT ${web}/index.html ${web}/manifest.webmanifest ${web}/service-worker.js
                          ${web}/icon.svg
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/web/tools/make-page.mjs ${parts} ${web}/index.html
          --depfile ${CMAKE_CURRENT_BINARY_DIR}/index.html.d
  DEPENDS ${parts}
  DEPFILE ${CMAKE_CURRENT_BINARY_DIR}/index.html.d VERBATIM)
add_custom_target(web_page ALL DEPENDS ${web}/quadratic.wasm ${web}/index.html)

# `cpack` in the wasm build: quadratic-web-<version>.zip, the page, the
# module alone (for node and other WASI hosts), what installs the page when
# it is served (manifest, service worker, icon), the licence and notices.
install(FILES ${web}/index.html ${web}/quadratic.wasm ${web}/manifest.webmanifest
              ${web}/service-worker.js ${web}/icon.svg LICENSE NOTICES
        DESTINATION .)
