// The system code page: how the drawing layer reads the bytes of a text into
// characters, as Windows reads them in its ANSI code page.
#pragma once

namespace platform::gdi {

// By the numbers Windows gives them.
enum class CodePage { Windows1252 = 1252, Utf8 = 65001 };

// The system code page, in which text is measured and drawn: each byte one
// character of Windows-1252, the first state, or UTF-8, where a byte that is
// not part of a valid sequence is drawn as U+FFFD. A character that the
// selected font lacks is drawn from a fallback font (font_faces.h).
void SetSystemCodePage(CodePage);
CodePage GetSystemCodePage();


// What stands for a byte that is not part of a character.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The character of a Windows-1252 byte: Latin-1 but for 0x80..0x9F; 0 for a
// byte with no character (a control, or one of the five unassigned).
char32_t Windows1252Character(unsigned char byte);

struct DecodedCharacter {
    char32_t character;
    int bytes;  // 1 to 4
};

// The character that starts at text, of at most length (> 0) bytes. A byte
// that does not start a whole, shortest, valid UTF-8 sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value past
// U+10FFFF) is one byte read as U+FFFD: every bad byte shows, none is lost.
inline DecodedCharacter DecodeUtf8(const unsigned char* text, int length) {
    const unsigned lead = text[0];
    if (lead < 0x80) return {lead, 1};
    int size = 0;
    char32_t character = 0;
    // The range of the second byte, narrower than 0x80..0xBF after the leads
    // that would otherwise allow an overlong form, a surrogate or too large a value.
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        character = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        character = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {REPLACEMENT_CHARACTER, 1};
    }
    if (length < size) return {REPLACEMENT_CHARACTER, 1};
    for (int k = 1; k < size; ++k) {
        const unsigned byte = text[k];
        if (byte < low || byte > high) return {REPLACEMENT_CHARACTER, 1};
        low = 0x80;
        high = 0xBF;
        character = (character << 6) | (byte & 0x3F);
    }
    return {character, size};
}

}  // namespace platform::gdi
