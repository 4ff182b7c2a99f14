#pragma once
// Solution and result records of the pile analysis: the node grid and its
// per-node quantities, the state of the case being solved, the scratch
// records of the finite-difference pass and of the node loops, the results of
// the special analyses, the per-case results and the moment-curvature tables.
//
// Units are the run's internal units unless a field says otherwise:
// US customary runs inches, pounds, radians; SI runs metres, kN, radians.
// Every array is indexed from 1.
#include <cstdint>
#include <string>

#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// Work arrays of the finite-difference recursion (room beyond the nodes that
// the recursion reads at m + 1 and m + 2 below the tip).
constexpr int FDWorkSlots = 576;
// Unknowns of the pile-head system (5 by 5; 4 by 4 uses the upper-left part).
constexpr int HeadSystemSize = 5;
// Trial lengths of a deflection-versus-pile-length study and the room of its
// length/response point arrays.
constexpr int LengthStudyTrials = 20;
constexpr int LengthStudySlots = 100;
// Recorded trials of the buckling analysis.
constexpr int BucklingSlots = 104;
// Characters of an LRFD load-type name.
constexpr int LRFDLoadTypeNameLength = 30;

// ---------------------------------------------------------------------------
// Node grid: node 1 at the pile head, node NumNodes at the tip, spacing
// PileIncrement. Node arrays have NodeSlots (508) entries; nodes 1..505 are
// addressable and YNode(NumNodes + 1) holds the point extrapolated below the
// tip. The two imaginary nodes above the head (0 and -1) are the scalars
// YImagNode0 and YImagNodeM1, not array entries.
struct Pile_Node_Data_Record {
    Array1<double, NodeSlots> XNode;             // depth below the head along the pile axis
    Array1<double, NodeSlots> XVertNode;         // vertical depth: XNode x cos(batter)
    Array1<double, NodeSlots> YNode;             // lateral deflection
    Array1<double, NodeSlots> EsNode;            // secant soil modulus p/y (lb/in^2, kN/m^2)
    Array1<double, NodeSlots> EINode;            // bending stiffness used by the solution pass
    Array1<double, NodeSlots> WNode;             // load term per length: distributed load + soil movement
    Array1<double, NodeSlots> DistLoadNode;      // the case's distributed load per length, as its set-up gave it
    Array1<double, NodeSlots> MNode;             // bending moment; kip-in in US runs during the EI update
    Array1<double, NodeSlots> MNodeCopy;         // second copy of the moment; never read
    Array1<double, NodeSlots> VNode;             // shear force; never read
    Array1<double, NodeSlots> SoilReactionNode;  // soil reaction (force per length); never read
    Array1<double, NodeSlots> SlopeNode;         // slope (rad)
    Array1<double, NodeSlots> MCapNode;          // moment capacity of an elastic-plastic node (in-lb, kN-m)
    Array1<double, NodeSlots> EIElasticNode;     // elastic EI of a yielded elastic-plastic node; never read
    Array1<double, NodeSlots> EIInitialNode;     // initial (uncracked) bending stiffness
    Array1<double, NodeSlots> VCapNode;          // shear capacity of an elastic-plastic node (lb, kN)
    double PileIncrement;                        // node spacing h = PileLength / NumberPileIncrements
    int32_t NumNodes;                            // NumberPileIncrements + 1, at most 501
    double YImagNode0;                           // deflection of imaginary node 0 above the head
    double YImagNodeM1;                          // deflection of imaginary node -1 above the head
};
inline Pile_Node_Data_Record Pile_Node_Data{};

// The leading slots of the node arrays that a pass may write: the nodes, the
// point extrapolated below the tip and the solution's terms below it, and one
// more. A copy of them is put back within one case, on one grid.
inline int32_t Live_Node_Slots() { return Pile_Node_Data.NumNodes + 3 > 6 ? Pile_Node_Data.NumNodes + 3 : 6; }

// Pile section of every node and the node range of every section.
struct Pile_Section_Map_Record {
    int32_t i_Number_of_Sections;                          // 1..20, as read from the SECTIONS data
    Array1<int32_t, MaxNodes> i_SectionOfNode;             // pile section (1..20) of node i
    Array1<int32_t, MaxSections> i_TopNodeInSection;       // first node of section s
    Array1<int32_t, MaxSections> i_BottomNodeInSection;    // last node of section s
};
inline Pile_Section_Map_Record Pile_Section_Map{};

// Structural properties at one depth: the result of the latest lookup only.
struct Pile_Properties_At_Depth_Record {
    double WidthAtX;  // width or diameter used by the p-y curves
    double IAtX;      // moment of inertia
    double AreaAtX;   // cross-section area
    double EIAtX;     // bending stiffness E x I
    double Dim2AtX;   // embedded pole: pole diameter (bending depth for the stress)
};
inline Pile_Properties_At_Depth_Record Pile_Properties_At_Depth{};

// ---------------------------------------------------------------------------
// Scalars of the case being solved.
struct Pile_Solution_State_Record {
    double AxialLoadQ;            // axial load of the case (lb, kN)
    double DYMax;                 // largest |change of deflection| of the last pass
    double DeltaDYMax;            // |DYMax - DYMaxPrev|
    double YHead;                 // given head deflection (condition types 4, 5)
    double VHead;                 // head shear: given (types 1-3) or computed (4, 5)
    double MHead;                 // head moment: given (types 1, 4) or computed (2, 3, 5)
    double SHead;                 // given head slope, rad (types 2, 5)
    double RHead;                 // rotational restraint at the head, moment per rad (type 3)
    double DYMaxMin;              // smallest DYMax of the iterations of the case so far
    double DYMaxPrev;             // DYMax of the previous pass; 0 before the first pass
    double VTip;                  // tip shear from the tip-shear curve; 0 when off
    int32_t i_pyFirst;            // first node (or output depth) of a p-y call
    int32_t i_pyLast;             // last node (or output depth) of a p-y call
    int32_t i_Current_Load_Type;  // pile-head condition type 1..5 of the case
    int32_t NodeDYMax;            // node of DYMax; 2 stands for nodes 1 and 2
};
inline Pile_Solution_State_Record Pile_Solution_State{};

// Recursion y(m) = a(m) y(m-1) - b(m) y(m-2) + L(m) + T(m) of one pass,
// indexed by node m.
struct FD_Recursion_Data_Record {
    Array1<double, FDWorkSlots> CoefYm2Node;   // b(m)
    Array1<double, FDWorkSlots> DenomNode;     // D(m)
    Array1<double, FDWorkSlots> LoadTermNode;  // L(m), from the load terms
    Array1<double, FDWorkSlots> TipTermNode;   // T(m), from the tip shear
    Array1<double, FDWorkSlots> CoefYm1Node;   // a(m)
};
inline FD_Recursion_Data_Record FD_Recursion_Data{};

// Pile-head system, column-major with leading dimension 5.
struct Head_System_Data_Record {
    Array2<double, HeadSystemSize, HeadSystemSize> HeadMatrix;
    Array1<double, HeadSystemSize> HeadRHS;
    Array1<double, HeadSystemSize> HeadSolution;
};
inline Head_System_Data_Record Head_System_Data{};

// ---------------------------------------------------------------------------
// Responses of the node last computed and running maxima of a node loop.
struct Node_Response_Record {
    double MAtNode;       // bending moment (in-lb, kN-m)
    double VAtNode;       // shear force (lb, kN)
    double StressAtNode;  // |Q|/A + |M| c / I (psi, kPa)
    double MMaxAbs;       // moment of largest magnitude so far (signed)
    double StressMaxAbs;  // stress of largest magnitude so far
    double VMaxAbs;       // shear of largest magnitude so far (signed)
    double pAtNode;       // soil reaction
    double SlopeHead;     // slope at the head (rad)
    double SlopeAtNode;   // slope (rad)
    double XMMaxAbs;      // depth of MMaxAbs
    double XVMaxAbs;      // depth of VMaxAbs
};
inline Node_Response_Record Node_Response{};

// Local equilibrium check between the head and a node.
struct Equilibrium_Check_Data_Record {
    double MPrevNode;           // moment of a previous node, set by the caller
    double EqHeadMoment;        // intermediate values kept from call to call
    double EqMomentGradient;
    double EqHeadShear;
    double EqSlope;
    double EqHeadSlope;
    double FImbalanceMax;       // force imbalance of largest magnitude (signed)
    double MImbalanceMax;       // moment imbalance of largest magnitude (signed)
    int32_t NodeMImbalanceMax;  // node of MImbalanceMax
    int32_t NodeFImbalanceMax;  // node of FImbalanceMax
};
inline Equilibrium_Check_Data_Record Equilibrium_Check_Data{};

// Unfactored distributed loads of every LRFD load type at the nodes of the
// current grid.
struct LRFD_Nodal_Load_Data_Record {
    Array1<std::string, NumLRFDLoadTypes> LRFD_Load_Type_Name;        // 30 characters, blank-padded
    Array2<double, MaxNodes, NumLRFDLoadTypes> LRFD_Type_Nodal_Load;  // (node, type), lb/in or kN/m
};
inline LRFD_Nodal_Load_Data_Record LRFD_Nodal_Load_Data{};

// ---------------------------------------------------------------------------
// Special analyses.

// Deflection versus pile length: recorded trials e of the last case studied.
struct Length_Study_Results_Record {
    Array1<int32_t, MaxLoadCases> Num_Length_Points;  // recorded trials of the study of case k
    Array1<double, LengthStudyTrials> LS_HeadV;       // head shear
    Array1<double, LengthStudyTrials> LS_HeadSlope;   // head slope; never read
    Array1<double, LengthStudyTrials> LS_HeadM;       // head moment; never read
    Array1<double, LengthStudyTrials> LS_HeadY;       // head deflection; never read
    Array1<double, LengthStudySlots> LS_Length;       // trial pile length
    Array1<double, LengthStudySlots> LS_TopY;         // head deflection
    Array1<double, LengthStudySlots> LS_TopV;         // head shear
    Array1<double, LengthStudySlots> LS_Mmax;         // moment of largest magnitude (signed)
    Array1<double, LengthStudySlots> LS_Vmax;         // shear of largest magnitude (signed)
};
inline Length_Study_Results_Record Length_Study_Results{};

// Pushover steps j: free-head steps first, then fixed-head steps.
struct Pushover_Results_Record {
    Array1<double, MaxCaseSlots> PO_TopY;   // head deflection
    Array1<double, MaxCaseSlots> PO_TopM;   // head moment
    Array1<double, MaxCaseSlots> PO_Mmax;   // largest absolute moment along the pile
    Array1<double, MaxCaseSlots> PO_XMmax;  // depth of PO_Mmax
    Array1<double, MaxCaseSlots> PO_TopV;   // head shear
    Array1<double, MaxCaseSlots> PO_Vmax;   // largest absolute shear along the pile
    Array1<double, MaxCaseSlots> PO_XVmax;  // depth of PO_Vmax
    Array1<int32_t, MaxCaseSlots> PO_Alone;  // 1 where the step was solved by itself, off the path before it
    Array1<int32_t, MaxCaseSlots> PO_Hinged;  // 1 where a node lies past the peak of its section's curve
    Array1<double, MaxCaseSlots> PO_XHinge;   // depth of the node farthest past its peak
    int32_t NumPushoverFree;                // converged free-head steps
    int32_t NumPushoverFixed;               // converged fixed-head steps
};
inline Pushover_Results_Record Pushover_Results{};

// What a pushover's path leaves in the pile: a node whose curvature has
// passed the peak of its section's curve keeps the largest curvature it
// reached, and below it bends on the secant there, so that a hinge never
// gives its rotation back. Cleared at the first step of each head condition.
struct Path_History_Record {
    int32_t On;                               // 1 while a pushover path is followed
    Array1<double, NodeSlots> MostCurvature;  // largest |curvature| of node i on the path
    Array1<double, NodeSlots> HingeSecant;    // M / phi at MostCurvature past the peak; else 0
};
inline Path_History_Record Path_History{};

// Buckling trials e (recorded ones only) and the hyperbolic fit.
struct Buckling_Results_Record {
    Array1<double, BucklingSlots> BK_Thrust;  // axial thrust (lb, kN)
    Array1<double, BucklingSlots> BK_TopY;    // head deflection
    Array1<double, BucklingSlots> BK_Mmax;    // moment of largest magnitude (signed)
    Array1<double, BucklingSlots> BK_HeadV;   // head shear; never read
    Array1<double, BucklingSlots> BK_Vmax;    // shear of largest magnitude (signed)
    double BK_PMax;                           // largest thrust of the trials, after any lowering
    int32_t BK_Num_Trials;                    // recorded trials
    int32_t BK_Fit_Points;                    // trials of the fit and of the plot records
    double BK_Fit_Capacity;                   // 1/a of the fit; 0 without a finite asymptote
    double BK_Capacity;                       // the capacity reported: 1/a bounded by the load and thrust
    double BK_FitB;                           // intercept b of the fit
    double BK_FitA;                           // slope a of the fit
    double BK_R_Squared;                      // R-squared of the fit
    Logical ib_BK_Limited_By_Load;            // BK_Capacity is the largest load BK_PMax
    Logical ib_BK_Limited_By_Thrust;          // BK_Capacity is the largest thrust of the fit
    int32_t BK_Stop_Trial;                    // the trial that ended the series early; 0 where all were made
    double BK_Stop_Thrust;                    // its axial thrust
    int32_t BK_Stop_Why;                      // 1 its passes ran out, 2 it reached the deflection limit, 3 not a number
    int32_t BK_Left_Out;                      // trials that settled beyond the deflection limit, not recorded
    int32_t BK_First_Unstable;                // first recorded trial whose pile is unstable under its thrust; 0 none
};
inline Buckling_Results_Record Buckling_Results{};

// ---------------------------------------------------------------------------
// Soil layering: indexed by layer (1..40 used of 80 slots).
struct Layering_Correction_Data_Record {
    Array1<double, LayerSlots> X_Eq_LayerTop;  // equivalent top depth below the ground; UnsetValue until computed
    Array1<double, LayerSlots> F0_Layer;       // resistance integral over the layers above (lb, kN)
    Array1<double, LayerSlots> F1_Layer;       // resistance integral over the layer (lb, kN)
};
inline Layering_Correction_Data_Record Layering_Correction_Data{};

// ---------------------------------------------------------------------------
// A table of curves indexed (s, t, p), stored curve by curve: the points of
// one curve lie side by side, in the order a lookup walks them, so a curve
// fills a page or two rather than one page per point.
template <class T, int NS, int NT, int NP>
struct Curve_Table {
    std::array<T, static_cast<std::size_t>(NS) * NT * NP> v{};
    T& operator()(int s, int t, int p) { return v[Index(s, t, p)]; }
    const T& operator()(int s, int t, int p) const { return v[Index(s, t, p)]; }

private:
    static std::size_t Index(int s, int t, int p) {
        return static_cast<std::size_t>(p - 1) +
               static_cast<std::size_t>(NP) * (static_cast<std::size_t>(t - 1) +
                                                static_cast<std::size_t>(NT) * static_cast<std::size_t>(s - 1));
    }
};

// Moment-curvature curves per pile section s and axial-thrust row t, in
// section units (US: kips, inches; SI: kN, metres), indexed (s, t, p).
// Points beyond NumCurvPnts(s, t) are never read.
struct Moment_Curvature_Tables_Record {
    Curve_Table<double, MaxSections, MaxAxialThrusts, MaxMCPoints> CurvatureCurve;  // rad/in or rad/m
    Curve_Table<double, MaxSections, MaxAxialThrusts, MaxMCPoints> MomentCurve;     // in-kips or kN-m
    Curve_Table<double, MaxSections, MaxAxialThrusts, MaxMCPoints> EICurve;         // kip-in^2 or kN-m^2
    Array2<int32_t, MaxSections, MaxAxialThrusts> NumCurvPnts;                 // valid points, 1..150
    Array2<double, MaxSections, MaxAxialThrusts> NomMomentCap;                 // in-lb (US) or kN-m
    Array1<double, MaxAxialThrusts> AxialThrustLoad;  // thrust of each row, ascending (kips or kN)
    int32_t NumAxialThrusts{};                        // rows in use
};
inline Moment_Curvature_Tables_Record Moment_Curvature_Tables{};

// ---------------------------------------------------------------------------
// Per-case results, slot k = load case number.

// Pile-head responses and maxima of every case (204 slots: every case of a
// 101-point stiffness run).
struct Load_Case_Summary_Record {
    Array1<double, MaxCaseSlots> HeadYCase;      // deflection of node 1
    Array1<double, MaxCaseSlots> HeadSlopeCase;  // head slope (SlopeHead)
    Array1<double, MaxCaseSlots> HeadMCase;      // moment at node 1
    Array1<double, MaxCaseSlots> HeadVCase;      // shear at node 1
    Array1<double, MaxCaseSlots> TopY;           // deflection of node 1 (same as HeadYCase)
    Array1<double, MaxCaseSlots> TopRotation;    // head slope (same as HeadSlopeCase)
    Array1<double, MaxCaseSlots> TopV;           // shear at node 1
    Array1<double, MaxCaseSlots> XMaxMoment;     // depth of MaxMoment
    Array1<double, MaxCaseSlots> XMaxShear;      // depth of MaxShear
    Array1<double, MaxCaseSlots> MaxShear;       // shear of largest magnitude (signed)
    Array1<double, MaxCaseSlots> MaxMoment;      // moment of largest magnitude (signed)
};
inline Load_Case_Summary_Record Load_Case_Summary{};

// Node profiles (node i, case k); values as computed. The five values of a
// node lie together and a case's nodes follow each other, so a case is stored
// in one run of pages, in the order it is written.
struct Node_Profile_Values {
    double y;   // deflection
    double M;   // bending moment
    double V;   // shear force
    double p;   // soil reaction
    double EI;  // bending stiffness (EINode)
};
struct Load_Case_Profiles_Record {
    Array2<Node_Profile_Values, MaxNodes, MaxLoadCases> Values;  // (i, k), node varying fastest
    double& YProfile(int i, int k) { return Values(i, k).y; }
    double& MProfile(int i, int k) { return Values(i, k).M; }
    double& VProfile(int i, int k) { return Values(i, k).V; }
    double& pProfile(int i, int k) { return Values(i, k).p; }
    double& EIProfile(int i, int k) { return Values(i, k).EI; }
    double YProfile(int i, int k) const { return Values(i, k).y; }
    double MProfile(int i, int k) const { return Values(i, k).M; }
    double VProfile(int i, int k) const { return Values(i, k).V; }
    double pProfile(int i, int k) const { return Values(i, k).p; }
    double EIProfile(int i, int k) const { return Values(i, k).EI; }
};
inline Load_Case_Profiles_Record Load_Case_Profiles{};

// Maxima per pile section s and case k, section varying fastest.
struct Section_Maxima_Record {
    Array2<double, MaxSections, MaxLoadCases> MMaxSection;       // moment of largest magnitude (signed)
    Array2<double, MaxSections, MaxLoadCases> VMaxSection;       // shear of largest magnitude (signed)
    Array2<int32_t, MaxSections, MaxLoadCases> NodeMMaxSection;  // node of MMaxSection
    Array2<int32_t, MaxSections, MaxLoadCases> NodeVMaxSection;  // node of VMaxSection
};
inline Section_Maxima_Record Section_Maxima{};

// Returns every record above to its zero state.
void Reset_Solution_Records();

}  // namespace torvi
