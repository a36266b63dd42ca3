#pragma once

// True in a build with AddressSanitizer (KAZUMBO_SANITIZE; the fuzz build's clang too).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MitSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool MitSanitizer = true;
#else
inline constexpr bool MitSanitizer = false;
#endif
#else
inline constexpr bool MitSanitizer = false;
#endif
