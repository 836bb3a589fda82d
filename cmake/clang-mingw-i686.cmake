# Cross-compiling Keyrunner.exe for 32-bit Windows with clang instead of GCC: clang's own
# front end and lld over the MinGW-w64 headers and libraries of Debian's
# g++-mingw-w64-i686 (the C++ library of its -posix compilers, as cmake/mingw-i686.cmake
# takes them). The resources go through the same windres.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TOOLCHAIN_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER clang-14)   # GoogleTest's project enables C
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${TOOLCHAIN_PREFIX})
set(CMAKE_CXX_COMPILER_TARGET ${TOOLCHAIN_PREFIX})
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_SYSROOT /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The GCC whose C++ library, start-up files and run-time support clang links; clang does
# not find the Debian folder (12-posix) by itself.
file(GLOB KEYRUNNER_MINGW_GCC_DIRS LIST_DIRECTORIES true /usr/lib/gcc/${TOOLCHAIN_PREFIX}/*-posix)
list(SORT KEYRUNNER_MINGW_GCC_DIRS COMPARE NATURAL ORDER DESCENDING)
list(GET KEYRUNNER_MINGW_GCC_DIRS 0 KEYRUNNER_MINGW_GCC_DIR)
if(NOT IS_DIRECTORY "${KEYRUNNER_MINGW_GCC_DIR}/include/c++")
  message(FATAL_ERROR "No MinGW-w64 GCC with a C++ library under /usr/lib/gcc/${TOOLCHAIN_PREFIX}")
endif()
# Under the sysroot clang finds the C headers and no C++ library of its own.
set(KEYRUNNER_LIBSTDCXX ${KEYRUNNER_MINGW_GCC_DIR}/include/c++)
set(CMAKE_CXX_FLAGS_INIT
  "-isystem ${KEYRUNNER_LIBSTDCXX} -isystem ${KEYRUNNER_LIBSTDCXX}/${TOOLCHAIN_PREFIX} -isystem ${KEYRUNNER_LIBSTDCXX}/backward")
# lld (Debian's lld-14) links. -B: GCC's crtbegin.o, which registers the unwind tables its
# exception handling needs. -pthread: the -posix C++ library stands on winpthreads, which
# GCC's driver adds by itself. No DLL beyond the system's own.
find_program(KEYRUNNER_LLD NAMES ld.lld-14 ld.lld REQUIRED)
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-fuse-ld=lld --ld-path=${KEYRUNNER_LLD} -B${KEYRUNNER_MINGW_GCC_DIR} -L${KEYRUNNER_MINGW_GCC_DIR} -pthread -static")
