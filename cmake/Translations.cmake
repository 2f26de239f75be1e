# qorvid_add_translations(<target> <ts files>...)
# Compiles each translation source (translations/qorvid_<locale>.ts) with Qt's lrelease into a .qm file
# and puts them in <target>'s resources under :/qorvid/translations. lrelease is a host program: the
# Windows cross build runs Debian's too (its Qt for Windows carries none that runs here).
# The target qorvid_update_translations runs lupdate over the sources, so that the .ts files gain the
# texts added since and lose the ones gone.

find_program(QORVID_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(QORVID_LUPDATE NAMES lupdate lupdate-qt6 PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH)

function(qorvid_add_translations target)
  set(qm_dir "${PROJECT_BINARY_DIR}/generated/translations")
  set(qm_files)
  foreach(ts IN LISTS ARGN)
    get_filename_component(abs "${ts}" ABSOLUTE)
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${qm_dir}/${name}.qm")
    add_custom_command(
      OUTPUT "${qm}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${qm_dir}"
      COMMAND ${QORVID_LRELEASE} -silent "${abs}" -qm "${qm}"
      DEPENDS "${abs}"
      COMMENT "Compiling the translation ${name}"
      VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  qt_add_resources(${target} ${target}_translations PREFIX /qorvid/translations BASE "${qm_dir}" FILES ${qm_files})

  if(QORVID_LUPDATE AND NOT TARGET qorvid_update_translations)
    set(ts_files)
    foreach(ts IN LISTS ARGN)
      get_filename_component(abs "${ts}" ABSOLUTE)
      list(APPEND ts_files "${abs}")
    endforeach()
    add_custom_target(qorvid_update_translations
      COMMAND ${QORVID_LUPDATE} -silent -locations none -no-obsolete
              "${PROJECT_SOURCE_DIR}/interface/palette" "${PROJECT_SOURCE_DIR}/interface/state" -ts ${ts_files}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      COMMENT "Gathering the interface's texts into the translations"
      VERBATIM)
  endif()
endfunction()
