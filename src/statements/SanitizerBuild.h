#pragma once

// Whether this build runs under AddressSanitizer. Such a build reserves terabytes of address space and
// needs rights at exit for its leak check, so the reader process's memory limit and sandbox make room for it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitizerBuild = true;
#else
inline constexpr bool AddressSanitizerBuild = false;
#endif
#else
inline constexpr bool AddressSanitizerBuild = false;
#endif
