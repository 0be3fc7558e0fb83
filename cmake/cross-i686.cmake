# SPDX-License-Identifier: ISC
# Cross build for 32-bit x86, whose programs an x86-64 machine runs itself:
# no emulator.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_prefix i686-linux-gnu)
set(cross_arch i386)
set(cross_multiarch i386-linux-gnu)
set(cross_emulator "")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
