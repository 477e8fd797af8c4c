# Helpers shared by every folder: one static library per folder, tests labelled by their top folder.

# Components register themselves with the layout format from static initialisers, which the linker would drop
# from a static library nobody references by symbol. So every executable links our libraries whole: each one
# of its transitive closure exactly once, inside one --whole-archive block at the front of its link line
# (a library listed twice inside such a block would be defined twice). Libraries link each other normally.
# The block is added after every folder was read (brambly_finish_links, deferred to the end of the top
# folder), when the whole dependency graph is known.

function(brambly_is_ours out lib)
  if(lib MATCHES "^(engine|brambly)_")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# brambly_link(<target> <scope> <libs>...): links normally and remembers our libraries among them.
function(brambly_link target scope)
  target_link_libraries(${target} ${scope} ${ARGN})
  foreach(lib IN LISTS ARGN)
    brambly_is_ours(ours "${lib}")
    if(ours)
      set_property(TARGET ${target} APPEND PROPERTY BRAMBLY_DEPS ${lib})
    endif()
  endforeach()
endfunction()

# Marks an executable for the whole-archive block.
function(brambly_executable target)
  set_property(GLOBAL APPEND PROPERTY BRAMBLY_EXECUTABLES ${target})
endfunction()

# brambly_library(<name> [DEPS <brambly libs or external targets>...])
# Sources are the .cpp files of the calling folder and its concern subfolders.
function(brambly_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} ${BRAMBLY_LIBRARY_KIND} ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  brambly_link(${name} PUBLIC ${A_DEPS})
endfunction()

# brambly_test(<name> LABEL <top folder> DEPS <libs>... [SOURCES <files>...])
# Sources default to the .cpp files of the calling folder; each test gets the label of its top folder.
function(brambly_test name)
  cmake_parse_arguments(A "" "LABEL" "DEPS;SOURCES" ${ARGN})
  if(A_SOURCES)
    set(sources ${A_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  brambly_link(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  brambly_executable(${name})
  target_compile_definitions(${name} PRIVATE BRAMBLY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${A_LABEL} ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TEST_PREFIX "${A_LABEL}.")
endfunction()

# brambly_bench(<name> DEPS <libs>... SOURCES <files>...)
function(brambly_bench name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  brambly_link(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  brambly_executable(${name})
  target_compile_definitions(${name} PRIVATE BRAMBLY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

function(brambly_closure out)
  set(seen)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo lib)
    if(lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    get_property(deps TARGET ${lib} PROPERTY BRAMBLY_DEPS)
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(brambly_finish_links)
  get_property(executables GLOBAL PROPERTY BRAMBLY_EXECUTABLES)
  if(BRAMBLY_SHARED_LIBS)
    # Shared libraries run their static initialisers when loaded; they only must not be dropped as unused.
    set(open "-Wl,--no-as-needed")
    set(close "-Wl,--as-needed")
  else()
    set(open "-Wl,--whole-archive")
    set(close "-Wl,--no-whole-archive")
  endif()
  foreach(exe IN LISTS executables)
    get_property(direct TARGET ${exe} PROPERTY BRAMBLY_DEPS)
    brambly_closure(libs ${direct})
    if(NOT libs)
      continue()
    endif()
    set(block "${open}")
    foreach(lib IN LISTS libs)
      list(APPEND block "$<TARGET_FILE:${lib}>")
    endforeach()
    list(APPEND block "${close}")
    # Prepended, so no library of ours is read normally before its whole copy.
    get_property(current TARGET ${exe} PROPERTY LINK_LIBRARIES)
    set_property(TARGET ${exe} PROPERTY LINK_LIBRARIES ${block} ${current})
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL brambly_finish_links)
