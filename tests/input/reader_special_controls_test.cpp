// FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace torvi
