// The closing lines of the LRFD chapter: the combination and pile section
// whose developed moment (and shear, when section 1 has a shear capacity)
// comes closest to, or furthest beyond, its factored capacity.
#include <cstdint>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/lrfd_performance.hpp"
#include "report/results/results_report.hpp"

namespace torvi {

namespace {

// A number inside a sentence: written into its fixed field, then the blanks removed.
std::string Inline_F(double x, int w, int d) {
    // The all-blank case has to be caught before substr, which throws when it is given npos as a
    // start. With w = 15 and d = 2, a value of 12.5 is formatted as ten blanks and 12.50, and
    // comes back as 12.50.
    const std::string s = Format_F(x, w, d, Decimal_Of(Unit::Report));
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : Trim_Right(s.substr(b));
}

void Line(const std::string& label, const std::string& value) { Write_Text_Line(label + value); }

// Wording, units and decimals that differ between the moment block and the shear block, so that
// one writer serves both. The two tables fill it by position and most members are plain strings,
// so reordering the members still compiles but prints labels in the wrong places.
struct Block_Texts {
    const char* heading;
    const char* node_label;
    const char* depth_label;
    const char* value_label;
    const char* capacity_label;
    const char* fraction_label;
    int value_decimals;
    const char* us_value_unit;
    const char* si_value_unit;
    const char* si_depth_unit;
};

// Labels are padded to 40 characters, the same as those written directly in Write_Block, so that
// the equals signs line up.
const Block_Texts Moment_Texts = {
    "The load case and pile section with the greatest level of developed moment ",
    "Node Number of Max. Developed Moment  = ",
    "Depth of Maximum Developed Moment     = ",
    "Maximum Developed Bending Moment      = ",
    "Factored Moment Capacity at Node      = ",
    "Fraction of Allowable Moment Capacity = ",
    0,
    " in-lbs",
    " kN-m",
    " m",
};
const Block_Texts Shear_Texts = {
    "The load case and pile section with the greatest level of developed shear ",
    "Node Number of Maximum Shear Force    = ",
    "Depth of Maximum Developed Shear      = ",
    "Maximum Developed Shear Force         = ",
    "Factored Shear Capacity at Node       = ",
    "Fraction of Allowable Shear Capacity  = ",
    2,
    " lbs",
    " kN ",
    " m ",
};

// A unit code that is neither US nor SI gives an empty suffix, and the number is then printed
// bare.
const char* Unit_Text(int32_t units, const char* us, const char* si) {
    return units == Units_US ? us : units == Units_SI ? si : "";
}

// The kind, not the size of cap, decides how the last two lines read: a checked capacity gives two
// numbers, an elastic section gives Infinite and N/A, and the rest give N/A twice.
void Write_Block(const Block_Texts& t, int32_t k, int32_t s, int32_t n, int32_t kind, double developed, double cap,
                 double fraction) {
    const int32_t units = Run_Options.IUNITS;
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(t.heading);
    Write_Text_Line("capacity:");
    Write_Blank_Line();
    Line("LRFD Load Case No.                    = ", Format_I(k, 0));
    // The range test stands first because short-circuit evaluation then keeps a bad section number
    // from indexing the section data.
    const bool tapered = s >= 1 && s <= MaxSections && Is_True(Pile_Section_Data(s).b_Section_Tapered);
    Line("Pile Section No.                      = ", Format_I(s, 0) + (tapered ? "  (Note this section is tapered)" : ""));
    // A node number outside 1 to MaxNodes has no depth to look up, so the node line and the depth
    // line are both left out.
    if (n >= 1 && n <= MaxNodes) {
        Line(t.node_label, Format_I(n, 0));
        // Only US output is converted: 120 inches is shown as 10.00 ft, while the other cases
        // print the stored value.
        const double x = Pile_Node_Data.XNode(n);
        Line(t.depth_label, units == Units_US   ? Inline_F(x / In_Per_Ft, 15, 2) + " ft"
                            : units == Units_SI ? Inline_F(x, 15, 2) + t.si_depth_unit
                                                : Inline_F(x, 15, 2));
    }
    const char* unit = Unit_Text(units, t.us_value_unit, t.si_value_unit);
    Line(t.value_label, Inline_F(developed, 15, t.value_decimals) + unit);
    Line(t.capacity_label, kind == Check_Capacity  ? Inline_F(cap, 15, t.value_decimals) + unit
                           : kind == Check_Elastic ? std::string("Infinite")
                                                   : std::string("N/A"));
    Line(t.fraction_label, kind == Check_Capacity ? Inline_F(fraction, 10, 4) : std::string("N/A"));
}

// A pair outside the records (no table was written) names combination 1, section 1.
int32_t Case_Index(int32_t k) { return k >= 1 && k <= MaxLRFDCombinations ? k : 1; }
int32_t Section_Index(int32_t s) { return s >= 1 && s <= MaxSections ? s : 1; }

}  // namespace

// The figures come from LRFD_Check_Results, so Compute_LRFD_Checks must have run before. That
// record is indexed by section and then combination, while Write_Block takes the combination
// first; both are plain integers, so a swap compiles unnoticed.
void Write_LRFD_Critical_Cases() {
    const auto& r = LRFD_Check_Results;
    {
        const int32_t k = Case_Index(r.i_MCriticalCase);
        const int32_t s = Section_Index(r.i_MCriticalSection);
        Write_Block(Moment_Texts, k, s, r.NodeMCritical(s, k), r.i_MCheck_Kind(s, k), r.MDeveloped(s, k),
                    r.MCapFactored(s, k), r.MFraction(s, k));
    }
    // Shear keeps a critical pair of its own, so this block may name another combination and
    // section than the moment block.
    if (Is_True(Pile_Section_Data(1).b_Shear_Capacity_Given)) {
        const int32_t k = Case_Index(r.i_VCriticalCase);
        const int32_t s = Section_Index(r.i_VCriticalSection);
        Write_Block(Shear_Texts, k, s, r.NodeVCritical(s, k), r.i_VCheck_Kind(s, k), r.VDeveloped(s, k),
                    r.VCapFactored(s, k), r.VFraction(s, k));
    }
}

}  // namespace torvi
