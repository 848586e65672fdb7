# One fuzzer for each file of tools/fuzz/, fuzz_<name>, whose seeds are in tools/fuzz/<name>/. With
# KELVORAN_FUZZ, under clang, they are libFuzzer's and read the baked data of the release build; otherwise they
# are built only when asked for, and replay the input files that they are given.

file(GLOB fuzzers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/fuzz/*.cpp)
add_custom_target(fuzzers)
foreach(source IN LISTS fuzzers)
  get_filename_component(name ${source} NAME_WE)
  set(fuzzer fuzz_${name})
  add_executable(${fuzzer} ${source} ${PROJECT_SOURCE_DIR}/tests/support/gear.cpp
                 ${PROJECT_SOURCE_DIR}/tests/support/play.cpp)
  target_include_directories(${fuzzer} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${fuzzer} PRIVATE driver PkgConfig::PLATFORM)
  if(KELVORAN_FUZZ)
    target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${fuzzer} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay.cpp)
    set_target_properties(${fuzzer} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(${fuzzer} data)
  endif()
  add_dependencies(fuzzers ${fuzzer})
endforeach()
if(KELVORAN_FUZZ)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/build/release/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
endif()
