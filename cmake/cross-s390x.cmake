# SPDX-License-Identifier: ISC
# Cross build for 64-bit IBM Z, big-endian, its programs run here by qemu.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_prefix s390x-linux-gnu)
set(cross_arch s390x)
set(cross_multiarch s390x-linux-gnu)
set(cross_emulator qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
