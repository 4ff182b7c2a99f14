/*
 * Compares an input line with known keyword or option lines the way a reader sees it, and words
 * the messages on how the two differ. Characters_Of cuts the text into characters, Compared and
 * Folded turn these into a form without blanks, and Resembled_Lines tests that form against the
 * candidates. Resembled_As_Written_Or_Read ties these together and brings in the folded form only
 * when the line as written resembles nothing. Letters_Read then traces folded characters back to
 * their places in the line, and Differences, Meant_Text and Letters_Read_Note build their text
 * from those places.
 */
#include "input/line_resemblance.hpp"

#include <algorithm>
#include <array>

#include "engine/model/fixed_array.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/unseen_characters.hpp"
#include "input/input_reader.hpp"

namespace torvi {

namespace {

char32_t Capital(char32_t c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

std::string Without_Blanks(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t'; });
    return s;
}

std::string In_Capitals(std::string s) {
    // ASCII letters alone, whatever the process locale.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The letter an ASCII digit is drawn like, 0 for none.
char32_t Letter_Like_Digit(char32_t code) {
    switch (code) {
        case U'0': return U'O';
        case U'1': return I_Or_L;
        case U'5': return U'S';
        case U'8': return U'B';
        default: return 0;
    }
}

// Both tests are made on the code as written, so only an ASCII r and n fold; a fullwidth or other
// look-alike r stays its own letter.
bool Is_R(char32_t code) { return code == U'r' || code == U'R'; }
bool Is_N(char32_t code) { return code == U'n' || code == U'N'; }

// The form, words and first word of a line; with FOLD, its ASCII digits and
// rn that look like letters read as those letters.
Folded_Line Compared_Form(const std::vector<Line_Character>& characters, bool fold) {
    // For example, "C0rn 1" folded gives the form C, O, M, I_Or_L, the words COM and I_Or_L, and
    // the first word COM. Its origins are places 0, 1, 2 and 5 with counts 1, 1, 2 and 1, all but
    // the first marked as folded.
    Folded_Line out;
    Compared_Line& l = out.compared;
    bool in_word = false, first_done = false;
    for (std::size_t i = 0; i < characters.size();) {
        const auto& ch = characters[i];
        if (ch.blank) {
            in_word = false;
            first_done = first_done || !l.form.empty();
            ++i;
            continue;
        }
        char32_t c = ch.c;
        std::size_t count = 1;
        if (fold) {
            // The n must be the very next character, so a blank or unseen character between the
            // two keeps them apart. The bounds test comes before the look at i + 1 because an r
            // may end the line.
            if (Is_R(ch.code) && i + 1 < characters.size() && Is_N(characters[i + 1].code)) {
                c = U'M';
                count = 2;
            } else if (const char32_t letter = Letter_Like_Digit(ch.code); letter != 0) {
                c = letter;
            }
        }
        const bool folded = c != ch.c;
        if (!in_word) l.words.emplace_back();
        in_word = true;
        l.words.back() += c;
        l.form += c;
        // The first word ends for good at the first character that is no letter or digit. A line
        // that opens with a punctuation mark therefore has an empty first word, while its form and
        // words still hold the mark.
        if (!first_done && Is_Letter_Or_Digit(c))
            l.first_word += c;
        else
            first_done = true;
        // One entry goes in for each character added to the form, so origins and form share their
        // indices; Letters_Read relies on this.
        if (fold) out.origins.push_back({i, count, folded});
        out.any = out.any || folded;
        i += count;
    }
    return out;
}

// A character of a line as written, for a message.
std::string Written(const Line_Character& ch) {
    return ch.Foreign() && ch.code < Stray_Byte ? Code_Point_Escape(ch.code) : Shown_Input_Text(ch.bytes);
}

// Whether the first N characters of LINE stand for those of OPTION, as
// Same_Character takes them; both hold N at least.
bool Alike_For(std::u32string_view line, std::u32string_view option, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        if (!Same_Character(line[k], option[k])) return false;
    return true;
}

bool Same_Text(std::u32string_view line, std::u32string_view option) {
    return line.size() == option.size() && Alike_For(line, option, option.size());
}

// Whether WORDS begin with the words of OPTION and go on after them: with
// more words, or with a punctuation mark right after its last word (a value
// or a remark written on the option's line).
bool Goes_On_After(const std::vector<std::u32string>& words, const std::vector<std::u32string>& option) {
    if (words.size() < option.size() || option.empty()) return false;
    if (!std::equal(option.begin(), option.end() - 1, words.begin(),
                    [](const std::u32string& o, const std::u32string& w) { return Same_Text(w, o); }))
        return false;
    const std::u32string& last = words[option.size() - 1];
    const std::u32string& head = option.back();
    // With END as the option's last word, a line's "END" there needs another word after it,
    // "END=5" goes on because of the mark, and "ENDS" doesn't, as the S makes it a different word.
    if (Same_Text(last, head)) return words.size() > option.size();
    return last.size() > head.size() && Alike_For(last, head, head.size()) && !Is_Letter_Or_Digit(last[head.size()]);
}

}  // namespace

// The number of characters to insert, delete or replace to make A into B;
// any number above `most` is given as most + 1. Only the cells within MOST
// of the diagonal can lead to MOST or fewer, and once a whole row of them
// passes MOST so does the end: every unknown line of OPTIONS is compared with
// each option line, and a file may hold millions of them.
std::size_t Edit_Distance(const std::u32string& a, const std::u32string& b, std::size_t most) {
    const std::size_t n = a.size(), m = b.size(), over = most + 1;
    // Each insertion or deletion changes the length by one, so the difference in length is the
    // least the distance can be.
    if ((n > m ? n - m : m - n) > most) return over;
    // Two rows; an option line's fit on the stack.
    constexpr std::size_t Short = 64;
    std::array<std::size_t, 2 * Short> rows;
    std::vector<std::size_t> long_rows;
    std::size_t* row = rows.data();
    std::size_t* next = row + Short;
    // A row has m + 2 cells: columns 0 to m, and one more for the cell beyond the right edge of
    // the band. Forms of up to 62 characters fit in the array.
    if (m + 2 > Short) {
        long_rows.resize(2 * (m + 2));
        row = long_rows.data();
        next = row + m + 2;
    }
    for (std::size_t j = 0; j <= m; ++j) row[j] = std::min(j, over);
    row[m + 1] = over;
    for (std::size_t i = 1; i <= n; ++i) {
        // Row i covers the columns from i - most to i + most. With most 2 and i 5 that is 3 to 7,
        // or fewer where B ends sooner.
        const std::size_t lo = i > most ? i - most : 1, hi = std::min(m, i + most);
        // The cell left of the band is read as next[j - 1]. In column 0 it is the true cost of i
        // deletions; further right it must not offer a way in, so it holds over.
        next[lo - 1] = lo == 1 ? std::min(i, over) : over;
        std::size_t least = next[lo - 1];
        for (std::size_t j = lo; j <= hi; ++j) {
            const std::size_t d = std::min(
                {row[j] + 1, next[j - 1] + 1, row[j - 1] + (Same_Character(a[i - 1], b[j - 1]) ? 0 : 1), over});
            next[j] = d;
            least = std::min(least, d);
        }
        // The next row may reach one column further right and read this cell as row[j]; without
        // this it would find a value left from an earlier row, or none at all.
        next[hi + 1] = over;
        if (least >= over) return over;
        std::swap(row, next);
    }
    return std::min(row[m], over);
}

// A word longer than WIDTH isn't split; it stands on a line of its own and exceeds the width. An
// empty sentence gives one empty line.
std::vector<std::string> Wrapped(const std::string& sentence, std::size_t width) {
    std::vector<std::string> lines{std::string()};
    std::size_t p = 0;
    while (p < sentence.size()) {
        const std::size_t e = std::min(sentence.find(' ', p), sentence.size());
        const std::string word = sentence.substr(p, e - p);
        // The 1 counts the blank before the word. At width 6, "in its blanks" becomes "in its",
        // exactly 6 long, and "blanks", since 6 + 1 + 6 is 13.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        p = e + 1;
    }
    return lines;
}

char32_t Look_Alike_Of(char32_t c) {
    struct Pair {
        char32_t from;
        char to;
    };
    // Cyrillic and Greek letters drawn as Latin ones, capitals and small
    // letters; the small letters that read as small capitals (к, м, н, т)
    // count as their capitals.
    static constexpr Pair Letters[] = {
        {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'}, {0x0399, 'I'}, {0x039A, 'K'},
        {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'}, {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'}, {0x03A7, 'X'},
        {0x03B1, 'a'}, {0x03B9, 'i'}, {0x03BA, 'k'}, {0x03BD, 'v'}, {0x03BF, 'o'}, {0x03C1, 'p'}, {0x03C5, 'u'},
        {0x03C7, 'x'}, {0x0405, 'S'}, {0x0406, 'I'}, {0x0408, 'J'}, {0x0410, 'A'}, {0x0412, 'B'}, {0x0415, 'E'},
        {0x041A, 'K'}, {0x041C, 'M'}, {0x041D, 'H'}, {0x041E, 'O'}, {0x0420, 'P'}, {0x0421, 'C'}, {0x0422, 'T'},
        {0x0423, 'Y'}, {0x0425, 'X'}, {0x0430, 'a'}, {0x0435, 'e'}, {0x043A, 'K'}, {0x043C, 'M'}, {0x043D, 'H'},
        {0x043E, 'o'}, {0x0440, 'p'}, {0x0441, 'c'}, {0x0442, 'T'}, {0x0443, 'y'}, {0x0445, 'x'}, {0x0455, 's'},
        {0x0456, 'i'}, {0x0458, 'j'}, {0x04BB, 'h'}, {0x04C0, 'I'}, {0x04CF, 'l'}, {0x0501, 'd'}, {0x051A, 'Q'},
        {0x051B, 'q'}, {0x051C, 'W'}, {0x051D, 'w'}, {0x0131, 'i'}, {0x2102, 'C'}, {0x210D, 'H'}, {0x2115, 'N'},
        {0x2119, 'P'}, {0x211A, 'Q'}, {0x211D, 'R'}, {0x2124, 'Z'}, {0x212A, 'K'}, {0x2160, 'I'}, {0x2164, 'V'},
        {0x2169, 'X'}, {0x216C, 'L'}, {0x216D, 'C'}, {0x216E, 'D'}, {0x216F, 'M'}, {0x2170, 'i'}, {0x2174, 'v'},
        {0x2179, 'x'}, {0x217C, 'l'}, {0x217D, 'c'}, {0x217E, 'd'}, {0x217F, 'm'},
    };
    for (const Pair& p : Letters)
        if (c == p.from) return static_cast<char32_t>(p.to);
    // Fullwidth forms of the printable ASCII characters.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    // Mathematical letters: blocks of A to Z and a to z, one per style.
    if (c >= 0x1D400 && c <= 0x1D6A3) {
        // Each style takes 52 code points, so the remainder is the place in the alphabet: 0x1D404
        // gives 4 and so E, 0x1D41A gives 26 and so a.
        const char32_t k = (c - 0x1D400) % 52;
        return k < 26 ? U'A' + k : U'a' + (k - 26);
    }
    // Mathematical digits: blocks of 0 to 9.
    if (c >= 0x1D7CE && c <= 0x1D7FF) return U'0' + (c - 0x1D7CE) % 10;
    return 0;
}

std::vector<Line_Character> Characters_Of(std::string_view text) {
    std::vector<Line_Character> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // A length of 0 marks both ASCII and a byte that starts no well-formed sequence; either is
        // then taken as one byte, so the loop moves on in both cases.
        const std::size_t n = b >= 0x80 ? UTF8_Sequence_Length(text, i) : 0;
        // A stray byte such as 0xC1 becomes 0x1100C1, above the last code point and below I_Or_L,
        // so it can't be mistaken for either.
        const char32_t code = n > 0 ? UTF8_Code_Point(text, i, n) : b >= 0x80 ? Stray_Byte + b : b;
        const bool blank = code <= 0x20 || (code >= 0x7F && code < 0xA0) || Is_Unseen_Code_Point(code);
        const char32_t look = code >= 0x80 && !blank ? Look_Alike_Of(code) : 0;
        // Cyrillic 0x0441 looks like c and so compares as C, while look_alike keeps the small
        // letter for Meant_Text. A letter without a look-alike keeps its own code.
        const char32_t c = Capital(look != 0 ? look : code);
        out.push_back({code, c, text.substr(i, std::max<std::size_t>(n, 1)), blank, static_cast<char>(look)});
        i += std::max<std::size_t>(n, 1);
    }
    return out;
}

// Expects a character as compared, in capitals: an ASCII small letter gives false. Every code
// point from 0x80 up counts as a letter, a stray byte doesn't.
bool Is_Letter_Or_Digit(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 0x80 && c < Stray_Byte) || c == I_Or_L;
}

Compared_Line Compared(const std::vector<Line_Character>& characters) {
    return Compared_Form(characters, false).compared;
}

Folded_Line Folded(const std::vector<Line_Character>& characters) {
    // Most lines hold none: no second form to build.
    const bool some = std::any_of(characters.begin(), characters.end(), [](const Line_Character& ch) {
        return Letter_Like_Digit(ch.code) != 0 || Is_R(ch.code);
    });
    // The empty Folded_Line has any false, which Resembled_As_Written_Or_Read takes as nothing
    // further to try.
    return some ? Compared_Form(characters, true) : Folded_Line{};
}

std::vector<Letter_Read> Letters_Read(const std::vector<Line_Character>& characters, const Folded_Line& line,
                                      std::string_view option, std::size_t from_start) {
    // The option loses its blanks so that it lines up with the form, which has none, but keeps its
    // case: b is what gets compared, and letters gives the answer at the same index.
    std::string letters(option);
    std::erase(letters, ' ');
    const std::u32string a = line.compared.form.substr(0, from_start);
    std::u32string b;
    for (char c : letters) b += Capital(static_cast<char32_t>(c));
    b.resize(std::min(b.size(), from_start));
    // The changes that make the first i characters of A into the first j of B.
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::size_t> table((n + 1) * (m + 1));
    auto d = [&](std::size_t i, std::size_t j) -> std::size_t& { return table[i * (m + 1) + j]; };
    for (std::size_t i = 0; i <= n; ++i) d(i, 0) = i;
    for (std::size_t j = 0; j <= m; ++j) d(0, j) = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j)
            d(i, j) = std::min({d(i - 1, j) + 1, d(i, j - 1) + 1,
                                d(i - 1, j - 1) + (Same_Character(a[i - 1], b[j - 1]) ? 0 : 1)});
    // Back along one path of the fewest changes, taking a pair that matches
    // wherever the path may.
    std::vector<Letter_Read> read;
    std::size_t i = n, j = m;
    while (i > 0 && j > 0) {
        // For "C0de" against "Code" each step back is a match, and the 0 at place 1 yields the
        // letter o, in the option's own case.
        if (Same_Character(a[i - 1], b[j - 1]) && d(i, j) == d(i - 1, j - 1)) {
            const Folded_Origin& o = line.origins[i - 1];
            if (o.folded && o.at < characters.size()) read.push_back({o.at, o.count, letters[j - 1]});
            --i;
            --j;
        } else if (d(i, j) == d(i - 1, j - 1) + 1) {
            --i;
            --j;
        } else if (d(i, j) == d(i - 1, j) + 1) {
            --i;
        } else {
            --j;
        }
    }
    // The walk ran from the end to the start; Meant_Text finds its entries in a single pass and
    // needs them in rising order of place.
    std::reverse(read.begin(), read.end());
    return read;
}

std::vector<std::string> Shown_Letters_Read(const std::vector<Line_Character>& characters,
                                            const std::vector<Letter_Read>& read) {
    std::vector<std::string> shown;
    for (const Letter_Read& r : read) {
        std::string s;
        for (std::size_t k = r.at; k < r.at + r.count && k < characters.size(); ++k) s += Written(characters[k]);
        s += " for ";
        s += r.letter;
        if (std::find(shown.begin(), shown.end(), s) == shown.end() && shown.size() < 4) shown.push_back(std::move(s));
    }
    return shown;
}

std::vector<std::string> Shown_Characters(const std::vector<Line_Character>& characters, bool is_blank) {
    std::vector<std::string> shown;
    for (const auto& ch : characters) {
        const bool wanted = is_blank ? ch.blank && ch.code != ' ' && ch.code != '\t' : ch.Foreign();
        if (!wanted) continue;
        std::string s = ch.code >= Stray_Byte ? Byte_Escape(static_cast<unsigned char>(ch.bytes[0]))
                        : is_blank            ? Shown_Input_Text(ch.bytes)
                                              : Code_Point_Escape(ch.code);
        if (std::find(shown.begin(), shown.end(), s) == shown.end() && shown.size() < 4) shown.push_back(std::move(s));
    }
    return shown;
}

std::string Meant_Text(const std::vector<Line_Character>& characters, const std::vector<Letter_Read>& read) {
    std::string text;
    auto next = read.begin();
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const auto& ch = characters[k];
        while (next != read.end() && next->at < k) ++next;
        if (next != read.end() && next->at == k) {
            text += next->letter;
            // Skips the n of an rn: for count 2 this adds 1 and the loop adds the other. For a
            // digit it adds 0.
            k += next->count - 1;
            continue;
        }
        // Spaces and tabs stay in the text, since Differences still has to compare the spacing.
        if (ch.blank && ch.code != ' ' && ch.code != '\t') continue;
        if (ch.look_alike != '\0')
            text += ch.look_alike;
        else
            text += ch.bytes;
    }
    return text;
}

std::string Shown_With_Code_Points(std::string_view text) {
    std::string out;
    for (const auto& ch : Characters_Of(text))
        out += ch.Foreign() && ch.code < Stray_Byte ? Code_Point_Escape(ch.code) : Shown_Input_Text(ch.bytes);
    return out;
}

std::string Joined(const std::vector<std::string>& items, const std::string& between) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : between) + item;
    return text;
}

std::vector<std::string> Differences(const std::vector<Line_Character>& characters, std::string_view key_view,
                                     const std::vector<Letter_Read>& read) {
    const std::string key(key_view);
    const std::string plain = Trim_Right(Meant_Text(characters, read));
    const std::vector<std::string> unseen = Shown_Characters(characters, true);
    const std::vector<std::string> foreign = Shown_Characters(characters, false);
    // The line is taken to match KEY as compared or as folded. A difference that survives without
    // blanks is then one of case, and one that survives in capitals is one of blanks. "end  of"
    // against "End of" shows both.
    const bool letters = Without_Blanks(plain) != Without_Blanks(key);
    const bool blanks = In_Capitals(plain) != In_Capitals(key);
    const bool tab = plain.find('\t') != std::string::npos;
    const std::string spacing = tab ? "in its blanks and tabs" : "in its blanks";
    // When neither test finds anything, the spacing is named, as for a line that differs only in
    // the trailing blanks that Trim_Right took off.
    const std::string how = letters && blanks ? "in the case of its letters and " + spacing
                            : letters         ? "in the case of its letters"
                                              : spacing;
    if (foreign.empty() && read.empty()) {
        if (unseen.empty()) return {"it differs from it only " + how + "."};
        return {"it differs from it only in characters that show as a blank or as nothing",
                "(here " + Joined(unseen, ", ") + ")" + (letters || blanks ? " and " + how : "") + "."};
    }
    std::vector<std::string> parts;
    if (!foreign.empty())
        parts.push_back("in letters outside ASCII that look like Latin ones (here " + Joined(foreign, ", ") + ")");
    std::vector<Letter_Read> digits, pairs;
    for (const Letter_Read& r : read) (r.count == 1 ? digits : pairs).push_back(r);
    if (!digits.empty())
        parts.push_back("in digits that look like letters (here " +
                        Joined(Shown_Letters_Read(characters, digits), ", ") + ")");
    if (!pairs.empty())
        parts.push_back("in two letters that look like one (here " +
                        Joined(Shown_Letters_Read(characters, pairs), ", ") + ")");
    if (!unseen.empty())
        parts.push_back("in characters that show as a blank or as nothing (here " + Joined(unseen, ", ") + ")");
    if (letters || blanks) parts.push_back(how);
    // There is at least one part here, since foreign or read holds something, so front() has an
    // element.
    std::string sentence = "it differs from it only " + parts.front();
    for (std::size_t k = 1; k < parts.size(); ++k) sentence += (k + 1 == parts.size() ? " and " : ", ") + parts[k];
    return Wrapped(sentence + ".", 72);
}

Near_Miss Resembled_Lines(const Compared_Line& line, const std::vector<Compared_Text>& candidates) {
    Near_Miss miss;
    if (line.form.empty() || candidates.empty()) return miss;
    for (const auto& o : candidates)
        if (Same_Text(line.form, o.compared.form)) return {Resemblance::Case_Or_Blanks, {o.text}, 0};
    // The candidate of most words that the line goes on after.
    std::size_t most_words = 0;
    for (const auto& o : candidates) {
        if (o.compared.words.size() <= most_words || !Goes_On_After(line.words, o.compared.words)) continue;
        miss = {Resemblance::Goes_On, {o.text}, 0};
        most_words = o.compared.words.size();
    }
    if (miss.kind != Resemblance::None) return miss;
    // The candidates that the line is the beginning of; else the nearest
    // within two characters; else those whose first word the line's is.
    for (const auto& o : candidates)
        if (line.form.size() >= o.compared.first_word.size() && line.form.size() <= o.compared.form.size() &&
            Alike_For(line.form, o.compared.form, line.form.size()))
            miss.lines.push_back(o.text);
    if (!miss.lines.empty()) {
        miss.kind = Resemblance::Beginning;
        return miss;
    }
    // A short line is near only within fewer than half its characters: one
    // or two letters are within two characters of END.
    std::vector<std::size_t> distances;
    distances.reserve(candidates.size());
    for (const auto& o : candidates) {
        // The limit follows the candidate's length: a form of 3 or 4 characters allows 1 change,
        // one of 5 or more allows 2.
        const std::size_t most = std::min(Near_Distance, (o.compared.form.size() - 1) / 2);
        const std::size_t d = Edit_Distance(line.form, o.compared.form, Near_Distance);
        // A distance beyond the candidate's own limit is stored as 3, so it can't pass for a near
        // one.
        distances.push_back(d <= most ? d : Near_Distance + 1);
    }
    const std::size_t least = *std::min_element(distances.begin(), distances.end());
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const auto& o = candidates[k];
        // Every candidate at the least distance is listed. If none is near, first words are
        // compared instead, and an empty one, from a line that opens with a mark, matches nothing.
        const bool near = least <= Near_Distance
                              ? distances[k] == least
                              : !line.first_word.empty() && Same_Text(line.first_word, o.compared.first_word);
        if (near) miss.lines.push_back(o.text);
    }
    if (miss.lines.empty()) return miss;
    miss.kind = least <= Near_Distance ? Resemblance::Near : Resemblance::First_Word;
    miss.distance = least;
    return miss;
}

// MISS must name at least one line, as its first one is compared anew here. The result counts
// characters of the form, without blanks, and tells Letters_Read how far to lay the two side by
// side.
std::size_t Resting_On(const Near_Miss& miss, const Compared_Line& line) {
    const Compared_Line resembled = Compared(Characters_Of(miss.lines.front()));
    switch (miss.kind) {
        case Resemblance::Case_Or_Blanks:
        case Resemblance::Goes_On: return resembled.form.size();
        case Resemblance::Beginning: return line.form.size();
        case Resemblance::First_Word: return line.first_word.size();
        default: return std::u32string::npos;
    }
}

Near_Miss Resembled_As_Written_Or_Read(const std::vector<Line_Character>& characters, const Compared_Line& compared,
                                       const std::vector<Compared_Text>& candidates, std::vector<Letter_Read>& read) {
    // READ is emptied first so that entries from an earlier line don't survive the returns below.
    read.clear();
    Near_Miss miss = Resembled_Lines(compared, candidates);
    if (miss.kind != Resemblance::None) return miss;
    const Folded_Line folded = Folded(characters);
    if (!folded.any) return miss;
    miss = Resembled_Lines(folded.compared, candidates);
    // The letters are taken from the first line named, even where several resemble equally.
    if (miss.kind != Resemblance::None)
        read = Letters_Read(characters, folded, miss.lines.front(), Resting_On(miss, folded.compared));
    return miss;
}

std::vector<std::string> Letters_Read_Note(const std::vector<Line_Character>& characters,
                                           const std::vector<Letter_Read>& read) {
    if (read.empty()) return {};
    return Wrapped("This holds with the characters that look like letters read as those letters (here " +
                       Joined(Shown_Letters_Read(characters, read), ", ") + ").",
                   72);
}

}  // namespace torvi
