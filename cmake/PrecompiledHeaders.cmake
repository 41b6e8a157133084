# Precompiled headers: the standard library, Qt and Google Test headers that most files include are
# parsed once for each kind of target instead of once for every file. Four kinds, by what a
# target links: nothing of Qt ("std"), Qt without widgets or tests ("qt"), Qt widgets ("widgets"),
# Google Test with Qt ("tests"). Each kind's header is compiled once, by a small target of its
# own, and every target of that kind reuses it. Only with clang, where it pays; ZORVEL_PCH=OFF
# builds without, as a check that every file includes what it uses.

option(ZORVEL_PCH "Precompile the common headers (clang builds)" ON)

# A file that reuses a precompiled header loads it alone, without naming the header it was made
# from: the header's path is that of one build folder, and the compiler cache would otherwise
# hash it and share nothing between clones or worktrees of the same sources.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# The database layer's headers are among them: nearly every file includes them, and their value
# type's std::variant costs each file more to instantiate than the rest of its headers to parse.
set(ZORVEL_PCH_HEADERS_std
  <algorithm> <array> <charconv> <cstdint> <deque> <exception> <filesystem> <functional> <map>
  <memory> <optional> <set> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
  <utility> <variant> <vector>
  "${CMAKE_CURRENT_LIST_DIR}/../src/platform/dao/database.h"
  "${CMAKE_CURRENT_LIST_DIR}/../src/platform/dao/keyed_collection.h"
  "${CMAKE_CURRENT_LIST_DIR}/../src/platform/dao/recordset.h")
set(ZORVEL_PCH_HEADERS_qt ${ZORVEL_PCH_HEADERS_std}
  <QCoreApplication> <QDir> <QFileInfo> <QObject> <QString> <QStringList> <QTimer> <QVariant>)
set(ZORVEL_PCH_HEADERS_widgets ${ZORVEL_PCH_HEADERS_qt}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHeaderView> <QKeyEvent> <QLabel>
  <QLineEdit> <QMenu> <QPushButton> <QRadioButton> <QTreeWidget> <QWidget>)
set(ZORVEL_PCH_HEADERS_tests ${ZORVEL_PCH_HEADERS_widgets} <fstream> <sstream> <QTest> <gtest/gtest.h>)

# The names that a target links, its own and, through their interfaces, those of its libraries.
function(zorvel_link_closure target out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT item OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item})
      get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND pending ${next})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(zorvel_pch_kind target out)
  zorvel_link_closure(${target} links)
  set(kind std)
  if(links MATCHES "Qt6::")
    if(links MATCHES "GTest::")
      set(kind tests)
    elseif(links MATCHES "Qt6::(Widgets|PrintSupport)")
      set(kind widgets)
    else()
      set(kind qt)
    endif()
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# Gives every C++ library and program of the build the precompiled header of its kind. Called
# once at the end of the top build file, when every target is known.
function(zorvel_precompile_headers)
  if(NOT ZORVEL_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(empty ${CMAKE_BINARY_DIR}/pch/empty.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "")
  set(owner_links_std)
  set(owner_links_qt Qt6::Core)
  set(owner_links_widgets Qt6::Widgets)
  # Qt Test's headers without its library, whose definitions name each test folder.
  set(owner_links_tests Qt6::Widgets GTest::gtest)
  set(kinds std qt widgets)
  # The benchmarks link the tests' helpers also in a build without the tests.
  find_package(GTest QUIET)
  if(TARGET GTest::gtest)
    list(APPEND kinds tests)
  endif()
  foreach(kind ${kinds})
    add_library(zorvel_pch_${kind} OBJECT EXCLUDE_FROM_ALL ${empty})
    target_link_libraries(zorvel_pch_${kind} PRIVATE ${owner_links_${kind}})
    target_include_directories(zorvel_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    # Without its time stamps the header is the same file on every build, which ccache needs.
    target_compile_options(zorvel_pch_${kind} PRIVATE ${ZORVEL_WARNINGS} -Xclang -fno-pch-timestamp)
    target_precompile_headers(zorvel_pch_${kind} PRIVATE ${ZORVEL_PCH_HEADERS_${kind}})
  endforeach()
  if(TARGET zorvel_pch_tests)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_include_directories(zorvel_pch_tests SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()

  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${children})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR target MATCHES "^zorvel_pch_")
        continue()
      endif()
      zorvel_pch_kind(${target} kind)
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM zorvel_pch_${kind})
    endforeach()
  endwhile()
endfunction()
