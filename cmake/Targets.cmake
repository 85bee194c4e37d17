# The few kinds of target that the project has, and what makes them quick to build.

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings one cache serves every checkout on the machine.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fdebug-compilation-dir=.)
endif()

# A precompiled header holds the path of its checkout, so ccache is given a checksum of the preprocessed text to go by.
function(burgovia_precompile name header)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  separate_arguments(flags NATIVE_COMMAND ${CMAKE_CXX_FLAGS})
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND -D)
  set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} ${definitions} -I${PROJECT_SOURCE_DIR}
      -x c++-header ${PROJECT_SOURCE_DIR}/${header})
  add_custom_command(OUTPUT ${output} DEPFILE ${output}.d COMMENT "Precompiling ${header}" COMMAND_EXPAND_LISTS VERBATIM
    COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -o ${output}
    COMMAND ${compile} -E -P -o ${output}.sum)
  add_custom_target(precompiled-${name} DEPENDS ${output})
endfunction()

burgovia_precompile(common cmake/Precompiled.h)
burgovia_precompile(tests cmake/PrecompiledTests.h)

function(burgovia_use_precompiled target name)
  add_dependencies(${target} precompiled-${name})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()

# Every .cpp file in and below the folders.
function(burgovia_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(burgovia_library name)
  add_library(${name} OBJECT ${ARGN})
  burgovia_use_precompiled(${name} common)
endfunction()

# A program holds the whole game, so the game compiles once.
function(burgovia_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" PRECOMPILED LINK)
  if(NOT arg_PRECOMPILED)
    set(arg_PRECOMPILED common)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE engine game ${arg_LINK})
  burgovia_use_precompiled(${name} ${arg_PRECOMPILED})
endfunction()
