# The Debian package: "cmake --build build --target deb" writes build/trevik_<version>_amd64.deb (see
# docs/packaging.md). Executables go to bin/, the private modules to TREVIK_INSTALL_MODULE_DIR and the
# read-only data to TREVIK_INSTALL_DATA_DIR, under the prefix /usr.
set(module_dir "${TREVIK_INSTALL_MODULE_DIR}")
set(data_dir "${TREVIK_INSTALL_DATA_DIR}")
set(packaging_src "${PROJECT_SOURCE_DIR}/packaging")
set(packaging_out "${PROJECT_BINARY_DIR}/packaging")

install(TARGETS trevik trevik-catalogue trevik-scanner trevik-flx trevik-media RUNTIME DESTINATION bin)
install(TARGETS Diagnostico RUNTIME DESTINATION "${module_dir}")
if(TARGET trevik_webviewer)
  install(TARGETS trevik_webviewer LIBRARY DESTINATION "${module_dir}/viewer")
endif()

# The Flash emulator at the pinned version; its licence is in the package's copyright file.
set(ruffle_dir "${PROJECT_BINARY_DIR}/bin/viewer/ruffle")
add_custom_command(OUTPUT "${ruffle_dir}/VERSION"
  COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/install-ruffle.sh" "${ruffle_dir}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${ruffle_dir}/VERSION"
  DEPENDS "${PROJECT_SOURCE_DIR}/scripts/ruffle/package.json" "${PROJECT_SOURCE_DIR}/scripts/ruffle/package-lock.json"
  COMMENT "Installing the pinned Flash emulator"
  VERBATIM)
install(DIRECTORY "${ruffle_dir}/" DESTINATION "${module_dir}/viewer/ruffle"
  FILES_MATCHING PATTERN "*.js" PATTERN "*.wasm")

# The demo program folder, copied to each user's data folder on a first start; its stand-in diagnostic
# program is an executable, so it lies with the modules instead.
set(package_demo "${packaging_out}/demo")
add_custom_command(OUTPUT "${package_demo}/Database/catalogo.db"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${package_demo}"
  COMMAND trevik-catalogue demo "${package_demo}"
  DEPENDS trevik-catalogue Diagnostico
  COMMENT "Writing the demo program folder of the package"
  VERBATIM)
install(DIRECTORY "${package_demo}/" DESTINATION "${data_dir}/demo" PATTERN "Diagnostico" EXCLUDE)

# Desktop integration.
install(FILES "${packaging_src}/trevik.desktop" DESTINATION share/applications)
configure_file("${packaging_src}/trevik.metainfo.xml" "${packaging_out}/trevik.metainfo.xml" @ONLY)
install(FILES "${packaging_out}/trevik.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/docs/main-window.png" DESTINATION "${data_dir}/screenshots")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${packaging_src}/icons/trevik_${size}.png"
    DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME trevik.png)
endforeach()
install(FILES "${packaging_src}/icons/trevik.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${PROJECT_SOURCE_DIR}/resources/udev/60-trevik-scanner.rules" DESTINATION lib/udev/rules.d)

# Manual pages and the changelog, compressed as Debian wants them.
set(compressed)
function(trevik_compressed source target_var)
  get_filename_component(name "${source}" NAME)
  configure_file("${source}" "${packaging_out}/${name}" @ONLY)
  add_custom_command(OUTPUT "${packaging_out}/${name}.gz"
    COMMAND gzip -9 -n -k -f "${packaging_out}/${name}"
    DEPENDS "${packaging_out}/${name}"
    VERBATIM)
  set(${target_var} "${packaging_out}/${name}.gz" PARENT_SCOPE)
endfunction()
foreach(page trevik trevik-catalogue trevik-scanner trevik-flx trevik-media)
  trevik_compressed("${packaging_src}/man/${page}.1" page_gz)
  install(FILES "${page_gz}" DESTINATION share/man/man1)
  list(APPEND compressed "${page_gz}")
endforeach()
trevik_compressed("${packaging_src}/debian/changelog" changelog_gz)
install(FILES "${changelog_gz}" DESTINATION share/doc/trevik)
install(FILES "${packaging_src}/debian/copyright" DESTINATION share/doc/trevik)
list(APPEND compressed "${changelog_gz}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevik)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repair information for vehicle electronics and the shop's scanner")
# Lines of the extended description, each under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A mechanic picks a make, a model and an electronic system and sees the"
  "catalogue's repair information for it: fault codes with drawings, symptoms,"
  "checks with their expected signals, pin-outs, components, connectors and"
  "wiring diagrams. Trevik also finds the shop's scanner on the serial ports"
  "and loads the system's program into it. Texts in Portuguese, English and"
  "Spanish; a demo catalogue is included.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Trevik developers <developers@trevik.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the screens ask for by name, and the platform plugins (xcb) no library depends on.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${packaging_src}/debian/postinst;${packaging_src}/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)

add_custom_target(package-files DEPENDS "${ruffle_dir}/VERSION" "${package_demo}/Database/catalogo.db" ${compressed})
add_custom_target(deb
  COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB --config "${PROJECT_BINARY_DIR}/CPackConfig.cmake"
  WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
  COMMENT "Building the Debian package"
  VERBATIM)
add_dependencies(deb package-files trevik trevik-catalogue trevik-scanner trevik-flx trevik-media Diagnostico)
if(TARGET trevik_webviewer)
  add_dependencies(deb trevik_webviewer)
endif()
