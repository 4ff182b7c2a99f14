/*
 * Looks up the kind and shape codes of a pile section in a constant table whose row number is the
 * section type, so the order of the rows must follow the type codes.
 */
#include "section/section_codes.hpp"

#include <array>


namespace torvi {

namespace {

struct Type_Row {
    Section_Kind kind;
    Section_Kind kind_chamfered;  // types 7 and 8 with a corner chamfer
    Section_Shape shape;
};

// By section type 0..14.
constexpr std::array<Type_Row, 15> Type_Table{{
    {Kind_Square_Pile, Kind_Square_Pile, Shape_Rectangular},
    {Kind_Round_Shaft, Kind_Round_Shaft, Shape_Round},
    {Kind_Shaft_With_Casing, Kind_Shaft_With_Casing, Shape_Cased},
    {Kind_Shaft_With_Casing_And_Core, Kind_Shaft_With_Casing_And_Core, Shape_Cased_With_Core},
    {Kind_Steel_Pipe, Kind_Steel_Pipe, Shape_Steel_Pipe},
    {Kind_Round_Shaft, Kind_Round_Shaft, Shape_Round_Prestressed},
    {Kind_Shaft_With_Pipe_Insert, Kind_Shaft_With_Pipe_Insert, Shape_Round_Prestressed_Void},
    {Kind_Square_Pile, Kind_Noncircular, Shape_Polygon_Prestressed},
    {Kind_Square_Pile_With_Core, Kind_Composite, Shape_Polygon_Prestressed_Void},
    {Kind_Noncircular, Kind_Noncircular, Shape_Polygon_Prestressed},
    {Kind_Composite, Kind_Composite, Shape_Polygon_Prestressed_Void},
    {Kind_None, Kind_None, Shape_Elastic},
    {Kind_None, Kind_None, Shape_Elastic_Plastic},
    {Kind_None, Kind_None, Shape_User_Curves},
    {Kind_None, Kind_None, Shape_None},
}};

}  // namespace

// The chamfer changes the kind but not the shape. Type 7 with chamfer 0 gives Kind_Square_Pile,
// with chamfer 1.5 Kind_Noncircular, and Shape_Polygon_Prestressed both times. Other types hold
// the same kind twice, so a chamfer has no effect on them.
Section_Codes Section_Codes_For(int32_t section_type, double corner_chamfer) {
    // Tested while the type is still signed; a negative value cast to an unsigned index would
    // become a huge one.
    if (section_type < 0 || section_type >= static_cast<int32_t>(Type_Table.size())) return {Kind_None, Shape_None};
    const Type_Row& row = Type_Table[static_cast<std::size_t>(section_type)];
    const bool chamfered = !(corner_chamfer == 0.0);  // NaN counts as a chamfer
    return {chamfered ? row.kind_chamfered : row.kind, row.shape};
}

}  // namespace torvi
