# Warnings for our own targets: call vx_warnings(target) on each.
function(vx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual -Wimplicit-fallthrough)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    # GCC 12's flow analysis reports these inside inlined standard-library
    # containers at -O2/-O3 where no fault exists; clang and the sanitizer
    # builds still check the same code.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized -Wno-array-bounds
      -Wno-free-nonheap-object -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
  if(VX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vx_module(name SOURCES... [DEPS targets...]): one static library per module,
# its headers included as "module/header.h" from src/.
function(vx_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(vx_${name} STATIC ${M_SOURCES})
  target_include_directories(vx_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(M_DEPS)
    target_link_libraries(vx_${name} PUBLIC ${M_DEPS})
  endif()
  vx_warnings(vx_${name})
endfunction()

# vx_test(name SOURCES... DEPS ...): one GoogleTest executable, tests discovered by CTest.
function(vx_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  vx_warnings(${name})
  # A hung test fails after two minutes instead of stalling the whole run.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
