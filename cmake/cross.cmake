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
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${cross_prefix}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_multiarch})

set(cross_root /opt/cross/${cross_arch})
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
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(ENV{PKG_CONFIG_LIBDIR} ${cross_root}/usr/lib/${cross_multiarch}/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${cross_root})

# A bare #include <mpfr.h> or -lgmp finds the tree too, as it would find a
# multiarch package on the target itself.
set(CMAKE_CXX_FLAGS_INIT
  "-isystem ${cross_root}/usr/include/${cross_multiarch} -isystem ${cross_root}/usr/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-static -L${cross_root}/usr/lib/${cross_multiarch}")

set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator})
