# Libraries and programs are made of whole folders, so adding a file needs no change here.

set(standard_headers
    algorithm array bit cassert charconv chrono cmath compare concepts cstddef cstdint cstdio cstdlib cstring
    deque filesystem fstream functional initializer_list limits map memory numbers numeric optional ranges set
    span sstream stdexcept string string_view tuple type_traits unordered_map unordered_set utility variant
    vector)
list(TRANSFORM standard_headers REPLACE "(.+)" "<\\1>")

# A target whose only product is a precompiled header that others reuse.
function(kelvoran_precompile name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  target_link_libraries(${name} PRIVATE sanitizers)
endfunction()

kelvoran_precompile(standard_pch ${standard_headers})

# The library of a folder, standing on the libraries that follow. A folder of headers alone is an interface
# library; <name>_SCOPE is the keyword that hands a property on to the library's users either way.
function(kelvoran_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    set(scope PUBLIC)
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM standard_pch)
  else()
    set(scope INTERFACE)
    add_library(${name} INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} sanitizers ${ARGN})
  set(${name}_SCOPE ${scope} PARENT_SCOPE)
endfunction()

# A program that runs on the baked data, if it has any source.
function(kelvoran_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCES;PCH" "LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
  if(NOT sources)
    return()
  endif()
  if(NOT arg_PCH)
    set(arg_PCH standard_pch)
  endif()
  if(KELVORAN_SANITIZE)
    list(APPEND sources cmake/leak_check.cpp)
  endif()
  add_executable(${name} ${sources})
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  add_dependencies(${name} data)
endfunction()
