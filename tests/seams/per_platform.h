// Where the two platforms answer differently and the difference stands
// (docs/platforms.md, "Differences found"), a test names both answers and
// expects this platform's.
#pragma once

namespace seams {

#if defined(_WIN32)
inline constexpr bool ON_WIN32 = true;
#else
inline constexpr bool ON_WIN32 = false;
#endif

template <typename T>
struct PerPlatform {
    T reference;
    T win32;

    const T& Here() const { return ON_WIN32 ? win32 : reference; }
};

}  // namespace seams
