/*
 * Holds the wording of numbered warnings as constant data that takes no work at run time. Each W
 * array lists the lines of one text, Text joins an array to its number and length, and Table
 * gathers the results in number order. Readers walk Warning_Texts from index 0 to
 * Num_Warning_Texts - 1, then each entry's lines from 0 to count - 1. A new warning needs both an
 * array and a row in Table, since an array without a row is not reached by that walk. As a text
 * also identifies its warning, no two entries may read the same.
 */
#pragma once
// The explanatory text of each warning number, as the summary of warning
// messages at the end of the report writes it. The host reads the summary
// back and knows each warning it lists by its text, the count line naming no
// number: the one table serves both, so they cannot drift apart.
#include <cstddef>
#include <cstdint>

namespace torvi {

// The text of one warning number: its report lines in order; "" is an empty
// line.
struct Warning_Text {
    // The number is stored and not derived from the position: the numbers have gaps, such as 303
    // to 305 and 400 to 3041, so an entry must be searched for and cannot be indexed by it.
    int32_t number;
    const char* const* lines;
    // Length of the array that lines points to, empty lines included: W302 has four lines of prose
    // but a count of 8. The pointer carries no length and the array has no end marker, so reading
    // must stop at count - 1. The struct owns nothing; it points at arrays that live as long as
    // the program.
    int32_t count;
};

// The most occurrences of one warning number that the register counts; a
// count that reaches it may stand for more.
inline constexpr int32_t Warning_Count_Stop = 10000;

// The line that the summary writes under a count that stopped there.
inline constexpr const char* Warning_Count_Stop_Note =
    "The count stops at 10,000: this warning was reported 10,000 times or more.";

namespace warning_text_lines {

// Takes the array by reference so that the compiler deduces N from it. Passed as a plain pointer
// the length would be lost and would have to be typed by hand, where it could fall out of step
// when a line is added or removed. Text(303, W303) deduces N = 7 and returns {303, W303, 7}. Only
// the length is tied to the array in this way: the number is typed separately, so the number and
// the array name in a row of Table must be kept matching by hand.
template <std::size_t N>
constexpr Warning_Text Text(int32_t number, const char* const (&lines)[N]) {
    // The array decays to a pointer to its first line here, so no text is copied. The cast is
    // needed because braces refuse an implicit narrowing from size_t when N is not itself a
    // constant expression of fitting value.
    return {number, lines, static_cast<int32_t>(N)};
}

// The empty strings are part of the text and count as lines, so removing one changes both the
// spacing and what a comparison by lines sees. This text and the one for 303 differ in the word
// API, in the line breaks and in the empty line at the start, which only this one has.
inline constexpr const char* W302[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified",
    "for a soil layer defined using the sand criteria. The input value is",
    "either smaller than 20 degrees or higher than 48 degrees. The input",
    "data should be checked for correctness.",
    "",
};
inline constexpr const char* W303[] = {
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified for a",
    "soil layer defined using the API sand criteria. The input value is either",
    "smaller than 20 degrees or higher than 48 degrees. The input data should",
    "be checked for correctness.",
    "",
};
// Starts at its heading and ends on its last sentence, with no empty line at either end, so its
// count is 6. Several lines end in a blank; the blank belongs to the string and takes part in an
// exact comparison.
inline constexpr const char* W305[] = {
    "***** Warning *****",
    "",
    "Too many values were calculated for moment-curvature.",
    "This may indicate that the pile is too weak or is under-reinforced, ",
    "where all reinforcing steel has yielded. Please examine your input ",
    "data and increase the amount of steel reinforcement if necessary.",
};
// The heading and the first sentence share one line here, so a warning cannot be recognised by
// looking for a heading line of asterisks.
inline constexpr const char* W306[] = {
    "",
    "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
    "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel ",
    "has yielded.",
    "Please examine your input data and increase the amount of steel reinforcement if necessary.",
    "",
};
// Two empty lines stand at each end, which with the heading, the empty line under it and five
// lines of prose give a count of 11. Code that folds repeated empty lines would no longer find
// this text line for line.
inline constexpr const char* W307[] = {
    "",
    "",
    "**** Warning - POSSIBLE INPUT ERROR ****",
    "",
    "The input data for nonlinear bending appears to be have been input incorrectly.",
    "The program assumes that only positive values and increasing values of",
    "bending moment are input to the program. All interpolation for nonlinear",
    "bending stiffness is based on the absolute value of computed bending ",
    "moment. Thus, negative values of bending moment should not be input. ",
    "",
    "",
};
// One text serves both unit systems by quoting the range twice: at about 6.895 kPa to the psi,
// 1,000 psi is 6,895 kPa and 2,500 psi is 17,237 kPa. A change to one pair of figures needs the
// same change to the other.
inline constexpr const char* W308[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria.",
    "The input value is outside of the range of 1,000 to 2,500 psi ",
    "(6,895 to 17,237 kPa).",
    "Please check your input data for correctness.",
    "",
};
// The texts of 309 to 312 agree in their first five lines and part only at the sixth, which holds
// the limit. Matching must therefore reach that line; the heading and the opening sentence cannot
// tell these warnings apart.
inline constexpr const char* W309[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is less than 1,000 psi. Please check your input data for ",
    "correctness.",
    "",
};
inline constexpr const char* W310[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is greater than 2,000 psi. Please check your input data for ",
    "correctness.",
    "",
};
inline constexpr const char* W311[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is less than 3,447 kPa. Please check your input data for ",
    "correctness.",
    "",
};
inline constexpr const char* W312[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is greater than 6,894 kPa. Please check your input data for ",
    "correctness.",
    "",
};
inline constexpr const char* W315[] = {
    "",
    "***** Warning *****",
    "",
    "Computed pile deflection has exceeded the failure deflection for the ",
    "vuggy limestone criteria for one or more of the loading cases analyzed. ",
    "Please check the computed output for both deflection and bending ",
    "moment.",
    "",
};
// This text and the next cover the two ends of one range, 0.00005 to 0.0005, and both quote the
// whole range. A value of 0.0001 lies inside it and fits neither text. If the range changes, all
// the figures in both texts must change together.
inline constexpr const char* W316[] = {
    "***** Warning *****",
    "",
    "The input value for k_rm used by the weak rock criteria is smaller than ",
    "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
    "Please check your input data for accuracy.",
    "",
};
inline constexpr const char* W317[] = {
    "**** Warning - Possible Input Data Error ****",
    "",
    "The input value for k_rm used by the weak rock criteria is greater than ",
    "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
    "Please check your input data for accuracy.",
    "",
};
inline constexpr const char* W318[] = {
    "",
    "**** Warning ****",
    "",
    "The pile deflection is less than 1.0E-14. Torvi used the limiting value ",
    "of soil modulus when computing the p-y curve for soft clay.",
    "",
};
// The second line is indented by ten blanks to stand under the words that follow "WARNING:" and
// its two blanks. The text for 331 differs from this one only in its first line, which names the
// intact rock modulus instead of the rock mass modulus.
inline constexpr const char* W330[] = {
    "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
    "          for massive rock appears to be outside the usual range of values. ",
    "",
};
inline constexpr const char* W331[] = {
    "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
    "          for massive rock appears to be outside the usual range of values. ",
    "",
};
// States its limits in pcf; 352 is the same warning with limits in kN/m3. The upper limits
// correspond, as 140 pcf is about 22 kN/m3. Limits are plain words in these strings, so changing
// the number a check uses does not change what the report says.
inline constexpr const char* W351[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "Values entered for effective unit weights of soil were outside",
    "the limits of 20 pcf to 140 pcf",
    "The input data for effective unit weight may be erroneous. Please check your data.",
    "",
};
inline constexpr const char* W352[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "Values entered for effective unit weights of soil were outside",
    "the limits of 3.15 kN/m3 to 22 kN/m3.",
    "The input data for effective unit weight may be erroneous. Please check your data.",
    "",
};
// Quotes no limits, unlike the two texts before it: with generic units there is no known unit in
// which a limit could be stated.
inline constexpr const char* W353[] = {
    "",
    "**** Warning ****",
    "",
    "Values of effective unit weight cannot be checked because ",
    "generic units have been selected.",
    "",
};
inline constexpr const char* W354[] = {
    "**** Warning - Possible Modelling Error ****",
    "",
    "The depth of this liquefied sand layer is deeper than the recommended depth ",
    "limit of 6 meters for using the p-y criteria for liquefied sand.",
    "Please refer to the Technical Manual of Torvi for the background of the",
    "p-y criteria for liquefied sand and the limits of their use.",
    "",
};
inline constexpr const char* W355[] = {
    "",
    "**** Warning - Possible Design Error ****",
    "",
    "Maximum moment capacity was reached at maximum compressive strains that are",
    "smaller than 0.003. This usually indicates that the pile section is under-",
    "reinforced. The user should carefully examine the moment-curve results to",
    "determine if additional reinforcement or higher prestressing force is needed",
    "to achieve the necessary moment capacity.",
    "",
};
// Reports a value that was altered and not just one that looks doubtful: by its words the loading
// was reduced to the capacity, so the results belong to the reduced loading.
inline constexpr const char* W356[] = {
    "WARNING:  The maximum compression loading specified for the pile buckling ",
    "          analysis exceeds the structural capacity of the pile. The maximum ",
    "          compression loading has been reduced to the axial compression ",
    "          capacity of the pile.",
    "",
};
// Two different causes share this number, too few trials and deflections without a limit. The text
// alone cannot say which applied and sends the reader to the chapter for it.
inline constexpr const char* W358[] = {
    "",
    "**** Warning ****",
    "",
    "No pile buckling capacity could be estimated from the trials of the buckling",
    "analysis: fewer than three trials lie below the buckling load, or their",
    "pile-head deflections do not grow towards a limit as the thrust grows. The",
    "chapter says which. Check the unit of the maximum compression loading, and",
    "give more trials or a loading nearer the buckling load.",
    "",
};
// Defined after higher numbers, which does no harm: arrays are reached by name, and only the rows
// of Table set the order. There 319 stands between 318 and 320.
inline constexpr const char* W319[] = {
    "",
    "**** Warning ****",
    "",
    "A p-y curve was requested at a depth below the deepest soil layer. The curve",
    "was reported at the bottom of the deepest layer instead.",
    "",
};
// One text speaks for any number of unknown lines and leaves the details to another place in the
// report. The 50 is only a word in the string, so it must be kept equal to the limit used where
// the lines are quoted.
inline constexpr const char* W320[] = {
    "",
    "**** Warning ****",
    "",
    "A line of the section OPTIONS is no option that this program knows and was",
    "passed over, so the option it was meant to be is not set. Each such line is",
    "quoted with its number in the report, after the program options, up to 50",
    "of them; the rest are counted there.",
    "",
};
inline constexpr const char* W357[] = {
    "",
    "**** Warning ****",
    "",
    "A pile section lies between two nodes of the pile and holds none of them, so",
    "its properties have no effect on the results. Each such section is named in",
    "the report with the numbers of pile increments nearest to the one given,",
    "above and below it, that would give it a node.",
    "",
};
inline constexpr const char* W400[] = {
    "",
    "**** Warning - Failure for One or More LRFD Load Cases ****",
    "",
    "This warning message is provided to alert the user that one or more of ",
    "LRFD load cases has overloaded the moment capacity of the pile.",
};
// Pairs with 3042, the same limit in the other unit: 1250 psf times 0.04788 is 59.85 kPa. The two
// differ only in the figure and its unit.
inline constexpr const char* W3041[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
    "Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3042[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
    "Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3051[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay with free water criteria. The input value is ",
    "less than 500 psf. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3052[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay with free water criteria. The input value is ",
    "greater than 8000 psf. Please check your input data for",
    "correctness.",
    "",
};
inline constexpr const char* W3053[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay with free water criteria. The input value is ",
    "less than 23.94kPa. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3054[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay with free water criteria. The input value is ",
    "greater than 383.04 kPa. Please check your input data for correctness.",
    "",
};
// The four texts from here use the same limits and the same order as 3051 to 3054. This one
// differs from 3051 by a single word, "without" for "with", so a loose comparison could take one
// for the other.
inline constexpr const char* W3061[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria. The input value is ",
    "less than 500 psf. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3062[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria. The input value is ",
    "greater than 8000 psf. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3063[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria. The input value is ",
    "less than 23.94 kPa. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3064[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria. The input value is ",
    "greater than 383.04 kPa. Please check your input data for correctness.",
    "",
};
// Low and high limits in psi, then the same two in kPa: 100 psi is 689.5 kPa and 1000 psi is 6895
// kPa.
inline constexpr const char* W3071[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for the compressive strength has been specified",
    "for a soil defined using the weak rock criteria. The input value is less ",
    "than 100 psi. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3072[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is greater than 1000 psi. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3073[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is less than 689.5 kPa. Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3074[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is greater than 6895 kPa. Please check your input data for correctness.",
    "",
};
// Here one number covers both ends of the range, so it tells the unit but not whether the value
// was too small or too large. The limits match those of 3092: 2,000 psi is 13,790 kPa and 8,000
// psi is 55,160 kPa.
inline constexpr const char* W3091[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength of concrete has been",
    "specified. The input value is either smaller than 2,000 psi or larger than",
    "8,000 psi. Please check your input for correctness.",
    "",
};
inline constexpr const char* W3092[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength of concrete has been",
    "specified. The input value is either smaller than 13,790 kPa or larger ",
    "than 55,160 kPa. Please check your input for correctness.",
    "",
};
// The limits in 3102 are these converted and rounded: 27,500,000 psi times 6.895 is 189,612,500
// kPa, given there as 189,600,000.
inline constexpr const char* W3101[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for modulus of elasticity  has been specified",
    "for the reinforcing steel. The input value is either smaller than ",
    "27,500,000 psi or larger than 30,500,000 psi. Please check your input",
    "for correctness.",
    "",
};
inline constexpr const char* W3102[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for modulus of elasticity  has been specified",
    "for the reinforcing steel. The input value is either smaller than ",
    "189,600,000 kPa or larger than 210,300,000 kPa. Please check your ",
    "input for correctness.",
    "",
};
// Rounded likewise in 3112: 38,000 psi comes to about 262,000 kPa, and 80,000 psi to 551,600 kPa.
inline constexpr const char* W3111[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for yield strength of reinforcing steel has been",
    "specified. The input value is either smaller than 38,000 psi or larger than",
    "80,000 psi. Please check your input for correctness.",
    "",
};
inline constexpr const char* W3112[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for yield strength of reinforcing steel has been",
    "specified. The input value is either smaller than 262,000 kPa or larger ",
    "than 551,600 kPa. Please check you input for correctness.",
    "",
};
inline constexpr const char* W3121[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for concrete cover thickness has been specified.",
    "The input value is either smaller than 0.8 inches or larger than 6 inches.",
    "Please check your input for correctness.",
    "",
};
inline constexpr const char* W3122[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for concrete cover thickness has been specified.",
    "The input value is either smaller than 0.02 meters or larger than 0.16 meters.",
    "Please check your input for correctness.",
    "",
};
// The limits are those of 3061 to 3064, but the criteria line adds "using k" and the limit has a
// line to itself. Within this group of four only that sixth line differs.
inline constexpr const char* W3261[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 500 psf.",
    "Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3262[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 8,000 psf.",
    "Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3263[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 23.94 kPa.",
    "Please check your input data for correctness.",
    "",
};
inline constexpr const char* W3264[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 383.04 kPa.",
    "Please check your input data for correctness.",
    "",
};

// By warning number, in increasing order.
inline constexpr Warning_Text Table[] = {
    Text(302, W302),
    Text(303, W303),
    Text(305, W305),
    Text(306, W306),
    Text(307, W307),
    Text(308, W308),
    Text(309, W309),
    Text(310, W310),
    Text(311, W311),
    Text(312, W312),
    Text(315, W315),
    Text(316, W316),
    Text(317, W317),
    Text(318, W318),
    Text(319, W319),
    Text(320, W320),
    Text(330, W330),
    Text(331, W331),
    Text(351, W351),
    Text(352, W352),
    Text(353, W353),
    Text(354, W354),
    Text(355, W355),
    Text(356, W356),
    Text(357, W357),
    Text(358, W358),
    Text(400, W400),
    Text(3041, W3041),
    Text(3042, W3042),
    Text(3051, W3051),
    Text(3052, W3052),
    Text(3053, W3053),
    Text(3054, W3054),
    Text(3061, W3061),
    Text(3062, W3062),
    Text(3063, W3063),
    Text(3064, W3064),
    Text(3071, W3071),
    Text(3072, W3072),
    Text(3073, W3073),
    Text(3074, W3074),
    Text(3091, W3091),
    Text(3092, W3092),
    Text(3101, W3101),
    Text(3102, W3102),
    Text(3111, W3111),
    Text(3112, W3112),
    Text(3121, W3121),
    Text(3122, W3122),
    Text(3261, W3261),
    Text(3262, W3262),
    Text(3263, W3263),
    Text(3264, W3264),
};

}  // namespace warning_text_lines

// A reference, so the type stays an array of known length. Declared as a plain auto value it would
// decay to a pointer, and the division below would no longer give the number of entries. It also
// lets code outside use the table without naming the inner namespace or copying it.
inline constexpr const auto& Warning_Texts = warning_text_lines::Table;
// Counts the rows of Table by dividing its whole size by that of one row, so adding a row needs no
// edit here. sizeof looks through the reference to the array itself: with rows of 24 bytes, usual
// for 64-bit pointers, 1272 / 24 gives 53. The cast makes the count the same signed type as the
// other counts, so loops can compare them without mixing signs.
inline constexpr int32_t Num_Warning_Texts = static_cast<int32_t>(sizeof Warning_Texts / sizeof Warning_Texts[0]);

}  // namespace torvi
