// The values that drove a run to a normal end with Infinity, NaN or
// asterisks in its report, or to an error that named neither them nor their
// line, are refused while the file is read: the unit weights, epsilon-50,
// the subgrade moduli, the rock moduli, rock strengths, GSI, cohesions,
// residual strengths, field test readings and blow counts of the soil
// layers, the largest load of the buckling analysis and the largest aggregate
// each have a range, in the units of the file, and the error names the
// value, what it belongs to, the line and the range.
#include <gtest/gtest.h>

#include <string>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;

// The SI options take five lines more than the US ones: the layer line is
// line 14 in US, 19 in SI, its top line 15 or 20, its bottom line 16 or 21.
const std::string SI_Options = "Units SI\nConvergenceTolerance\n2.54E-7\nMaxDeflectionLimit\n2.54\n";

std::string Soil_File(bool si, const std::string& layer, const std::string& top, const std::string& bottom) {
    return File_With(si ? SI_Options : "", "SOIL LAYERS\n1\n" + layer + "\n" + top + "\n" + bottom + "\n");
}

// The largest load on line 20 (US) or 25 (SI).
std::string Buckling_File(bool si, const std::string& largest_load) {
    return File_With((si ? SI_Options : "") + "ComputePileBuckling YES\n",
                     "PILE BUCKLING ANALYSIS DATA\n0\n11\n100\n0\n0\n0\n" + largest_load + "\n");
}

// A drilled shaft whose aggregate size stands on line 20 (US) or 25 (SI).
std::string Aggregate_File(bool si, const std::string& size) {
    return File_With(si ? SI_Options : "",
                     std::string("SECTIONS\n1\n1\n1\n") + (si ? "12\n0\n914.4\n27579\n" : "40\n0\n36\n4000\n") +
                         size + "\n");
}

class Unprintable_Values_Refused : public test::Input_File_Test {};

TEST_F(Unprintable_Values_Refused, EachErrorNamesTheValueWhatItBelongsToTheLineAndTheRange) {
    struct Case {
        const char* name;
        std::string file;
        std::string says;  // the field, what it belongs to, the value and the line, then the range
    };
    const std::string us_weight = "It must lie between 0 and 500 pcf.";
    const std::string si_weight = "It must lie between 0 and 78.5437 kN/m^3.";
    const std::string eps = "It must be 0 or between 1E-05 and 1.";
    const std::string us_k = "It must lie at or below 10000 pci.";
    const std::string si_k = "It must lie at or below 2.71447E+06 kN/m^3.";
    const std::string us_rock = "It must lie between 0 and 1E+08 psi.";
    const std::string si_rock = "It must lie between 0 and 6.89475E+08 kPa.";
    const std::string us_qu = "It must lie between 1 and 500000 psi.";
    const std::string si_qu = "It must lie between 6.89476 and 3.44737E+06 kPa.";
    const std::string gsi = "It must lie between 0 and 100.";
    auto at = [](const char* field, const char* end, const char* shown, int line) {
        return std::string("The ") + field + " at the " + end + " of soil layer 1 in the section SOIL LAYERS is " +
               shown + " (line " + std::to_string(line) + ").\n          ";
    };
    const Case cases[] = {
        // The values that printed Infinity or asterisks and ended normally.
        {"soft clay unit weight of 1E308", Soil_File(false, "1 0 50", "1e308 500 0.02", "100 500 0.02"),
         at("effective unit weight", "top", "1E+308", 15) + us_weight},
        {"soft clay unit weight of 2^31", Soil_File(false, "1 0 50", "100 500 0.02", "2147483648 500 0.02"),
         at("effective unit weight", "bottom", "2.14748E+09", 16) + us_weight},
        {"soft clay unit weight of 1E23", Soil_File(true, "1 0 15", "1e23 25 0.02", "8 25 0.02"),
         at("effective unit weight", "top", "1E+23", 20) + si_weight},
        {"sand k of 1E308", Soil_File(false, "5 0 50", "110 35 1e308", "110 35 0"),
         at("subgrade modulus k", "top", "1E+308", 15) + us_k},
        {"SI sand k of 1E308", Soil_File(true, "6 0 15", "18 35 0", "18 35 1e308"),
         at("subgrade modulus k", "bottom", "1E+308", 21) + si_k},
        {"weak rock modulus of 1E308", Soil_File(true, "8 0 15", "21 5000 1e308 50 0.0005", "21 5000 1e6 50 0.0005"),
         at("initial rock modulus Eir", "top", "1E+308", 20) + si_rock},
        {"weak rock modulus of -1E308",
         Soil_File(false, "8 0 50", "140 1000 50000 50 0.0005", "140 1000 -1e308 50 0.0005"),
         at("initial rock modulus Eir", "bottom", "-1E+308", 16) + us_rock},
        // Each value at its other end, in both unit systems.
        {"negative unit weight", Soil_File(false, "5 0 50", "-1 35 0", "110 35 0"),
         at("effective unit weight", "top", "-1", 15) + us_weight},
        {"SI unit weight of a user curve", Soil_File(true, "14 0 15", "100 2\n0 0\n0.1 10", "18 2\n0 0\n0.1 10"),
         at("effective unit weight", "top", "100", 20) + si_weight},
        {"epsilon-50 of 1E-300", Soil_File(false, "1 0 50", "100 500 1e-300", "100 500 0.02"),
         at("epsilon-50", "top", "1E-300", 15) + eps},
        {"negative epsilon-50", Soil_File(true, "2 0 15", "9 100 0.005 0", "9 100 -0.005 0"),
         at("epsilon-50", "bottom", "-0.005", 21) + eps},
        {"epsilon-50 above 1", Soil_File(true, "17 0 15", "9 12 10 2", "9 12 10 0.02"),
         at("epsilon-50", "top", "2", 20) + eps},
        {"epsilon-50 of a cemented silt", Soil_File(false, "11 0 50", "110 200 30 1.5 0", "110 200 30 0.01 0"),
         at("epsilon-50", "top", "1.5", 15) + eps},
        {"stiff clay k above 10000 pci", Soil_File(false, "4 0 50", "110 2000 0.005 10001", "110 2000 0.005 500"),
         at("subgrade modulus k", "top", "10001", 15) + us_k},
        {"SI cemented silt k", Soil_File(true, "11 0 15", "18 10 30 0.01 1e7", "18 10 30 0.01 0"),
         at("subgrade modulus k", "top", "1E+07", 20) + si_k},
        {"negative elastic subgrade k", Soil_File(false, "13 0 50", "110 -100", "110 100"),
         at("subgrade modulus k", "top", "-100", 15) + "It must lie between 0 and 360000 pci."},
        // The elastic subgrade's k, which may stand for rock, ends with the
        // rock moduli rather than with the clays' k.
        {"SI elastic subgrade k", Soil_File(true, "13 0 15", "18 28000", "18 9.7721e7"),
         at("subgrade modulus k", "bottom", "9.7721E+07", 21) + "It must lie between 0 and 9.77209E+07 kN/m^3."},
        {"elastic subgrade k", Soil_File(false, "13 0 50", "110 360001", "110 100"),
         at("subgrade modulus k", "top", "360001", 15) + "It must lie between 0 and 360000 pci."},
        {"intact rock modulus",
         Soil_File(false, "16 0 50", "150 5500 36 0.25 55 1.1e8 0", "150 5500 36 0.25 55 1.1e6 0"),
         at("intact rock modulus Ei", "top", "1.1E+08", 15) + us_rock},
        {"SI rock mass modulus",
         Soil_File(true, "16 0 15", "23 38000 36 0.25 55 7.6e6 0", "23 38000 36 0.25 55 7.6e6 -1"),
         at("rock mass modulus Erm", "bottom", "-1", 21) + si_rock},
        // A rock strength of 0 or less ended a massive rock run with runtime
        // error 28, a weak rock run with input error 62 or 16 naming no
        // value, a vuggy limestone run unconverged or as an unstable pile.
        {"massive rock qu of 0", Soil_File(false, "16 0 50", "150 0 36 0.25 55 1.1e6 0", "150 5500 36 0.25 55 1.1e6 0"),
         at("uniaxial compressive strength qu", "top", "0", 15) + us_qu},
        {"SI massive rock qu negative",
         Soil_File(true, "16 0 15", "23 38000 36 0.25 55 7.6e6 0", "23 -38000 36 0.25 55 7.6e6 0"),
         at("uniaxial compressive strength qu", "bottom", "-38000", 21) + si_qu},
        {"SI massive rock qu just below 1 psi",
         Soil_File(true, "16 0 15", "23 6.89475 36 0.25 55 7.6e6 0", "23 38000 36 0.25 55 7.6e6 0"),
         at("uniaxial compressive strength qu", "top", "6.89475", 20) + si_qu},
        {"massive rock qu of 1E308",
         Soil_File(false, "16 0 50", "150 5500 36 0.25 55 1.1e6 0", "150 1e308 36 0.25 55 1.1e6 0"),
         at("uniaxial compressive strength qu", "bottom", "1E+308", 16) + us_qu},
        {"weak rock qu of 0", Soil_File(false, "8 0 50", "140 0 50000 50 0.0005", "140 1000 50000 50 0.0005"),
         at("uniaxial compressive strength qu", "top", "0", 15) + us_qu},
        {"SI weak rock qu negative", Soil_File(true, "8 0 15", "21 5000 1e6 50 0.0005", "21 -5000 1e6 50 0.0005"),
         at("uniaxial compressive strength qu", "bottom", "-5000", 21) + si_qu},
        {"vuggy limestone qu of 0", Soil_File(false, "9 0 50", "140 1800", "140 0"),
         at("uniaxial compressive strength qu", "bottom", "0", 16) + us_qu},
        {"SI vuggy limestone qu above 500000 psi", Soil_File(true, "9 0 15", "22 3.44738e6", "22 12000"),
         at("uniaxial compressive strength qu", "top", "3.44738E+06", 20) + si_qu},
        // GSI beyond the Hoek-Brown scale: 1E308 ended the run with runtime
        // error 28, the others ran on a rock mass stronger than its intact rock.
        {"GSI below 0", Soil_File(false, "16 0 50", "150 5500 36 0.25 -1 1.1e6 0", "150 5500 36 0.25 55 1.1e6 0"),
         at("geological strength index GSI", "top", "-1", 15) + gsi},
        {"SI GSI above 100",
         Soil_File(true, "16 0 15", "23 38000 36 0.25 100.5 7.6e6 0", "23 38000 36 0.25 55 7.6e6 0"),
         at("geological strength index GSI", "top", "100.5", 20) + gsi},
        {"GSI of 1E308", Soil_File(false, "16 0 50", "150 5500 36 0.25 1e308 1.1e6 0", "150 5500 36 0.25 55 1.1e6 0"),
         at("geological strength index GSI", "top", "1E+308", 15) + gsi},
        // Strengths of 1E+20: a soft clay's in SI, with the default
        // epsilon-50, ended with runtime error 28, its deflection
        // Not-A-Number, naming nothing.
        {"SI soft clay cohesion of 1E+20", Soil_File(true, "1 0 15", "18 1e20 0", "18 1e20 0"),
         at("cohesion c", "top", "1E+20", 20) + "It must lie at or below 1.72368E+06 kPa."},
        {"SI soft clay with J, cohesion of 1E+20", Soil_File(true, "15 0 15", "18 30 0 0.5", "18 1e20 0 0.5"),
         at("cohesion c", "bottom", "1E+20", 21) + "It must lie at or below 1.72368E+06 kPa."},
        {"stiff clay in water, cohesion of 1E+20", Soil_File(false, "2 0 50", "110 1e20 0.005 0", "110 2000 0.005 0"),
         at("cohesion c", "top", "1E+20", 15) + "It must lie at or below 3.6E+07 psf."},
        {"stiff clay above water, cohesion just above its end",
         Soil_File(false, "3 0 50", "110 2000 0.005", "110 3.6000001e7 0.005"),
         at("cohesion c", "bottom", "36000001", 16) + "It must lie at or below 3.6E+07 psf."},
        {"SI stiff clay with k, cohesion of 1E+20", Soil_File(true, "4 0 15", "18 1e20 0.005 0", "18 100 0.005 0"),
         at("cohesion c", "top", "1E+20", 20) + "It must lie at or below 1.72368E+06 kPa."},
        {"cemented silt cohesion of 1E+20", Soil_File(false, "11 0 50", "110 200 30 0.01 0", "110 1e20 30 0.01 0"),
         at("cohesion c", "bottom", "1E+20", 16) + "It must lie at or below 3.6E+07 psf."},
        {"hybrid liquefied sand residual strength of 1E+20", Soil_File(false, "17 0 50", "110 12 1e20 0.02", "110 12 0 0.02"),
         at("residual shear strength", "top", "1E+20", 15) + "It must lie at or below 3.6E+07 psf."},
        {"SI hybrid liquefied sand blow count of 1E+20", Soil_File(true, "17 0 15", "18 12 0 0.02", "18 1e20 0 0.02"),
         at("blow count (N1)60-cs", "bottom", "1E+20", 21) + "It must lie at or below 1000."},
        {"Piedmont blow count of 1E+308", Soil_File(false, "10 0 50", "110 1 1e308 0 0 0", "110 1 20 0 0 0"),
         at("blow count N60", "top", "1E+308", 15) + "It must lie at or below 1000."},
        {"SI Piedmont cone resistance of 1E+20", Soil_File(true, "10 0 15", "18 2 0 1e20 0 0", "18 2 0 500 0 0"),
         at("cone tip resistance qc", "top", "1E+20", 20) + "It must lie at or below 3.44737E+06 kPa."},
        {"Piedmont dilatometer modulus of 1E+20", Soil_File(false, "10 0 50", "110 3 0 0 500 0", "110 3 0 0 1e20 0"),
         at("dilatometer modulus", "bottom", "1E+20", 16) + "It must lie at or below 500000 psi."},
        {"Piedmont pressuremeter modulus of 1E+20", Soil_File(false, "10 0 50", "110 4 0 0 0 1e20", "110 4 0 0 0 500"),
         at("pressuremeter modulus", "top", "1E+20", 15) + "It must lie at or below 500000 psi."},
        {"loess cone resistance of 1E+20", Soil_File(false, "12 0 50", "110 500", "110 1e20"),
         at("cone tip resistance qc", "bottom", "1E+20", 16) + "It must lie at or below 500000 psi."},
        // An RQD outside 0 to 100 % was input error 49 at the first node,
        // naming neither the layer nor the line.
        {"weak rock RQD of 150 %", Soil_File(false, "8 0 50", "140 1000 50000 150 0.0005", "140 1000 50000 50 0.0005"),
         at("RQD", "top", "150", 15) + "It must lie between 0 and 100 %."},
        {"SI weak rock RQD below 0", Soil_File(true, "8 0 15", "21 5000 1e6 50 0.0005", "21 5000 1e6 -1 0.0005"),
         at("RQD", "bottom", "-1", 21) + "It must lie between 0 and 100 %."},
        // The buckling fit divides by the thrusts, the bar spacing is
        // reported over the aggregate size.
        {"buckling load of 1E-308", Buckling_File(false, "1E-308"),
         "The largest compression load of the section PILE BUCKLING ANALYSIS DATA is 1E-308 (line 20).\n"
         "          It must lie between 1 and 1E+10 lbs."},
        {"SI buckling load below 1 lb", Buckling_File(true, "0.0044482"),
         "The largest compression load of the section PILE BUCKLING ANALYSIS DATA is 0.0044482 (line 25).\n"
         "          It must lie between 0.00444823 and 4.44822E+07 kN."},
        {"aggregate of 1E-308 in", Aggregate_File(false, "1e-308"),
         "The maximum aggregate size of Section 1 in the section SECTIONS is 1E-308 (line 20).\n"
         "          It must be 0 or between 0.01 and 10 in."},
        {"SI aggregate finer than 0.254 mm", Aggregate_File(true, "0.25"),
         "The maximum aggregate size of Section 1 in the section SECTIONS is 0.25 (line 25).\n"
         "          It must be 0 or between 0.254 and 254 mm."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        EXPECT_EQ(Read(c.file), 140);
        EXPECT_TRUE(Has(Report(), "**** Input Data Error No. 40 ****\n\nProblem:  " + c.says + "\n")) << Report();
    }
}

// The ends of the ranges and the values that ask for a default are read;
// the runs at the ends are in the end-to-end tests.
TEST_F(Unprintable_Values_Refused, SoilValuesAtTheEndsOfTheirRangesRead) {
    struct Case {
        const char* name;
        bool si;
        std::string layer, top, bottom;
    };
    const Case cases[] = {
        {"soft clay from no weight to 500 pcf, default epsilon-50", false, "1 0 50", "0 500 0", "500 500 1"},
        {"SI stiff clay at the ends of epsilon-50 and k", true, "2 0 15", "78.5437 100 1e-5 2.71447e6", "0 100 1 -5"},
        {"sand with k at 10000 pci", false, "5 0 50", "110 35 10000", "110 35 10000"},
        {"API sand with a negative k for the default", false, "6 0 50", "110 35 -1", "110 35 -1e308"},
        {"elastic subgrade without springs", false, "13 0 50", "110 0", "110 10000"},
        // A shaft in rock taken as an elastic subgrade, and the range's end.
        {"SI rock as an elastic subgrade of 5E+06 kN/m3", true, "13 0 15", "23 5e6", "23 5e6"},
        {"rock as an elastic subgrade of 18420 pci", false, "13 0 50", "150 18420", "150 18420"},
        {"elastic subgrade at its end", false, "13 0 50", "150 360000", "150 0"},
        {"SI elastic subgrade at its end", true, "13 0 15", "23 0", "23 9.77209e7"},
        {"weak rock at both ends of its modulus", false, "8 0 50", "140 1000 0 50 0.0005", "140 1000 1e8 50 0.0005"},
        {"SI massive rock at both ends of its moduli", true, "16 0 15", "23 38000 36 0.25 55 6.89475e8 0",
         "23 38000 36 0.25 55 0 6.89475e8"},
        // The bottom line's GSI is passed over, unchecked.
        {"massive rock at both ends of qu, GSI 0", false, "16 0 50", "150 1 36 0.25 0 1.1e6 0",
         "150 500000 36 0.25 -50 1.1e6 0"},
        {"SI massive rock at both ends of qu, GSI 100", true, "16 0 15", "23 3.44737e6 36 0.25 100 7.6e6 0",
         "23 6.89476 36 0.25 1e308 7.6e6 0"},
        {"weak rock at both ends of qu", false, "8 0 50", "140 1 50000 50 0.0005", "140 500000 50000 50 0.0005"},
        {"SI vuggy limestone at both ends of qu", true, "9 0 15", "22 3.44737e6", "22 6.89476"},
        // The strengths, readings and blow counts at their ends.
        {"soft clay at the end of cohesion", false, "1 0 50", "100 3.6e7 0", "100 3.6e7 0"},
        {"SI stiff clay at the end of cohesion", true, "2 0 15", "18 1.72368e6 0 0", "18 1.72368e6 0 0"},
        {"hybrid liquefied sand at its ends", false, "17 0 50", "110 1000 3.6e7 0.02", "110 1000 0 0.02"},
        {"SI Piedmont cone at its ends", true, "10 0 15", "18 2 1000 3.44737e6 0 0", "18 2 1000 3.44737e6 0 0"},
        {"loess at the end of qc", false, "12 0 50", "110 500000", "110 500000"},
        {"weak rock at both ends of RQD", false, "8 0 50", "140 1000 50000 0 0.0005", "140 1000 50000 100 0.0005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        EXPECT_EQ(Read(Soil_File(c.si, c.layer, c.top, c.bottom)), 0) << Report();
    }
}

}  // namespace
}  // namespace torvi
