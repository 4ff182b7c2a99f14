#pragma once
// Shared input records: what the input data file sets (run options, loading,
// special-analysis controls, pile geometry and sections, soil, LRFD data).
// One instance of each record lives for the whole process; nothing clears
// them between runs except Reset_Input_Records (and the few fields the entry
// point resets itself). Values are stored as read, in input units, until the
// one-time conversion to internal units (inches, pounds, psi, pci, radians in
// US customary runs; metres, kN, kPa in SI runs).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// ---------------------------------------------------------------------------
// Maxima and limits
// ---------------------------------------------------------------------------

// Run options
constexpr int MinPileIncrements = 40;
constexpr int MaxPileIncrements = 500;
constexpr int MinIterationsLimit = 30;
constexpr int MaxIterationsLimit = 1000;
constexpr double MaxConvergenceToleranceUS = 0.1;      // inches
constexpr double MaxConvergenceToleranceSI = 0.00254;  // metres

// Loading, soil movement, p-y output depths
constexpr int MaxDistLoadPoints = 50;   // points per distributed-load profile of the LOADING section
constexpr int MinSoilMovementPoints = 2;
constexpr int MaxSoilMovementPoints = 100;
constexpr int MaxPYOutputDepths = 100;
constexpr int MaxPYOutputYValues = 50;
// Requested p-y output depths closer than this, as read and before there is
// a grid, are one request; no boundary is compared with it.
constexpr double DepthTolerance = 1.0e-6;

// Special analyses

// Tip shear, p-y multipliers
constexpr int MaxTipShearPoints = 52;
constexpr int MaxPYModifierPoints = 80;

// Pile sections
constexpr int MaxBars = 300;               // bar or strand positions per section
constexpr int MaxStrands = 150;
constexpr int MaxConcreteCurvePoints = 100;

// Soil
constexpr int MaxSoilProfilePoints = 80;   // two per layer: 2l-1 top, 2l bottom of layer l
constexpr int MaxUserPYCurves = 80;        // two per layer, as the profile points
constexpr int MaxUserPYPoints = 50;

// LRFD
constexpr int MaxLRFDLoads = 100;
constexpr int MaxLRFDCombinations = 100;
constexpr int MinLRFDDistLoadPoints = 2;     // a profile of a load group: none, or 2 to 100 points
constexpr int MaxLRFDDistLoadPoints = 100;

// ---------------------------------------------------------------------------
// Arrays whose last index starts at 0 (profile 0 serves every load case,
// profile k serves load case k).
// ---------------------------------------------------------------------------

// Indices 0..Hi.
template <class T, int Hi>
struct Array1_From0 {
    static constexpr int Size = Hi + 1;
    std::array<T, static_cast<std::size_t>(Hi) + 1> v{};
    T& operator()(int i) { return v[static_cast<std::size_t>(i)]; }
    const T& operator()(int i) const { return v[static_cast<std::size_t>(i)]; }
    void Fill(const T& x) { v.fill(x); }
};

// First index 1..N1 (runs fastest), second index 0..Hi2.
template <class T, int N1, int Hi2>
struct Array2_From0 {
    static constexpr int Size1 = N1;
    static constexpr int Size2 = Hi2 + 1;
    std::array<T, static_cast<std::size_t>(N1) * (static_cast<std::size_t>(Hi2) + 1)> v{};
    T& operator()(int i, int j) { return v[Index(i, j)]; }
    const T& operator()(int i, int j) const { return v[Index(i, j)]; }
    void Fill(const T& x) { v.fill(x); }

private:
    static std::size_t Index(int i, int j) {
        return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j) * N1;
    }
};

// ---------------------------------------------------------------------------
// OPTIONS
// ---------------------------------------------------------------------------

struct Run_Options_Record {
    double ConvergenceTolerance{};  // largest deflection change at convergence, in or m
    double MaxDeflectionLimit{};    // largest pile-head deflection allowed, converged or after ten passes, in or m
    int32_t i_Design_Code{};        // 1 AASHTO, 2 ACI318, 3 Eurocode2
    int32_t i_Analysis_Type{};      // 2 section analysis only, 3 (or more) nonlinear EI, other: property-table EI
    // Named constants compared with i_Analysis_Type and IUNITS; the entry point
    // stores them at every call, they start out holding their values.
    int32_t i_Analysis_EI_Only{2};
    int32_t i_Analysis_Pile_Nonlinear_EI{3};
    int32_t IUNITS{};               // 1 US customary, 2 SI, 0 when no units line was read
    int32_t i_Units_USCS{1};
    int32_t i_Units_SI{2};
    int32_t IterationsLimit{};
    Logical ib_UseDistributedLoadingOne{};
    Logical ib_UseDistributedLoadingAll{};
    Logical ib_UseSoilMovementOne{};
    Logical ib_UseSoilMovementAll{};
    Logical ib_ComputeKmatrix{};
    Logical ib_ComputePushover{};
    Logical ib_ComputePileBuckling{};
    Logical ib_ComputeShearCapacity{};  // stored only
    Logical ib_ComputeInteraction{};    // thrust list not built from the load cases
    Logical ib_PrintFullOutput{};
    Logical ib_PrintNarrowReport{};
    Logical ib_PrintPYCurves{};         // copy only; i_PrintPYCurves is the switch that acts
    Logical ib_PrintSummaryOnly{};
    Logical ib_LoadingCyclic{};
    Logical ib_UseLRFD{};
    Logical ib_UsePYModifiers{};
    Logical ib_UseTipShear{};
};
inline Run_Options_Record Run_Options{};

struct Analysis_Option_Values_Record {
    double NumberOfCycles{};         // cycles of cyclic loading
    int32_t NodePrintIncrement{};    // a node-table row every this many nodes
};
inline Analysis_Option_Values_Record Analysis_Option_Values{};

// ---------------------------------------------------------------------------
// LOADING, SOIL MOVEMENTS, DEPTHS OF PRINTED P-Y CURVES
// ---------------------------------------------------------------------------

struct Pile_Head_Loading_Record {
    int32_t NumLoadCases{};
    Array1<int32_t, MaxCaseSlots> i_LoadType{};   // head condition 1..5
    // Type 1: V, M; 2: V, slope; 3: V, rotational stiffness; 4: y, M; 5: y, slope.
    Array1<double, MaxCaseSlots> PileHeadLoad1{};
    Array1<double, MaxCaseSlots> PileHeadLoad2{};
    Array1<double, MaxCaseSlots> AxialLoad{};     // lbs or kN
    Array1<Logical, MaxLoadCases> b_TopYvsLength{};   // run the deflection-versus-length study for case k
};
inline Pile_Head_Loading_Record Pile_Head_Loading{};

// The cases being solved: the input cases, or, while a special analysis runs,
// the cases it builds for itself in a record of its own, so that the input
// cases hold what was read however the analysis ends.
Pile_Head_Loading_Record& Solved_Cases();
// Makes `cases` the cases being solved for the scope's lifetime.
class Solving_Own_Cases {
public:
    explicit Solving_Own_Cases(Pile_Head_Loading_Record& cases);
    ~Solving_Own_Cases();
    Solving_Own_Cases(const Solving_Own_Cases&) = delete;
    Solving_Own_Cases& operator=(const Solving_Own_Cases&) = delete;

private:
    Pile_Head_Loading_Record* previous_;
};

// Profile index k runs from 0 (one profile for all cases) to 100.
struct Distributed_Load_Profiles_Record {
    Array1_From0<int32_t, MaxLoadCases> NumDistLoadPoints{};           // (k); 0 = no distributed load
    Array2_From0<double, MaxDistLoadPoints, MaxLoadCases> XDistLoad{};  // (j, k) depth, in or m
    Array2_From0<double, MaxDistLoadPoints, MaxLoadCases> DistLoad{};   // (j, k) lb/in or kN/m
};
inline Distributed_Load_Profiles_Record Distributed_Load_Profiles{};

// Profile index k runs from 0 (one profile for all cases) to 100.
struct Soil_Movement_Data_Record {
    Array1_From0<int32_t, MaxLoadCases> Num_Soil_Movement_Points{};                 // (k), 2..100
    Array2_From0<double, MaxSoilMovementPoints, MaxLoadCases> X_Soil_Movement{};   // (i, k) depth, ft as read / in / m
    Array2_From0<double, MaxSoilMovementPoints, MaxLoadCases> Soil_Movement{};     // (i, k) in or m
    Array1<double, NodeSlots> Node_Soil_Movement{};                             // movement at node i, current case
    // True where the p-y pass put the movement into the load term WNode: the
    // node's soil then pushes on the pile by Es x (y - movement).
    Array1<Logical, NodeSlots> Node_Movement_Loaded{};
};
inline Soil_Movement_Data_Record Soil_Movement_Data{};

struct PY_Output_Depth_Entry {
    double Depth{};                                    // below the pile head, ft as read / in / m
    Array1<double, MaxPYOutputYValues> Y_Values{};     // deflections at which to evaluate the curve
    int32_t Num_Y_Values{};                            // 0: the p-y routine uses its own points
};

struct PY_Output_Depth_Data_Record {
    int32_t i_PrintPYCurves{};   // 1: p-y routines work in report mode
    int32_t Num_PY_Output_Depths{};
    Array1<PY_Output_Depth_Entry, MaxPYOutputDepths> PY_Output_Depths{};  // ascending depths
    Array1<double, MaxPYOutputDepths> X_PY_Output_Depth{};               // depths copied out by the report pass
};
inline PY_Output_Depth_Data_Record PY_Output_Depth_Data{};

// ---------------------------------------------------------------------------
// Special-analysis controls (values in internal units as read)
// ---------------------------------------------------------------------------

struct Pile_Head_Stiffness_Control_Record {
    int32_t i_KMethod{};    // 0 loads of case 1, 1 displacements of case 1, 2 user maxima
    int32_t NumKPoints{};   // at most 101
    int32_t i_KSpacing{};   // 0 logarithmic, other arithmetic
    double YTopMaxK{};      // in or m (method 2)
    double RotTopMaxK{};    // radians (method 2)
    // Load case 1 as entered, kept while the stiffness cases use its slot.
    double Case1Load1K{};
    double Case1Load2K{};
    double Case1AxialLoadK{};
};
inline Pile_Head_Stiffness_Control_Record Pile_Head_Stiffness_Control{};

struct Pushover_Control_Record {
    int32_t i_PushoverHead{};      // 0 free, 1 fixed, other both
    int32_t i_PushoverSpacing{};   // 0 logarithmic, 1 arithmetic, 2 user values
    int32_t NumPushoverPoints{};   // at most 101
    double YPushoverMax{};         // deflection of the last step, in or m
    double YPushoverMin{};         // deflection of the first step, in or m
    double PushoverAxialLoad{};    // lbs or kN
    Array1<double, MaxCaseSlots> YPushoverUser{};  // user deflections (spacing 2)
};
inline Pushover_Control_Record Pushover_Control{};

// The steps of the pushover: each of its points once for each head condition
// it runs, the free-head series first.
inline int32_t Pushover_Step_Count() {
    const auto& c = Pushover_Control;
    const int32_t points = std::max(c.NumPushoverPoints, 0);
    return Pushover_Runs_Both_Heads(c.i_PushoverHead) ? 2 * points : points;
}
// The reader keeps the points within MaxPushoverSteps, so both series fit
// the case slots.
static_assert(2 * MaxPushoverSteps <= MaxCaseSlots);

struct Buckling_Control_Record {
    int32_t i_BucklingHead{};     // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int32_t NumBucklingLoads{};   // at most 101
    double VTopBuckling{};        // lbs or kN
    double MTopBuckling{};        // in-lbs or kN-m
    double STopBuckling{};        // radians
    double RTopBuckling{};        // in-lbs or kN-m per radian
    double PMaxBuckling{};        // largest compression load, lbs or kN
};
inline Buckling_Control_Record Buckling_Control{};

// ---------------------------------------------------------------------------
// Pile geometry, tip shear, p-y multipliers
// ---------------------------------------------------------------------------

struct Pile_Geometry_Data_Record {
    double PileLength{};      // sum of section lengths, ft as read / in / m
    double GroundSlope{};     // radians
    double PileBatter{};      // radians
    double EffectiveSlope{};  // GroundSlope - PileBatter, radians
    int32_t NumberPileIncrements{};
};
inline Pile_Geometry_Data_Record Pile_Geometry_Data{};

struct Tip_Shear_Data_Record {
    int32_t Num_Tip_Shear_Points{};
    Array1<double, MaxTipShearPoints> Tip_Shear_Displacement{};  // in or m
    Array1<double, MaxTipShearPoints> Tip_Shear_Force{};         // lbs or kN
};
inline Tip_Shear_Data_Record Tip_Shear_Data{};

struct PY_Multiplier_Table_Record {
    int32_t Num_PY_Multipliers{};
    Array1<double, MaxPYModifierPoints> X_PY_Multiplier{};  // depth below the pile head, ft as read / in / m
    Array1<double, MaxPYModifierPoints> PMult_Table{};
    Array1<double, MaxPYModifierPoints> YMult_Table{};
};
inline PY_Multiplier_Table_Record PY_Multiplier_Table{};

// ---------------------------------------------------------------------------
// Pile sections (SECTIONS). SI dimensions are held in m, areas in m2,
// moments of inertia in m4; stresses psi or kPa; forces lbs or kN.
// ---------------------------------------------------------------------------

struct Pile_Section_Data_Record {
    double Section_Length{};
    double Section_Width{};          // type 0: width perpendicular to bending; p-y width
    double Section_Depth{};          // type 0: depth in the bending direction
    double Section_Diameter{};       // diameter / outside diameter / width; type 0: copy of depth; embedded pole: hole
    double Corner_Chamfer{};
    double X_Section_Top{};          // depth of the section top below the pile head (types 0, 11, 12)
    double X_Section_Bottom{};
    double Casing_Fy{};              // casing, or pipe for type 4
    double Casing_E{};
    double Casing_Wall_Thickness{};
    double Core_Outside_Diameter{};
    double Core_Wall_Thickness{};
    double Void_Diameter{};
    double Core_Fy{};
    double Core_E{};
    double Rebar_Fy{};
    double Steel_E{};                // bars: input unit; strands: ksi (US) or kPa (SI)
    double Bar_Diameter_Input{};     // one bar of a bar circle
    double Bar_Area_Input{};
    double Cover_Thickness{};
    double Strand_fpu{};             // psi in both unit systems
    double Strand_Diameter{};
    double Strand_Area{};
    double Strand_Cover{};
    Array1<double, MaxBars> Bar_Diameter{};  // bar or strand i
    Array1<double, MaxBars> Bar_Area{};
    Array1<double, MaxBars> Bar_X{};         // from the section centre
    Array1<double, MaxBars> Bar_Y{};
    double Rebar_Cage_Offset{};      // cage centre offset along Y
    double Concrete_fc{};
    double Concrete_Tensile_Strength{};
    double Max_Aggregate_Size{};
    Array1<double, MaxConcreteCurvePoints> Concrete_Curve_Strain{};
    Array1<double, MaxConcreteCurvePoints> Concrete_Curve_Stress{};
    double Strand_Prestress{};       // initial prestressing force of all strands, lbs or kN
    double Prestress_Loss_Fraction{};
    double Elas_Depth_Top{};         // pipe: wall thickness
    double Elas_Depth_Bottom{};
    double Elas_Flange_Thickness{};
    double Elas_Web_Thickness{};
    double Elas_E{};
    double Elas_Width_Top{};         // width / outside diameter / flange width / pole diameter
    double Elas_Width_Bottom{};
    double Elas_Area_Top{};
    double Elas_Area_Bottom{};
    double Elas_I_Top{};
    double Elas_I_Bottom{};
    double Plastic_Moment_Top{};
    double Plastic_Moment_Bottom{};
    double Shear_Capacity{};         // 0 when not given; type 12: at the top
    double Shear_Capacity_Bottom{};
    Array2<double, MaxMCPoints, MaxAxialThrusts> User_EI{};         // (point p, curve j)
    Array2<double, MaxMCPoints, MaxAxialThrusts> User_Moment{};     // (point p, curve j)
    Array1<double, MaxAxialThrusts> User_Thrust{};                  // axial thrust of curve j
    Array2<double, MaxMCPoints, MaxAxialThrusts> User_Curvature{};  // (point p, curve j)
    double Nom_Axial_Compression_Capacity{};  // written by the section analysis
    double Nom_Axial_Tension_Capacity{};      // written by the section analysis
    int32_t i_Section_Type{};        // 0..14
    int32_t i_Elastic_Shape{};       // 1..6, types 11 and 12
    int32_t NumBars{};
    int32_t Num_Bars_Per_Bundle{};
    int32_t Num_Bar_Bundles{};
    Array1<int32_t, MaxBars> Bar_Size_Index{};
    int32_t Num_Strands{};
    int32_t i_Strand_Type{};         // 0..5
    int32_t i_Strand_Size{};
    int32_t i_Strand_Layout{};       // 0 circle, 1 and 2 square
    Array1<int32_t, MaxStrands> Strand_Size_Index{};
    int32_t Num_Concrete_Curve_Points{};
    int32_t Num_User_Curves{};
    Array1<int32_t, MaxAxialThrusts> Num_User_Points{};
    Logical b_Autoposition_Strands{};
    Logical b_FillCoreWithConcrete{};
    Logical b_Input_Concrete_Curve{};
    Logical b_Shear_Capacity_Given{};
    Logical b_Input_M_Curvature{};
    Logical b_Input_M_EI{};
    Logical b_Rebar_In_Circle{};
    Logical b_Section_Tapered{};
    Logical b_Default_Tensile_Strength{};
};
// Section k = 1 at the pile head.
inline Array1<Pile_Section_Data_Record, MaxPileSections> Pile_Section_Data{};

// Point 2k-1 is the top of section k, point 2k its bottom.
struct Pile_Property_Table_Record {
    Array1<double, MaxPilePropertyPoints> XPropPoint{};      // depth below the pile head, ft as read / in / m
    Array1<double, MaxPilePropertyPoints> WidthPropPoint{};  // width or diameter for the p-y curves
    Array1<double, MaxPilePropertyPoints> Dim2PropPoint{};   // embedded pole only: pole diameter
    Array1<double, MaxPilePropertyPoints> IPropPoint{};
    Array1<double, MaxPilePropertyPoints> EPropPoint{};
    Array1<double, MaxPilePropertyPoints> AreaPropPoint{};
    int32_t NumPropPoints{};
    double XGroundSurface{};  // depth of the ground surface below the pile head (top of layer 1)
};
inline Pile_Property_Table_Record Pile_Property_Table{};

// ---------------------------------------------------------------------------
// Soil (SOIL LAYERS). Depths ft as read / in / m.
// ---------------------------------------------------------------------------

struct Soil_Layer_Data_Record {
    Array1<double, LayerSlots> XLayerTop{};
    Array1<double, LayerSlots> XLayerBottom{};
    Array1<double, LayerSlots> Subgrade_k_Top{};     // k, or Eir for weak rock; by layer
    Array1<double, LayerSlots> Subgrade_k_Bottom{};
    Array1<int32_t, LayerSlots> i_TopNodeInLayer{};  // 0 when none
    Array1<int32_t, LayerSlots> i_BottomNodeInLayer{};
    Array1<int32_t, LayerSlots> i_SoilLayer_py_Type{};  // soil model code 1..18
    Array1<Logical, LayerSlots> ib_LayerBelowRock{};
    int32_t i_Number_of_Layers{};
    int32_t Num_Rock_Layers_Above{};
};
inline Soil_Layer_Data_Record Soil_Layer_Data{};

// Point 2l-1 holds the top line of layer l, point 2l its bottom line.
struct Soil_Property_Profile_Record {
    Array1<double, MaxSoilProfilePoints> X_Profile{};
    Array1<double, MaxSoilProfilePoints> Cu_Profile{};       // cohesion; rock strength for weak rock and vuggy limestone
    Array1<double, MaxSoilProfilePoints> Phi_Profile{};      // degrees
    Array1<double, MaxSoilProfilePoints> Eps50_Profile{};
    Array1<double, MaxSoilProfilePoints> J_Profile{};
    Array1<double, MaxSoilProfilePoints> RQD_Profile{};      // percent
    Array1<double, MaxSoilProfilePoints> SPT_N_Profile{};
    Array1<double, MaxSoilProfilePoints> qc_Profile{};       // cone tip resistance
    Array1<double, MaxSoilProfilePoints> Edmt_Profile{};     // dilatometer modulus
    Array1<double, MaxSoilProfilePoints> Epmt_Profile{};     // pressuremeter modulus
    Array1<double, MaxSoilProfilePoints> Elastic_k_Profile{};
    Array1<double, MaxSoilProfilePoints> HB_qu_Profile{};
    Array1<double, MaxSoilProfilePoints> HB_mi_Profile{};    // set by the soil echo from the rock type
    Array1<double, MaxSoilProfilePoints> GSI_Profile{};
    Array1<double, MaxSoilProfilePoints> Poisson_Profile{};
    Array1<double, MaxSoilProfilePoints> Erm_Profile{};      // rock mass modulus
    Array1<double, MaxSoilProfilePoints> Ei_Profile{};       // intact rock modulus
    Array1<double, MaxSoilProfilePoints> krm_Profile{};
    Array1<double, MaxSoilProfilePoints> X_Gamma_Profile{};  // depth going with Gamma_Profile
    Array1<double, MaxSoilProfilePoints> Gamma_Profile{};    // effective unit weight
    Array1<double, MaxSoilProfilePoints> Residual_Strength_Profile{};
    Array1<int32_t, MaxSoilProfilePoints> i_HB_Rock_Type{};     // 1..42 named, 43..71 user mi
    Array1<int32_t, MaxSoilProfilePoints> i_Field_Test_Type{};  // 1 SPT, 2 CPT, 3 DMT, other PMT
    int32_t Num_Profile_Points{};
    int32_t Num_Gamma_Profile_Points{};
};
inline Soil_Property_Profile_Record Soil_Property_Profile{};

// Curve 2l-1 at the top of a user p-y layer l, curve 2l at its bottom.
struct User_PY_Curve_Data_Record {
    Array1<double, MaxUserPYCurves> X_User_PY_Curve{};
    Array2<double, MaxUserPYCurves, MaxUserPYPoints> User_PY_p{};  // (curve j, point i), lb/in or kN/m
    Array2<double, MaxUserPYCurves, MaxUserPYPoints> User_PY_y{};  // (curve j, point i), in or m
    Array1<int32_t, MaxUserPYCurves> Num_User_PY_Points{};
};
inline User_PY_Curve_Data_Record User_PY_Curve_Data{};

// ---------------------------------------------------------------------------
// LRFD (LRFD LOADS, LRFD FACTORS AND CASES, and the factored combinations)
// ---------------------------------------------------------------------------

struct LRFD_Data_Record {
    // Input: j = combination, i = load group, t = load type 1..13, k = point.
    Array2<double, NumLRFDLoadTypes, MaxLRFDCombinations> LRFD_Load_Factor{};  // (t, j)
    Array1<double, MaxLRFDCombinations> LRFD_Moment_Resistance_Factor{};       // 0 or less stored as 0.75
    Array1<double, MaxLRFDCombinations> LRFD_Shear_Resistance_Factor{};        // 0 or less stored as 0.75
    Array1<double, MaxLRFDLoads> LRFD_Load_Shear{};    // lbs or kN
    Array1<double, MaxLRFDLoads> LRFD_Load_Moment{};   // in-lbs or kN-m
    Array1<double, MaxLRFDLoads> LRFD_Load_Axial{};    // lbs or kN
    // Sized for every count the reader accepts, so no profile runs into the next group's.
    Array2<double, MaxLRFDDistLoadPoints, MaxLRFDLoads> LRFD_XDistLoad{};  // (k, i) depth, in or m
    Array2<double, MaxLRFDDistLoadPoints, MaxLRFDLoads> LRFD_DistLoad{};   // (k, i) lb/in or kN/m
    Array1<int32_t, MaxLRFDLoads> i_LRFD_Load_Type{};
    Array1<int32_t, MaxLRFDLoads> LRFD_NumDistLoadPoints{};  // 0 = no distributed load
    int32_t Num_LRFD_Loads{};
    int32_t Num_LRFD_Combinations{};
    Array1<std::string, MaxLRFDCombinations> LRFD_Combination_Name{};  // 256 chars each
    // Derived from the input by the LRFD load echo.
    Array1<double, MaxLRFDCombinations> LRFD_Factored_Shear{};   // transverse shear after batter
    Array1<double, MaxLRFDCombinations> LRFD_Factored_Moment{};
    Array1<double, MaxLRFDCombinations> LRFD_Factored_Axial{};   // axial force after batter
    Array1<double, MaxAxialThrusts> LRFD_Thrust_List{};          // distinct factored axial forces, ascending; kips or kN at the end
    Array1<int32_t, MaxLRFDCombinations> i_LRFD_Thrust_Index{};  // position of combination j's axial force in the list
    int32_t Num_LRFD_Thrusts{};
};
inline LRFD_Data_Record LRFD_Data{};

// Clears every record above to its zero state.
void Reset_Input_Records();

}  // namespace torvi
