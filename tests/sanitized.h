// SPDX-License-Identifier: ISC
// Whether this build runs under AddressSanitizer: the programs and the tests
// run several times slower, and it reserves terabytes of address space.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif
#else
inline constexpr bool sanitized = false;
#endif
