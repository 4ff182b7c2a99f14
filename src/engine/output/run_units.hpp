#pragma once
// The engine's file units: 0 standard error, 5 the input data file, 6 the
// output report, 7 the plot output file, 8 the runtime message file. Every
// subsystem writes through these, never to a stream of its own.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/run_file_names.hpp"
#include "engine/output/fortran_format.hpp"

namespace torvi {

// Unit 9 takes the moment-curvature files, one at a time.
enum class Unit { Stderr = 0, Input = 5, Report = 6, Plot = 7, Messages = 8, Curve_File = 9 };

// Runtime error of a write, flush or close of an output file that failed
// (a full disk, a file that cannot take more). The block goes to the files
// that still work; the failed file takes nothing more.
constexpr int Runtime_Error_Output_Write = 60;

// The kind of a run file, as an error block names it ("output report file").
const char* Run_File_Kind(Unit u);

// What the output units tell the parts above them: the error registers of a
// file that fails, the search for unprintable results of each line written.
// The units only write lines, so they call those parts through these hooks,
// which a run connects when it starts (Connect_Output_Units, lgo.hpp); a hook
// not set is not called.
struct Output_Unit_Hooks {
    // The first failure of a write or flush of the file at `path`.
    void (*write_failed)(Unit u, const std::string& path) = nullptr;
    // Run files that failed only when they were closed.
    void (*close_failed)() = nullptr;
    // A line written to `file` (named as an error block names it), and that
    // file started afresh.
    void (*line_written)(const std::string& file, int line_number, const std::string& line) = nullptr;
    void (*file_restarted)(const std::string& file) = nullptr;
};
Output_Unit_Hooks& Output_Hooks();

class Output_Unit {
public:
    Output_Unit(Unit u) : unit_(u) {}
    Output_Unit(const Output_Unit&) = delete;
    Output_Unit& operator=(const Output_Unit&) = delete;
    ~Output_Unit() { Close(); }

    // Files are written through a buffer: the text reaches the file when the
    // buffer fills, at Flush and at Close. A file is written under its staged
    // name (output_names.hpp) and put in place under PATH when the run ends
    // (Close_Run_Units): false, with Open_Problem() saying why when it is not
    // a failure of the system, where PATH holds something that no run may
    // replace or its staged name cannot be made.
    bool Open(const std::string& path);
    const std::string& Open_Problem() const { return open_problem_; }
    void Open_Memory();                  // keeps the text in memory (tests)
    // Ends the pending line, writes the buffer out and closes an owned file;
    // false when the file failed at any time since it was opened.
    bool Close();
    void Rewind();                       // start the file afresh: nothing written before remains
    // Writes the buffer out; false when the file has failed.
    bool Flush();
    bool Failed() const { return failed_; }

    void Put(const std::string& piece);        // continue the pending line
    void Write_Line(const std::string& text);  // pending line + text, ended
    void End_Line();                           // end the pending line or write an empty one
    const std::string& Memory_Text() const { return memory_text_; }

private:
    void Emit(const std::string& line);
    void Fail();
    void Use_Buffer();
    Unit unit_;
    std::FILE* file_ = nullptr;
    // The C library takes a size only with a buffer of the caller's; it
    // outlives the file it serves.
    std::unique_ptr<char[]> buffer_;
    bool owns_file_ = false;
    bool memory_ = false;
    int lines_ = 0;  // written since the file was opened or started afresh
    std::string path_;
    std::string open_problem_;
    std::string pending_;
    bool has_pending_ = false;
    bool failed_ = false;
    std::string memory_text_;
};

// The problem and solution lines of an error on an output NAME that holds
// something no run may replace (Open_Problem()).
std::vector<std::string> Output_Name_Refused(const std::string& name, const std::string& problem);

Output_Unit& Unit_Stream(Unit u);
// The decimal symbol of a unit: the report and the message file follow
// Decimal_Mode, the plot file always uses the full stop.
char Decimal_Of(Unit u);
inline Out_Line Line_For(Unit u) { return Out_Line(Decimal_Of(u)); }

void Write_Line(Unit u, const std::string& text);
inline void Write_Line(Unit u, const Out_Line& line) { Write_Line(u, line.Str()); }
void Write_Empty_Lines(Unit u, int n);
// Writes out the buffers of the report, plot and message files, so that a
// reader following them sees the run's progress.
void Flush_Run_Units();
// Flushes then closes the output files and the input data file at the end of
// a run; a file that failed is a runtime error, raised while the other files
// can still take its block. Then every file the run wrote whole is put in
// place under its final name, the report last, so that a new report means
// that the run's other files are in place; a file that failed is dropped.
void Close_Run_Units();

// The lines of the file at PATH, each without its newline and the CR of a
// CRLF, as many as MAX_LINES at most; a last line without a newline counts.
// False when the file cannot be opened.
bool Read_Text_Lines(const char* path, std::vector<std::string>& lines, std::size_t max_lines = SIZE_MAX);

// The lines of the input data file, held as one text and the start of each
// line: a line costs its own bytes and four more, so that even a file of
// blank lines takes no more than five times its size. A line is given
// without its newline and the CR of a CRLF; a last line without a newline
// counts.
class Input_Lines {
public:
    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    std::string_view operator[](std::size_t i) const;
    // The lines given whole (tests).
    Input_Lines& operator=(const std::vector<std::string>& lines);
    void clear();
    // Bytes of the file held so far.
    std::size_t Bytes() const { return text_.size(); }
    // Reads the next line of F, newline included; false at the end of F.
    bool Read_Line(std::FILE* f);
    // Reads the rest of F, taking at most LIMIT bytes in all, of which
    // EXPECTED is the size F had when opened; false when F holds more.
    bool Read_Rest(std::FILE* f, std::size_t limit, std::size_t expected);
    // The index of the first line from line FROM on that holds a carriage
    // return before its end (not that of a CRLF); SIZE_MAX for none.
    std::size_t Find_Lone_Carriage_Return(std::size_t from) const;
    // Drops the first N bytes of the first line.
    void Drop_Line_Start(std::size_t n);

private:
    void Index_From(std::size_t at);
    std::string text_;
    std::vector<uint32_t> starts_;
};

// Unit 5: the input data file. It is opened unread, so that its size can be
// checked and its tag read before the rest is taken in.
struct Input_Unit {
    Input_Lines lines;
    std::size_t next_line = 0;  // index of the next line to read
    bool open = false;
    // A table of rows that a count asked for and that was read whole: the
    // reader keeps those that end on the line where the last of them ended.
    struct Counted_Rows_End {
        std::string section, what;
        int32_t count = 0;
        int count_line = 0, end_line = 0;
        // The line on which the last row began, when its read ran on over
        // the lines after it to end on end_line; 0 when it did not.
        int last_row_begun = 0;
    };
    std::vector<Counted_Rows_End> rows_ended;  // innermost first
    // Opens the file and reads it whole.
    bool Open(const std::string& path);
    // Opens the file and reads nothing; its size is known from then on.
    bool Open_Unread(const std::string& path);
    // The size of the file when it was opened, in bytes; -1 when unknown.
    long long Size() const { return size_; }
    // Reads one more line; false at the end of the file.
    bool Read_Line();
    // Reads what is left of the file, LIMIT bytes in all at most; false
    // when the file holds more.
    bool Read_Rest(std::size_t limit = SIZE_MAX);
    void Close();

private:
    std::FILE* file_ = nullptr;
    long long size_ = -1;
};
Input_Unit& Input_Data_Unit();

}  // namespace torvi
