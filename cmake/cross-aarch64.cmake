# SPDX-License-Identifier: ISC
# Cross build for 64-bit ARM, its programs run here by qemu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(cross_prefix aarch64-linux-gnu)
set(cross_arch arm64)
set(cross_multiarch aarch64-linux-gnu)
set(cross_emulator qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
