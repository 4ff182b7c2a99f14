#pragma once
// Reads a whole input data file (the lines after the file tag) through the
// dispatcher, from a real file in a scratch folder so that line ends are
// handled as in a run; the report and the runtime message file are kept in
// memory.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/read_input_data.hpp"
#include "test_support.hpp"

namespace torvi::test {

// The option lines that every pile run needs, US customary.
inline const std::string Required_Options =
    "Units USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
    "ConvergenceTolerance\n1E-5\n";

inline const std::string Five_Title_Lines = "TITLE\nLine one\n\nLine three\n\n\n";

// A file with the required options, the given further option lines and the
// given sections, closed by END. A file is read in one unit system: a Units
// line among the further options takes the place of the required one and
// leaves a blank line where it stood, so that every line keeps its number.
inline std::string File_With(std::string options, const std::string& sections) {
    std::string required = Required_Options;
    for (const char* units : {"Units SI\n", "Units USCS\n"}) {
        const std::string u = units;
        const std::size_t at = options.find(u);
        if (at != 0 && (at == std::string::npos || options[at - 1] != '\n')) continue;
        options.replace(at, u.size(), "\n");
        required.replace(0, required.find('\n') + 1, u);
        break;
    }
    return "OPTIONS\n" + required + options + "END OPTIONS\n" + sections + "END\n";
}

// The block of input error 99 that quotes the refused line beside its number,
// up to the lines that say where it stands and how to mend it.
inline std::string Error_99_Text(const std::string& line, int number) {
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
           Trim_Right_Blanks("Line " + std::to_string(number) + ":  " + line) + "\n\nProblem:  ";
}

// Whether text is, from its start, the block of input error 99 on the line
// with its Problem and Solution lines, followed by tail.
inline bool Is_Error_99(const std::string& text, const std::string& line, int number, const std::string& tail) {
    const std::string head = Error_99_Text(line, number);
    if (text.compare(0, head.size(), head) != 0) return false;
    const std::size_t solution = text.find("\nSolution: ", head.size());
    if (solution == std::string::npos) return false;
    const std::size_t end = text.find('\n', solution + 1);
    return end != std::string::npos && text.substr(end) == "\n\n\n" + tail;
}

inline std::string Premature_End(int n) {
    return "\n\nTorvi ended prematurely due to input error number " + Input_Error_Id(n) + "\n";
}

class Input_File_Test : public Work_Folder_Test {
protected:
    void SetUp() override {
        Work_Folder_Test::SetUp();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    // Reads the text as the lines after the tag; returns the run error code.
    int Read(const std::string& text) {
        Write_File(Path("in.txt"), text);
        Input_Data_Unit().Open(Path("in.txt").string());
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
        Run_Status.i_Error_Code = 0;
        Read_Input_Data();
        return Run_Status.i_Error_Code;
    }
    static std::size_t Lines_Read() { return Input_Data_Unit().next_line; }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

}  // namespace torvi::test
