/*
 * Maps single bytes to Unicode by Windows-1252 and keeps the chosen code page in the shared GDI
 * state, so that resetting that state resets the code page too.
 */
#include "platform/reference/gdi/code_page.h"

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/gdi_state.h"

namespace platform::gdi {

char32_t Windows1252Character(unsigned char byte) {
    static constexpr char32_t HIGH_CONTROLS[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (byte < 0x20 || byte == 0x7F) return 0;
    // Byte 0x80 reads entry 0, the euro sign 0x20AC; 0x81 reads entry 1, whose 0 means no
    // character.
    if (byte >= 0x80 && byte < 0xA0) return HIGH_CONTROLS[byte - 0x80];
    return byte;
}

void SetSystemCodePage(CodePage codePage) {
    Gdi().codePage = codePage;
}

CodePage GetSystemCodePage() {
    return Gdi().codePage;
}

}  // namespace platform::gdi
