#include "host/run_messages.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/output/run_sentences.hpp"
#include "engine/output/unseen_characters.hpp"
#include "report/results/warning_texts.hpp"

namespace torvi::host {

namespace {

// The lines of a regular file, one by one, each kept to a bounded length
// however long it is in the file. Anything else (a named pipe, a terminal, a
// device) is not read: opening or reading it could wait for ever. Only as much
// is read as the file held when it was opened, and at most
// Max_Read_File_Bytes: a file that someone keeps writing ends all the same.
class Line_Reader {
public:
    explicit Line_Reader(const std::string& path) {
        fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        struct stat st;
        if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd_);
            fd_ = -1;
            return;
        }
        left_ = std::min(static_cast<uint64_t>(std::max<off_t>(st.st_size, 0)), Max_Read_File_Bytes);
    }
    ~Line_Reader() {
        if (fd_ >= 0) close(fd_);
    }
    Line_Reader(const Line_Reader&) = delete;
    Line_Reader& operator=(const Line_Reader&) = delete;

    // The next line without its line end and trailing blanks (and carriage
    // returns), at most Max_Kept bytes of it; false at the end of the file.
    bool Next() {
        line_.clear();
        cut_ = false;
        bool any = false;
        for (;;) {
            if (pos_ == end_ && !Fill()) {
                if (!any) return false;
                break;
            }
            any = true;
            const char* start = buffer_ + pos_;
            const std::size_t n = end_ - pos_;
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', n));
            const std::size_t take = newline != nullptr ? static_cast<std::size_t>(newline - start) : n;
            Keep(start, take);
            pos_ += take + (newline != nullptr ? 1 : 0);
            if (newline != nullptr) break;
        }
        while (!line_.empty() && (line_.back() == ' ' || line_.back() == '\r')) line_.pop_back();
        return true;
    }
    std::string_view Line() const { return line_; }
    // The line went on past what was kept, with more than blanks.
    bool Cut() const { return cut_; }

    // A line is kept to what the console can show of it.
    static constexpr std::size_t Max_Kept = Max_Shown_Line_Bytes;

private:
    bool Fill() {
        if (fd_ < 0 || left_ == 0) return false;
        const auto want = static_cast<std::size_t>(std::min<uint64_t>(sizeof buffer_, left_));
        ssize_t got;
        do {
            got = read(fd_, buffer_, want);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) return false;
        pos_ = 0;
        end_ = static_cast<std::size_t>(got);
        left_ -= end_;
        return true;
    }
    void Keep(const char* p, std::size_t n) {
        const std::size_t keep = std::min(n, Max_Kept - line_.size());
        line_.append(p, keep);
        for (std::size_t k = keep; k < n && !cut_; ++k) cut_ = p[k] != ' ' && p[k] != '\r';
    }

    int fd_ = -1;
    uint64_t left_ = 0;  // bytes still to read
    char buffer_[1 << 16];
    std::size_t pos_ = 0, end_ = 0;
    std::string line_;
    bool cut_ = false;
};

constexpr std::string_view Line_Cut_Mark = " [line cut]";
constexpr std::string_view Block_Cut_Mark = "[block cut: the rest is in the file]";

// RAW as shown, CUT telling that the file's line went on past RAW.
std::string Shown_Line(std::string_view raw, bool cut) {
    std::string out;
    auto put = [&](std::string_view piece) {
        if (out.size() + piece.size() > Max_Shown_Line_Bytes) return false;
        out.append(piece);
        return true;
    };
    for (std::size_t i = 0; i < raw.size();) {
        const auto c = static_cast<unsigned char>(raw[i]);
        bool room = true;
        if (c == '\t' || (c >= 0x20 && c < 0x7F)) {
            room = put(raw.substr(i, 1));
            i += 1;
        } else if (const std::size_t n = c >= 0x80 ? UTF8_Sequence_Length(raw, i) : 0; n > 0) {
            room = put(Shown_Sequence(raw, i, n));
            i += n;
        } else {
            room = put(Byte_Escape(c));
            i += 1;
        }
        if (!room) {
            cut = true;
            break;
        }
    }
    if (cut) out.append(Line_Cut_Mark);
    return out;
}

bool Starts_With(std::string_view s, std::string_view start) { return s.substr(0, start.size()) == start; }

bool Starts_With_Any_Case(std::string_view s, std::string_view start) {
    if (s.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    return true;
}

// Where WORD first stands in S, in any case; npos when it does not.
std::size_t Find_Any_Case(std::string_view s, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= s.size(); ++i)
        if (Starts_With_Any_Case(s.substr(i), word)) return i;
    return std::string_view::npos;
}

// The title line of a block of the engine: an error's, in any of the
// engine's spellings ("**** Input Data Error No. 25 ****", "**** INPUT ERROR
// NO. 61 ****", "  ****  Runtime Error No. 10  ****  ", "**** Runtime Error
// No 36. ****", "INPUT ERROR - Unrecognized ...", "A computational error
// ..."), or a warning's, which ends the block before it.
struct Title {
    bool is_title = false;
    bool is_error = false;
    char kind = '?';  // 'I' input, 'R' runtime, 'X' internal, '?' not said
    int number = -1;  // the error number the title gives; -1 for none
};

Title Parse_Title(std::string_view line) {
    Title t;
    const std::size_t lead = line.find_first_not_of(' ');
    if (lead == std::string_view::npos) return t;
    line.remove_prefix(lead);
    if (line[0] == '*') {
        if (Find_Any_Case(line, "warning") != std::string_view::npos) {
            t.is_title = true;
            return t;
        }
        t.is_error = Find_Any_Case(line, "error") != std::string_view::npos;
    } else {
        t.is_error = Starts_With(line, "INPUT ERROR") || Starts_With(line, "Internal error") ||
                     Starts_With(line, "A computational error");
    }
    if (!t.is_error) return t;
    t.is_title = true;
    if (Find_Any_Case(line, "runtime") != std::string_view::npos)
        t.kind = 'R';
    else if (Find_Any_Case(line, "internal") != std::string_view::npos)
        t.kind = 'X';
    else if (Find_Any_Case(line, "input") != std::string_view::npos)
        t.kind = 'I';
    const std::size_t at = Find_Any_Case(line, "error no");
    if (at == std::string_view::npos) return t;
    std::string_view rest = line.substr(at + 8);
    while (!rest.empty() && (rest[0] == '.' || rest[0] == ' ')) rest.remove_prefix(1);
    int n = 0;
    const auto r = std::from_chars(rest.data(), rest.data() + std::min<std::size_t>(rest.size(), 4), n);
    if (r.ec == std::errc() && r.ptr != rest.data() && n >= 0) t.number = n;
    return t;
}

// The line that the run's ending writes after the block of the error that
// ended it, in both files.
bool Is_Ending_Line(std::string_view line) { return Starts_With(line, run_sentences::Ended_Due_To); }

// Lines of the run that can follow an error block, never part of one: the
// premature-end line after an input error's block in the report, the end of
// the input echo, which goes on past some errors, and the run's ending.
bool Is_Run_Line(std::string_view line) {
    using namespace run_sentences;
    for (const std::string_view lead : {Ended_Prematurely, Input_Echo_Completed, Ended_With_Warnings, Ended_Normally,
                                        Runtime_Of_Sections, Runtime_Of_Run})
        if (Starts_With(line, lead)) return true;
    return false;
}

bool Is_Dash_Row(std::string_view line) {
    return line.size() >= 10 && line.find_first_not_of('-') == std::string_view::npos;
}

// The lines of one block as shown, bounded in lines and bytes.
class Shown_Block {
public:
    void Add(std::string line) {
        if (cut_) return;
        if (static_cast<int>(lines_.size()) >= Max_Shown_Block_Lines ||
            bytes_ + line.size() + 1 > Max_Shown_Block_Bytes) {
            cut_ = true;
            return;
        }
        bytes_ += line.size() + 1;
        lines_.push_back(std::move(line));
    }
    // The block with its line ends, without the empty lines that follow it.
    std::string Text() const {
        std::size_t n = lines_.size();
        while (n > 0 && lines_[n - 1].empty()) --n;
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text.append(lines_[i]).append("\n");
        if (cut_) text.append(Block_Cut_Mark).append("\n");
        return text;
    }

private:
    std::vector<std::string> lines_;
    std::size_t bytes_ = 0;
    bool cut_ = false;
};

struct Found {
    std::string text;
    bool by_number = false;  // its title gives the error number sought
};

// The block of the error of KIND and NUMBER (-1: none) in the file PATH, the
// last one before the run's ending line: the one whose title gives the
// number, else the last block of an error of that kind whose title gives
// none (such as "INPUT ERROR - Input lines out-of-order ..."). A title line
// with nothing under it but empty lines that comes right before an error
// title with a number is the notice that introduces that error (as "INPUT
// ERROR - Unrecognized soil model code ..." introduces input error 99), and
// is shown with it; a row of dashes right above a title frames it.
Found Find_Block(const std::string& path, char kind, int number) {
    Line_Reader file(path);
    Shown_Block block;
    Title title;
    bool open_block = false, only_title = false;
    std::string dash_row;
    Found by_number, by_kind, ended_by_number, ended_by_kind;
    bool ended = false;
    // Closes the open block; NEXT is the title that closes it. Returns the
    // block when it is a notice that leads the next one.
    auto close_block = [&](const Title& next) -> const Shown_Block* {
        if (!open_block) return nullptr;
        open_block = false;
        if (!title.is_error) return nullptr;
        if (title.number < 0 && only_title && next.is_error && next.number >= 0) return &block;
        const bool same_kind = title.kind == kind || title.kind == '?';
        if (title.number >= 0 && title.number == number && title.kind == kind)
            by_number = {block.Text(), true};
        else if (title.number < 0 && same_kind)
            by_kind = {block.Text(), false};
        return nullptr;
    };
    while (file.Next()) {
        const std::string_view line = file.Line();
        if (Is_Ending_Line(line) || Is_Run_Line(line)) {
            close_block(Title{});
            if (Is_Ending_Line(line)) {
                ended = true;
                ended_by_number = by_number;
                ended_by_kind = by_kind;
            }
            dash_row.clear();
            continue;
        }
        std::string shown = Shown_Line(line, file.Cut());
        const Title t = Parse_Title(line);
        if (t.is_title) {
            const Shown_Block* lead = close_block(t);
            Shown_Block next = lead != nullptr ? *lead : Shown_Block{};
            if (lead == nullptr && !dash_row.empty()) next.Add(dash_row);
            next.Add(std::move(shown));
            block = std::move(next);
            title = t;
            open_block = true;
            only_title = true;
            dash_row.clear();
            continue;
        }
        dash_row = Is_Dash_Row(line) ? shown : std::string();
        if (!open_block) continue;
        if (!line.empty()) only_title = false;
        block.Add(std::move(shown));
    }
    close_block(Title{});
    if (ended) {
        by_number = ended_by_number;
        by_kind = ended_by_kind;
    }
    return !by_number.text.empty() ? by_number : by_kind;
}

// The text that follows a count line of the summary of warning messages,
// gathered to tell which warning number it is the text of, and its first line
// as shown.
class Kind_Text {
public:
    bool open = false;  // its lines go on
    std::string source;

    // The first sentence of the text, as shown: its lines up to the first
    // full stop that ends a sentence, joined.
    std::string First_Sentence() const { return Shown_Line(sentence_, sentence_cut_); }

    void Add(std::string_view line, bool cut) {
        // The summary's empty lines and the note under a stopped count are no
        // part of a text; nor is the line that names what raised it.
        if (line.empty() || line == Warning_Count_Stop_Note) return;
        if (Starts_With(line, run_sentences::Warning_First_Raised_Lead)) {
            source = Shown_Line(line, cut);
            return;
        }
        if (!sentence_done_ && !Is_Title_Line(line)) Add_To_Sentence(sentence_.empty() ? Text_Start(line) : line, cut);
        if (cut || lines_.size() >= Longest_Text) {
            unknown_ = true;
            return;
        }
        if (!unknown_) lines_.emplace_back(line);
    }

    // The warning number whose text the lines are, line for line but for
    // empty lines and trailing blanks; -1 for none.
    int Number() const {
        if (unknown_ || lines_.empty()) return -1;
        for (const Warning_Text& t : Warning_Texts)
            if (Same_Lines(t)) return t.number;
        return -1;
    }

private:
    static constexpr std::size_t Longest_Text = [] {
        std::size_t most = 0;
        for (const Warning_Text& t : Warning_Texts) most = std::max(most, static_cast<std::size_t>(t.count));
        return most;
    }();

    // A title such as "**** Warning - Possible Input Data Error ****".
    static bool Is_Title_Line(std::string_view line) {
        const std::size_t lead = line.find_first_not_of(' ');
        return lead != std::string_view::npos && line[lead] == '*';
    }

    // LINE without its leading blanks and a leading "WARNING:" or "Warning -",
    // which the console's own words already say.
    static std::string_view Text_Start(std::string_view line) {
        auto drop_blanks = [](std::string_view& s) {
            s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
        };
        drop_blanks(line);
        if (Starts_With_Any_Case(line, "warning")) {
            std::string_view rest = line.substr(7);
            if (Starts_With(rest, ":")) {
                rest.remove_prefix(1);
            } else if (Starts_With(rest, " -")) {
                rest.remove_prefix(2);
            } else {
                return line;
            }
            drop_blanks(rest);
            if (!rest.empty()) return rest;
        }
        return line;
    }

    void Add_To_Sentence(std::string_view line, bool cut) {
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (line.empty()) return;
        if (!sentence_.empty()) sentence_ += ' ';
        // A full stop at the end of the line or before a blank ends it.
        std::size_t stop = std::string_view::npos;
        for (std::size_t i = 0; i < line.size() && stop == std::string_view::npos; ++i)
            if (line[i] == '.' && (i + 1 == line.size() || line[i + 1] == ' ')) stop = i + 1;
        sentence_.append(line.substr(0, stop));
        sentence_cut_ = sentence_cut_ || (cut && stop == std::string_view::npos);
        sentence_done_ = stop != std::string_view::npos || sentence_.size() >= Max_Kept_Sentence || cut;
    }
    static constexpr std::size_t Max_Kept_Sentence = Max_Shown_Line_Bytes;

    bool Same_Lines(const Warning_Text& t) const {
        std::size_t k = 0;
        for (int32_t l = 0; l < t.count; ++l) {
            std::string_view want = t.lines[l];
            want = want.substr(0, want.find_last_not_of(' ') + 1);
            if (want.empty()) continue;
            if (k >= lines_.size() || lines_[k] != want) return false;
            ++k;
        }
        return k == lines_.size();
    }

    std::vector<std::string> lines_;
    bool unknown_ = false;  // cut, or longer than any text of the engine
    std::string sentence_;
    bool sentence_done_ = false, sentence_cut_ = false;
};

}  // namespace

std::string Shown_Line(std::string_view raw) { return Shown_Line(raw, false); }

std::string Shown_Text(std::string_view text) {
    Shown_Block block;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const bool cut = line.size() > Max_Shown_Line_Bytes;
        block.Add(Shown_Line(line.substr(0, Max_Shown_Line_Bytes), cut));
    }
    return block.Text();
}

std::string Error_Block(int32_t status, const std::string& messages, const std::string& report) {
    char kind = 0;
    int number = -1;
    if (status >= 100 && status <= 199) {
        kind = 'I';
        number = status - 100;
    } else if (status >= 200 && status <= 299) {
        kind = 'R';
        number = status - 200;
    } else if (status == 999) {
        kind = 'X';
    } else {
        return {};
    }
    const Found in_messages = Find_Block(messages, kind, number);
    if (in_messages.by_number) return in_messages.text;
    const Found in_report = Find_Block(report, kind, number);
    if (in_report.by_number) return in_report.text;
    return !in_messages.text.empty() ? in_messages.text : in_report.text;
}

Warning_Counts Count_Warnings(const std::string& report) {
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    constexpr std::string_view Count_Line = run_sentences::Warning_Count_Lead;
    Warning_Counts counts;
    auto add = [&](int64_t& sum, int64_t n) {
        if (sum > Most - n) {
            sum = Most;
            counts.saturated = true;
        } else {
            sum += n;
        }
    };
    Line_Reader file(report);
    bool dashes = false, in_summary = false;
    Kind_Text text;  // of the last kind listed, while its lines go on
    auto close_text = [&] {
        if (text.open) {
            counts.kinds.back().number = text.Number();
            counts.kinds.back().first_line = text.First_Sentence();
            counts.kinds.back().source = text.source;
        }
        text = {};
    };
    while (file.Next()) {
        const std::string_view line = file.Line();
        const std::size_t lead = std::min(line.find_first_not_of(' '), line.size());
        // Only the last summary counts, never a line of the input quoted before it.
        if (dashes && line.substr(lead) == run_sentences::Warning_Summary_Title) {
            text = {};
            in_summary = true;
            counts = {};
        } else if (in_summary && Starts_With(line, Count_Line)) {
            close_text();
            const std::string_view digits = line.substr(Count_Line.size());
            int64_t n = 0;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            if (r.ec == std::errc::result_out_of_range) {
                n = Most;
                counts.saturated = true;
            }
            if ((r.ec == std::errc() || r.ec == std::errc::result_out_of_range) && n > 0) {
                add(counts.total, n);
                add(counts.numbers, 1);
                const bool stopped = n == Warning_Count_Stop;
                counts.stopped = counts.stopped || stopped;
                if (static_cast<int>(counts.kinds.size()) < Max_Shown_Warning_Kinds) {
                    counts.kinds.push_back({n, stopped, -1, {}, {}});
                    text.open = true;
                }
            }
        } else if (text.open) {
            if (Is_Ending_Line(line) || Is_Run_Line(line))
                close_text();
            else
                text.Add(line, file.Cut());
        }
        dashes = line.size() == 80 && Is_Dash_Row(line);
    }
    close_text();
    return counts;
}

namespace {

// The count of the line that the engine writes after the passed-over lines it
// lists, of those it does not ("... and 4194104 more lines of OPTIONS were
// passed over as no option;"); 0 for any other line.
int64_t Unlisted_Count(std::string_view line) {
    using namespace run_sentences;
    if (!Starts_With(line, Unlisted_Passed_Over_Lead)) return 0;
    line.remove_prefix(std::string_view(Unlisted_Passed_Over_Lead).size());
    int64_t n = 0;
    const auto r = std::from_chars(line.data(), line.data() + line.size(), n);
    if (r.ec == std::errc::result_out_of_range)
        n = std::numeric_limits<int64_t>::max();
    else if (r.ec != std::errc())
        return 0;
    const std::string_view tail(r.ptr, static_cast<std::size_t>(line.data() + line.size() - r.ptr));
    return tail == Unlisted_Passed_Over_One || tail == Unlisted_Passed_Over_More ? n : 0;
}

}  // namespace

std::string Passed_Over_Option_Lines(const std::string& messages) {
    constexpr std::string_view First = run_sentences::Option_Passed_Over[0];
    constexpr std::string_view Second = run_sentences::Option_Passed_Over[1];
    Line_Reader file(messages);
    std::string text;
    int shown = 0;
    int64_t more = 0;
    int step = 0;  // how much of the warning's text has been met
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    auto add = [&more](int64_t n) { more = n > Most - more ? Most : more + n; };
    while (file.Next()) {
        const std::string_view line = file.Line();
        if (step == 2 && Starts_With(line, "Line ")) {
            if (shown < Max_Shown_Passed_Over_Lines) {
                text.append(Shown_Line(line, file.Cut())).append("\n");
                ++shown;
            } else {
                add(1);
            }
        } else if (const int64_t unlisted = Unlisted_Count(line); unlisted > 0) {
            add(unlisted);
        }
        step = line == First ? 1 : step == 1 && line == Second ? 2 : 0;
    }
    if (text.empty()) return {};
    text.insert(0, "OPTIONS lines that are no option, passed over (warning 320):\n");
    if (more > 0) text.append("[and " + std::to_string(more) + " more: see the report]\n");
    return text;
}

std::string After_Run_Text(int32_t status, const std::string& messages, const std::string& report) {
    constexpr int32_t Max_Warning_Number = 10000;
    if (status == 0) return {};
    std::string text;
    if (status > 0) {
        const std::string block = Error_Block(status, messages, report);
        if (!block.empty()) text.append(block).append("\n");
    }
    text.append(Passed_Over_Option_Lines(messages));
    const Warning_Counts w = Count_Warnings(report);
    if (w.total <= 0) return text;
    const std::string see = ": see the summary of warning messages at the end of the report\n";
    const std::string at_least = w.saturated || w.stopped ? "at least " : "";
    if (w.total == 1)
        text.append("1 warning" + see);
    else if (w.numbers == 1)
        text.append(at_least + std::to_string(w.total) + " warnings of one kind" + see);
    else
        text.append(at_least + std::to_string(w.total) + " warnings of " + std::to_string(w.numbers) + " kinds" + see);
    for (const Warning_Kind& k : w.kinds) {
        int number = k.number;
        // The status -n of a run with warning number n alone names the single
        // kind whose text does not.
        if (number < 0 && w.numbers == 1 && status < 0 && status >= -Max_Warning_Number &&
            status != Status_Several_Warnings)
            number = -status;
        text.append("  warning");
        if (number >= 0) text.append(" " + std::to_string(number));
        if (k.stopped)
            text.append(" (" + std::to_string(k.count) + " or more times: the count stops at 10,000)");
        else
            text.append(" (" + std::to_string(k.count) + (k.count == 1 ? " time)" : " times)"));
        if (!k.first_line.empty()) text.append(": " + k.first_line);
        if (!k.source.empty()) text.append((k.first_line.empty() ? ": " : " ") + k.source);
        text.append("\n");
    }
    if (w.numbers > static_cast<int64_t>(w.kinds.size()))
        text.append("  [and " + std::to_string(w.numbers - static_cast<int64_t>(w.kinds.size())) +
                    " more kinds: see the report]\n");
    return text;
}

std::string Cut_File_Note(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) <= Max_Read_File_Bytes)
        return {};
    return "[" + Shown_Line(path) + " holds " + std::to_string(st.st_size) +
           " bytes, more than the engine writes: only its first " + std::to_string(Max_Read_File_Bytes) +
           " were read for the above; the rest is cut]\n";
}

}  // namespace torvi::host
