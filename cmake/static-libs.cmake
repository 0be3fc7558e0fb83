# SPDX-License-Identifier: ISC
# CMake's defaults for the platform, read after the toolchain file, look for
# a shared library before an archive, whatever the toolchain file asked.
# Read as CMAKE_USER_MAKE_RULES_OVERRIDE, after those defaults, this file
# has a statically linked cross build find archives only, whatever shared
# libraries stand beside them.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
