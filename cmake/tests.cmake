#One test program for each folder of tests / : tests / space is space_tests.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

kelvoran_precompile(test_pch ${standard_headers} <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gtest)

kelvoran_library(support tests/support driver GTest::gtest)
target_include_directories(support ${support_SCOPE} tests)
if(support_SCOPE STREQUAL "PUBLIC")
  target_precompile_headers(support REUSE_FROM test_pch)
endif()

file(GLOB_RECURSE suites CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*.cpp)
list(TRANSFORM suites REPLACE "/.*" "")
list(REMOVE_DUPLICATES suites)
list(REMOVE_ITEM suites support)

foreach(suite IN LISTS suites)
  if(suite STREQUAL "bake")
    set(subject bake engine PkgConfig::PLATFORM)
  elseif(suite STREQUAL "engine")
    set(subject support PkgConfig::PLATFORM)
  else()
    set(subject support)
  endif()
  kelvoran_program(${suite}_tests SOURCES tests/${suite}/*.cpp PCH test_pch
                   LINK ${subject} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${suite}_tests TEST_PREFIX ${suite}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endforeach()

target_compile_definitions(bake_tests PRIVATE FONT_FOLDER="${KELVORAN_FONT_FOLDER}"
                                              SOUND_FONT="${KELVORAN_SOUND_FONT}")
set_source_files_properties(tests/core/save_game_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS SAVE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/core/fixtures")
