#pragma once
// How a line that is not the keyword or option line it was meant to be is
// compared with them: as a reader sees it. Blanks, tabs and the characters
// that look like a blank or like nothing are all blanks; ASCII letters count
// in capitals; a letter of another alphabet or form that is drawn as a Latin
// letter or digit (Cyrillic С, Greek Ο, fullwidth Ｅ, mathematical 𝐄) counts
// as that letter, since text pasted from a PDF or typed on another keyboard
// carries them and the line looks right.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvi {

// A byte of no well-formed UTF-8 sequence, told apart from every code point.
constexpr char32_t Stray_Byte = 0x110000;

// The ASCII letter or digit (case kept) that code point C is drawn as, or 0
// for none. ASCII itself is not asked.
char32_t Look_Alike_Of(char32_t c);

struct Line_Character {
    char32_t code;  // the code point as written; Stray_Byte + byte
    char32_t c;     // as compared: ASCII letters and look-alikes in capitals; Stray_Byte + byte
    std::string_view bytes;
    bool blank;
    char look_alike;  // the ASCII character a non-ASCII one is drawn as, '\0' for none
    // Outside ASCII and no blank: no keyword or option line holds one.
    bool Foreign() const { return !blank && static_cast<unsigned char>(bytes[0]) >= 0x80; }
};

// The characters point into TEXT, which must outlive them.
std::vector<Line_Character> Characters_Of(std::string_view text);

bool Is_Letter_Or_Digit(char32_t c);

// A line as the comparisons take it: its characters but the blanks, as
// compared (the form), the same cut at the blanks (the words), and its first
// word up to a blank or a punctuation mark.
struct Compared_Line {
    std::u32string form;
    std::vector<std::u32string> words;
    std::u32string first_word;
};

Compared_Line Compared(const std::vector<Line_Character>& characters);

// The distinct characters of a line that count as blanks but are neither
// blank nor tab (IS_BLANK true), or that lie outside ASCII and count as no
// blank (IS_BLANK false), as a message shows them: at most four.
std::vector<std::string> Shown_Characters(const std::vector<Line_Character>& characters, bool is_blank);

// The line as its characters read it, the look-alikes as the ASCII letters
// they are drawn as and the characters that count as blanks but look like
// nothing or like a blank left out: what the line was meant to say.
std::string Meant_Text(const std::vector<Line_Character>& characters);

// A line as a message quotes it where letters outside ASCII matter: each
// of them as <U+0421>, the rest as any quoted line shows it.
std::string Shown_With_Code_Points(std::string_view text);

std::string Joined(const std::vector<std::string>& items, const std::string& between);

// How a line differs from the keyword or option line KEY that it matches as
// compared, as message lines without their margin: "it differs from it only
// in the case of its letters.", "... in letters outside ASCII that look like
// Latin ones (here <U+0421>)." and so on.
std::vector<std::string> Differences(const std::vector<Line_Character>& characters, std::string_view key);

}  // namespace torvi
