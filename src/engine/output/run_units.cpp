#include "engine/output/run_units.hpp"

#include <fstream>

#include "engine/model/run_records.hpp"

namespace torvi {

bool Output_Unit::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    owns_file_ = file_ != nullptr;
    path_ = path;
    return file_ != nullptr;
}

void Output_Unit::Open_Memory() {
    Close();
    memory_ = true;
    memory_text_.clear();
}

void Output_Unit::Close() {
    if (has_pending_) End_Line();
    if (file_ && owns_file_) std::fclose(file_);
    file_ = nullptr;
    owns_file_ = false;
    memory_ = false;
    path_.clear();
}

void Output_Unit::Rewind() {
    pending_.clear();
    has_pending_ = false;
    if (memory_) {
        memory_text_.clear();
    } else if (file_ && owns_file_) {
        file_ = std::freopen(path_.c_str(), "w", file_);
        owns_file_ = file_ != nullptr;
    }
}

void Output_Unit::Emit(const std::string& line) {
    if (memory_) {
        memory_text_ += line;
        memory_text_ += '\n';
        return;
    }
    if (!file_) {
        // Not open yet: the report goes to standard output, the message file
        // to a default file in the working folder, unit 0 to standard error.
        switch (unit_) {
            case Unit::Report: file_ = stdout; break;
            case Unit::Stderr: file_ = stderr; break;
            case Unit::Messages:
                file_ = std::fopen(Default_Message_File, "w");
                owns_file_ = file_ != nullptr;
                break;
            default: break;
        }
        if (!file_) return;
    }
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void Output_Unit::Put(const std::string& piece) {
    pending_ += piece;
    has_pending_ = true;
}

void Output_Unit::Write_Line(const std::string& text) {
    std::string line = pending_ + text;
    pending_.clear();
    has_pending_ = false;
    Emit(line);
}

void Output_Unit::End_Line() { Write_Line(std::string()); }

Output_Unit& Unit_Stream(Unit u) {
    static Output_Unit err(Unit::Stderr), report(Unit::Report), plot(Unit::Plot), messages(Unit::Messages);
    switch (u) {
        case Unit::Report: return report;
        case Unit::Plot: return plot;
        case Unit::Messages: return messages;
        default: return err;
    }
}

char Decimal_Of(Unit u) {
    if (u == Unit::Plot) return '.';
    return Trim_Right(Run_Files.Decimal_Mode) == "COMMA" ? ',' : '.';
}

void Write_Line(Unit u, const std::string& text) { Unit_Stream(u).Write_Line(text); }

void Write_Empty_Lines(Unit u, int n) {
    for (int i = 0; i < n; ++i) Unit_Stream(u).Write_Line(std::string());
}

void Close_Run_Units() {
    Input_Data_Unit().Close();
    Unit_Stream(Unit::Report).Close();
    Unit_Stream(Unit::Plot).Close();
    Unit_Stream(Unit::Messages).Close();
}

bool Input_Unit::Open(const std::string& path) {
    Close();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    open = true;
    return true;
}

void Input_Unit::Close() {
    lines.clear();
    next_line = 0;
    open = false;
}

Input_Unit& Input_Data_Unit() {
    static Input_Unit unit;
    return unit;
}

}  // namespace torvi
