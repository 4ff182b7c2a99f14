#pragma once
// Characters of a text that a reader cannot see for what they are: spaces
// other than the plain blank, which look like it but are none, and the
// characters that show as nothing at all (zero-width spaces and joiners,
// byte-order marks, soft hyphens, bidirectional controls). Text pasted from
// a PDF or a web page carries them. Wherever a line of an input file is
// quoted, such a character is written as <U+00A0>, so that a line that looks
// right can be seen not to be. Header-only: the host shows the same lines.
#include <cstddef>
#include <string>
#include <string_view>

namespace torvi {

// The length of the well-formed UTF-8 sequence at s[i] (2 to 4), or 0 for an
// ASCII byte or one that begins no well-formed sequence.
constexpr std::size_t UTF8_Sequence_Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;   // no overlong forms
        if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// The code point of the well-formed sequence of N bytes at s[i].
constexpr char32_t UTF8_Code_Point(std::string_view s, std::size_t i, std::size_t n) {
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    char32_t c = byte(0) & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (byte(k) & 0x3Fu);
    return c;
}

// A space other than U+0020 (the Unicode white space above the C1
// controls), or a character that is drawn as nothing: the format
// characters, the bidirectional controls and the other default-ignorable
// code points (fillers, variation selectors, tags).
constexpr bool Is_Unseen_Code_Point(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    constexpr Range Unseen[] = {
        {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F}, {0x2028, 0x202F},
        {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const Range& r : Unseen)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

// "<U+00A0>": at least four hexadecimal digits, in capitals.
inline std::string Code_Point_Escape(char32_t c) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4) digits.insert(digits.begin(), Hex[c & 15]);
    return "<U+" + digits + ">";
}

// "\x1b": a byte as the console shows a control character.
inline std::string Byte_Escape(unsigned char c) {
    static constexpr char Hex[] = "0123456789abcdef";
    return std::string{'\\', 'x', Hex[c >> 4], Hex[c & 15]};
}

// The well-formed sequence of N bytes at s[i] as a quoted line shows it: a
// C1 control (U+0080 to U+009F, CSI among them) as its two bytes escaped as
// the console shows them, an unseen character (above) as <U+00A0>, any other
// as it is.
inline std::string Shown_Sequence(std::string_view s, std::size_t i, std::size_t n) {
    const char32_t u = UTF8_Code_Point(s, i, n);
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (u < 0xA0) return Byte_Escape(byte(0)) + Byte_Escape(byte(1));
    if (Is_Unseen_Code_Point(u)) return Code_Point_Escape(u);
    return std::string(s.substr(i, n));
}

}  // namespace torvi
