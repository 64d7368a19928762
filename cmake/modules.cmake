# Helpers that give every library, program, test and benchmark the same settings.

set(VN_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# One precompiled header for every library, program and test: the engine core's class
# registry, which nearly every file includes. It is compiled once and reused by all.
add_library(vn_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_include_directories(vn_pch PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(vn_pch PRIVATE ${VN_WARNINGS})
target_precompile_headers(vn_pch PRIVATE
  $<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/engine/core/class_builder.h>)

function(vn_use_pch target)
  target_precompile_headers(${target} REUSE_FROM vn_pch)
endfunction()

# A static library of one layer. Headers are included by their path from the repository
# root ("engine/core/variant.h"), so every include shows its layer.
function(vn_add_layer_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  vn_use_pch(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${VN_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vn_add_module(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...]): the engine module vn_<name>.
function(vn_add_module name)
  vn_add_layer_library(vn_${name} ${ARGN})
endfunction()

# vn_add_game_module(<name> ...): the same for a subsystem of the game, vngame_<name>.
function(vn_add_game_module name)
  vn_add_layer_library(vngame_${name} ${ARGN})
endfunction()

# vn_add_test(<name> SOURCES ... LIBS ...)
# One GoogleTest program per module; every case is registered with CTest on its own.
function(vn_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vn_use_pch(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vn_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# vn_add_bench(<name> SOURCES ... LIBS ...)
function(vn_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vn_use_pch(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_options(${name} PRIVATE ${VN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY VN_BENCHMARKS ${name})
endfunction()
