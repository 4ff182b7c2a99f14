#pragma once
// How a line that is not the keyword or option line it was meant to be is
// compared with them: as a reader sees it. Blanks, tabs and the characters
// that look like a blank or like nothing are all blanks; ASCII letters count
// in capitals; a letter of another alphabet or form that is drawn as a Latin
// letter or digit (Cyrillic С, Greek Ο, fullwidth Ｅ, mathematical 𝐄) counts
// as that letter, since text pasted from a PDF or typed on another keyboard
// carries them and the line looks right. ASCII draws letters too (0 for O,
// rn for m): a line of OPTIONS that resembles no option line as written is
// compared again with them read as letters.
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

// A 1 in a line read as the letters it looks like: the capital I or the
// small l, which compare as I and L. No character of a line compares so.
constexpr char32_t I_Or_L = Stray_Byte + 0x100;

bool Is_Letter_Or_Digit(char32_t c);

// Whether the character LINE_C of a line, as compared, stands for OPTION_C
// of a keyword or option line: the same, or I_Or_L for I or L.
constexpr bool Same_Character(char32_t line_c, char32_t option_c) {
    return line_c == option_c || (line_c == I_Or_L && (option_c == U'I' || option_c == U'L'));
}

// A line as the comparisons take it: its characters but the blanks, as
// compared (the form), the same cut at the blanks (the words), and its first
// word up to a blank or a punctuation mark.
struct Compared_Line {
    std::u32string form;
    std::vector<std::u32string> words;
    std::u32string first_word;
};

Compared_Line Compared(const std::vector<Line_Character>& characters);

// Where a character of a folded form comes from: its first character in the
// line, and 2 for an rn read as m.
struct Folded_Origin {
    std::size_t at;
    std::size_t count;
    bool folded;  // a digit or an rn read as a letter
};

// A line as compared with its ASCII digits and rn that look like letters
// read as those letters: 0 as O, 1 as I or l, 5 as S, 8 as B, and rn within
// a word as m ("C0mputeEI0nly", "Cornpute").
struct Folded_Line {
    Compared_Line compared;
    std::vector<Folded_Origin> origins;  // one for each character of the form
    bool any = false;                    // some character was read otherwise
};

Folded_Line Folded(const std::vector<Line_Character>& characters);

// A digit or an rn of a line read as the letter of OPTION that it stands
// for, with that letter as the option line writes it.
struct Letter_Read {
    std::size_t at;
    std::size_t count;
    char letter;
};

// The letters that the folded characters of LINE stand for in OPTION, found
// by laying the line's form along the option's with the fewest changes; with
// FROM_START, only the first FROM_START characters of both forms, on which
// the resemblance rests (a line that goes on after the option, or shares its
// first word).
std::vector<Letter_Read> Letters_Read(const std::vector<Line_Character>& characters, const Folded_Line& line,
                                      std::string_view option, std::size_t from_start = std::u32string::npos);

// The letters read as a message lists them: "0 for O", "1 for l", "rn for
// m", each once, at most four.
std::vector<std::string> Shown_Letters_Read(const std::vector<Line_Character>& characters,
                                            const std::vector<Letter_Read>& read);

// The distinct characters of a line that count as blanks but are neither
// blank nor tab (IS_BLANK true), or that lie outside ASCII and count as no
// blank (IS_BLANK false), as a message shows them: at most four.
std::vector<std::string> Shown_Characters(const std::vector<Line_Character>& characters, bool is_blank);

// The line as its characters read it, the look-alikes as the ASCII letters
// they are drawn as and the characters that count as blanks but look like
// nothing or like a blank left out: what the line was meant to say.
// READ puts the letters of the option line in place of the digits and rn
// that stand for them.
std::string Meant_Text(const std::vector<Line_Character>& characters, const std::vector<Letter_Read>& read = {});

// A line as a message quotes it where letters outside ASCII matter: each
// of them as <U+0421>, the rest as any quoted line shows it.
std::string Shown_With_Code_Points(std::string_view text);

std::string Joined(const std::vector<std::string>& items, const std::string& between);

// How a line differs from the keyword or option line KEY that it matches as
// compared, as message lines without their margin: "it differs from it only
// in the case of its letters.", "... in letters outside ASCII that look like
// Latin ones (here <U+0421>).", "... in digits that look like letters (here
// 0 for O)." and so on. READ: the letters its digits and rn stand for, when
// it matches KEY only as folded.
std::vector<std::string> Differences(const std::vector<Line_Character>& characters, std::string_view key,
                                     const std::vector<Letter_Read>& read = {});

// Words of SENTENCE as lines of at most WIDTH characters.
std::vector<std::string> Wrapped(const std::string& sentence, std::size_t width);

// The number of characters to insert, delete or replace to make A into B,
// as Same_Character compares them; any number above MOST is given as
// MOST + 1.
std::size_t Edit_Distance(const std::u32string& a, const std::u32string& b, std::size_t most);

// A keyword or option line, and the form in which a line is compared with it.
struct Compared_Text {
    std::string_view text;
    Compared_Line compared;
};

// How a line that is none of a set of keyword or option lines resembles one
// of them, in the order tested.
enum class Resemblance {
    None,
    Case_Or_Blanks,  // it differs from one only in letter case and blanks
    Goes_On,         // it begins with one and goes on after it
    Beginning,       // it is the beginning of one, its first word at least
    Near,            // within two characters of one
    First_Word,      // its first word is one's
};

struct Near_Miss {
    Resemblance kind = Resemblance::None;
    std::vector<std::string_view> lines;  // the lines it resembles
    std::size_t distance = 0;             // for Near
};

constexpr std::size_t Near_Distance = 2;

// The lines of CANDIDATES that LINE resembles: one it differs from only in
// letter case and blanks; else the one of most words that it begins with and
// goes on after (more words, or a punctuation mark after its last word);
// else those it is the beginning of, the first word at least; else the
// nearest within two characters (within fewer than half the characters of
// a short one); else those whose first word is its own.
Near_Miss Resembled_Lines(const Compared_Line& line, const std::vector<Compared_Text>& candidates);

// How many characters from the start of the line and of the line first
// named a resemblance rests on: all of a line within two characters of it,
// else the stretch that matches.
std::size_t Resting_On(const Near_Miss& miss, const Compared_Line& line);

// The lines of CANDIDATES that the line of CHARACTERS (COMPARED, its form)
// resembles as written; where it resembles none, those it resembles with its
// ASCII digits and rn read as the letters they look like ("C0mputeEI0nly N0"),
// READ then the letters so read. A line that resembles one as written is
// named as written.
Near_Miss Resembled_As_Written_Or_Read(const std::vector<Line_Character>& characters, const Compared_Line& compared,
                                       const std::vector<Compared_Text>& candidates, std::vector<Letter_Read>& read);

// The note of a line that resembles a keyword or option line only with its
// digits and rn read as the letters they look like; empty for READ empty.
std::vector<std::string> Letters_Read_Note(const std::vector<Line_Character>& characters,
                                           const std::vector<Letter_Read>& read);

}  // namespace torvi
