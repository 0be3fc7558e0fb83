# SPDX-License-Identifier: ISC
# What the three cross toolchain files share.  Each sets, before including
# this file, the target's processor, its compiler prefix, its Debian
# architecture and its multiarch directory, and the emulator that runs its
# programs here, if it needs one.
#
# The compiler is Debian's cross g++; the target's GoogleTest, GMP and MPFR
# are its Debian packages unpacked by `.ci/install-deps --cross` into
# /opt/cross/ARCH.  Everything is linked statically, so that qemu-user runs
# a program with no target libraries to find and an i386 program runs on
# any x86-64 kernel, whatever 32-bit libraries the machine has.
#
# A package for the target is another matter: Debian wants its programs
# linked against the shared libraries its dependencies provide.  The cache
# variable FILTERS_CROSS_SHARED, given on the command line (the package
# presets do) so that this file sees it, links them so: against the cross
# compiler's C and C++ libraries and the target's shared GMP and MPFR, from
# the tree of its shared libraries, /opt/cross/shared/ARCH.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${cross_prefix}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_multiarch})

if(FILTERS_CROSS_SHARED)
  set(cross_root /opt/cross/shared/${cross_arch})
else()
  set(cross_root /opt/cross/${cross_arch})
endif()
if(NOT EXISTS ${cross_root}/.packages)
  message(FATAL_ERROR "${cross_root} is missing: run "
    "`bash .ci/install-deps --cross` (as root) first.")
endif()

# Look for libraries, headers and packages in the unpacked tree and in the
# cross compiler's own directory, never among this machine's; programs
# (pkg-config, qemu) are this machine's.
set(CMAKE_FIND_ROOT_PATH ${cross_root} /usr/${cross_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${cross_root}/usr/lib/${cross_multiarch}/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${cross_root})

# A bare #include <mpfr.h> or -lgmp finds the tree too, as it would find a
# multiarch package on the target itself.
set(CMAKE_CXX_FLAGS_INIT
  "-isystem ${cross_root}/usr/include/${cross_multiarch} -isystem ${cross_root}/usr/include")
set(cross_libdir ${cross_root}/usr/lib/${cross_multiarch})
# The checks CMake compiles along the way read this file too, and must link
# as the programs do.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FILTERS_CROSS_SHARED)
if(FILTERS_CROSS_SHARED)
  # No run path into this machine's tree in the programs: on the target
  # the libraries are where its packages put them.
  set(CMAKE_SKIP_BUILD_RPATH ON)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${cross_libdir}")
else()
  set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/static-libs.cmake)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -L${cross_libdir}")
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator})
