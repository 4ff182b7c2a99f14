#pragma once
// The ranges within which the section readers take a value, in the input
// units of both unit systems. Beyond them a value describes no pile that can
// be built, and the results would overflow their report fields or lose every
// significant digit; inside them every result prints as a number.
#include <limits>
#include <string>

namespace torvi {

// A low end of minus infinity leaves the range open below. The US end is the
// limit; the SI end is the same limit converted and rounded inward to six
// figures, so that a value accepted in SI is accepted in US as well. A range
// that also takes 0 keeps it for a value not given (the model's default),
// below a low end that keeps the given values sensible.
struct Value_Range {
    double us_low, us_high;
    const char* us_unit;
    double si_low, si_high;
    const char* si_unit;
    bool zero_too = false;
};

namespace ranges {

// Inline: one object of each range in the program, which the table at the
// end points at from every file that includes this header.

// Length of a section along the pile: feet, metres.
inline constexpr Value_Range Section_Length{0.1, 1000.0, "ft", 0.03048, 304.8, "m"};
// Outside sizes of a cross-section: diameters, widths, depths.
inline constexpr Value_Range Section_Size{0.1, 600.0, "in", 2.54, 15240.0, "mm"};
// Wall thicknesses of casings, cores and pipes, diameters of cores and voids.
inline constexpr Value_Range Part_Size{0.01, 600.0, "in", 0.254, 15240.0, "mm"};
// Corner chamfer of a square pile; 0 for none.
inline constexpr Value_Range Corner_Chamfer{0.0, 600.0, "in", 0.0, 15240.0, "mm"};
// One reinforcing bar.
inline constexpr Value_Range Bar_Diameter{0.01, 20.0, "in", 0.254, 508.0, "mm"};
inline constexpr Value_Range Bar_Area{1.0e-4, 50.0, "sq. in.", 0.064516, 32258.0, "sq. mm"};
// Largest coarse aggregate; 0 when not given. The bar spacing is reported
// over it: a hundredth of an inch is finer than any sand.
inline constexpr Value_Range Aggregate_Size{0.01, 10.0, "in", 0.254, 254.0, "mm", true};
// Compressive strength of concrete, f'c.
inline constexpr Value_Range Concrete_Strength{100.0, 40000.0, "psi", 689.476, 275790.0, "kPa"};
// Yield stresses of bars, casings, cores and pipes.
inline constexpr Value_Range Steel_Strength{1000.0, 500000.0, "psi", 6894.76, 3.44737e6, "kPa"};
// Moduli of elasticity of bars, casings, cores and pipes, and of elastic sections.
inline constexpr Value_Range Elastic_Modulus{1.0e5, 1.0e9, "psi", 689476.0, 6.89475e9, "kPa"};
// Shear capacity of a section: 0 or less when not given.
inline constexpr Value_Range Shear_Capacity{-std::numeric_limits<double>::infinity(), 1.0e10, "lbs",
                                     -std::numeric_limits<double>::infinity(), 4.44822e7, "kN"};
// Cross-section area and moment of inertia of an elastic section.
inline constexpr Value_Range Section_Area{1.0e-4, 1.0e6, "sq. in.", 0.064516, 6.4516e8, "sq. mm"};
inline constexpr Value_Range Section_Inertia{1.0e-6, 1.0e11, "in^4", 0.416232, 4.16231e16, "mm^4"};
// Plastic moment capacity of an elastic-plastic section.
inline constexpr Value_Range Plastic_Moment{1.0, 1.0e13, "in-lb", 1.12985e-4, 1.12984e9, "kN-m"};
// The points of a user bending curve: the axial thrust of the curve, the
// moment (0 at the origin), and the bending stiffness or the curvature.
inline constexpr Value_Range User_Thrust{-1.0e10, 1.0e10, "lbs", -4.44822e7, 4.44822e7, "kN"};
inline constexpr Value_Range User_Moment{0.0, 1.0e13, "in-lb", 0.0, 1.12984e9, "kN-m"};
inline constexpr Value_Range User_Stiffness{1.0, 1.0e17, "lb-in^2", 2.86982e-6, 2.86981e11, "kN-m^2"};
inline constexpr Value_Range User_Curvature{1.0e-12, 1.0, "rad/in", 3.93701e-11, 39.37, "rad/m"};

// Depths below the pile head: soil layer tops and bottoms, rows of the p-
// and y-multipliers, points of distributed loads and of soil movements,
// depths of printed p-y curves. The
// longest pile is 20 sections of the longest length; the soil may start as
// far above the head.
inline constexpr Value_Range Depth{-20000.0, 20000.0, "ft", -6096.0, 6096.0, "m"};
// Displacements of the tip shear curve and of user p-y curves: the range of
// MaxDeflectionLimit, either way; a pile moved farther has left the soil.
inline constexpr Value_Range Displacement{-10000.0, 10000.0, "in", -254.0, 254.0, "m"};
// Free-field soil movements: the same range, given in millimetres in SI.
inline constexpr Value_Range Soil_Movement{-10000.0, 10000.0, "in", -254000.0, 254000.0, "mm"};
// Lateral forces per length of pile: distributed loads and the soil
// reactions of user p-y curves, as the LRFD distributed loads.
inline constexpr Value_Range Line_Load{-1.0e10, 1.0e10, "lb/in", -1.75126e9, 1.75126e9, "kN/m"};
// MaxDeflectionLimit: a hundred times the recommended 100 in (2.54 m), so
// that a limit meant as no limit at all is still taken; beyond it a pile
// that finds almost no soil would be reported as converged far away.
inline constexpr Value_Range Deflection_Limit{0.0, 10000.0, "in", 0.0, 254.0, "m"};
// Pile-head values of the load cases and the special analyses: forces,
// moments, slopes and rotations, rotational restraints. The axial loads of a
// section-only run and the shears of the tip shear curve take the range of
// the forces.
inline constexpr Value_Range Head_Force{-1.0e10, 1.0e10, "lbs", -4.44822e7, 4.44822e7, "kN"};
inline constexpr Value_Range Head_Moment{-1.0e13, 1.0e13, "in-lbs", -1.12984e9, 1.12984e9, "kN-m"};
inline constexpr Value_Range Head_Rotation{-1.0, 1.0, "radians", -1.0, 1.0, "radians"};
inline constexpr Value_Range Rotational_Restraint{0.0, 1.0e15, "in-lbs/rad", 0.0, 1.12984e11, "kN-m/rad"};
// Largest thrust of the buckling trials: the fit divides the deflections by
// the thrusts, which below a pound no longer move the pile at all.
inline constexpr Value_Range Buckling_Load{1.0, 1.0e10, "lbs", 0.00444823, 4.44822e7, "kN"};

// The soil and rock values of the property lines of SOIL LAYERS.
// Effective unit weight; 0 for a layer whose weight does not count. 500 pcf
// lies well above the heaviest ores (about 300 pcf) and keeps the overburden
// and the resistances of the p-y curve report within their fields.
inline constexpr Value_Range Unit_Weight{0.0, 500.0, "pcf", 0.0, 78.5437, "kN/m^3"};
// Epsilon-50, the strain at half the strength; 0 asks for the default. Even
// intact rock strains some 1E-04 before it carries half its strength (the
// low end is a tenth of that), and no soil strains past 1.
inline constexpr Value_Range Strain_Factor{1.0e-5, 1.0, "", 1.0e-5, 1.0, "", true};
// Subgrade modulus k of the clay, sand and c-phi models; 0 or less asks for
// the default. Five times the stiffest clay of the published tables; its
// initial modulus k z then stays a number of the p-y curve report to 800 ft.
inline constexpr Value_Range Subgrade_Modulus{-std::numeric_limits<double>::infinity(), 1.0e4, "pci",
                                              -std::numeric_limits<double>::infinity(), 2.71447e6, "kN/m^3"};
// The k of an elastic subgrade, which has no default: 0 is a layer without
// springs, and a negative spring would push the pile out. An elastic
// subgrade also stands for rock, whose spring k b is about its modulus: k is
// a rock modulus over the pile width, so the end follows the rock moduli
// below, not the clays. The stiffest intact rock (100 GPa, a seventh of the
// rock moduli's end) under a shaft 1 m wide gives 1E+08 kN/m^3; the end lies
// just below, where k still prints in its field of the p-y curve report.
inline constexpr Value_Range Elastic_Subgrade_Modulus{0.0, 3.6e5, "pci", 0.0, 9.77209e7, "kN/m^3"};
// Rock moduli: Eir of weak rock, Ei and Erm of massive rock; 0 leaves the
// curve without its straight part or has the other modulus give it. Seven
// times the stiffest intact rock (100 GPa), printed within its field.
inline constexpr Value_Range Rock_Modulus{0.0, 1.0e8, "psi", 0.0, 6.89475e8, "kPa"};
// Uniaxial compressive strength qu of weak rock, vuggy limestone and massive
// rock: 0 or less gives no resistance, or resistance against the pile, and
// next to nothing is lost in the massive rock's Hoek-Brown strength beside
// its confinement, whose friction angle then divides by zero. 1 psi is a
// very soft clay's, weaker than any rock; the upper end is seven times the
// strongest intact rock (about 500 MPa), as for the moduli.
inline constexpr Value_Range Rock_Strength{1.0, 5.0e5, "psi", 6.89476, 3.44737e6, "kPa"};
// Cohesion (undrained shear strength) of the clay and cemented silt models
// and the residual shear strength of a liquefied sand; open below, where
// each model has its own error for a cohesion of 0 or less (and a residual
// strength of 0 asks for the one of the blow count). A cohesion is half an
// unconfined strength: the end is half the end of qu above, stronger than
// any soil, and keeps the soft clay's default epsilon-50 and the curves a
// number, where 1E+20 kPa ended a run as Not-A-Number naming nothing.
inline constexpr Value_Range Shear_Strength{-std::numeric_limits<double>::infinity(), 3.6e7, "psf",
                                            -std::numeric_limits<double>::infinity(), 1.72368e6, "kPa"};
// Readings of field tests in a soil: the cone tip resistance qc of the
// Piedmont soil and the loess, the dilatometer and pressuremeter moduli of
// the Piedmont soil. Open below, as the test not chosen leaves its items at
// 0; no soil reads more than the strongest rock's qu, the end of qu above.
inline constexpr Value_Range Field_Test_Reading{-std::numeric_limits<double>::infinity(), 5.0e5, "psi",
                                                -std::numeric_limits<double>::infinity(), 3.44737e6, "kPa"};
// Blow counts of the standard penetration test: N60 of the Piedmont soil,
// (N1)60-cs of the hybrid liquefied sand. Open below, as for the readings.
// A spoon is refused at 50 blows for 6 in, 100 for the foot of a count; the
// end is ten times that, where 1E+308 ended a run at a pivot of zero.
inline constexpr Value_Range Blow_Count{-std::numeric_limits<double>::infinity(), 1000.0, "",
                                        -std::numeric_limits<double>::infinity(), 1000.0, ""};
// RQD of weak rock, the percentage of a core in sound pieces: outside it the
// curves stopped at their first node with an error naming no layer.
inline constexpr Value_Range Rock_Quality{0.0, 100.0, "%", 0.0, 100.0, "%"};
// Geological strength index GSI of massive rock, on the Hoek-Brown scale:
// beyond it mb and s exceed the intact rock's or all but vanish, and far
// beyond it the curves are no numbers.
inline constexpr Value_Range Strength_Index{0.0, 100.0, "", 0.0, 100.0, ""};

// Every range above by its name, for the check that the input reference
// states each as the reader checks it: a range added above takes a row here.
struct Named_Range {
    const char* name;
    const Value_Range* range;
};
inline constexpr Named_Range All[] = {
    {"Section_Length", &Section_Length},
    {"Section_Size", &Section_Size},
    {"Part_Size", &Part_Size},
    {"Corner_Chamfer", &Corner_Chamfer},
    {"Bar_Diameter", &Bar_Diameter},
    {"Bar_Area", &Bar_Area},
    {"Aggregate_Size", &Aggregate_Size},
    {"Concrete_Strength", &Concrete_Strength},
    {"Steel_Strength", &Steel_Strength},
    {"Elastic_Modulus", &Elastic_Modulus},
    {"Shear_Capacity", &Shear_Capacity},
    {"Section_Area", &Section_Area},
    {"Section_Inertia", &Section_Inertia},
    {"Plastic_Moment", &Plastic_Moment},
    {"User_Thrust", &User_Thrust},
    {"User_Moment", &User_Moment},
    {"User_Stiffness", &User_Stiffness},
    {"User_Curvature", &User_Curvature},
    {"Depth", &Depth},
    {"Deflection_Limit", &Deflection_Limit},
    {"Head_Force", &Head_Force},
    {"Head_Moment", &Head_Moment},
    {"Head_Rotation", &Head_Rotation},
    {"Rotational_Restraint", &Rotational_Restraint},
    {"Displacement", &Displacement},
    {"Soil_Movement", &Soil_Movement},
    {"Line_Load", &Line_Load},
    {"Buckling_Load", &Buckling_Load},
    {"Unit_Weight", &Unit_Weight},
    {"Strain_Factor", &Strain_Factor},
    {"Subgrade_Modulus", &Subgrade_Modulus},
    {"Elastic_Subgrade_Modulus", &Elastic_Subgrade_Modulus},
    {"Rock_Modulus", &Rock_Modulus},
    {"Rock_Strength", &Rock_Strength},
    {"Strength_Index", &Strength_Index},
    {"Shear_Strength", &Shear_Strength},
    {"Field_Test_Reading", &Field_Test_Reading},
    {"Blow_Count", &Blow_Count},
    {"Rock_Quality", &Rock_Quality},
};

}  // namespace ranges

// Input error 40 unless low <= v <= high in the unit system of the run (or v
// is 0 for a range that takes it): names the field, what it belongs to (e.g.
// "Section 2 in the section SECTIONS"), the line, and the range.
bool Check_Range(double v, const Value_Range& r, const std::string& field, const std::string& owner, int line);

// "between 0.1 and 600 in" for the unit system of the run; "0 or between
// 0.01 and 10 in" for a range that takes 0.
std::string Range_Text(const Value_Range& r);

}  // namespace torvi
