# Gathers the runnable Windows folder: the programs, the QML modules the views import (found by
# qmlimportscanner: each module's qmldir and plugin; their QML is compiled into the plugin), the Qt
# plugins named in PLUGINS, then every DLL those files load that is not part of Windows (the Qt DLLs and
# the MinGW runtime), followed to the end through the import tables. Nothing else goes in. Every program
# and DLL is stripped of its symbols (the build folder keeps the unstripped programs for reading a crash).
#   cmake -DOUT=<folder> -DFILES=<file;...> -DQT_PREFIX=<Windows Qt> -DPLUGINS=<folder/name.dll;...>
#         -DQML_ROOT=<folder of our QML> -DIMPORT_SCANNER=<qmlimportscanner> -DOBJDUMP=<objdump>
#         -DSTRIP=<strip> -DDLL_DIRS=<folder;...> -P gather_runtime.cmake
# Each list may come joined with "|" instead of ";".
cmake_minimum_required(VERSION 3.24)
foreach(list_name IN ITEMS FILES PLUGINS DLL_DIRS)
  string(REPLACE "|" ";" ${list_name} "${${list_name}}")
endforeach()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(COPY ${FILES} DESTINATION "${OUT}")

# Binaries whose imports still need looking at.
set(pending "")
foreach(file IN LISTS FILES)
  if(file MATCHES "\\.(exe|dll)$")
    get_filename_component(name "${file}" NAME)
    list(APPEND pending "${OUT}/${name}")
  endif()
endforeach()

foreach(plugin IN LISTS PLUGINS)
  get_filename_component(folder "${plugin}" DIRECTORY)
  file(COPY "${QT_PREFIX}/plugins/${plugin}" DESTINATION "${OUT}/${folder}")
  list(APPEND pending "${OUT}/${plugin}")
endforeach()

execute_process(
  COMMAND "${IMPORT_SCANNER}" -rootPath "${QML_ROOT}" -importPath "${QT_PREFIX}/qml"
  OUTPUT_VARIABLE imports
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner failed on ${QML_ROOT}")
endif()
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON type ERROR_VARIABLE no_type GET "${imports}" ${index} type)
  string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
  string(JSON plugin ERROR_VARIABLE no_plugin GET "${imports}" ${index} plugin)
  # Our own module is compiled into the program: it has no folder in Qt's.
  if(NOT type STREQUAL "module" OR no_path OR NOT path MATCHES "^${QT_PREFIX}/qml/")
    continue()
  endif()
  file(RELATIVE_PATH module "${QT_PREFIX}/qml" "${path}")
  file(STRINGS "${path}/qmldir" prefers REGEX "^prefer :/")
  if(NOT prefers)
    message(FATAL_ERROR "${module} keeps its QML beside its qmldir; gather its files too")
  endif()
  file(COPY "${path}/qmldir" DESTINATION "${OUT}/qml/${module}")
  if(NOT no_plugin AND plugin)
    file(COPY "${path}/${plugin}.dll" DESTINATION "${OUT}/qml/${module}")
    list(APPEND pending "${OUT}/qml/${module}/${plugin}.dll")
  endif()
endforeach()

# The DLLs every gathered binary imports, found in DLL_DIRS; any other import is Windows' own.
set(seen "")
while(pending)
  list(POP_FRONT pending binary)
  execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the imports of ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${headers}")
  foreach(entry IN LISTS names)
    string(REPLACE "DLL Name: " "" dll "${entry}")
    string(TOLOWER "${dll}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${key}")
    foreach(folder IN LISTS DLL_DIRS)
      if(EXISTS "${folder}/${dll}")
        file(COPY "${folder}/${dll}" DESTINATION "${OUT}")
        list(APPEND pending "${OUT}/${dll}")
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

file(GLOB_RECURSE binaries "${OUT}/*.exe" "${OUT}/*.dll")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${binary}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${binary}")
  endif()
endforeach()
