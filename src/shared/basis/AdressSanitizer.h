#pragma once

// KAZUMBO_ADRESS_SANITIZER is defined, and MitSanitizer true, in a build with AddressSanitizer
// (KAZUMBO_SANITIZE with GCC; the fuzz build's clang too), whose malloc replaces the system's.
#if defined(__SANITIZE_ADDRESS__)
#define KAZUMBO_ADRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAZUMBO_ADRESS_SANITIZER
#endif
#endif

#if defined(KAZUMBO_ADRESS_SANITIZER)
inline constexpr bool MitSanitizer = true;
#else
inline constexpr bool MitSanitizer = false;
#endif
