#pragma once
// Work records of the section analysis: the section at hand (units,
// materials, outline, prestress), its slices with their areas, stresses and
// forces, the summed forces and moments, and the points of its
// moment-curvature curves. One section is analysed at a time; the shared
// curves of every section stay in Moment_Curvature_Tables.
// Section units: 1 inches, kips, ksi; 2 metres, kN, kPa. Strains are
// dimensionless, compression positive.
#include <cstdint>
#include <string>

#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

constexpr int MaxOutlinePoints = 300;
constexpr int MaxSectionCores = 300;
constexpr int MaxSectionBars = 300;  // bars or strands, as the section record holds
constexpr int NumSectionSlices = 100;
constexpr int MaxSectionThrusts = MaxAxialThrusts;
constexpr int MaxCurvePoints = MaxMCPoints;

// Set by the section driver for every section.
struct Section_Unit_Labels_Record {
    int32_t SectionUnits{};
    std::string SecLblLength;   // 8 characters: "in" / "m"
    std::string SecLblStress;   // "ksi" / "kPa"
    std::string SecLblForce;    // "kips" / "kN"
    std::string SecLblArea;     // "sq. in." / "sq. m"
    std::string SecLblInertia;  // "in^4" / "m^4"
};
inline Section_Unit_Labels_Record Section_Unit_Labels{};

// Stresses in ksi (kPa), lengths in in (m), areas in sq. in. (sq. m).
struct Section_Material_Data_Record {
    double ConcreteStrength{};
    int32_t OuterConcreteModel{};  // concrete model codes 1..7
    int32_t CoreConcreteModel{};
    int32_t i_Steel_Model{};       // steel model codes 1..9
    Logical b_FillCoreWithConcrete{};
    double MaxAggregateSize{};
    double BarAreaInput{};
    double CoverThickness{};       // prestressed sections: the strand cover
    Logical b_RebarInCircle{};
    double SteelModulus{};         // bars: modulus and yield; strands: modulus and ultimate strength
    double SteelStrength{};
    double CasingModulus{}, CasingYield{}, CasingWallThickness{}, CasingArea{}, CasingInertia{};
    double CoreModulus{}, CoreYield{}, CoreArea{}, CoreInertia{};
    double PipeArea{}, PipeRadius{}, PipeModulus{}, PipeYield{};  // type 4, as input
    double TotalBarArea{};
    double AxialCompressionCapacity{};
    double AxialTensionCapacity{};
    double CrackingTensionLoad{};
    double ConcreteTensileStrength{};
    double ConcreteModulus{};
    double PeakStrain{};
    double CrackingStrain{};
    double ConcreteArea{};
};
inline Section_Material_Data_Record Section_Material_Data{};

// Thrust levels of the section at hand, kips or kN.
struct Section_Thrust_Data_Record {
    Array1<double, MaxSectionThrusts> SectionThrust{};
    int32_t NumSectionThrusts{};
    int32_t i_MC_Mode{};
};
inline Section_Thrust_Data_Record Section_Thrust_Data{};

// Outline, cores and bars in section axes (origin at the section centre)
// and after rotation to the loading direction.
struct Section_Outline_Data_Record {
    Array2<double, 2, 2> RotationMatrix{};  // rows (cos a, -sin a), (sin a, cos a)
    int32_t NumOutlinePoints{};
    Array1<double, MaxOutlinePoints> OutlineX{}, OutlineY{};  // counter-clockwise
    Array1<double, MaxOutlinePoints> RotatedOutlineX{}, RotatedOutlineY{};
    double YMin{}, YMax{};
    double BendingDepth{};
    double BendingWidth{};
    int32_t NumCores{};
    Array1<double, MaxSectionCores> CoreDiameter{};  // outer diameter of core c
    double CoreWallThickness{};
    Array1<double, MaxSectionCores> CoreCentreX{}, CoreCentreY{};
    Array1<double, MaxSectionCores> RotatedCoreX{}, RotatedCoreY{};
    int32_t NumBars{};
    Array1<double, MaxSectionBars> SectionBarX{}, SectionBarY{}, SectionBarDiameter{}, SectionBarArea{};
    Array1<double, MaxSectionBars> RotatedBarX{}, RotatedBarY{};
    int32_t NumStations{};
    Array1<double, 1> StationDepth{}, StationWidth{};
};
inline Section_Outline_Data_Record Section_Outline_Data{};

struct Prestress_Data_Record {
    double PrestressForce{};         // lb (US customary) or kN
    double PrestressLossFraction{};
    double TotalStrandArea{};
    double ConcretePrestrain{};      // positive
    double StrandPrestrain{};        // negative: tension
    Logical b_Prestress_Printed{};
};
inline Prestress_Data_Record Prestress_Data{};

// Slices from 1 at the top of the section downwards; slice k lies between
// SliceY(k + 1) below and SliceY(k) above.
struct Section_Slice_Data_Record {
    using Per_Slice = Array1<double, NumSectionSlices>;
    int32_t NumSlices{};
    double SliceCount{};  // the same, as a real
    Array1<double, NumSectionSlices + 1> SliceY{};
    double SliceThickness{};
    Per_Slice SliceCentreDepth{};
    Per_Slice ConcreteSliceArea{}, RebarSliceArea{}, CasingSliceArea{}, CoreSliceArea{}, InsideCoreSliceArea{},
        HPSliceArea{};
    Per_Slice SliceStrain{};
    double TotalConcreteArea{};
    double TotalRebarArea{};
    int32_t CoreTopSlice{}, CoreBottomSlice{};
    Per_Slice ConcreteSliceStress{}, InsideCoreSliceStress{}, RebarSliceStress{}, CasingSliceStress{},
        CoreSliceStress{};
    Per_Slice ConcreteSliceForce{}, InsideCoreSliceForce{}, RebarSliceForce{}, CasingSliceForce{}, CoreSliceForce{};
};
inline Section_Slice_Data_Record Section_Slice_Data{};

struct Section_Force_Data_Record {
    double ConcreteForce{}, RebarForce{}, CasingForce{}, CoreForce{}, InsideCoreForce{};
    double TotalAxialForce{};
    double ConcreteMoment{}, RebarMoment{}, CasingMoment{}, CoreMoment{}, InsideCoreMoment{};
};
inline Section_Force_Data_Record Section_Force_Data{};

// Points p of thrust row t of the section at hand, in section units.
struct Section_Curve_Data_Record {
    using Per_Point = Array2<double, MaxCurvePoints, MaxSectionThrusts>;
    using Per_Point_Char = Array2<char, MaxCurvePoints, MaxSectionThrusts>;
    Per_Point PointCurvature{}, PointMoment{}, PointStiffness{}, PointNeutralAxis{}, PointTopStrain{},
        PointBottomStrain{};
    Per_Point PointMaxConcreteStress{}, PointMaxSteelStress{}, PointMaxCasingStress{}, PointMaxCoreStress{},
        PointMinBarStrain{};
    Per_Point_Char RunMsgCracking{}, RunMsgYield{}, RunMsgTension{};  // ' ' or 'C'; ' ', 'Y' or 'Z'; ' ' or 'T'
    Array1<int32_t, MaxSectionThrusts> NumRowPoints{};
    Array1<double, MaxSectionThrusts> RowNomMoment{};
    Array1<double, MaxSectionThrusts> RowCapacityStrain{};
    int32_t i_curve{};
    int32_t i_ThrustRow{};
    Logical b_Cracked{}, b_Yielded{}, b_TensionCracked{}, b_StopCurve{};
    double LoadingAngle{};  // degrees
    // Depth of the neutral axis that the iteration is trying; the concrete
    // crack check reads it while the slices are strained for each step.
    double TrialNeutralAxis{};
    // The last depth found: the start of the next search.
    double NeutralAxisDepth{};
};
inline Section_Curve_Data_Record Section_Curve_Data{};

// Every record above to its zero state.
void Reset_Section_Records();

}  // namespace torvi
