# qorvid_add_windows_resources(<target> <description>)
# Gives a Windows program its icon (drawn from our SVG at build time), its manifest (per-monitor DPI
# awareness v2, UTF-8 as the active code page, Windows 10 and 11) and version information from the
# project's version. Does nothing on other systems.
if(WIN32)
  enable_language(RC)
  set(QORVID_WINDOWS_ICON "${CMAKE_BINARY_DIR}/windows/${QORVID_APPLICATION_ID}.ico")
  set(qorvid_icon_svg "${PROJECT_SOURCE_DIR}/assets/icons/qorvid.svg")
  add_custom_command(
    OUTPUT "${QORVID_WINDOWS_ICON}"
    COMMAND qorvid_render_icon "${qorvid_icon_svg}" "${QORVID_WINDOWS_ICON}" 16 20 24 32 40 48 64 256
    DEPENDS "${qorvid_icon_svg}"
    COMMENT "Drawing the Windows icon"
    VERBATIM)
  add_custom_target(qorvid_windows_icon DEPENDS "${QORVID_WINDOWS_ICON}")
endif()

function(qorvid_add_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(resource_name ${target})
  set(resource_description "${description}")
  set(resource_version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(resource_icon "${QORVID_WINDOWS_ICON}")
  set(resource_manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in" "${resource_manifest}" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${QORVID_WINDOWS_ICON};${resource_manifest}")
  target_sources(${target} PRIVATE "${rc}")
  add_dependencies(${target} qorvid_windows_icon)
endfunction()
