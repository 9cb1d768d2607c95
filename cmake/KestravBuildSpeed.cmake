# Build time: the tests build twice (normal and sanitizer) on small CI machines, so every target that
# draws windows reuses one precompiled header set, and the code compiles as unity batches. Turn either
# off with -DCMAKE_UNITY_BUILD=OFF or -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, e.g. while iterating on
# one file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()

# The Qt and standard headers most of the window code includes. Compiled once per build by
# kestrav_qt_pch; the window targets reuse it, so they must keep its compile options and definitions
# (they do: the options are set for the whole tree, and every one of them links Qt Widgets).
set(KESTRAV_QT_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <vector>
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFile> <QFont>
  <QFontMetrics> <QGroupBox> <QHeaderView> <QIcon> <QKeyEvent> <QLabel> <QLineEdit>
  <QListWidget> <QMainWindow> <QMdiArea> <QMenu> <QMessageBox> <QPainter> <QPointer>
  <QPushButton> <QRadioButton> <QString> <QTableWidget> <QTemporaryDir> <QTimer> <QWidget>)

set(KESTRAV_PCH_SOURCE ${CMAKE_BINARY_DIR}/kestrav_qt_pch.cpp)
file(CONFIGURE OUTPUT ${KESTRAV_PCH_SOURCE} CONTENT "// Only carries the precompiled headers.\n")
add_library(kestrav_qt_pch OBJECT ${KESTRAV_PCH_SOURCE})
target_link_libraries(kestrav_qt_pch PRIVATE Qt6::Widgets)
target_precompile_headers(kestrav_qt_pch PRIVATE ${KESTRAV_QT_PRECOMPILED_HEADERS})
set_target_properties(kestrav_qt_pch PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)

# Whether `target` reaches Qt Widgets through what it links.
function(kestrav_links_widgets target out)
  get_property(seen GLOBAL PROPERTY KESTRAV_WIDGETS_SEEN_${target} SET)
  if(seen)
    get_property(result GLOBAL PROPERTY KESTRAV_WIDGETS_SEEN_${target})
    set(${out} ${result} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY KESTRAV_WIDGETS_SEEN_${target} FALSE)
  set(result FALSE)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS links interface_links)
    if(lib STREQUAL "Qt6::Widgets")
      set(result TRUE)
    elseif(TARGET ${lib} AND NOT lib MATCHES "::")
      kestrav_links_widgets(${lib} sub)
      if(sub)
        set(result TRUE)
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY KESTRAV_WIDGETS_SEEN_${target} ${result})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Gives every compiled target under `dir` that links Qt Widgets the shared precompiled headers.
function(kestrav_reuse_qt_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target MATCHES "^kestrav_(qt|test)_pch$" OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    kestrav_links_widgets(${target} widgets)
    get_target_property(own_pch ${target} KESTRAV_PCH)
    if(widgets AND own_pch)
      target_precompile_headers(${target} REUSE_FROM ${own_pch})
    elseif(widgets)
      target_precompile_headers(${target} REUSE_FROM kestrav_qt_pch)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kestrav_reuse_qt_pch(${subdir})
  endforeach()
endfunction()
