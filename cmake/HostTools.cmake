# The build's own helper programs, run on the build machine: qorvid_embed_file (compiles a data file into
# a library) and, where Qt is found, qorvid_render_icon (draws the SVG icon as PNG or ICO).
# A native build compiles them; a cross build runs the copies a native build of cmake/host_tools made,
# found in QORVID_HOST_TOOLS_DIR (scripts/windows/build.sh builds them first).
if(CMAKE_CROSSCOMPILING)
  set(QORVID_HOST_TOOLS_DIR "" CACHE PATH "Folder of the host tools a native build of cmake/host_tools made")
  foreach(tool IN ITEMS qorvid_embed_file qorvid_render_icon)
    find_program(QORVID_HOST_${tool} ${tool} PATHS "${QORVID_HOST_TOOLS_DIR}" NO_DEFAULT_PATH REQUIRED)
    add_executable(${tool} IMPORTED)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION "${QORVID_HOST_${tool}}")
  endforeach()
else()
  add_executable(qorvid_embed_file "${CMAKE_CURRENT_LIST_DIR}/embed/embed_file.cpp")
  if(TARGET Qt6::Svg)
    add_executable(qorvid_render_icon "${CMAKE_CURRENT_LIST_DIR}/../packaging/render_icon.cpp")
    target_link_libraries(qorvid_render_icon PRIVATE Qt6::Gui Qt6::Svg)
  endif()
endif()
