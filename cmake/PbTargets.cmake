# Helpers shared by every folder's CMakeLists.

# pb_add_library(<name> SOURCES ... [LIBS ...])
# A static library of one subsystem folder; its folder is on the include path of its users.
function(pb_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# pb_add_test(<name> SOURCES ... [LIBS ...] [NEEDS_POSTGRES])
# One Qt Test executable registered with CTest. Tests run offscreen at 96 DPI without
# high-DPI scaling so that pixel positions and text metrics are the same everywhere.
function(pb_add_test name)
  cmake_parse_arguments(A "NEEDS_POSTGRES" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE pb_testsupport Qt6::Test ${A_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set(env
    QT_QPA_PLATFORM=offscreen
    QT_ENABLE_HIGHDPI_SCALING=0
    QT_SCALE_FACTOR=1
    QT_FONT_DPI=96
    LC_ALL=C.UTF-8)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
  if(A_NEEDS_POSTGRES)
    set_tests_properties(${name} PROPERTIES LABELS postgres)
  endif()
endfunction()

# pb_add_folder_library(<name> LIBS ...)
# A library of every source file of the current folder (*.cpp, *.h, *.ui, *.qrc), plus the demo
# programs in its demo_*/ subfolders. Nothing is made while the folder has no sources.
function(pb_add_folder_library name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    return()
  endif()
  pb_add_library(${name} SOURCES ${sources} LIBS ${A_LIBS})
  file(GLOB demos LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/demo_*)
  foreach(demo ${demos})
    if(EXISTS ${demo}/CMakeLists.txt)
      add_subdirectory(${demo})
    endif()
  endforeach()
endfunction()

# pb_add_folder_tests(LIBS ...)
# One test executable per tst_*.cpp file of the current folder.
function(pb_add_folder_tests)
  cmake_parse_arguments(A "NEEDS_POSTGRES" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(test ${tests})
    get_filename_component(name ${test} NAME_WE)
    if(A_NEEDS_POSTGRES)
      pb_add_test(${name} SOURCES ${test} LIBS ${A_LIBS} NEEDS_POSTGRES)
    else()
      pb_add_test(${name} SOURCES ${test} LIBS ${A_LIBS})
    endif()
  endforeach()
endfunction()
