#pragma once

// The program's version, as the start frame and the about page show it.
inline constexpr const char* Programmversion = "26.5";
