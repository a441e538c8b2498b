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
