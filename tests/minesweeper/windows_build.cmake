# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Windows program with a mingw-w64 cross compiler and checks that a
# Windows program came out.
#   cmake -DSOURCE=<project folder> -DBINARY=<folder> -DTOOLCHAIN=<toolchain file>
#         -DPROGRAM=<name.exe> -P windows_build.cmake
include(${TOOLCHAIN})
find_program(found ${CMAKE_CXX_COMPILER})
if(NOT found)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} is missing (Debian: g++-mingw-w64-x86-64 or "
                      "g++-mingw-w64-i686, listed in tools/minesweeper/debian-packages.txt)")
endif()

set(configure_args -S ${SOURCE} -B ${BINARY} -G Ninja
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release)
find_program(ccache ccache)
if(ccache)
  list(APPEND configure_args -DCMAKE_CXX_COMPILER_LAUNCHER=${ccache})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${configure_args} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "configuring the Windows build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the Windows build failed")
endif()

set(program ${BINARY}/${PROGRAM})
file(READ ${program} head LIMIT 2 HEX)
if(NOT head STREQUAL "4d5a")
  message(FATAL_ERROR "${program} is not a Windows program")
endif()
message(STATUS "built ${program}")
