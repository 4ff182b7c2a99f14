#include "engine/output/report_primitives.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/fixed_array.hpp"

namespace torvi {

namespace {
// The bounds of the forms are powers of ten of a few exponents, asked for on
// every value written: each is computed once, as pow gives it.
double Power10(int e) {
    constexpr int Low = -40, High = 40;
    static const std::array<double, High - Low + 1> table = [] {
        std::array<double, High - Low + 1> t{};
        for (int k = Low; k <= High; ++k) t[k - Low] = std::pow(10.0, k);
        return t;
    }();
    return e >= Low && e <= High ? table[e - Low] : std::pow(10.0, e);
}
Output_Unit& Report() { return Unit_Stream(Unit::Report); }
}  // namespace

namespace {
// The form by magnitude of a number xp (not NaN); its fields are trials.
std::string Real_Value_Form(double xp, int W, char decimal) {
    const Trial_Fields trial;
    const double a = std::fabs(xp);
    // The field is formatted after its leading blank, in the string handed back.
    std::string out(1, ' ');
    if (xp == 0.0 || a < 1.0e-25) {
        Append_F(out, 0.0, W - 1, W - 8, decimal);
    } else if (a > Power10(W - 3) - 1.0) {
        Append_ES(out, xp, W - 1, W - 8, decimal);
    } else if (a > 1000.0) {
        Append_F(out, xp, W - 1, 0, decimal);
    } else if (a > Power10(9 - W)) {
        Append_F(out, xp, W - 1, W - 6, decimal);
    } else if (a >= Power10(7 - W)) {
        Append_F(out, xp, W - 1, W - 5, decimal);
    } else {
        Append_ES(out, xp, W - 1, W - 8, decimal);
    }
    // A negative value that rounds up to the next power of ten needs one
    // character more than its branch allows: it takes the coarser form.
    auto starred = [&] { return out.find('*', 1) != std::string::npos; };
    if (starred()) {
        out.resize(1);
        Append_F(out, xp, W - 1, 0, decimal);
    }
    if (starred()) {
        out.resize(1);
        Append_ES(out, xp, W - 1, W - 8, decimal);
    }
    return out;
}
}  // namespace

std::string Format_Real_Value(double x, int W, char decimal) {
    const double xp = std::fabs(x) < 1.0e-12 ? 0.0 : x;
    std::string field = std::isnan(xp) ? Format_A("  Not-a-Number", W) : Real_Value_Form(xp, W, decimal);
    if (!std::isfinite(xp) || field.find('*') != std::string::npos) Note_Unprintable_Field(field);
    return field;
}

void Write_Real_Value(double x, int32_t W) { Report().Put(Format_Real_Value(x, W, Decimal_Of(Unit::Report))); }

std::string Format_Figures_Value(double x, int W, int lead, char decimal) {
    const double a = std::fabs(x);
    if (!std::isfinite(x) || a <= 1000.0) return Format_Real_Value(x, W, decimal);
    const int room = W - lead, figures = W - 3;
    const int sign = x < 0.0 ? 1 : 0;
    const int digits = static_cast<int>(std::floor(std::log10(a))) + 1;
    int decimals = std::max(0, figures - digits);
    std::string text = Format_F(x, 0, decimals, decimal);
    // A value that rounds up to the next power of ten has a digit more.
    if (decimals > 0 && static_cast<int>(text.find(decimal)) - sign > digits)
        text = Format_F(x, 0, --decimals, decimal);
    if (static_cast<int>(text.size()) > room) {
        // d.ddE+nn: five characters beside the decimals, and the sign.
        const int fit = std::max(1, room - 6 - sign);
        text = Format_ES(x, room, fit, decimal);
        if (text.find('*') != std::string::npos) Note_Unprintable_Field(text);
    }
    return Format_A(text, W);
}

void Write_Figures_Value(double x, int32_t W, int32_t lead) {
    Report().Put(Format_Figures_Value(x, W, lead, Decimal_Of(Unit::Report)));
}

void Write_Integer_Value(int32_t v, int32_t& w) {
    if (w < 1 || w > 16) w = 10;
    Report().Put(Format_I(v, w));
}

void Write_Blank_Line() { Report().End_Line(); }

void Write_Text_Line(const std::string& text) { Report().Write_Line(text); }

void Write_Trimmed_Text_Line(const std::string& text) { Report().Write_Line(" " + Trim_Right(text)); }

void Write_Text10(const std::string& text) { Report().Put(Format_A(text, 10)); }

void Write_Text(const std::string& text) { Report().Put(text); }

void Write_Centred_Text10(const std::string& text, int32_t n) {
    if (n < 10 || n > 20) return;
    const int extra = n - 10;
    const int left = (extra + 1) / 2;
    Report().Put(std::string(static_cast<std::size_t>(left), ' ') + Format_A(text, 10) +
                 std::string(static_cast<std::size_t>(extra - left), ' '));
}

void Write_Blanks(int32_t n) {
    if (n > 0) Report().Put(std::string(static_cast<std::size_t>(n), ' '));
}

void Write_Title(const std::string& title) {
    const std::string dashes(80, '-');
    const int len = static_cast<int>(title.size());
    Report().End_Line();
    Report().Write_Line(dashes);
    Report().Write_Line(Out_Line().T(41 - len / 2).A(title).Str());
    Report().Write_Line(dashes);
    Report().End_Line();
}

void Write_Plot_Record(Out_Line values, const std::string& label) {
    values.T(Plot_Label_Column).A(label);
    Write_Line(Unit::Plot, values);
}

}  // namespace torvi
