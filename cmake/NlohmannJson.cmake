# nlohmann's JSON headers, from Debian's package (nlohmann-json3-dev).
find_package(nlohmann_json 3.10 REQUIRED)
if(CMAKE_CROSSCOMPILING)
  # The package's headers sit among the build machine's own in /usr/include, which a Windows compile must
  # never search (Linux's C library would come before MinGW's): the cross build reads them through a
  # folder that holds nothing else.
  get_target_property(nlohmann_include_dirs nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
  set(nlohmann_headers "")
  foreach(dir IN LISTS nlohmann_include_dirs)
    if(EXISTS "${dir}/nlohmann/json.hpp")
      set(nlohmann_headers "${dir}/nlohmann")
      break()
    endif()
  endforeach()
  if(NOT nlohmann_headers)
    message(FATAL_ERROR "nlohmann/json.hpp is not in ${nlohmann_include_dirs} (from ${nlohmann_json_DIR})")
  endif()
  set(nlohmann_only "${CMAKE_BINARY_DIR}/nlohmann_json_include")
  file(MAKE_DIRECTORY "${nlohmann_only}")
  file(CREATE_LINK "${nlohmann_headers}" "${nlohmann_only}/nlohmann" SYMBOLIC)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${nlohmann_only}")
endif()
