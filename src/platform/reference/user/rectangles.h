// Rectangle arithmetic on 16-bit rectangles, right and bottom edges excluded.
#pragma once

#include <algorithm>

#include "view/win16.h"

namespace platform::user {

inline RECT MakeRect(int left, int top, int right, int bottom) {
    return RECT{static_cast<INT16>(left), static_cast<INT16>(top), static_cast<INT16>(right),
                static_cast<INT16>(bottom)};
}

inline bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

inline bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// True when inner lies wholly within outer (an empty inner always does).
inline bool Covers(const RECT& outer, const RECT& inner) {
    return IsEmpty(inner) || (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
                              inner.bottom <= outer.bottom);
}

// Empty results are given as a zero-sized rectangle at the first one's corner.
inline RECT Intersection(const RECT& a, const RECT& b) {
    const RECT r = MakeRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                            std::min(a.bottom, b.bottom));
    return IsEmpty(r) ? MakeRect(a.left, a.top, a.left, a.top) : r;
}

inline RECT BoundingUnion(const RECT& a, const RECT& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return MakeRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
}

inline RECT Offset(const RECT& r, int dx, int dy) {
    return MakeRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

inline int Width(const RECT& r) {
    return r.right - r.left;
}
inline int Height(const RECT& r) {
    return r.bottom - r.top;
}

}  // namespace platform::user
