#pragma once
// A straight elastic pile set directly in the records (internal units), with
// the output units kept in memory, for the tests of the pile solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/node_grid.hpp"
#include "engine/output/run_units.hpp"

namespace torvi::test {

class Solver_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Run_Options.IUNITS = 1;
        Set_Unit_Labels(1);
        Run_Options.i_Analysis_Type = 1;  // bending stiffness of the property table
        Run_Options.IterationsLimit = 100;
        Run_Options.ConvergenceTolerance = 1e-9;
        Run_Options.MaxDeflectionLimit = 1e6;
    }
    void TearDown() override { Close_Run_Units(); }

    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }

    // One section of constant EI (width 1, area 1) over the whole length.
    static void Set_Pile(double length, double EI, int increments) {
        Pile_Geometry_Data.PileLength = length;
        Pile_Geometry_Data.NumberPileIncrements = increments;
        Pile_Section_Map.i_Number_of_Sections = 1;
        auto& t = Pile_Property_Table;
        t.NumPropPoints = 2;
        t.XPropPoint(1) = 0.0;
        t.XPropPoint(2) = length;
        for (int p = 1; p <= 2; ++p) {
            t.WidthPropPoint(p) = 1.0;
            t.AreaPropPoint(p) = 1.0;
            t.IPropPoint(p) = 1.0;
            t.EPropPoint(p) = EI;
        }
        Build_Node_Grid();
    }
    // The bending stiffness of the pile follows the moment-curvature curve of
    // its one section: one thrust row, at zero, through the points (c, M) in
    // 1/in and kip-in, its first stiffness that of the first point.
    static void Set_Curve_Of_Section_1(const std::vector<double>& c, const std::vector<double>& M) {
        Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
        Pile_Section_Data(1).i_Section_Type = Section_Drilled_Shaft;
        auto& mc = Moment_Curvature_Tables;
        mc.NumAxialThrusts = 1;
        mc.AxialThrustLoad(1) = 0.0;
        mc.NumCurvPnts(1, 1) = static_cast<int32_t>(c.size());
        for (std::size_t p = 0; p < c.size(); ++p) {
            mc.CurvatureCurve(1, 1, static_cast<int>(p) + 1) = c[p];
            mc.MomentCurve(1, 1, static_cast<int>(p) + 1) = M[p];
        }
        mc.EICurve(1, 1, 1) = M[0] / c[0];
    }
    // Load case k with head condition `type` and its two head values.
    static void Set_Case(int k, int type, double load1, double load2, double axial = 0.0) {
        auto& c = Pile_Head_Loading;
        if (c.NumLoadCases < k) c.NumLoadCases = k;
        c.i_LoadType(k) = type;
        c.PileHeadLoad1(k) = load1;
        c.PileHeadLoad2(k) = load2;
        c.AxialLoad(k) = axial;
    }
    static void Set_Soil_Modulus(double k) {
        for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) Pile_Node_Data.EsNode(i) = k;
    }
    // Case 1 set up, its soil moduli fixed at k, and iterated to convergence.
    static Case_Outcome Solve_On_Constant_Soil(double k, int32_t& passes) {
        Set_Up_Load_Case(1);
        Set_Soil_Modulus(k);
        return Iterate_Load_Case(1, passes);
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
};

}  // namespace torvi::test
