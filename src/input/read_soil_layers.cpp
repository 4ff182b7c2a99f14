#include "input/read_soil_layers.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"
#include "soil/py/hoek_brown_rock_types.hpp"

namespace torvi {

namespace {

const char* const Soil_Keyword = "SOIL LAYERS";

// Soil model codes whose words the p-y pass dispatches on.
constexpr int32_t Soil_Code_Soft_Clay = 1;
constexpr int32_t Soil_Code_Sand = 5;
constexpr int32_t Soil_Code_User_PY = 14;
constexpr int32_t Soil_Code_Soft_Clay_J = 15;
constexpr int32_t Soil_Code_MassRock = 16;
constexpr int32_t Soil_Code_Frozen = 18;
constexpr int32_t Last_Soil_Model_Code = 18;

std::string I0(long long v) { return Format_I(v, 0); }

// A Reese sand angle below this, in radians, is no friction at all.
constexpr double Least_Sand_Friction_Angle = 1.0e-10;
constexpr int Input_Error_Zero_Friction_Angle = 8;

void Raise_Top_Layer_Depth_Error(double top, double bottom, int line) {
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 61,
                 .details = {"There is an error in the definition of the depth range for the top soil layer.",
                        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
                        "          Soil layer 1 in the section SOIL LAYERS (line " + std::to_string(line) +
                            ") extends from " + Shown_Number(top) + " to " + Shown_Number(bottom) + ".",
                        "          This may cause the algorithm  for layering correction to p-y curves to ",
                        "          generate incorrect p-y curves for layers below the top layer.",
                        "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
                        "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
                        "          head is correctly generated with the correct vertical thickness for the top layer. ",
                        "          One way to correct the input data is to combine the upper soil layers into a single ",
                        "          layer with an effective unit weight that results in the correct effective stress ",
                        "          at the pile head and to extend the upper layer to just below the top of the pile.",
                        ""},
                 .blank_lines_before = 1,
                 .heading = "**** INPUT ERROR NO. 61 ****"});
}

// A layer without a soil model: accepting it would shift the layers against
// their property points, so the line is refused.
void Raise_Unknown_Soil_Model(int l, int32_t code, std::size_t line_index) {
    const auto& in = Input_Data_Unit();
    const std::string line = line_index < in.lines.size() ? std::string(in.lines[line_index]) : std::string();
    for (Unit u : {Unit::Report, Unit::Messages}) {
        Write_Line(u, "");
        Write_Line(u, "INPUT ERROR - Unrecognized soil model code " + I0(code) + " for soil layer " + I0(l) +
                          " (the codes are 1 to " + I0(Last_Soil_Model_Code) + ")");
    }
    Raise_Unrecognized_Line(
        line, static_cast<int>(line_index) + 1,
        {{"In the section SOIL LAYERS, the layer line of soil layer " + I0(l) + " begins with",
          "its soil model code, a whole number from 1 to " + I0(Last_Soil_Model_Code) + ", then the depths",
          "of its top and bottom."},
         "Give the layer a soil model code from the table of soil models."});
}

// The top of a layer may miss the bottom of the layer above by a rounding
// of their last digits, which closes when the tops are made contiguous. A
// layer of no thickness, one that starts above the layer before it, one that
// reaches into it or one that leaves a gap below it would shift the soil
// profile against the pile: the soil of a gap would be taken from property
// points that describe neither layer.
constexpr double Layer_Depth_Tolerance = 1.0e-4;  // per unit of depth

void Raise_Layer_Depth_Error(int l, int line, const std::string& problem, const std::string& detail) {
    Raise_Input_Error(Input_Error_Layer_Depths,
                      {"Problem:  Soil layer " + I0(l) + " in the section SOIL LAYERS (line " + std::to_string(line) +
                           ") " + problem,
                       "          " + detail,
                       "Solution: Give the layers from the top down, each from its top depth to a deeper bottom",
                       "          depth, the top of each at the bottom of the layer above."});
}

bool Check_Layer_Depths(int l, int line) {
    auto& L = Soil_Layer_Data;
    const double top = L.XLayerTop(l), bottom = L.XLayerBottom(l);
    if (!(bottom > top)) {
        Raise_Layer_Depth_Error(l, line, "has no thickness:",
                                "the depth of its bottom, " + Shown_Number(bottom) + ", is not below its top, " +
                                    Shown_Number(top) + ".");
        return false;
    }
    if (l == 1) return true;
    const double top_above = L.XLayerTop(l - 1), bottom_above = L.XLayerBottom(l - 1);
    if (top < top_above) {
        Raise_Layer_Depth_Error(l, line, "is out of order:",
                                "its top, " + Shown_Number(top) + ", lies above the top of layer " + I0(l - 1) + ", " +
                                    Shown_Number(top_above) + ".");
        return false;
    }
    const double rounding = Layer_Depth_Tolerance * std::max(1.0, std::abs(bottom_above));
    if (top < bottom_above - rounding) {
        Raise_Layer_Depth_Error(l, line, "overlaps the layer above:",
                                "its top, " + Shown_Number(top) + ", lies above the bottom of layer " + I0(l - 1) +
                                    ", " + Shown_Number(bottom_above) + ".");
        return false;
    }
    if (top > bottom_above + rounding) {
        Raise_Layer_Depth_Error(l, line, "leaves a gap below layer " + I0(l - 1) + ":",
                                "no layer lies between the bottom of layer " + I0(l - 1) + ", " +
                                    Shown_Number(bottom_above) + ", and the top of layer " + I0(l) + ", " +
                                    Shown_Number(top) + ".");
        return false;
    }
    // Joined here, not only in the layer records later: the property points
    // keep the depths read, and a node on the interface would otherwise take
    // the values of the layer above (a friction angle of 0 under a clay).
    L.XLayerTop(l) = bottom_above;
    if (!(bottom > bottom_above)) {
        Raise_Layer_Depth_Error(l, line, "has no thickness:",
                                "the depth of its bottom, " + Shown_Number(bottom) +
                                    ", is not below the bottom of layer " + I0(l - 1) + ", " +
                                    Shown_Number(bottom_above) + ".");
        return false;
    }
    return true;
}

std::string Property_Owner(int l) { return "soil layer " + I0(l) + " in the section " + Soil_Keyword; }
std::string At_End(const char* field, bool top) {
    return std::string(field) + (top ? " at the top" : " at the bottom");
}

// Every property line starts with the unit weight, checked before the values after it.
bool Check_Unit_Weight(double gamma, int l, bool top) {
    return Check_Range(gamma, ranges::Unit_Weight, At_End("effective unit weight", top), Property_Owner(l),
                       Last_Input_Line_Number());
}

// The values of a property line after the friction angle that have a range,
// in the order of the line: beyond them the curves overflow or lose every
// digit. The cohesion comes before its friction angle in a cemented silt's
// line but is checked after it. The k of the weak rock line is its rock
// modulus Eir. The GSI of a massive rock is its top line's alone: the bottom
// line's is passed over.
bool Check_Property_Ranges(int l, int32_t code, int j, bool top, double k) {
    const auto& P = Soil_Property_Profile;
    struct Ranged {
        double v;
        const Value_Range* range;
        const char* field;
    };
    std::vector<Ranged> values;
    const Ranged eps50{P.Eps50_Profile(j), &ranges::Strain_Factor, "epsilon-50"};
    const Ranged subgrade{k, &ranges::Subgrade_Modulus, "subgrade modulus k"};
    const Ranged cohesion{P.Cu_Profile(j), &ranges::Shear_Strength, "cohesion c"};
    auto rock_qu = [](double qu) { return Ranged{qu, &ranges::Rock_Strength, "uniaxial compressive strength qu"}; };
    auto reading = [](double v, const char* field) { return Ranged{v, &ranges::Field_Test_Reading, field}; };
    switch (code) {
        case 1:
        case 3:
        case 15: values = {cohesion, eps50}; break;
        case 17:
            values = {{P.SPT_N_Profile(j), &ranges::Blow_Count, "blow count (N1)60-cs"},
                      {P.Residual_Strength_Profile(j), &ranges::Shear_Strength, "residual shear strength"},
                      eps50};
            break;
        case 2:
        case 4:
        case 11: values = {cohesion, eps50, subgrade}; break;
        case 5:
        case 6: values = {subgrade}; break;
        case 8:
            values = {rock_qu(P.Cu_Profile(j)),
                      {k, &ranges::Rock_Modulus, "initial rock modulus Eir"},
                      {P.RQD_Profile(j), &ranges::Rock_Quality, "RQD"}};
            break;
        case 9: values = {rock_qu(P.Cu_Profile(j))}; break;
        case 10:
            values = {{P.SPT_N_Profile(j), &ranges::Blow_Count, "blow count N60"},
                      reading(P.qc_Profile(j), "cone tip resistance qc"),
                      reading(P.Edmt_Profile(j), "dilatometer modulus"),
                      reading(P.Epmt_Profile(j), "pressuremeter modulus")};
            break;
        case 12: values = {reading(P.qc_Profile(j), "cone tip resistance qc")}; break;
        case 13: values = {{P.Elastic_k_Profile(j), &ranges::Elastic_Subgrade_Modulus, "subgrade modulus k"}}; break;
        case 16:
            values = {rock_qu(P.HB_qu_Profile(j))};
            if (top) values.push_back({P.GSI_Profile(j), &ranges::Strength_Index, "geological strength index GSI"});
            values.push_back({P.Ei_Profile(j), &ranges::Rock_Modulus, "intact rock modulus Ei"});
            values.push_back({P.Erm_Profile(j), &ranges::Rock_Modulus, "rock mass modulus Erm"});
            break;
        default: break;
    }
    const int line = Last_Input_Line_Number();
    for (const auto& [v, range, field] : values)
        if (!Check_Range(v, *range, At_End(field, top), Property_Owner(l), line)) return false;
    return true;
}

// One user p-y curve: its depth, the property line with the point count, then the points.
bool Read_User_Curve(int j, double depth) {
    auto& c = User_PY_Curve_Data;
    c.X_User_PY_Curve(j) = depth;
    int32_t n = 0;
    List_Read r(Soil_Keyword);
    r.Real(Soil_Property_Profile.Gamma_Profile(j)).Int(n);
    if (!r.Ok()) return false;
    Line_Marks().soil_property[static_cast<std::size_t>(j)] = r.First_Line();
    if (!Check_Unit_Weight(Soil_Property_Profile.Gamma_Profile(j), (j + 1) / 2, j % 2 == 1)) return false;
    if (!Check_Count(n, 0, MaxUserPYPoints, Soil_Keyword, "points of user p-y curve " + I0(j))) return false;
    c.Num_User_PY_Points(j) = n;
    Counted_Rows rows(Soil_Keyword, "points of user p-y curve " + I0(j), n);
    // Curve j is the top (odd j) or the bottom of layer (j + 1) / 2.
    const std::string curve = std::string(" of the user p-y curve at the ") + (j % 2 == 1 ? "top" : "bottom") +
                              " of soil layer " + I0((j + 1) / 2) + " in the section " + Soil_Keyword;
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        List_Read p(Soil_Keyword);
        p.Real(c.User_PY_y(j, i)).Real(c.User_PY_p(j, i));
        const std::string point = "point " + I0(i) + curve;
        const int line = Last_Input_Line_Number();
        // p is found along the curve by y, from the pile's rest position on:
        // a first y above 0 leaves the smaller deflections without a segment
        // (the search would extrapolate one far away), a y at or below the
        // one before would take p from the wrong segment or never reach a
        // point. The p values may stay level or fall, as past a peak.
        const double y = c.User_PY_y(j, i);
        if (!p.Ok() || !Check_Range(y, ranges::Displacement, "deflection y", point, line) ||
            !Check_Value(i > 1 || y <= 0.0, "deflection y", point, Shown_Number(y), line,
                         "The curve must start at a deflection of 0: below its first point it gives no p.") ||
            !Check_Rising(i, [&](int k) { return c.User_PY_y(j, k); }, "deflection y", point, line) ||
            !Check_Range(c.User_PY_p(j, i), ranges::Line_Load, "soil reaction p", point, line))
            return false;
    }
    return true;
}

// The property line of point j (top or bottom of layer l) for soil model code.
bool Read_Property_Line(int l, int32_t code, int j, bool top) {
    auto& P = Soil_Property_Profile;
    auto& L = Soil_Layer_Data;
    if (code == Soil_Code_User_PY) return Read_User_Curve(j, top ? L.XLayerTop(l) : L.XLayerBottom(l));
    double& k = top ? L.Subgrade_k_Top(l) : L.Subgrade_k_Bottom(l);  // k, or Eir for weak rock
    List_Read r(Soil_Keyword);
    r.Real(P.Gamma_Profile(j));
    switch (code) {
        case 1:  // SoftClay
        case 3:  // StfClyAW
            r.Real(P.Cu_Profile(j)).Real(P.Eps50_Profile(j));
            break;
        case 2:  // StfClyBW
        case 4:  // StfClyAK
            r.Real(P.Cu_Profile(j)).Real(P.Eps50_Profile(j)).Real(k);
            break;
        case 5:  // Sand
        case 6:  // API Sand
            r.Real(P.Phi_Profile(j)).Real(k);
            break;
        case 7: break;  // Liq Sand
        case 8:         // WeakRock
            r.Real(P.Cu_Profile(j)).Real(k).Real(P.RQD_Profile(j)).Real(P.krm_Profile(j));
            break;
        case 9: r.Real(P.Cu_Profile(j)); break;  // Vuggy LS
        case 10:                                 // Piedmont: all six items whatever the test
            r.Int(P.i_Field_Test_Type(j))
                .Real(P.SPT_N_Profile(j))
                .Real(P.qc_Profile(j))
                .Real(P.Edmt_Profile(j))
                .Real(P.Epmt_Profile(j));
            break;
        case 11:  // Cem Silt
            r.Real(P.Cu_Profile(j)).Real(P.Phi_Profile(j)).Real(P.Eps50_Profile(j)).Real(k);
            break;
        case 12: r.Real(P.qc_Profile(j)); break;         // KS Loess
        case 13: r.Real(P.Elastic_k_Profile(j)); break;  // Elast SG
        case 15:                                         // SoftClyJ
            r.Real(P.Cu_Profile(j)).Real(P.Eps50_Profile(j)).Real(P.J_Profile(j));
            break;
        case 16:  // MassRock
            r.Real(P.HB_qu_Profile(j))
                .Int(P.i_HB_Rock_Type(j))
                .Real(P.Poisson_Profile(j))
                .Real(P.GSI_Profile(j))
                .Real(P.Ei_Profile(j))
                .Real(P.Erm_Profile(j));
            break;
        case 17:  // HyLiqSnd
            r.Real(P.SPT_N_Profile(j)).Real(P.Residual_Strength_Profile(j)).Real(P.Eps50_Profile(j));
            break;
        default: break;
    }
    if (!r.Ok()) return false;
    Line_Marks().soil_property[static_cast<std::size_t>(j)] = r.First_Line();
    if (!Check_Unit_Weight(P.Gamma_Profile(j), l, top)) return false;
    // A friction angle outside 0..90 degrees has no wedge and no tangent: the
    // curves would run on warnings at every node rather than on the soil.
    const bool has_phi = code == 5 || code == 6 || code == 11;
    const double phi = P.Phi_Profile(j);
    if (has_phi && !(phi >= 0.0 && phi < 90.0)) {
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The friction angle of soil layer " + std::to_string(l) + " at its " +
                               (top ? "top" : "bottom") + " in the section SOIL LAYERS is " + Shown_Number(phi) +
                               " degrees (line " + std::to_string(Last_Input_Line_Number()) + ").",
                           "          It must lie between 0 and 90 degrees.",
                           "Solution: Correct the input data file."});
        return false;
    }
    // The Reese sand has no resistance without friction; refused here, with
    // its line, rather than at the first node that reaches it.
    if (code == Soil_Code_Sand && phi * Rad_Per_Deg < Least_Sand_Friction_Angle) {
        Raise_Input_Error(Input_Error_Zero_Friction_Angle,
                          {"An error was detected in the input data for friction angle.",
                           "Problem:  Zero was input for the friction angle of soil layer " + std::to_string(l) +
                               " (Sand) at its " + (top ? "top" : "bottom"),
                           "          in the section SOIL LAYERS (line " + std::to_string(Last_Input_Line_Number()) +
                               ", second item).",
                           "Solution: Give the friction angle of the sand in degrees, greater than 0 and less than 90."});
        return false;
    }
    return Check_Property_Ranges(l, code, j, top, k);
}

// The soft clay curves divide by the cohesion at every node below a layer's
// first (input errors 12 and 71 there, naming no layer). Interpolated between
// the layer's top and bottom, it reaches zero or less below the first node
// when either end is negative or both are zero; a zero at one end alone is
// met at most at that end. Refused here, with the layer and its lines.
bool Soft_Clay_Cohesion_Positive(int l, int32_t code, int top_line, int bottom_line) {
    if (code != Soil_Code_Soft_Clay && code != Soil_Code_Soft_Clay_J) return true;
    const auto& P = Soil_Property_Profile;
    const double top = P.Cu_Profile(2 * l - 1), bottom = P.Cu_Profile(2 * l);
    if (top >= 0.0 && bottom >= 0.0 && (top > 0.0 || bottom > 0.0)) return true;
    const std::string model = code == Soil_Code_Soft_Clay ? "SoftClay" : "SoftClyJ";
    Raise_Input_Error(code == Soil_Code_Soft_Clay ? 12 : 71,
                      {"Problem:  The cohesion of soil layer " + I0(l) + " (" + model + ") in the section " +
                           Soil_Keyword + " is " + Shown_Number(top),
                       "          at its top (line " + I0(top_line) + ") and " + Shown_Number(bottom) +
                           " at its bottom (line " + I0(bottom_line) + "): " +
                           (top < 0.0 || bottom < 0.0 ? "negative" : "zero") + " within the layer.",
                       "          A soft clay needs a cohesion greater than 0 below its top (0 is allowed at the top",
                       "          or at the bottom alone).",
                       "Solution: Correct the cohesion (second value) of the layer's property lines."});
    return false;
}

bool Read_Layer_Properties(int l, int32_t code) {
    if (code == Soil_Code_Frozen) return true;  // no property lines
    if (!Read_Property_Line(l, code, 2 * l - 1, true)) return false;
    const int top_line = Last_Input_Line_Number();
    if (!Read_Property_Line(l, code, 2 * l, false)) return false;
    if (!Soft_Clay_Cohesion_Positive(l, code, top_line, Last_Input_Line_Number())) return false;
    if (code == Soil_Code_MassRock) {
        // The top line's rock type and GSI hold for the whole layer.
        auto& P = Soil_Property_Profile;
        P.i_HB_Rock_Type(2 * l) = P.i_HB_Rock_Type(2 * l - 1);
        P.GSI_Profile(2 * l) = P.GSI_Profile(2 * l - 1);
        // Refused when read, so that no later step runs with a stale or zero mi.
        if (!Hoek_Brown_Rock_Type(P.i_HB_Rock_Type(2 * l - 1))) {
            Raise_HB_Rock_Type_Error(l, P.i_HB_Rock_Type(2 * l - 1), top_line);
            return false;
        }
    }
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    Write_Line(Unit::Messages, "Reading soil layering data");
    auto& L = Soil_Layer_Data;
    auto& P = Soil_Property_Profile;
    int32_t n = 0;
    {
        List_Read r(Soil_Keyword);
        r.Int(n);
        if (!r.Ok()) return;
    }
    if (!Check_Count(n, 1, MaxSoilLayers, Soil_Keyword, "soil layers")) return;
    L.i_Number_of_Layers = n;
    int32_t accepted = 0;
    Counted_Rows rows(Soil_Keyword, "soil layers", n);
    for (int l = 1; l <= n; ++l) {
        rows.Row(l);
        const std::size_t layer_line = Input_Data_Unit().next_line;
        int32_t code = 0;
        double top = 0.0, bottom = 0.0;
        {
            List_Read r(Soil_Keyword);
            r.Int(code).Real(top).Real(bottom);
            if (!r.Ok()) return;
        }
        L.XLayerTop(l) = top;
        L.XLayerBottom(l) = bottom;
        if (l == 1 && top < 0.0 && bottom <= 0.0) {
            L.i_SoilLayer_py_Type(l) = code;
            Raise_Top_Layer_Depth_Error(top, bottom, Last_Input_Line_Number());
            return;
        }
        if (code < 1 || code > Last_Soil_Model_Code) {
            Raise_Unknown_Soil_Model(l, code, layer_line);
            return;
        }
        const int line = Last_Input_Line_Number();
        const std::string layer = "soil layer " + I0(l) + " in the section SOIL LAYERS";
        if (!Check_Range(top, ranges::Depth, "depth of the top", layer, line) ||
            !Check_Range(bottom, ranges::Depth, "depth of the bottom", layer, line))
            return;
        if (l == 1) Line_Marks().first_layer = line;
        Line_Marks().layer_depths[static_cast<std::size_t>(l)] = line;
        if (!Check_Layer_Depths(l, line)) return;
        top = L.XLayerTop(l);
        L.i_SoilLayer_py_Type(l) = code;
        if (!Read_Layer_Properties(l, code)) return;
        ++accepted;
        P.X_Profile(2 * accepted - 1) = top;
        P.X_Gamma_Profile(2 * accepted - 1) = top;
        P.X_Profile(2 * accepted) = bottom;
        P.X_Gamma_Profile(2 * accepted) = bottom;
    }
    P.Num_Profile_Points = 2 * accepted;
    P.Num_Gamma_Profile_Points = 2 * accepted;
    L.i_Number_of_Layers = accepted;
    Pile_Property_Table.XGroundSurface = L.XLayerTop(1);
}

}  // namespace torvi
