// Whole runs at the ends of the ranges of the soil values, the buckling load
// and the aggregate size end with every result a number in its field; a
// value without a range that drives a result beyond any number ends the run
// with runtime error 65 instead of a report that shows Infinity, NaN or
// asterisks.
#include <gtest/gtest.h>

#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

// A 24 in (610 mm) steel pipe, 50 ft (15 m) long: the layer under test from
// the head to 10 ft (3 m), over sand to 60 ft (18 m); p-y curves printed in
// both layers, a head shear of 10 kips (50 kN).
std::string Pile_Run(bool si, const std::string& layer_code, const std::string& top, const std::string& bottom,
                     const std::string& extra_options = "", const std::string& extra_sections = "") {
    const std::string sand = si ? "18 35 0\n" : "110 35 0\n";
    return std::string("TORVIP8\nTITLE\nEdges\n\n\n\n\nOPTIONS\n") + (si ? "Units SI\n" : "Units USCS\n") +
           "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n" + (si ? "2.54" : "100") +
           "\nConvergenceTolerance\n" + (si ? "2.54E-7" : "1E-5") + "\nPrintPYCurves YES\n" + extra_options +
           "END OPTIONS\nSECTIONS\n1\n1\n4\n" +
           (si ? "15\n0\n610\n12.7\n248000\n200000000\n" : "50\n0\n24\n0.5\n36000\n29000000\n") +
           "SOIL LAYERS\n2\n" + layer_code + (si ? " 0 3\n" : " 0 10\n") + top + "\n" + bottom + "\n" +
           (si ? "5 3 18\n" : "5 10 60\n") + sand + sand + "LOADING\n1\n1 1 " + (si ? "50" : "10000") +
           " 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n" + (si ? "3\n1 0.5\n2 2.5\n3 9\n" : "3\n1 2\n2 8\n3 30\n") +
           extra_sections + "END\n";
}

std::string Example(const char* name) { return Read_File(std::string(TORVI_EXAMPLES) + "/" + name); }

// TEXT with every FROM made TO: the top and the bottom line of a layer.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    EXPECT_NE(text.find(from), std::string::npos) << from;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The first line of TEXT that shows a number field as no number or as
// asterisks (a field of five or more; the headings of warnings and errors,
// framed in asterisks, are passed over); empty when there is none.
std::string Unprintable_Line(const std::string& text) {
    auto shows = [](const std::string& line) {
        for (const char* mark : {"Infinity", "NaN", "Not-a-N", "*****"})
            if (line.find(mark) != std::string::npos) return true;
        return false;
    };
    for (const auto& line : test::Lines_Of(text))
        if (line.find("Warning") == std::string::npos && line.find("Error") == std::string::npos && shows(line))
            return line;
    return {};
}

class Printable_Results_Runs : public test::Work_Folder_Test {};

TEST_F(Printable_Results_Runs, ValuesAtTheEndsOfTheirRangesRunToNumbers) {
    const std::string buckling = "PILE BUCKLING ANALYSIS DATA\n0\n11\n10000\n0\n0\n0\n1\n";
    const struct {
        const char* name;
        std::string input;
    } cases[] = {
        {"soft clay from 500 pcf to no weight, epsilon-50 1 and 1E-05",
         Pile_Run(false, "1", "500 600 1", "0 600 1e-5")},
        {"stiff clay in water, k 10000 pci", Pile_Run(false, "2", "500 2000 1e-5 10000", "500 2000 1 10000")},
        {"stiff clay above water, k 10000 pci", Pile_Run(false, "4", "500 2000 1 10000", "500 2000 1e-5 10000")},
        {"sand, k 10000 pci", Pile_Run(false, "5", "500 35 10000", "500 35 10000")},
        {"weak rock, Eir 1E+08 psi", Pile_Run(false, "8", "500 1000 1e8 50 0.0005", "500 1000 1e8 50 0.0005")},
        {"cemented silt at both ends", Pile_Run(false, "11", "500 200 30 1e-5 10000", "0 200 30 1 10000")},
        {"elastic subgrade, k 360000 pci", Pile_Run(false, "13", "500 360000", "500 0")},
        {"rock as an elastic subgrade, k 18420 pci", Pile_Run(false, "13", "150 18420", "150 18420")},
        {"massive rock, Ei and Erm 1E+08 psi",
         Pile_Run(false, "16", "500 5500 36 0.25 55 1e8 0", "500 5500 36 0.25 55 0 1e8")},
        {"hybrid liquefied sand, epsilon-50 1 and 1E-05", Pile_Run(false, "17", "500 12 250 1", "500 12 250 1e-5")},
        {"weak rock from qu 1 psi to 500000 psi",
         Pile_Run(false, "8", "140 1 50000 50 0.0005", "140 500000 1e8 50 0.0005")},
        {"vuggy limestone from qu 500000 psi to 1 psi", Pile_Run(false, "9", "140 500000", "140 1")},
        {"massive rock from qu 1 psi to 500000 psi, GSI 0",
         Pile_Run(false, "16", "150 1 36 0.25 0 1100000 0", "150 500000 36 0.25 0 1e8 0")},
        {"massive rock from qu 500000 psi to 1 psi, GSI 100",
         Pile_Run(false, "16", "150 500000 36 0.25 100 1e8 0", "150 1 36 0.25 100 1100000 0")},
        {"SI soft clay from 78.5437 kN/m3 to no weight", Pile_Run(true, "1", "78.5437 30 1", "0 30 1e-5")},
        {"SI stiff clay, k 2.71447E+06 kN/m3",
         Pile_Run(true, "2", "78.5437 100 1e-5 2.71447e6", "78.5437 100 1 2.71447e6")},
        {"SI sand, k 2.71447E+06 kN/m3", Pile_Run(true, "5", "78.5437 35 2.71447e6", "78.5437 35 2.71447e6")},
        {"SI weak rock, Eir 6.89475E+08 kPa",
         Pile_Run(true, "8", "78.5437 7000 6.89475e8 50 0.0005", "78.5437 7000 6.89475e8 50 0.0005")},
        {"SI elastic subgrade, k 9.77209E+07 kN/m3", Pile_Run(true, "13", "78.5437 9.77209e7", "78.5437 9.77209e7")},
        {"SI rock as an elastic subgrade, k 5E+06 kN/m3", Pile_Run(true, "13", "23 5e6", "23 5e6")},
        // Its K_i, 1.3E+08 kPa, takes a column more than its field.
        {"SI massive rock, Ei and Erm 6.89475E+08 kPa",
         Pile_Run(true, "16", "78.5437 38000 36 0.25 55 6.89475e8 0", "78.5437 38000 36 0.25 55 0 6.89475e8")},
        {"SI weak rock from qu 6.89476 kPa to 3.44737E+06 kPa",
         Pile_Run(true, "8", "21 6.89476 3.4e5 50 0.0005", "21 3.44737e6 6.89475e8 50 0.0005")},
        {"SI vuggy limestone from qu 3.44737E+06 kPa to 6.89476 kPa", Pile_Run(true, "9", "22 3.44737e6", "22 6.89476")},
        {"SI massive rock from qu 6.89476 kPa to 3.44737E+06 kPa, GSI 0",
         Pile_Run(true, "16", "23 6.89476 36 0.25 0 7.6e6 0", "23 3.44737e6 36 0.25 0 6.89475e8 0")},
        {"SI massive rock from qu 3.44737E+06 kPa to 6.89476 kPa, GSI 100",
         Pile_Run(true, "16", "23 3.44737e6 36 0.25 100 6.89475e8 0", "23 6.89476 36 0.25 100 7.6e6 0")},
        {"soft clay at the end of cohesion, default epsilon-50", Pile_Run(false, "1", "100 3.6e7 0", "100 3.6e7 0")},
        {"SI soft clay at the end of cohesion, default epsilon-50",
         Pile_Run(true, "1", "18 1.72368e6 0", "18 1.72368e6 0")},
        {"SI stiff clay in water at the end of cohesion", Pile_Run(true, "2", "18 1.72368e6 0 0", "18 1.72368e6 0 0")},
        {"stiff clay above water at the end of cohesion", Pile_Run(false, "3", "100 3.6e7 0", "100 3.6e7 0")},
        {"SI stiff clay with k at the end of cohesion", Pile_Run(true, "4", "18 1.72368e6 0 0", "18 1.72368e6 0 0")},
        {"cemented silt at the end of cohesion", Pile_Run(false, "11", "110 3.6e7 30 0 0", "110 3.6e7 30 0 0")},
        {"SI soft clay with J at the end of cohesion", Pile_Run(true, "15", "18 1.72368e6 0 0.5", "18 1.72368e6 0 0.5")},
        {"hybrid liquefied sand at the ends of its blow count and strength",
         Pile_Run(false, "17", "110 1000 3.6e7 0.02", "110 1000 3.6e7 0.02")},
        {"Piedmont, SPT at 1000", Pile_Run(false, "10", "110 1 1000 0 0 0", "110 1 1000 0 0 0")},
        {"SI Piedmont, cone at its end", Pile_Run(true, "10", "18 2 0 3.44737e6 0 0", "18 2 0 3.44737e6 0 0")},
        {"Piedmont, dilatometer at its end", Pile_Run(false, "10", "110 3 0 0 500000 0", "110 3 0 0 500000 0")},
        {"SI Piedmont, pressuremeter at its end", Pile_Run(true, "10", "18 4 0 0 0 3.44737e6", "18 4 0 0 0 3.44737e6")},
        {"loess at the end of qc", Pile_Run(false, "12", "110 500000", "110 500000")},
        {"a buckling load of 1 lb",
         Pile_Run(false, "5", "110 35 0", "110 35 0", "ComputePileBuckling YES\n", buckling)},
        {"SI buckling load of 0.00444823 kN", Replaced(Example("buckling_si.txt"), "\n5900\nEND", "\n0.00444823\nEND")},
        {"aggregate of 0.01 in", Replaced(Example("drilled_shaft_us.txt"), "\n0.75\n", "\n0.01\n")},
        {"SI aggregate of 0.254 mm", Replaced(Example("drilled_shaft_si.txt"), "\n19.05\n", "\n0.254\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Standard_Run(c.input);
        // A normal end, or one with warnings (a negative status).
        EXPECT_LE(LGO(8008, 1), 0);
        for (const char* file : {"out.txt", "plot.txt", "msg.txt"})
            EXPECT_EQ(Unprintable_Line(Read_File(Path(file))), "") << file;
        EXPECT_NE(Read_File(Path("out.txt")).find("Output Summary for Load Case No. 1:"), std::string::npos);
    }
}

// A cone tip resistance far beyond any soil's, that of a loess in place of
// the weak rock, made the loess's soil spring infinite (runtime error 65 at
// a node); it is now refused while the file is read, naming the value, the
// layer and the line, before any node is solved.
TEST_F(Printable_Results_Runs, AReadingBeyondAnySoilIsRefusedWhenRead) {
    Write_Standard_Run(Replaced(Replaced(Example("h_pile_weak_rock_si.txt"), "\n8 3 14 ", "\n12 3 14 "),
                                "\n21 5000 1000000 50 0.0005 ", "\n21 1e308 "));
    EXPECT_EQ(LGO(8008, 1), 140);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("**** Input Data Error No. 40 ****\n\n"
                          "Problem:  The cone tip resistance qc at the top of soil layer 2 in the section SOIL LAYERS"
                          " is 1E+308 (line 42).\n"
                          "          It must lie at or below 3.44737E+06 kPa.\n"),
              std::string::npos)
        << report;
    for (const char* file : {"out.txt", "plot.txt"}) EXPECT_EQ(Unprintable_Line(Read_File(Path(file))), "") << file;
}

// A J of 1E+12 prints as asterisks in the heading of the p-y curve: the run,
// which ended normally, ends with the error quoting the line.
TEST_F(Printable_Results_Runs, AFieldOfAsterisksEndsTheRunQuotingItsLine) {
    Write_Standard_Run(Replaced(Replaced(Example("soft_clay_cyclic_us.txt"), "\n1 0 65 ", "\n15 0 65 "),
                                "\n50 600 0.01 ", "\n50 600 0.01 1e12 "));
    EXPECT_EQ(LGO(8008, 1), 265);
    const std::string report = Read_File(Path("out.txt"));
    const auto lines = test::Lines_Of(report);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("************") == std::string::npos) ++at;
    ASSERT_LT(at, lines.size()) << report;
    EXPECT_EQ(lines[at].substr(0, 11), "J parameter") << lines[at];
    EXPECT_NE(report.find("Problem:  A result of this analysis cannot be printed. The value in line " +
                          std::to_string(at + 1) + "\n"
                          "          of the output report file is too wide for its field (asterisks):\n"
                          "          " + lines[at] + "\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("The analysis ended due to runtime error No. 65."), std::string::npos);
    EXPECT_EQ(report.find("This analysis ended normally"), std::string::npos);
}

}  // namespace
}  // namespace torvi
