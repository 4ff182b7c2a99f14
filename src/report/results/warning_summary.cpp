/*
 * Writes the closing list of warnings in the report from the counts kept in the warning register.
 * The summary walks the warning numbers in increasing order, writes how often each was recorded,
 * and looks up its explanation in a constant table. The row found there also gives the index of a
 * flag in the register, which lets each explanation be printed once while its count line appears
 * in every summary. The flag index depends on the row's position, so the table and the register's
 * flag array must agree in size.
 */
#include <cstdint>
#include <string>

#include "engine/model/run_records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/results_report.hpp"

namespace torvi {

namespace {

// The explanatory text of one warning number: its report lines in order.
struct Warning_Text {
    // The key compared with the register's warning number.
    int32_t number;
    // Points at one of the constant arrays below; nothing is copied or owned.
    const char* const* lines;
    // Must be the length of that same array, since the pointer no longer carries it and the
    // printing loop relies on it.
    int32_t count;
};

// Takes the length from the array's type, so adding or removing a text line needs no other edit:
// W302 gives 8. A plain pointer does not match the parameter and fails to compile.
template <std::size_t N>
constexpr int32_t Count(const char* const (&)[N]) {
    return static_cast<int32_t>(N);
}

// Texts by warning number, in increasing order; "" is an empty line.
constexpr const char* W302[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified",
    "for a soil layer defined uisng the sand criteria. The input value is",
    "either smaller than 20 degrees or higher than 48 degrees. The input",
    "data should be checked for correctness.",
    "",
};
// Has no leading empty line, so only the blank line written by the summary separates it from its
// count line. Texts that open with "" get two.
constexpr const char* W303[] = {
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified for a",
    "soil layer defined uisng the API sand criteria. The input value is either",
    "smaller than 20 degrees or higher than 48 degrees. The input data should",
    "be checked for correctness.",
    "",
};
// Ends without an empty line, so the count line of the next warning follows directly below it.
constexpr const char* W305[] = {
    "***** Warning *****",
    "",
    "Too many values were calculated for moment-curvature.",
    "This may indicate that the pile is too weak or is under-reinforced, ",
    "where all reinforcing steel has yielded. Please examine your input ",
    "data and increase the amount of steel reinforcement if necessary.",
};
// Each entry becomes one report line with no wrapping by the summary, so these entries run past 80
// columns as they stand.
constexpr const char* W306[] = {
    "",
    "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
    "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel ",
    "has yielded.",
    "Please examine your input data and increase the amount of steel reinforcement if necessary.",
    "",
};
// Interpolation by absolute moment means that a computed moment of -500 is looked up as 500, which
// is why the table entered by the user has to hold positive, increasing values.
constexpr const char* W307[] = {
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
// Gives its range in both psi and kPa, so this one text serves both unit systems.
constexpr const char* W308[] = {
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
// The first of four texts that each name one side of a range in one unit: 309 and 310 are the low
// and high sides in psi, 311 and 312 the same sides in kPa.
constexpr const char* W309[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is less than 1,000 psi. Please check your input data for ",
    "correctness.",
    "",
};
constexpr const char* W310[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is greater than 2,000 psi. Please check your input data for ",
    "correctness.",
    "",
};
constexpr const char* W311[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is less than 3,447 kPa. Please check your input data for ",
    "correctness.",
    "",
};
constexpr const char* W312[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria. The input ",
    "value is greater than 6,894 kPa. Please check your input data for ",
    "correctness.",
    "",
};
// Worded for one or more loading cases because the text is printed once, however many times the
// warning was recorded; the count line above it gives the number.
constexpr const char* W315[] = {
    "",
    "***** Warning *****",
    "",
    "Computed pile deflection has exceeded the failure deflection for the ",
    "vuggy limestone criteria for one or more of the loading cases analyzed. ",
    "Please check the computed output for both deflection and bending ",
    "moment.",
    "",
};
// 316 and 317 share the range 0.00005 to 0.0005 but have separate numbers, so the warning tells
// which end was passed.
constexpr const char* W316[] = {
    "***** Warning *****",
    "",
    "The input value for k_rm used by the weak rock criteria is smaller than ",
    "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
    "Please check your input data for accuracy.",
    "",
};
constexpr const char* W317[] = {
    "**** Warning - Possible Input Data Error ****",
    "",
    "The input value for k_rm used by the weak rock criteria is greater than ",
    "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
    "Please check your input data for accuracy.",
    "",
};
// On a soft clay curve that rises with the cube root of deflection, the ratio p/y grows without
// bound as y nears zero, so a limit on the modulus is needed there.
constexpr const char* W318[] = {
    "",
    "**** Warning ****",
    "",
    "The pile deflection is less than 1.0E-14. Torvi used the limiting value ",
    "of soil modulus when computing the p-y curve for soft clay.",
    "",
};
// The ratio of two stresses has no unit, so this text and the next need no separate psi and kPa
// forms.
constexpr const char* W330[] = {
    "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
    "          for massive rock appears to be outside the usual range of values. ",
    "",
};
constexpr const char* W331[] = {
    "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
    "          for massive rock appears to be outside the usual range of values. ",
    "",
};
// 351 and 352 report the same check in two unit systems: 20 pcf is about 3.14 kN/m3 and 140 pcf
// about 22 kN/m3. A change to one range belongs in the other too.
constexpr const char* W351[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "Values entered for effective unit weights of soil were outside",
    "the limits of 20 pcf to 140 pcf",
    "The input data for effective unit weight may be erroneous. Please check your data.",
    "",
};
constexpr const char* W352[] = {
    "",
    "**** Warning - Possible Input Data Error ****",
    "",
    "Values entered for effective unit weights of soil were outside",
    "the limits of 3.15 kN/m3 to 22 kN/m3.",
    "The input data for effective unit weight may be erroneous. Please check your data.",
    "",
};
// Completes the two texts above: with generic units there is no known scale on which to compare a
// unit weight with either range.
constexpr const char* W353[] = {
    "",
    "**** Warning ****",
    "",
    "Values of effective unit weight cannot be checked because ",
    "generic units have been selected.",
    "",
};
// The depth limit is stated only in meters; 6 meters is about 19.7 feet.
constexpr const char* W354[] = {
    "**** Warning - Possible Modelling Error ****",
    "",
    "The depth of this liquefied sand layer is deeper than the recommended depth ",
    "limit of 6 meters for using the p-y criteria for liquefied sand.",
    "Please refer to the Technical Manual of Torvi for the background of the",
    "p-y criteria for liquefied sand and the limits of their use.",
    "",
};
// A section that peaks before its concrete reaches a strain of 0.003 has usually run out of steel
// capacity first, which is why the advice is about reinforcement and prestress.
constexpr const char* W355[] = {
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
// Reports a changed input rather than a refused one: the buckling results that go with this
// warning belong to the reduced load.
constexpr const char* W356[] = {
    "WARNING:  The maximum compression loading specified for the pile buckling ",
    "          analysis exceeds the structural capacity of the pile. The maximum ",
    "          compression loading has been reduced to the axial compression ",
    "          capacity of the pile.",
    "",
};
// Stands after W356 although its number is lower. The order of these arrays has no effect, since
// lookup goes through the number in Warning_Texts.
constexpr const char* W319[] = {
    "",
    "**** Warning ****",
    "",
    "A p-y curve was requested at a depth below the deepest soil layer. The curve",
    "was reported at the bottom of the deepest layer instead.",
    "",
};
// The texts are constants and cannot carry values from a run, so this one points to the place in
// the report where the passed-over lines are quoted.
constexpr const char* W320[] = {
    "",
    "**** Warning ****",
    "",
    "A line of the section OPTIONS is no option that this program knows and was",
    "passed over, so the option it was meant to be is not set. Each such line is",
    "quoted with its number in the report, after the program options.",
    "",
};
// With nodes at depths 1.0 and 2.0, a section from 1.2 to 1.8 holds no node. Halving the spacing
// puts one at 1.5, the kind of change that the increment numbers in the report suggest.
constexpr const char* W357[] = {
    "",
    "**** Warning ****",
    "",
    "A pile section lies between two nodes of the pile and holds none of them, so",
    "its properties have no effect on the results. Each such section is named in",
    "the report with the numbers of pile increments nearest to the one given,",
    "above and below it, that would give it a node.",
    "",
};
// Like W305, this text has no closing empty line.
constexpr const char* W400[] = {
    "",
    "**** Warning - Failure for One or More LRFD Load Cases ****",
    "",
    "This warning message is provided to alert the user that one or more of ",
    "LRFD load cases has overloaded the moment capacity of the pile.",
};
// In the four-digit numbers the last digit tells variants of one check apart. Here 1 is psf and 2
// is kPa, for an upper limit only: 1250 psf is 59.85 kPa.
constexpr const char* W3041[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
    "Please check your input data for correctness.",
    "",
};
constexpr const char* W3042[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
    "Please check your input data for correctness.",
    "",
};
// With limits on both sides there are four variants: 1 and 2 are too low and too high in psf, 3
// and 4 the same in kPa. The limits match across units: 500 psf is 23.94 kPa and 8000 psf is
// 383.04 kPa.
constexpr const char* W3051[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria. The input value is ",
    "less than 500 psf. Please check your input data for correctness.",
    "",
};
constexpr const char* W3052[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria. The input value is ",
    "greater than 8000 psf. Please check your input data for",
    "correctness.",
    "",
};
constexpr const char* W3053[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria. The input value is ",
    "less than 23.94kPa. Please check your input data for correctness.",
    "",
};
constexpr const char* W3054[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer. ",
    "defined using the stiff clay with free water criteria. The input value is ",
    "greater than 383.04 kPa. Please check your input data for correctness.",
    "",
};
// Same limits and same order of variants as 3051 to 3054; separate numbers let the text name the
// right clay criteria.
constexpr const char* W3061[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer. ",
    "defined using the stiff clay without free water criteria. The input value is ",
    "less than 500 psf. Please check your input data for correctness.",
    "",
};
constexpr const char* W3062[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria. The input value is ",
    "greater than 8000 psf. Please check your input data for correctness.",
    "",
};
constexpr const char* W3063[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria. The input value is ",
    "less than 23.94 kPa. Please check your input data for correctness.",
    "",
};
constexpr const char* W3064[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria. The input value is ",
    "greater than 383.04 kPa. Please check your input data for correctness.",
    "",
};
// The four variants follow the order of the clay groups: low and high in psi, then low and high in
// kPa. 100 psi is 689.5 kPa and 1000 psi is 6895 kPa.
constexpr const char* W3071[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for the compressive strength has been specified",
    "for a soil defined using the weak rock criteria. The input value is less ",
    "than 100 psi. Please check your input data for correctness.",
    "",
};
constexpr const char* W3072[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is greater than 1000 psi. Please check your input data for correctness.",
    "",
};
constexpr const char* W3073[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is less than 689.5 kPa. Please check your input data for correctness.",
    "",
};
constexpr const char* W3074[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for unconfined compressive strength has been",
    "specified for a soil defined using the weak rock criteria. The input value",
    "is greater than 6895 kPa. Please check your input data for correctness.",
    "",
};
// Names both ends of the range in one text, so the pair 3091 and 3092 differs only in units: 2,000
// psi is 13,790 kPa and 8,000 psi is 55,160 kPa.
constexpr const char* W3091[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength of concrete has been",
    "specified. The input value is either smaller than 2,000 psi or larger than",
    "8,000 psi. Please check your input for correctness.",
    "",
};
constexpr const char* W3092[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for compressive strength of concrete has been",
    "specified. The input value is either smaller than 13,790 kPa or larger ",
    "than 55,160 kPa. Please check your input for correctness.",
    "",
};
// The kPa limits of 3102 are these values rounded: 27,500,000 psi is about 189,600,000 kPa and
// 30,500,000 psi about 210,300,000 kPa.
constexpr const char* W3101[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for modulus of elasticity  has been specified",
    "for the reinforcing steel. The input value is either smaller than ",
    "27,500,000 psi or larger than 30,500,000 psi. Please check your input",
    "for correctness.",
    "",
};
constexpr const char* W3102[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for modulus of elasticity  has been specified",
    "for the reinforcing steel. The input value is either smaller than ",
    "189,600,000 kPa or larger than 210,300,000 kPa. Please check your ",
    "input for correctness.",
    "",
};
// Paired with 3112 in the same way: 38,000 psi is about 262,000 kPa and 80,000 psi about 551,600
// kPa.
constexpr const char* W3111[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for yield strength of reinforcing steel has been",
    "specified. The input value is either smaller than 38,000 psi or larger than",
    "80,000 psi. Please check your input for correctness.",
    "",
};
constexpr const char* W3112[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for yield strength of reinforcing steel has been",
    "specified. The input value is either smaller than 262,000 kPa or larger ",
    "than 551,600 kPa. Please check you input for correctness.",
    "",
};
// The metric limits in 3122 are round figures rather than exact conversions: 0.02 meters is about
// 0.79 inches and 0.16 meters about 6.3 inches.
constexpr const char* W3121[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for concrete cover thickness has been specified.",
    "The input value is either smaller than 0.8 inches or larger than 6 inches.",
    "Please check your input for correctness.",
    "",
};
constexpr const char* W3122[] = {
    "**** Warning ****",
    "",
    "An unreasonable input value for concrete cover thickness has been specified.",
    "The input value is either smaller than 0.02 meters or larger than 0.16 meters.",
    "Please check your input for correctness.",
    "",
};
// The third stiff clay group, with the limits and variant order of 305x and 306x. A change to
// those shared limits touches twelve texts.
constexpr const char* W3261[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 500 psf.",
    "Please check your input data for correctness.",
    "",
};
constexpr const char* W3262[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 8,000 psf.",
    "Please check your input data for correctness.",
    "",
};
constexpr const char* W3263[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 23.94 kPa.",
    "Please check your input data for correctness.",
    "",
};
constexpr const char* W3264[] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 383.04 kPa.",
    "Please check your input data for correctness.",
    "",
};
// A row's position, counted from 1, is the index of its printed flag: 302 has flag 1, 319 has flag
// 15 and 3264 has flag 52. Numbers must be unique, because the search stops at the first match.
// Each row has to name the same array twice; a count taken from a longer array would make the
// summary read past the end of the text.
const Warning_Text Warning_Texts[] = {
    {302, W302, Count(W302)},
    {303, W303, Count(W303)},
    {305, W305, Count(W305)},
    {306, W306, Count(W306)},
    {307, W307, Count(W307)},
    {308, W308, Count(W308)},
    {309, W309, Count(W309)},
    {310, W310, Count(W310)},
    {311, W311, Count(W311)},
    {312, W312, Count(W312)},
    {315, W315, Count(W315)},
    {316, W316, Count(W316)},
    {317, W317, Count(W317)},
    {318, W318, Count(W318)},
    {319, W319, Count(W319)},
    {320, W320, Count(W320)},
    {330, W330, Count(W330)},
    {331, W331, Count(W331)},
    {351, W351, Count(W351)},
    {352, W352, Count(W352)},
    {353, W353, Count(W353)},
    {354, W354, Count(W354)},
    {355, W355, Count(W355)},
    {356, W356, Count(W356)},
    {357, W357, Count(W357)},
    {400, W400, Count(W400)},
    {3041, W3041, Count(W3041)},
    {3042, W3042, Count(W3042)},
    {3051, W3051, Count(W3051)},
    {3052, W3052, Count(W3052)},
    {3053, W3053, Count(W3053)},
    {3054, W3054, Count(W3054)},
    {3061, W3061, Count(W3061)},
    {3062, W3062, Count(W3062)},
    {3063, W3063, Count(W3063)},
    {3064, W3064, Count(W3064)},
    {3071, W3071, Count(W3071)},
    {3072, W3072, Count(W3072)},
    {3073, W3073, Count(W3073)},
    {3074, W3074, Count(W3074)},
    {3091, W3091, Count(W3091)},
    {3092, W3092, Count(W3092)},
    {3101, W3101, Count(W3101)},
    {3102, W3102, Count(W3102)},
    {3111, W3111, Count(W3111)},
    {3112, W3112, Count(W3112)},
    {3121, W3121, Count(W3121)},
    {3122, W3122, Count(W3122)},
    {3261, W3261, Count(W3261)},
    {3262, W3262, Count(W3262)},
    {3263, W3263, Count(W3263)},
    {3264, W3264, Count(W3264)},
};

// Follows the table by itself when a row is added or removed.
constexpr int32_t Num_Warning_Texts = static_cast<int32_t>(sizeof Warning_Texts / sizeof Warning_Texts[0]);
// The highest flag index equals the number of rows, so a table that outgrows the register's flags
// fails to compile instead of indexing past them.
static_assert(Num_Warning_Texts <= MaxWarningTexts, "one printed flag per text");

// The text of warning number n and the index of its printed flag (1-based),
// or nullptr when n has none.
const Warning_Text* Find_Warning_Text(int32_t n, int32_t& flag) {
    // A plain scan is enough for a table this small, and it does not depend on the rows being
    // sorted.
    for (int32_t t = 0; t < Num_Warning_Texts; ++t)
        if (Warning_Texts[t].number == n) {
            // The register counts its flags from 1, while the table is indexed from 0.
            flag = t + 1;
            return &Warning_Texts[t];
        }
    // Zero is no valid flag index, so a caller has to test the returned pointer before it uses
    // flag.
    flag = 0;
    return nullptr;
}

}  // namespace

// The register holds every warning recorded since the run started (it is not
// cleared between load cases), so the summary lists all of them and the count
// left in i_Warning_Count is what the returned status is formed from.
void Write_Warning_Summary() {
    auto& reg = Warning_Register;
    // Taken afresh from the register at each call. It counts different warning numbers, not
    // occurrences: one warning recorded five times adds 1.
    reg.i_Warning_Count = Distinct_Warning_Numbers();
    // A run without warnings gets a plain statement and no summary title.
    if (reg.i_Warning_Count == 0) {
        Write_Empty_Lines(Unit::Report, 2);
        Write_Text_Line("No error or warning messages were generated by this analysis.");
        Write_Blank_Line();
        return;
    }
    Write_Title("Summary of Warning Messages");
    // Going by number lists the warnings in numerical order, not in the order they arose. A text
    // numbered above MaxWarningNumber would not be reached.
    for (int32_t n = 1; n <= MaxWarningNumber; ++n) {
        const int32_t c = reg.i_Warning_Occurrences(n);
        if (c == 0) continue;
        // Written before the text is looked up, so a warning that has no text, or whose text has
        // already been printed, still shows its count.
        Write_Text_Line(Out_Line().A("The following warning was reported ").I(c, 0).A(" times").Str());
        Write_Blank_Line();
        int32_t flag = 0;
        const Warning_Text* text = Find_Warning_Text(n, flag);
        // The null test has to come first: without a text, flag is 0 and must not be used as an
        // index into the register.
        if (text == nullptr || Is_True(reg.ib_Warning_Text_Printed(flag))) continue;
        // Entries are written unchanged and in order, with each "" giving an empty line.
        for (int32_t l = 0; l < text->count; ++l) Write_Text_Line(text->lines[l]);
        // Once set, a later summary that finds this flag still set writes only the count line for
        // this warning.
        reg.ib_Warning_Text_Printed(flag) = True_Value;
    }
}

}  // namespace torvi
