// FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Premature_End;

class Special_Controls : public test::Input_File_Test {};

// A body read to its last line leaves END as the next keyword line: one line
// too few or too many would end the read with an error.
TEST_F(Special_Controls, EachBodyIsReadExactlyToItsLastLine) {
    struct Case {
        std::string options;
        std::string section;
        int body_lines;
    };
    const Case cases[] = {
        {"", "FOUNDATION STIFFNESS\n1\n10\n0\n", 3},
        {"", "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n0.01\n", 5},
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n2\n4\n0.1\n0.2\n0.4\n0.8\n1000\n", 8},
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n20\n2.0\n0.1\n1000\n", 6},
        {"ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n1\n20\n100\n0\n0.001\n0\n50000\n", 7},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.options, c.section)), 0) << c.section << Report();
        EXPECT_EQ(Report(), "");
    }
}

TEST_F(Special_Controls, StoredValues) {
    ASSERT_EQ(Read(File_With("ComputePushover YES\nComputePileBuckling YES\n",
                             "FOUNDATION STIFFNESS\n2\n101\n1\n0.5\n0.01\n"
                             "PILE PUSHOVER ANALYSIS DATA\n2\n0\n20\n2.0\n0.1\n1000\n"
                             "PILE BUCKLING ANALYSIS DATA\n2\n20\n100\n200\n0.001\n3E6\n50000\n")),
              0);
    const auto& k = Pile_Head_Stiffness_Control;
    EXPECT_EQ(k.i_KMethod, 2);
    EXPECT_EQ(k.NumKPoints, 101);
    EXPECT_EQ(k.i_KSpacing, 1);
    EXPECT_EQ(k.YTopMaxK, 0.5);
    EXPECT_EQ(k.RotTopMaxK, 0.01);
    const auto& p = Pushover_Control;
    EXPECT_EQ(p.i_PushoverHead, 2);
    EXPECT_EQ(p.NumPushoverPoints, 20);
    EXPECT_EQ(p.YPushoverMax, 2.0);  // the first value: the deflection of the last step
    EXPECT_EQ(p.YPushoverMin, 0.1);
    EXPECT_EQ(p.PushoverAxialLoad, 1000.0);
    const auto& b = Buckling_Control;
    EXPECT_EQ(b.i_BucklingHead, 2);
    EXPECT_EQ(b.NumBucklingLoads, 20);
    EXPECT_EQ(b.VTopBuckling, 100.0);
    EXPECT_EQ(b.MTopBuckling, 200.0);
    EXPECT_EQ(b.STopBuckling, 0.001);
    EXPECT_EQ(b.RTopBuckling, 3e6);
    EXPECT_EQ(b.PMaxBuckling, 50000.0);

    // User deflections; the minimum and maximum of an earlier read stay.
    ASSERT_EQ(Read(File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.3\n0.9\n500\n")), 0);
    EXPECT_EQ(p.YPushoverUser(3), 0.9);
    EXPECT_EQ(p.YPushoverMax, 2.0);
    EXPECT_EQ(p.PushoverAxialLoad, 500.0);
}

TEST_F(Special_Controls, CountsAbove101WriteTheirMessageAndStopTheRun) {
    struct Case {
        std::string options;
        std::string section;
        std::string message;
        std::string name;
        const int32_t* count;
    };
    const Case cases[] = {
        {"", "FOUNDATION STIFFNESS\n0\n102\n0\n",
         "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101", "FOUNDATION STIFFNESS",
         &Pile_Head_Stiffness_Control.NumKPoints},
        // User deflections beyond the capacity are never read into the record.
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n205\n",
         "Problem:  The number of pushover steps = 205 and exceeds the maximum of 101", "PILE PUSHOVER ANALYSIS DATA",
         &Pushover_Control.NumPushoverPoints},
        {"ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n102\n",
         "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101",
         "PILE BUCKLING ANALYSIS DATA", &Buckling_Control.NumBucklingLoads},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.options, c.section + "1\n1\n1\n1\n1\n")), 192) << c.section;
        const std::string report = Report();
        EXPECT_EQ(report.rfind("**** INPUT ERROR ****\n\n" + c.message + "\n\n\n**** Input Data Error No. 92 ****", 0),
                  0u)
            << report;
        EXPECT_TRUE(Has(report, "in the section " + c.name + " is ")) << report;
        EXPECT_GT(*c.count, 101);  // the count stays as read
    }
    EXPECT_EQ(Pushover_Control.YPushoverUser(1), 0.0);
}

TEST_F(Special_Controls, SectionWithoutItsOptionIsInputError99OnItsFirstDataLine) {
    EXPECT_EQ(Read(File_With("ComputePushover NO\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n20\n2.0\n0.1\n1000\n")), 199);
    EXPECT_TRUE(test::Is_Error_99(Report(), "0", 14, Premature_End(99))) << Report();
    EXPECT_EQ(Read(File_With("", "PILE BUCKLING ANALYSIS DATA\n1\n20\n100\n0\n0.001\n0\n50000\n")), 199);
}

// A section one line short reads each value after the line left out from the
// line below: the last is looked for on END, or a value fails the check of
// the field it was taken for. Either block says that a line is missing,
// where the section ended, and from which line each value was read.
// File_With puts the keyword line on line 13 with an option line, on 12
// without.
TEST_F(Special_Controls, SectionOneLineShortSaysALineIsMissing) {
    const std::string solution = "Solution: Give the section the line it lacks; a line left out has each value\n"
                                 "          after it read from the line below its own.\n";
    struct Case {
        std::string options, section;
        int code;
        std::string block;  // from the first line of the Problem on
    };
    const Case cases[] = {
        // The smallest deflection left out: the axial load is taken for it.
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n6\n0.05\n200\n", 140,
         "Problem:  The smallest pushover deflection of the section PILE PUSHOVER ANALYSIS DATA is 200 (line 18).\n"
         "          It must lie between 0 and the largest pushover deflection, 0.05.\n"
         "          In the section PILE PUSHOVER ANALYSIS DATA a line is missing: it\n"
         "          gives 5 lines after its keyword line (line 13) and takes 6 with the\n"
         "          values read before this one, so this line may hold the value of the\n"
         "          line after it. Its values were read as the pile-head fixity code\n"
         "          (line 14), the distribution code of the pushover deflections (line\n"
         "          15), the number of pushover steps (line 16), the largest pushover\n"
         "          deflection (line 17) and the smallest pushover deflection (line 18).\n"},
        // The axial load looked for on END; the deflections given one by one
        // are listed as one run.
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.01\n0.02\n200\n", 191,
         "Problem:  A number was expected in the section PILE PUSHOVER ANALYSIS DATA where line 20 has \"END\":\n"
         "          END\n"
         "          The section PILE PUSHOVER ANALYSIS DATA ends on line 20 before its\n"
         "          axial load: a line is missing. It gives 6 lines after its keyword\n"
         "          line (line 13) and takes 7 with the values read. Its values were\n"
         "          read as the pile-head fixity code (line 14), the distribution code\n"
         "          of the pushover deflections (line 15), the number of pushover steps\n"
         "          (line 16) and the pushover deflections (lines 17 to 19).\n"},
        // Method 2 takes two lines more; the file ends without END.
        {"", "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n", 190,
         "Problem:  The input data file ends inside the section FOUNDATION STIFFNESS,\n"
         "          after line 16.\n"
         "          The section FOUNDATION STIFFNESS ends with the file before its\n"
         "          largest pile-head rotation: a line is missing. It gives 4 lines\n"
         "          after its keyword line (line 12) and takes 5 with the values read.\n"
         "          Its values were read as the stiffness computation method (line 13),\n"
         "          the number of points of the stiffness matrix (line 14), the spacing\n"
         "          code of the stiffness points (line 15) and the largest pile-head\n"
         "          displacement (line 16).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        Reset_All_Records();
        std::string file = File_With(c.options, c.section);
        if (c.code == 190) file.resize(file.size() - 4);  // no END
        EXPECT_EQ(Read(file), c.code) << Report();
        EXPECT_TRUE(Has(Report(), c.block + solution)) << Report();
    }

    // Any line of the buckling section left out: the block says so.
    const std::string buckling[] = {"1", "20", "100", "0", "0.001", "0", "50000"};
    for (std::size_t k = 0; k < std::size(buckling); ++k) {
        std::string body;
        for (std::size_t j = 0; j < std::size(buckling); ++j)
            if (j != k) body += buckling[j] + "\n";
        SCOPED_TRACE(body);
        Reset_All_Records();
        EXPECT_GT(Read(File_With("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n" + body)), 0);
        EXPECT_TRUE(Has(Report(), "a line is missing")) << Report();
        EXPECT_TRUE(Has(Report(), solution)) << Report();
    }

    // A section of all its lines with a wrong value keeps the plain block.
    Reset_All_Records();
    EXPECT_EQ(Read(File_With("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n1\n20\n100\n0\n0.001\n0\n-5\n")),
              140);
    EXPECT_FALSE(Has(Report(), "missing")) << Report();
    EXPECT_TRUE(Has(Report(), "Solution: Correct the input data file.\n")) << Report();
}

}  // namespace
}  // namespace torvi
