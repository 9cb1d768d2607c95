# kestrav_add_test(<target> [GUI] [SOURCES <file>...] [LINK <library>...] [TIMEOUT <seconds>])
#
# A GoogleTest executable of a tests/<folder>/ registered with CTest. Its sources are the folder's
# test_*.cpp unless SOURCES names them. A GUI test uses the shared GUI test main (a QApplication on
# the offscreen platform, a temporary HOME, a fixed locale) and the scripted message boxes and file dialogs; the others use GoogleTest's main. Every
# test runs on the offscreen platform, also those that start a tool that draws. Every test has a time
# limit, KESTRAV_TEST_TIMEOUT seconds unless TIMEOUT gives its own: a test that hangs (on a window
# that never closes, say) fails, named, rather than holding up the whole run.

# Seconds for one test in either build: the slowest take well under half a minute, with the
# sanitizers too, on a busy machine; one still running after this has hung.
set(KESTRAV_TEST_TIMEOUT 300)

# Tests carry line tables only (-g1): enough for a failure's stack, and their compile takes a good
# deal less than with full debug information. The test executables that draw windows share their own
# precompiled headers, built with the same option.
set(KESTRAV_TEST_PCH_SOURCE ${CMAKE_BINARY_DIR}/kestrav_test_pch.cpp)
file(CONFIGURE OUTPUT ${KESTRAV_TEST_PCH_SOURCE} CONTENT "// Only carries the precompiled headers.\n")
add_library(kestrav_test_pch OBJECT ${KESTRAV_TEST_PCH_SOURCE})
target_link_libraries(kestrav_test_pch PRIVATE Qt6::Widgets GTest::gtest)
target_compile_options(kestrav_test_pch PRIVATE -g1)
target_precompile_headers(kestrav_test_pch PRIVATE ${KESTRAV_QT_PRECOMPILED_HEADERS} <gtest/gtest.h>)
set_target_properties(kestrav_test_pch PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)

function(kestrav_add_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "TIMEOUT" "SOURCES;LINK")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kestrav_add_test(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(sources ${arg_SOURCES})
  if(NOT sources)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE -g1)
  set_target_properties(${target} PROPERTIES KESTRAV_PCH kestrav_test_pch)
  target_link_libraries(${target} PRIVATE ${arg_LINK})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(arg_GUI)
    target_link_libraries(${target} PRIVATE kestrav_gui_test_main kestrav_test_dialogs Qt6::Test)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${KESTRAV_TEST_TIMEOUT})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${arg_TIMEOUT})
endfunction()
