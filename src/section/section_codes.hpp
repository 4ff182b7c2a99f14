#pragma once
// The codes by which the section analysis tells what a pile section is and
// what it is made of: the kind (which the slice, force and moment routines
// switch on), the shape, and the concrete and steel models.
#include <cstdint>

namespace torvi {

// Half width of a regular octagon's flat side, as a share of its width:
// tan(22.5 degrees) / 2, taken to four places. The outline of an octagonal pile.
inline constexpr double Octagon_Side_Factor = 0.2071;

enum Section_Kind : int32_t {
    Kind_None = 0,  // types that the moment-curvature analysis does not cut into slices
    Kind_Square_Pile = 1,
    Kind_Square_Pile_With_Core = 2,
    Kind_Round_Shaft = 3,
    Kind_Shaft_With_H_Pile = 4,  // produced by no section type
    Kind_Shaft_With_Pipe_Insert = 5,
    Kind_Shaft_With_Casing = 6,
    Kind_Shaft_With_Casing_And_Core = 7,
    Kind_Shaft_With_Casing_And_H_Pile = 8,  // produced by no section type
    Kind_Steel_Pipe = 9,
    Kind_Noncircular = 10,
    Kind_Composite = 11,
};

enum Section_Shape : int32_t {
    Shape_None = 0,
    Shape_Rectangular = 1,
    Shape_Round = 2,
    Shape_Cased = 3,
    Shape_Cased_With_Core = 4,
    Shape_Steel_Pipe = 5,
    Shape_Round_Prestressed = 6,
    Shape_Round_Prestressed_Void = 7,
    Shape_Polygon_Prestressed = 8,
    Shape_Polygon_Prestressed_Void = 9,
    Shape_Elastic = 12,
    Shape_Elastic_Plastic = 13,
    Shape_User_Curves = 14,
};

enum Concrete_Model : int32_t {
    Concrete_None = 1,
    Concrete_Unconfined = 2,
    Concrete_Plateau_0006 = 3,  // no section uses codes 3 to 7
    Concrete_Plateau_0016 = 4,
    Concrete_Confined = 5,
    Concrete_Confined_2 = 6,
    Concrete_As_None = 7,
};

enum Steel_Model : int32_t {
    Steel_None = 1,  // steel pipe: its wall is the casing
    Steel_Rebar = 2,
    Steel_Reserved = 3,
    Steel_Strand_First = 4,  // strand type n is steel code n + 4
};
constexpr int32_t Steel_Model_Of_Strand_Type(int32_t strand_type) { return strand_type + Steel_Strand_First; }
// Codes 3 and above count as strands wherever a rule speaks of sections with strands.
constexpr bool Is_Strand_Steel(int32_t steel_model) { return steel_model >= Steel_Reserved; }

struct Section_Codes {
    Section_Kind kind;
    Section_Shape shape;
};

// Kind and shape of section type 0..14; square prestressed piles (types 7
// and 8) are polygon kinds when their corner chamfer is not 0 (a chamfer
// that is not a number counts as not 0). Types outside 0..14 give none.
Section_Codes Section_Codes_For(int32_t section_type, double corner_chamfer);

}  // namespace torvi
