#pragma once
// The section work records set by hand, as the section driver would leave
// them for one section, with the output units in memory.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "engine/model/unit_labels.hpp"
#include "test_support.hpp"

namespace torvi::test {

class Section_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Use_Units(1);
    }
    void TearDown() override { Close_Run_Units(); }

    // The run's and the section's unit labels, the latter blank-padded to 8
    // characters as the section driver keeps them.
    static void Use_Units(int32_t units) {
        Run_Options.IUNITS = units;
        Set_Unit_Labels(units);
        auto& l = Section_Unit_Labels;
        const bool us = units == 1;
        l.SectionUnits = units;
        l.SecLblLength = Fit_Text(us ? "in" : "m", 8);
        l.SecLblStress = Fit_Text(us ? "ksi" : "kPa", 8);
        l.SecLblForce = Fit_Text(us ? "kips" : "kN", 8);
        l.SecLblArea = Fit_Text(us ? "sq. in." : "sq. m", 8);
        l.SecLblInertia = Fit_Text(us ? "in^4" : "m^4", 8);
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static bool Report_Has(const std::string& fragment) { return Report().find(fragment) != std::string::npos; }
};

// The section driver's tests: one pile section, section 1 the current one.
class Section_Driver_Fixture : public Section_Fixture {
protected:
    void SetUp() override {
        Section_Fixture::SetUp();
        Run_Status.i_Current_Section = 1;
        Pile_Section_Map.i_Number_of_Sections = 1;
    }
};

}  // namespace torvi::test
