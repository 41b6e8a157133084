# Shared build conventions: one static library per folder of src/, one test binary per area.

set(ZORVEL_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# zorvel_library(<target> SOURCES ... [DEPS ...] [QT])
function(zorvel_library target)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${ZORVEL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# zorvel_test(<folder> <name> SOURCES ... [DEPS ...])
# Registers the binary with ctest as "<folder>.<name>", the folder being the src/ folder it tests.
function(zorvel_test folder name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target test_${folder}_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${ZORVEL_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  add_test(NAME ${folder}.${name} COMMAND ${target})
  set_tests_properties(${folder}.${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORVEL_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp"
    TIMEOUT 300)
endfunction()
