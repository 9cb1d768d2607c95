# kestrav_add_test(<target> [GUI] [SOURCES <file>...] [LINK <library>...] [TIMEOUT <seconds>])
#
# A GoogleTest executable of a tests/<folder>/ registered with CTest. Its sources are the folder's
# test_*.cpp unless SOURCES names them. A GUI test uses the shared GUI test main (a QApplication on
# the offscreen platform, a temporary HOME, a fixed locale) and the scripted message boxes and file dialogs; the others use GoogleTest's main. Every
# test runs on the offscreen platform, also those that start a tool that draws. TIMEOUT turns a test
# that hangs into a failure.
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
  target_link_libraries(${target} PRIVATE ${arg_LINK})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(arg_GUI)
    target_link_libraries(${target} PRIVATE kestrav_gui_test_main kestrav_test_dialogs Qt6::Test)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(arg_TIMEOUT)
    list(APPEND properties TIMEOUT ${arg_TIMEOUT})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
