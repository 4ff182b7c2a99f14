/*
 * Turns layered soil input into values at one depth X. Point_Value serves friction angle,
 * epsilon-50 and J with a simple rule where two points share a depth. Strength_At_Depth serves
 * strength and hands an interior profile point to Strength_At_Interface, which decides by the
 * kinds of the two layers. Average_To_Depth integrates a profile down from the ground surface.
 * Failures are recorded by the Raise functions while the lookup still returns a number, so a
 * caller must test Error_Raised() before using it.
 */
#include "soil/soil_properties.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_pass.hpp"

namespace torvi {

namespace {

using Profile = Array1<double, MaxSoilProfilePoints>;

// Address printed in the report of an interface rule that has no answer.
constexpr const char* Support_Address = "support@morvex.com";

// Clamped to the array size, so a bad count cannot drive the loops past the profile arrays; a
// negative count acts as an empty profile.
int Profile_Points() { return std::clamp(Soil_Property_Profile.Num_Profile_Points, 0, MaxSoilProfilePoints); }
// Unit weight has its own depth points and count, apart from the X_Profile the other properties
// share, so each count must stay with its own profile.
int Gamma_Points() { return std::clamp(Soil_Property_Profile.Num_Gamma_Profile_Points, 0, MaxSoilProfilePoints); }
std::string Length_Label() { return Trim_Right(Unit_Labels.Lbl_Length); }
std::string Logical_Text(bool b) { return b ? "T" : "F"; }

// The decimal mark depends on the unit written to, which is why the message builders below take
// the unit as an argument.
std::string Fixed(double x, int d, Unit u) { return Format_F(x, 0, d, Decimal_Of(u)); }

// The text is built twice, for the report and for the messages, as punctuation and decimal mark
// differ. US depths are held in inches and printed in feet: X = 300 shows as 25.000 feet.
void Raise_Phi_Depth_Error(double X) {
    auto details = [&](Unit u) {
        const bool report = u == Unit::Report;
        std::string depth;
        if (US_Units())
            depth = Fixed(X / In_Per_Ft, 3, u) + (report ? " feet." : " feet");
        else if (SI_Units())
            depth = Fixed(X, 3, u) + (report ? " meters." : " meters");
        const std::string first = "An error was detected that is related to an incompatibility";
        return std::vector<std::string>{report ? Fit_Text(first, 76) : first,
                                        "between the input data defining the embedment of the pile and",
                                        "the maximum depth of the soil shear strength data.",
                                        "",
                                        "Problem:  The value for a pile station depth is " + depth,
                                        "This depth is below the deepest extent of the input data for",
                                        "soil friction angle versus depth.",
                                        "",
                                        "Solution:  Please revise the input data by either extending ",
                                        "the maximum depth for soil friction angle or shorten the ",
                                        "pile to correct this problem.",
                                        ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 4,
                 .details = details(Unit::Report),
                 .blank_lines_before = 1,
                 .message_details = details(Unit::Messages)});
}

// Both depths are printed as held, without the change to feet made for the friction angle, so the
// length label has to name the unit of X.
void Raise_Strength_Depth_Error(double X, double deepest) {
    auto details = [&](Unit u) {
        return std::vector<std::string>{
            "An error was detected that is related to an incompatibility between ",
            "the input data defining pile embedment depth and values of shear ",
            "strength of soil versus depth.",
            "",
            "Problem:  The value for a pile station depth is " + Fixed(X, 4, u) + " " + Length_Label(),
            "          This depth is below the deepest extent of the input curve for ",
            "          shear strength of soil versus depth at " + Fixed(deepest, 4, u) + " " + Length_Label(),
            "",
            "Solution: Please revise the input data by either extending the ",
            "          maximum depth for shear strength of soil or shorten the ",
            "          pile to be entirely within the defined soil layers.",
            ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 5,
                 .details = details(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = details(Unit::Messages)});
}

void Raise_Zero_Thickness_Error(double X) {
    auto details = [&](Unit u) {
        return std::vector<std::string>{
            "An error was found in the strength of soil input data when interpolating ",
            "to obtain values of cohesion or uniaxial compressive strength.",
            "",
            "Problem:  The depth increment between the upper and lower soil depths in a ",
            "          layer is zero. The depth of computation is " + Fixed(X, 3, u) + " " + Length_Label(),
            "",
            "Solution: Examine the program output file to find the depth in question",
            "          and correct the soil layer depth values. ",
            ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 60,
                 .details = details(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = details(Unit::Messages)});
}

void Raise_Interface_Pair_Error(double X, int32_t k, bool at_tip, int32_t above, int32_t below) {
    const auto& soil = Soil_Layer_Data;
    // k is the profile index of the bottom of the layer above, so k / 2 is that layer and k / 2 +
    // 1 the next: k = 4 gives layers 2 and 3. The clamps keep the error text itself from indexing
    // outside the layer records.
    const int32_t jtop = std::clamp(k / 2, 1, LayerSlots);
    const int32_t jbot = std::clamp(k / 2 + 1, 1, LayerSlots);
    Raise_Error(
        {.kind = Error_Kind::Runtime,
         .n = 30,
         .details = {std::string("Error in fn_c, please report by email to ") + Support_Address, "",
                     " X, depth argument of fn_c = " + Format_ES(X, 23, 15, Decimal_Of(Unit::Report)),
                     " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
                     " Soil type above        = " + Format_I(above, 12),
                     " Soil type below        = " + Format_I(below, 12), " cohesionless           = " + Format_I(2, 12),
                     " cohesive               = " + Format_I(1, 12),
                     " JBOT index             = " + Format_I(k, 12) +
                         " = index number of strength value below depth in question",
                     " At tip condition       = " + Logical_Text(at_tip) + ", T = true, F = false",
                     " i_SoilLayer_py_Type(JBOT/2)          = " + Format_I(soil.i_SoilLayer_py_Type(jtop), 12),
                     " i_SoilLayer_py_Type(JBOT/2+1)        = " + Format_I(soil.i_SoilLayer_py_Type(jbot), 12)},
         .units = Error_Units::Report,
         .heading = " ***** Runtime Error No. 30 *****"});
}

// Reached when X is on an interior profile point but no two adjacent layers meet there, that is,
// when profile points and layer depths disagree.
void Raise_Interface_Missing_Error(double X, bool at_tip) {
    const auto& soil = Soil_Layer_Data;
    // Stops one short of LayerSlots so that n + 1 is still a valid index below.
    const int32_t n = std::clamp(soil.i_Number_of_Layers, 1, LayerSlots - 1);
    const char d = Decimal_Of(Unit::Report);
    Raise_Error(
        {.kind = Error_Kind::Internal,
         .details = {"The layer interface cannot be located", "Please contact Morvex for support", "",
                     "Elevation             = " + Format_ES(X, 23, 15, d), "b_AtInterface         = T",
                     "b_InMiddle            = F", "b_AtTip               = " + Logical_Text(at_tip),
                     "b_AtNode              = T", "Layer index above     = " + Format_I(n, 12),
                     "Layer index below     = " + Format_I(n + 1, 12),
                     "DABS(X-XLayerBottom(KTOP))    = " + Format_ES(std::fabs(X - soil.XLayerBottom(n)), 23, 15, d),
                     "DABS(X-XLayerTop(KBOT))    = " + Format_ES(std::fabs(X - soil.XLayerTop(n + 1)), 23, 15, d)},
         .units = Error_Units::Report,
         .heading = "Internal error in function C (undrained shear strength)",
         .blank_after_heading = false});
}

// What Point_Value does below the deepest point: give 0.0, raise input error 4, or hold the
// deepest value.
enum class Beyond_Deepest { Zero, Phi_Error, Deepest };

// Finds the first point k that X is on or above, then interpolates from k - 1, or applies the
// interface rule when X is on k and the next point has the same depth.
double Point_Value(double X, const Profile& P, Beyond_Deepest beyond) {
    const auto& xp = Soil_Property_Profile.X_Profile;
    const int np = Profile_Points();
    if (np < 1) return 0.0;
    // One point applies at every depth, since the search below needs a pair.
    if (np < 2) return P(1);
    int k = 0;
    // Starting at 2 guarantees a point k - 1 to interpolate from. An X at or above point 1 also
    // gets k = 2 and follows the line of the first segment.
    for (int j = 2; j <= np; ++j)
        if (fn_Side_Of_Boundary(X, xp(j)) <= 0) {
            k = j;
            break;
        }
    if (k == 0) {
        switch (beyond) {
            case Beyond_Deepest::Zero: return 0.0;
            case Beyond_Deepest::Phi_Error: Raise_Phi_Depth_Error(X); return 0.0;
            case Beyond_Deepest::Deepest: break;
        }
        return P(np);
    }
    // The deepest point is settled first, because no point after it can form an interface.
    if (fn_On_Boundary(X, xp(np))) return P(k);
    // Strictly between two points: with 30 at depth 2 and 36 at depth 4, X = 3 gives 30 + 1 * 6 /
    // 2 = 33.
    if (fn_Side_Of_Boundary(X, xp(k)) < 0) {
        const double d = xp(k) - xp(k - 1);
        if (d <= 0.0) return P(k);
        return P(k - 1) + (X - xp(k - 1)) * (P(k) - P(k - 1)) / d;
    }
    // The tolerance decides only whether X is on point k; the two points count as an interface
    // only if their stored depths are exactly equal.
    if (k < np && xp(k + 1) == xp(k)) {
        const double a = P(k);
        const double b = P(k + 1);
        // At the pile tip the layer above decides alone, whatever the values below.
        if (fn_On_Boundary(X, Pile_Geometry_Data.PileLength)) return a;
        const bool has_a = a >= SmallValue;
        const bool has_b = b >= SmallValue;
        // Two present values are averaged, 30 and 36 giving 33. If one is absent the other is
        // taken whole, so clay with 0 over sand with 34 gives 34 and not 17.
        if (has_a && has_b) return (a + b) / 2.0;
        if (has_b) return b;
        return a;
    }
    return P(k);
}

// Mean of a profile from the ground surface down to X; raise reports a depth
// below the deepest point.
template <class Raise>
double Average_To_Depth(double X, const Profile& depth, const Profile& P, int n, Raise raise) {
    // Divisor of every term below. It is 0 at the ground surface, so the callers answer that depth
    // themselves when the profile has two or more points.
    const double zg = X - Pile_Property_Table.XGroundSurface;
    if (X < Pile_Property_Table.XGroundSurface) return 0.0;
    double sum = 0.0;
    if (n >= 2) {
        for (int k = 2; k <= n; ++k) {
            if (X >= depth(k)) {
                // Trapezoid area of a whole segment as its share of the mean. Two points at one
                // depth add nothing, so a jump between layers needs no special case.
                sum += (P(k) + P(k - 1)) * 0.5 * (depth(k) - depth(k - 1)) / zg;
                continue;
            }
            const double d = depth(k) - depth(k - 1);
            // Part of a segment, down to X: the mean of the value at its top and the value at X,
            // times t. With 10 from 0 to 4, 20 from 4 to 10, ground at 0 and X = 6, the sum is 40
            // / 6 + 40 / 6 = 13.33. The test avoids dividing by a vanishing thickness.
            if (d > fn_Boundary_Tolerance()) {
                const double t = X - depth(k - 1);
                sum += (2.0 * P(k - 1) + (P(k) - P(k - 1)) / d * t) * 0.5 * t / zg;
            }
            return sum;
        }
    }
    const double deepest = n >= 1 ? depth(n) : Pile_Property_Table.XGroundSurface;
    // The loop ends without returning when X is at or below the last point. A depth within the
    // tolerance of that point is still accepted; a profile without points is an error at any depth
    // from the ground down.
    if (n < 1 || fn_Side_Of_Boundary(X, deepest) > 0) raise(X, deepest);
    return sum;
}

// Prints how far X lies below the data as well as X itself: X = 26 over data ending at 25 reports
// an excess of 1.
void Raise_Average_Strength_Error(double X, double deepest) {
    auto details = [&](Unit u) {
        const char d = Decimal_Of(u);
        return std::vector<std::string>{
            "An error was detected that is related to an incompatibility",
            "between the input data defining the embedment of the pile and",
            "the maximum depth of the soil shear strength data.",
            "",
            "Problem:  The value for a pile station depth is " + Format_ES(X, 12, 4, d),
            "          This depth is " + Format_ES(X - deepest, 12, 4, d) + " below the deepest extent of the ",
            "          input data for soil shear strength versus depth.",
            "",
            "Solution: Please revise the input data by either extending the maximum",
            "          depth for soil shear strength or shorten the pile to correct",
            "          this problem.",
            ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 3,
                 .details = details(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = details(Unit::Messages)});
}

// The deepest depth is not printed, but the parameter must stay because Average_To_Depth calls
// raise(X, deepest).
void Raise_Average_Unit_Weight_Error(double X, double) {
    auto details = [&](Unit u) {
        const bool report = u == Unit::Report;
        std::string depth;
        if (US_Units())
            depth = Fixed(X / In_Per_Ft, 4, u) + (report ? " feet." : " ft");
        else
            depth = Fixed(X, 4, u) + (report ? " meters. " : " m ");
        const std::string middle1 = report ? "          This depth is below the deepest extent of the input data for"
                                           : "          The pile penetration depth is below the deepest extent of the input ";
        const std::string middle2 =
            report ? "          effective unit weight versus depth." : "          data for effective unit weight versus depth.";
        return std::vector<std::string>{"An error was encountered due to an incompatibility between the data ",
                                        "defining pile penetration depth and effective unit weights versus depth. ",
                                        "",
                                        "Problem:  The value for a pile nodal depth is " + depth,
                                        middle1,
                                        middle2,
                                        "",
                                        "Solution: Please revise the input data by either extending the maximum",
                                        "          depth for effective unit weight or shorten the length of pile",
                                        "          to be within the range of defined soil layers.",
                                        ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 15,
                 .details = details(Unit::Report),
                 .blank_lines_before = 1,
                 .message_details = details(Unit::Messages)});
}

// Soil kind of layer l at an interface: 1 cohesive, 2 cohesionless, 3 rock,
// 4 user input, 5 elastic subgrade, 0 other; cemented silt is cohesive when its
// strength value at the interface is above 0.
int32_t Soil_Interface_Kind(int32_t l, double strength) {
    // A model not listed gets 0. Strength_At_Interface reports that as an error only below clay or
    // rock; above the interface it counts as a layer without strength. A new model therefore needs
    // a case here.
    switch (Soil_Model_Of_Layer(l)) {
        case Soil_Soft_Clay:
        case Soil_Stiff_Clay_Free_Water:
        case Soil_Stiff_Clay_No_Free_Water:
        case Soil_Stiff_Clay_No_Free_Water_k:
        case Soil_Soft_Clay_J: return 1;
        case Soil_Cemented_Silt: return strength > 0.0 ? 1 : 2;
        case Soil_Sand:
        case Soil_API_Sand:
        case Soil_Liquefied_Sand:
        case Soil_Loess: return 2;
        case Soil_Weak_Rock:
        case Soil_Vuggy_Limestone:
        case Soil_Massive_Rock: return 3;
        case Soil_User_PY: return 4;
        case Soil_Elastic_Subgrade: return 5;
        default: return 0;
    }
}

}  // namespace

// Needs k + 1 to be a valid profile point, which Strength_At_Depth ensures by calling only for k
// below the point count.
double Strength_At_Interface(double X, int32_t k, bool at_tip, const Array1<double, MaxSoilProfilePoints>& strength,
                             const Interface_Errors& errors) {
    const auto& soil = Soil_Layer_Data;
    const auto& cu = Soil_Property_Profile.Cu_Profile;
    const int32_t layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots);
    int32_t top = 0;
    // Both the bottom of l and the top of l + 1 must be at X, so a gap between layers does not
    // pass for an interface. The first match wins.
    for (int32_t l = 1; l + 1 <= layers; ++l)
        if (fn_On_Boundary(X, soil.XLayerBottom(l)) && fn_On_Boundary(X, soil.XLayerTop(l + 1))) {
            top = l;
            break;
        }
    if (top == 0) {
        errors.missing(X, at_tip);
        return 0.0;
    }
    const double a = strength(k);
    const double b = strength(k + 1);
    // The pile ends here, so the upper layer's value stands before any rule on layer kinds, even
    // for kinds that would raise an error.
    if (at_tip) return a;
    // Taken from Cu_Profile even when `strength` is another profile, as a clay layer's strength is
    // held there.
    const double ca = cu(k);
    const double cb = cu(k + 1);
    const int32_t above = Soil_Interface_Kind(top, ca);
    const int32_t below = Soil_Interface_Kind(top + 1, cb);
    const bool above_strong = above == 1 || above == 3;
    // A layer without a strength of its own hands the interface to the layer
    // below, whatever that layer is.
    if (!above_strong) return b;
    if (below == 0) {
        errors.pair(X, k, at_tip, above, below);
        return 0.0;
    }
    // Sand, user input or elastic subgrade below lends no strength, so the clay or rock above
    // keeps its own value.
    if (below == 2 || below == 4 || below == 5) return a;
    if (above == 3 && below == 3) return (a + b) * 0.5;
    if (above == 1 && below == 1) return (ca + b) * 0.5;
    // Clay against rock: the mean weighted two to one towards the clay, which
    // stays between the two strengths.
    return above == 1 ? (2.0 * ca + b) / 3.0 : (2.0 * cb + a) / 3.0;
}

// Sets the interface flag, finds the point at or below X, then tries the deepest point, the
// interface and the plain segment in that order.
double Strength_At_Depth(double X, const Array1<double, MaxSoilProfilePoints>& strength, const Strength_Errors& errors) {
    const auto& xp = Soil_Property_Profile.X_Profile;
    const int np = Profile_Points();
    bool at_interface = false;
    // The first and last points are left out, since neither has a layer on both sides.
    for (int j = 2; j <= np - 1; ++j)
        if (fn_On_Boundary(X, xp(j))) at_interface = true;
    // Written before any return, so the flag cannot keep the answer of an earlier depth, even when
    // this lookup fails.
    PY_Work_Data.b_AtInterface = To_Logical(at_interface);
    const bool at_tip = fn_On_Boundary(X, Pile_Geometry_Data.PileLength);
    int k = 0;
    for (int j = 2; j <= np; ++j)
        if (fn_Side_Of_Boundary(X, xp(j)) <= 0) {
            k = j;
            break;
        }
    if (k == 0) {
        errors.beyond_deepest(X, np >= 1 ? xp(np) : 0.0);
        return 0.0;
    }
    // Must come before the interface call, which reads point k + 1.
    if (fn_On_Boundary(X, xp(np))) return strength(np);
    if (at_interface && k < np) return Strength_At_Interface(X, k, at_tip, strength, errors.at_interface);
    const double d = xp(k) - xp(k - 1);
    // With points in depth order this concerns only points 1 and 2: the search starts at 2, so a
    // later pair at one depth is already met at its upper point.
    if (d <= 0.0) {
        errors.zero_thickness(X);
        return 0.0;
    }
    return strength(k - 1) + (X - xp(k - 1)) * (strength(k) - strength(k - 1)) / d;
}

double fn_Cu_at_Depth_X(double X) {
    // The lookup is shared between strength profiles, so the error texts are passed in; these are
    // the ones for Cu_Profile.
    static constexpr Strength_Errors errors{
        Raise_Strength_Depth_Error, {Raise_Interface_Missing_Error, Raise_Interface_Pair_Error}, Raise_Zero_Thickness_Error};
    return Strength_At_Depth(X, Soil_Property_Profile.Cu_Profile, errors);
}

double fn_Phi_at_Depth_X(double X) { return Point_Value(X, Soil_Property_Profile.Phi_Profile, Beyond_Deepest::Phi_Error); }
double fn_Eps50_at_Depth_X(double X) { return Point_Value(X, Soil_Property_Profile.Eps50_Profile, Beyond_Deepest::Deepest); }
double fn_J_at_Depth_X(double X) { return Point_Value(X, Soil_Property_Profile.J_Profile, Beyond_Deepest::Zero); }

double fn_qc_at_Depth_X(int32_t l, double X) {
    const auto& sp = Soil_Property_Profile;
    // Points of layer l itself, so l = 2 reads points 3 and 4. The layer is given by the caller,
    // which leaves no doubt about the side at an interface; X outside the layer is extrapolated.
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    return sp.qc_Profile(j1) + (X - sp.X_Profile(j1)) / (sp.X_Profile(j2) - sp.X_Profile(j1)) *
                                   (sp.qc_Profile(j2) - sp.qc_Profile(j1));
}

double fn_Cu_Avg_to_Depth_X(double X) {
    const auto& sp = Soil_Property_Profile;
    const int n = Profile_Points();
    // A mean over no depth would divide by 0, so the value at the surface itself is used. An X
    // slightly above the surface goes on to Average_To_Depth and gives 0.0.
    if (n >= 2 && X >= Pile_Property_Table.XGroundSurface && fn_On_Boundary(X, Pile_Property_Table.XGroundSurface))
        return fn_Cu_at_Depth_X(X);
    return Average_To_Depth(X, sp.X_Profile, sp.Cu_Profile, n, Raise_Average_Strength_Error);
}

double fn_Gamma_Avg_to_Depth_X(double X) {
    const auto& sp = Soil_Property_Profile;
    const int n = Gamma_Points();
    if (n >= 2 && X >= Pile_Property_Table.XGroundSurface && fn_On_Boundary(X, Pile_Property_Table.XGroundSurface)) {
        // At the surface the first positive unit weight from the top stands in for the mean, so a
        // zero entry at the top does not give a zero weight.
        for (int j = 1; j <= n; ++j)
            if (sp.Gamma_Profile(j) > 0.0) return sp.Gamma_Profile(j);
        return sp.Gamma_Profile(n);
    }
    return Average_To_Depth(X, sp.X_Gamma_Profile, sp.Gamma_Profile, n, Raise_Average_Unit_Weight_Error);
}

double fn_Table10_Interpolate(double a, double b, const std::array<double, 10>& S, const std::array<double, 10>& R) {
    const double r = a / b;
    if (r > R[9]) return S[9];
    // The arrays count from 0, so R[9] is the tenth entry. Starting at 9 covers r equal to R[9],
    // where no entry is greater and the last segment gives S[9].
    std::size_t i = 9;
    for (std::size_t j = 1; j <= 9; ++j)
        if (R[j] > r) {
            i = j;
            break;
        }
    // The search starts at 1, so i - 1 is valid and an r below R[0] extends the first segment.
    // Neighbouring entries of R must differ.
    return S[i - 1] + (r - R[i - 1]) * (S[i] - S[i - 1]) / (R[i] - R[i - 1]);
}

}  // namespace torvi
