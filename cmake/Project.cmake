# Shared build settings and the helpers every folder uses.
set(TW_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(TW_WERROR)
  list(APPEND TW_WARNINGS -Werror)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${TW_WARNINGS}>")
# g++ 12 at -O2 and -O3 inlines std::string's operator+(const char*, string&&) and then reports a
# memcpy overlap of 2^63 bytes that the library code cannot reach (a known g++ 12 fault, gone in
# 13). Only that warning, only on that compiler, only in optimised builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Release,RelWithDebInfo>>:-Wno-restrict>")
endif()

include(CheckLinkerFlag)

# Release builds drop the functions and data nothing refers to: every program links whole
# subsystem libraries, and a binary's code counts as resident wherever a page of it is touched.
# Relative relocations are packed, so start-up reads a few kilobytes of them instead of half a
# megabyte.
string(APPEND CMAKE_CXX_FLAGS_RELEASE " -ffunction-sections -fdata-sections")
string(APPEND CMAKE_EXE_LINKER_FLAGS_RELEASE " -Wl,--gc-sections")
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" TW_HAVE_PACKED_RELOCS)
if(TW_HAVE_PACKED_RELOCS)
  add_link_options("-Wl,-z,pack-relative-relocs")
endif()

# Every test program links the whole client, so its debug info is stored compressed: a build tree
# that keeps the line tables stack traces need stays within a small runner's disk.
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" TW_HAVE_COMPRESSED_DEBUG)
if(TW_HAVE_COMPRESSED_DEBUG)
  add_link_options("-Wl,--compress-debug-sections=zlib")
endif()

if(TW_BUILD_FUZZ)
  # Coverage for libFuzzer, ASan and UBSan in every library; only the fuzz targets link the fuzzer
  # itself. UBSan's function-pointer check stays off: clang 14 cannot lay out its data next to
  # routines built with coverage ("cannot represent a difference across sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # The sanitizers' instrumentation makes g++ report uninitialised reads inside <regex> that cannot happen.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  # Sanitized programs carry millions of check records; linked position-dependent they need no
  # load-time relocation for each, which takes a third off every test program.
  add_link_options(-fsanitize=address,undefined "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
endif()

# tw_library(<target> <folder under src> [DEPS <libs...>])
# One static library per subsystem folder; its sources are every .cpp below it.
function(tw_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  # A modules/ folder holds shared modules, each built as a target of its own.
  list(FILTER srcs EXCLUDE REGEX "/src/${folder}/modules/")
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tw_tests(<name> <folder under tests> [DEPS <libs...>])
# One test binary per folder, each test case registered with CTest.
function(tw_tests name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tw_testsupport GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TW_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
    TW_TOOLS_BIN_DIR="${PROJECT_BINARY_DIR}/tools"
    TW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
