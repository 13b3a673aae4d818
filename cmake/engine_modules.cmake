# The engine's modules: one static library each, linking only the modules it names. The
# include check (tests/scripts/module_includes.sh) reads the same declarations from
# engine_modules.txt in the build folder, so what a file may include and what its library links
# cannot drift apart.

# pimble_engine_module(<name> [USES <module>...] [LIBS <target>...] [PRIVATE_LIBS <target>...])
# builds src/engine/<name>/*.cpp as pimble_engine_<name>. LIBS are third-party libraries its
# public headers need; PRIVATE_LIBS ones only its sources use.
function(pimble_engine_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "" "USES;LIBS;PRIVATE_LIBS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/engine/${name}/*.cpp)
  set(target pimble_engine_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(use IN LISTS M_USES)
    if(NOT TARGET pimble_engine_${use})
      message(FATAL_ERROR "engine module ${name} uses ${use}, which is not declared before it")
    endif()
    target_link_libraries(${target} PUBLIC pimble_engine_${use})
  endforeach()
  target_link_libraries(${target} PUBLIC ${M_LIBS} PRIVATE ${M_PRIVATE_LIBS})
  set_property(GLOBAL APPEND PROPERTY PIMBLE_ENGINE_LIBRARIES ${target})
  pimble_include_rule(src/engine/${name} ${name} ${M_USES})
endfunction()

# Files under <folder> may include the headers of these engine modules and of no other.
function(pimble_include_rule folder)
  list(JOIN ARGN " " modules)
  set_property(GLOBAL APPEND PROPERTY PIMBLE_INCLUDE_RULES "${folder}: ${modules}")
endfunction()

# Every library of the engine, lowest first.
macro(pimble_engine_modules_done)
  get_property(PIMBLE_ENGINE_LIBRARIES GLOBAL PROPERTY PIMBLE_ENGINE_LIBRARIES)
endmacro()

# Writes the rules and checks every folder they name, as part of the build and as a test.
function(pimble_check_includes)
  get_property(rules GLOBAL PROPERTY PIMBLE_INCLUDE_RULES)
  list(JOIN rules "\n" text)
  set(manifest ${PROJECT_BINARY_DIR}/engine_modules.txt)
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${text}\n")
  set(checked "")
  foreach(rule IN LISTS rules)
    string(REGEX REPLACE ":.*" "" folder "${rule}")
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND checked ${files})
  endforeach()
  set(script ${PROJECT_SOURCE_DIR}/tests/scripts/module_includes.sh)
  set(stamp ${PROJECT_BINARY_DIR}/engine_includes.checked)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND bash ${script} ${manifest} ${PROJECT_SOURCE_DIR}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${script} ${manifest} ${checked}
                     COMMENT "Checking that engine files include only the modules their library uses")
  add_custom_target(pimble_engine_includes ALL DEPENDS ${stamp})
  foreach(library IN LISTS PIMBLE_ENGINE_LIBRARIES)
    add_dependencies(${library} pimble_engine_includes)
  endforeach()
  if(PIMBLE_TESTS)
    add_test(NAME EngineModules.FilesIncludeOnlyTheModulesTheirLibraryUses
             COMMAND bash ${script} ${manifest} ${PROJECT_SOURCE_DIR})
  endif()
endfunction()
