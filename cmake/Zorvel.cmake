# Shared build conventions: one static library per folder of src/, one test program per folder of
# tests/ whose files run as ctest entries of their own.

set(ZORVEL_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# zorvel_library(<target> [DEPS ...] [QT])
# The library of one src/ folder: every .cpp of the folder (not of its subfolders). With QT, its Qt
# Designer .ui files too, each used through #include "ui_frmX.h" in the library and in the tests
# that link it.
function(zorvel_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(forms)
  if(ARG_QT)
    file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  endif()
  add_library(${target} STATIC ${sources} ${headers} ${forms})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(forms)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  endif()
  target_compile_options(${target} PRIVATE ${ZORVEL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
  endif()
endfunction()

# zorvel_forms_library(<target> [DEPS ...])
# The windows of one subsystem: every .cpp, .h and Qt Designer .ui file of src/<subsystem>/forms/.
# Links Qt Widgets and src/widgets; DEPS names the subsystem's own library and anything else the
# windows use (zorvel_grid, ...). A form "frmX.ui" is used through #include "ui_frmX.h", in the
# library and in the tests that link it.
function(zorvel_forms_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  add_library(${target} STATIC ${sources} ${headers} ${forms})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                                               ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  target_compile_options(${target} PRIVATE ${ZORVEL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} zorvel_widgets Qt6::Widgets)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
endfunction()

# zorvel_write_layering(<file>)
# Writes which src/ folders each src/ folder's library or program may include: one line a folder,
# "<folder>:" and the folders of the libraries it links, as the build files say. Called at the end
# of src/, when every target is known; the layering test reads the file.
function(zorvel_write_layering file)
  set(directories ${CMAKE_CURRENT_SOURCE_DIR})
  set(targets)
  while(directories)
    list(POP_FRONT directories directory)
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${children})
    get_property(defined DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${defined})
      file(RELATIVE_PATH folder ${CMAKE_CURRENT_SOURCE_DIR} ${directory})
      set(folder_of_${target} ${folder})
      list(APPEND targets ${target})
    endforeach()
  endwhile()
  set(lines)
  foreach(target ${targets})
    get_target_property(links ${target} LINK_LIBRARIES)
    set(line "${folder_of_${target}}:")
    foreach(link ${links})
      if(DEFINED folder_of_${link})
        string(APPEND line " ${folder_of_${link}}")
      endif()
    endforeach()
    list(APPEND lines "${line}")
  endforeach()
  list(JOIN lines "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()

# zorvel_tests(<folder> [DEPS ...])
# The tests of one folder, the folder being the src/ folder they test: every
# tests/<folder>/test_<name>.cpp is linked into the folder's one program, test_<folder>, and is a
# ctest entry of its own, "<folder>.<name>", run in a process of its own that runs only the tests
# defined in that file. Building test_<folder>_<name> builds the folder's program. The program is
# run through moc when one of its files, as the build was configured, declares a Q_OBJECT class.
function(zorvel_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  set(program test_${folder})
  add_executable(${program} ${tests})
  target_compile_options(${program} PRIVATE ${ZORVEL_WARNINGS})
  target_link_libraries(${program} PRIVATE ${ARG_DEPS} zorvel_test_main GTest::gtest GTest::gmock)
  foreach(file ${tests})
    get_filename_component(stem ${file} NAME_WE)
    string(REGEX REPLACE "^test_" "" name ${stem})
    add_custom_target(test_${folder}_${name} DEPENDS ${program})
    file(STRINGS ${file} qobject REGEX "Q_OBJECT|Q_GADGET")
    if(qobject)
      set_target_properties(${program} PROPERTIES AUTOMOC ON)
    endif()
    add_test(NAME ${folder}.${name} COMMAND ${program} --test_file=${stem}.cpp)
    set_tests_properties(${folder}.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORVEL_BUILD_DIR=${CMAKE_BINARY_DIR};ZORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    zorvel_test_timeout(300 ${folder}.${name})
  endforeach()
endfunction()

# The time limit of the named ctest entries: `seconds`, five times as long under the sanitizers,
# where every program runs several times slower.
function(zorvel_test_timeout seconds)
  set(limit ${seconds})
  if(ZORVEL_SANITIZE)
    math(EXPR limit "${seconds} * 5")
  endif()
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${limit})
endfunction()

# Adds each listed subfolder that exists, so that folders can arrive in any order.
function(zorvel_add_existing)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# zorvel_program_path(<macro> <program> <source>...)
# Gives the named source files the path of a program they start, as the text macro <macro>, and
# builds the program before them. Only those files get it: a path of one build folder among the
# definitions of a whole test program would keep the compiler cache from serving any of its files
# to another clone or worktree.
function(zorvel_program_path macro program)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS ${macro}="$<TARGET_FILE:${program}>")
endfunction()
