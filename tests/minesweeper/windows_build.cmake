# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the helper's sweep and Windows backend with the mingw-w64 cross
# compiler and checks that a Windows program came out.
#   cmake -DSOURCE=<tools/minesweeper/cross> -DBINARY=<folder> -P windows_build.cmake
foreach(tool x86_64-w64-mingw32-g++)
  find_program(found ${tool})
  if(NOT found)
    message(FATAL_ERROR "${tool} is missing (Debian: g++-mingw-w64-x86-64)")
  endif()
endforeach()

set(configure_args -S ${SOURCE} -B ${BINARY} -G Ninja
    -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release)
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

set(program ${BINARY}/minesweeper-windows-check.exe)
file(READ ${program} head LIMIT 2 HEX)
if(NOT head STREQUAL "4d5a")
  message(FATAL_ERROR "${program} is not a Windows program")
endif()
message(STATUS "built ${program}")
