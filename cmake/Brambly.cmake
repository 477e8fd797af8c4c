# Helpers shared by every folder: one static library per folder, tests labelled by their top folder.

# Components register themselves with the layout format from static initialisers, which the linker
# would drop from a static library nobody references by symbol; our own libraries are therefore always
# linked whole. Every link of a brambly library goes through WHOLE_ARCHIVE so CMake sees one feature.
function(brambly_link target scope)
  set(items)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^(engine|brambly)_")
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND items "${lib}")
    endif()
  endforeach()
  target_link_libraries(${target} ${scope} ${items})
endfunction()

# brambly_library(<name> [DEPS <brambly libs or external targets>...])
# Sources are the .cpp files of the calling folder.
function(brambly_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  brambly_link(${name} PUBLIC ${A_DEPS})
endfunction()

# brambly_test(<name> LABEL <top folder> DEPS <libs>...)
# Sources are the .cpp files of the calling folder; each test gets the label of its top folder.
function(brambly_test name)
  cmake_parse_arguments(A "" "LABEL" "DEPS;SOURCES" ${ARGN})
  if(A_SOURCES)
    set(sources ${A_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  brambly_link(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BRAMBLY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${A_LABEL} ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TEST_PREFIX "${A_LABEL}.")
endfunction()

# brambly_bench(<name> DEPS <libs>...)
function(brambly_bench name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  brambly_link(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE BRAMBLY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
