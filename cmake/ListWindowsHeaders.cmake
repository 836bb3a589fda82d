# The headers of the Windows SDK, as cmake/CheckLayers.cmake knows them: every header the
# MinGW-w64 sysroot has, its folders walked recursively, that the C and C++ libraries
# (the host's C library, C++ library and compiler headers, as their Debian packages list
# them) do not have; lower case, one a line, in cmake/WindowsHeaders.txt.
#   cmake -DSYSROOT=/usr/i686-w64-mingw32/include -P cmake/ListWindowsHeaders.cmake
# writes the list anew; with -DCOMPARE=ON it fails instead when the list is not what the
# sysroot gives.
cmake_minimum_required(VERSION 3.16)

if(NOT IS_DIRECTORY "${SYSROOT}")
  message(FATAL_ERROR "No MinGW-w64 headers at SYSROOT='${SYSROOT}'")
endif()
set(list_file "${CMAKE_CURRENT_LIST_DIR}/WindowsHeaders.txt")

file(GLOB_RECURSE sysroot_headers RELATIVE "${SYSROOT}" FOLLOW_SYMLINKS "${SYSROOT}/*")

# The packages of the C and C++ libraries installed here, and the headers they bring,
# named as an include names them.
execute_process(
  COMMAND dpkg-query -W [=[-f=${db:Status-Abbrev} ${Package}\n]=]
          libc6-dev libstdc++-*-dev libgcc-*-dev
  OUTPUT_VARIABLE packages ERROR_QUIET)
string(REGEX MATCHALL "ii [^\n]+" packages "${packages}")
list(TRANSFORM packages REPLACE "^ii +" "")
if(NOT packages)
  message(FATAL_ERROR "dpkg-query names no C or C++ library package")
endif()
execute_process(COMMAND dpkg-query -L ${packages} OUTPUT_VARIABLE library_files)
string(REPLACE "\n" ";" library_files "${library_files}")
set(library_headers "")
foreach(path IN LISTS library_files)
  if(path MATCHES "/include/(.+)$")
    string(REGEX REPLACE "^[a-z0-9_]+-linux-gnu[a-z]*/" "" header "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^c\\+\\+/[0-9.]+/" "" header "${header}")
    string(TOLOWER "${header}" header)
    list(APPEND library_headers "${header}")
  endif()
endforeach()

set(windows_headers "")
foreach(header IN LISTS sysroot_headers)
  string(TOLOWER "${header}" header)
  if(NOT header IN_LIST library_headers)
    list(APPEND windows_headers "${header}")
  endif()
endforeach()
list(REMOVE_DUPLICATES windows_headers)
list(SORT windows_headers)
list(JOIN windows_headers "\n" text)
string(APPEND text "\n")

if(COMPARE)
  file(READ "${list_file}" committed)
  if(NOT committed STREQUAL text)
    message(FATAL_ERROR "cmake/WindowsHeaders.txt is not what ${SYSROOT} gives; renew it: "
                        "cmake -DSYSROOT=${SYSROOT} -P cmake/ListWindowsHeaders.cmake")
  endif()
else()
  file(WRITE "${list_file}" "${text}")
  list(LENGTH windows_headers count)
  message(STATUS "${count} Windows headers in ${list_file}")
endif()
