#include "section/materials.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

using Per_Slice = Section_Slice_Data_Record::Per_Slice;


// Crushing strain of unconfined concrete, the share of f'c lost on the way
// to it, and the small stress left beyond it (not zero, so that a crushed
// section keeps a defined stiffness).
constexpr double Crushing_Strain = 0.0038;
constexpr double Descent_Share = 0.15;
constexpr double Residual_Stress = 0.001;

// Code 3: a plateau at f'c up to this strain.
constexpr double Plateau_End_3 = 0.006;
// Code 4: parabola, then a rise to a confined plateau, which ends at the last strain.
constexpr double Parabola_End_4 = 0.0017813;
constexpr double Rise_Start_Share_4 = 0.98803;
constexpr double Rise_End_Strain_4 = 0.0035;
constexpr double Plateau_Share_4 = 1.176;
constexpr double Plateau_End_4 = 0.016;

// Strands and high-strength bars, in ksi.
constexpr double Strand_Modulus = 28500.0;
constexpr double Bar_Modulus = 29000.0;
struct PCI_Curve {
    double fpu, limit, a, b;
};
constexpr PCI_Curve PCI_250{250.0, 0.0076, 0.04, 0.0064};
constexpr PCI_Curve PCI_270{270.0, 0.0086, 0.04, 0.007};
constexpr PCI_Curve PCI_300{300.0, 0.0088846, 0.0835, 0.0071};
constexpr double Smooth_145_Yield = 145.0;
constexpr double Smooth_160_Yield = 160.0;
// Deformed bars by bar size, as the strand table gives their strength.
constexpr double Deformed_Bar_Yield[] = {157.0, 150.0, 160.0, 150.0, 160.0, 150.0};
constexpr double Deformed_Bar_Default_Yield = 150.0;

enum Strand_Code : int32_t {
    Strand_PCI_250 = 4,
    Strand_PCI_270 = 5,
    Strand_PCI_300 = 6,
    Bar_Smooth_145 = 7,
    Bar_Smooth_160 = 8,
    Bar_Deformed = 9,
};

int Slice_Count() { return std::clamp(Section_Slice_Data.NumSlices, 0, NumSectionSlices); }

double Parabola(double fc, double x) { return fc * (2.0 * x - x * x); }

// Compressive stress (e > 0) by concrete code; core concrete of code 2
// follows the falling parabola beyond eps0.
double Compression_Stress(int32_t code, bool core, double e, double fc, double eps0) {
    const double x = e / eps0;
    switch (code) {
        case Concrete_Unconfined:
            if (e > Crushing_Strain) return Residual_Stress;
            // Past 2 eps0 the parabola would turn a compression into tension.
            if (core || x < 1.0) return std::max(Parabola(fc, x), 0.0);
            if (!(Crushing_Strain > eps0)) return fc;
            return fc - Descent_Share * fc * (e - eps0) / (Crushing_Strain - eps0);
        case Concrete_Plateau_0006:
            if (x < 1.0) return Parabola(fc, x);
            return e <= Plateau_End_3 ? fc : Residual_Stress;
        case Concrete_Plateau_0016:
            if (e <= Parabola_End_4) return std::max(Parabola(fc, x), 0.0);
            if (e <= Rise_End_Strain_4)
                return fc * (Rise_Start_Share_4 + (Plateau_Share_4 - Rise_Start_Share_4) * (e - Parabola_End_4) /
                                                      (Rise_End_Strain_4 - Parabola_End_4));
            return e <= Plateau_End_4 ? Plateau_Share_4 * fc : Residual_Stress;
        default:
            return 0.0;
    }
}

bool Has_Concrete_Law(int32_t code) {
    return code == Concrete_Unconfined || code == Concrete_Plateau_0006 || code == Concrete_Plateau_0016;
}

// Strain at the tension edge for the iteration's trial neutral axis. The
// slice strains are total strains, so the concrete prestrain is already in
// them and is not added again.
double Tension_Edge_Strain() {
    return (Section_Curve_Data.TrialNeutralAxis - Section_Outline_Data.BendingDepth) * fn_Current_Curvature();
}

// Fills stress by the concrete law; crack is the crack state on entry and
// leaves as the state after the last slice. Visited from the compression
// edge, the tension side follows the mirrored parabola until the first slice
// below ft; that slice and every one beyond carry nothing.
void Fill_Concrete(Per_Slice& stress, int32_t code, bool core, bool no_tension, bool& crack) {
    const auto& m = Section_Material_Data;
    auto& s = Section_Slice_Data;
    const double fc = m.ConcreteStrength;
    const double eps0 = m.PeakStrain;
    const int n = Slice_Count();
    if (!(fc > 0.0) || !(eps0 > 0.0)) {
        for (int k = 1; k <= n; ++k) stress(k) = 0.0;  // concrete without strength carries nothing
        return;
    }
    const double ft = m.ConcreteTensileStrength;
    for (int k = 1; k <= n; ++k) {
        const double e = s.SliceStrain(k);
        if (e > 0.0) {
            stress(k) = Compression_Stress(code, core, e, fc, eps0);
            continue;
        }
        if (!crack) {
            const double x = -e / eps0;
            const double t = -Parabola(fc, x);
            // Beyond the parabola's peak the concrete has failed in tension,
            // even when a weak concrete never drops below ft on the way.
            if (t < ft || no_tension || x >= 1.0) crack = true;
            else stress(k) = t;
        }
        if (crack) stress(k) = 0.0;
    }
}

// Elastic-perfectly-plastic steel; a steel without strength carries nothing.
double Elastic_Plastic(double E, double fy, double e, bool& clipped) {
    clipped = false;
    if (!(fy > 0.0)) return 0.0;
    const double s = E * e;
    if (s > fy) {
        clipped = true;
        return fy;
    }
    if (s < -fy) {
        clipped = true;
        return -fy;
    }
    return s;
}

double PCI_Stress(const PCI_Curve& c, double e) {
    const double a = std::fabs(e);
    if (a <= c.limit) return Strand_Modulus * e;
    return std::copysign(c.fpu - c.a / (a - c.b), e);
}

double Deformed_Bar_Strength() {
    const int32_t section = Run_Status.i_Current_Section;
    if (section < 1 || section > MaxPileSections) return Deformed_Bar_Default_Yield;
    const int32_t size = Pile_Section_Data(section).Strand_Size_Index(1);
    constexpr int32_t sizes = static_cast<int32_t>(std::size(Deformed_Bar_Yield));
    return size >= 0 && size < sizes ? Deformed_Bar_Yield[size] : Deformed_Bar_Default_Yield;
}

// Stress in ksi of strand or high-strength bar steel at strain e.
double Strand_Stress(int32_t code, double e, double deformed_fy) {
    bool clipped = false;
    switch (code) {
        case Strand_PCI_250: return PCI_Stress(PCI_250, e);
        case Strand_PCI_270: return PCI_Stress(PCI_270, e);
        case Strand_PCI_300: return PCI_Stress(PCI_300, e);
        case Bar_Smooth_145: return Elastic_Plastic(Bar_Modulus, Smooth_145_Yield, e, clipped);
        case Bar_Smooth_160: return Elastic_Plastic(Bar_Modulus, Smooth_160_Yield, e, clipped);
        case Bar_Deformed: return Elastic_Plastic(Bar_Modulus, deformed_fy, e, clipped);
        default: return 0.0;
    }
}

// Steel of one component over slices first..last; only a slice that holds
// the steel can report its yielding.
void Fill_Steel(Per_Slice& stress, const Per_Slice& area, double E, double fy, int first, int last) {
    const auto& s = Section_Slice_Data;
    bool yielded = false;
    for (int k = std::max(first, 1); k <= std::min(last, Slice_Count()); ++k) {
        bool clipped = false;
        stress(k) = Elastic_Plastic(E, fy, s.SliceStrain(k), clipped);
        if (clipped && area(k) > 0.0) yielded = true;
    }
    if (yielded) Section_Curve_Data.b_Yielded = True_Value;
}

}  // namespace

double fn_Current_Curvature() {
    const auto& c = Section_Curve_Data;
    if (c.i_curve < 1 || c.i_curve > MaxCurvePoints || c.i_ThrustRow < 1 || c.i_ThrustRow > MaxSectionThrusts)
        return 0.0;
    return c.PointCurvature(c.i_curve, c.i_ThrustRow);
}

void Compute_Concrete_Stresses() {
    auto& s = Section_Slice_Data;
    auto& c = Section_Curve_Data;
    const auto& m = Section_Material_Data;
    const int32_t code = m.OuterConcreteModel;
    if (!Has_Concrete_Law(code)) {
        for (int k = 1; k <= Slice_Count(); ++k) s.ConcreteSliceStress(k) = 0.0;
        return;
    }
    const bool edge_cracked = Tension_Edge_Strain() < m.CrackingStrain;
    // The unconfined law decides the crack state afresh for every strain
    // state; the others carry it on.
    const bool unconfined = code == Concrete_Unconfined;
    bool crack = edge_cracked || (!unconfined && Is_True(c.b_Cracked));
    const bool no_tension = unconfined && Is_True(c.b_TensionCracked);
    Fill_Concrete(s.ConcreteSliceStress, code, false, no_tension, crack);
    c.b_Cracked = To_Logical(crack);
}

void Compute_Core_Concrete_Stresses() {
    auto& c = Section_Curve_Data;
    const auto& m = Section_Material_Data;
    const int32_t code = m.CoreConcreteModel;
    if (code < Concrete_Unconfined || code > Concrete_Confined_2) return;
    auto& s = Section_Slice_Data;
    if (!Has_Concrete_Law(code)) {
        for (int k = 1; k <= Slice_Count(); ++k) s.InsideCoreSliceStress(k) = 0.0;
        return;
    }
    bool crack = Is_True(c.b_Cracked) || Tension_Edge_Strain() < m.CrackingStrain;
    Fill_Concrete(s.InsideCoreSliceStress, code, true, false, crack);
    if (crack) c.b_Cracked = True_Value;
}

void Compute_Rebar_Stresses() {
    auto& s = Section_Slice_Data;
    const auto& m = Section_Material_Data;
    const int n = Slice_Count();
    s.RebarSliceStress.Fill(0.0);
    const int32_t code = m.i_Steel_Model;
    if (code == Steel_Rebar) {
        Fill_Steel(s.RebarSliceStress, s.RebarSliceArea, m.SteelModulus, m.SteelStrength, 1, n);
        return;
    }
    if (code < Strand_PCI_250 || code > Bar_Deformed) return;
    const double to_unit = SI_Units() ? Kpa_Per_Ksi : 1.0;
    const double deformed_fy = code == Bar_Deformed ? Deformed_Bar_Strength() : 0.0;
    const double prestrain = Prestress_Data.StrandPrestrain;
    for (int k = 1; k <= n; ++k)
        s.RebarSliceStress(k) = to_unit * Strand_Stress(code, s.SliceStrain(k) + prestrain, deformed_fy);
}

void Compute_Casing_Stresses() {
    auto& s = Section_Slice_Data;
    const auto& m = Section_Material_Data;
    Fill_Steel(s.CasingSliceStress, s.CasingSliceArea, m.CasingModulus, m.CasingYield, 1, Slice_Count());
}

void Compute_Core_Steel_Stresses() {
    if (!(Section_Outline_Data.CoreWallThickness > 0.0)) return;
    auto& s = Section_Slice_Data;
    const auto& m = Section_Material_Data;
    Fill_Steel(s.CoreSliceStress, s.CoreSliceArea, m.CoreModulus, m.CoreYield, s.CoreTopSlice, s.CoreBottomSlice);
}

}  // namespace torvi
