#pragma once
// Fixed-width number and text fields in the Fortran edit-descriptor forms that
// the report, the plot file and the message file are laid out in. Independent
// of the process locale: the decimal symbol is passed in.
#include <string>
#include <string_view>

#include "engine/output/scope_guard.hpp"

namespace torvi {

std::string Format_I(long long v, int w, int m = 0);       // Iw, Iw.m; w = 0 is I0
std::string Format_F(double x, int w, int d, char decimal = '.');   // Fw.d; w = 0 is F0.d
std::string Format_ES(double x, int w, int d, char decimal = '.');  // ESw.d
std::string Format_A(std::string_view s, int w);           // Aw

// The same fields appended to the end of `out`, without a string of their own.
void Append_I(std::string& out, long long v, int w, int m = 0);
void Append_F(std::string& out, double x, int w, int d, char decimal = '.');
void Append_ES(std::string& out, double x, int w, int d, char decimal = '.');

// A field formatted as Infinity, NaN or asterisks is noted in the record of
// unprintable results, so that the line that shows it can be found
// (unprintable_results.hpp). Fields formatted while a Trial_Fields lives are
// trials of a caller that then picks the form it writes, and notes that one.
void Note_Unprintable_Field(std::string_view field);
using Trial_Fields = Scope_Guard<struct Trial_Fields_Tag>;

// One output line assembled from descriptors, left to right. Writes go at the
// current column, so T can move back and overwrite as a Fortran tab does.
class Out_Line {
public:
    // Room for a plot record of eight fields and its label at once.
    explicit Out_Line(char decimal = '.') : decimal_(decimal) { text_.reserve(Usual_Length); }
    Out_Line& I(long long v, int w, int m = 0);
    Out_Line& F(double x, int w, int d);
    Out_Line& ES(double x, int w, int d);
    // Fw.d, or as wide as the number needs where Fw.d would fill with asterisks.
    Out_Line& FW(double x, int w, int d);
    Out_Line& A(std::string_view s) { return Put(s); }
    Out_Line& A(std::string_view s, int w) { return Put(Format_A(s, w)); }
    Out_Line& X(int n) { return Put(std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ')); }
    Out_Line& T(int column);
    Out_Line& Put(std::string_view piece);
    const std::string& Str() const { return text_; }

private:
    static constexpr std::size_t Usual_Length = 200;
    // Appends a field at the end of the text, or puts it at the column a tab
    // moved back to.
    template <class Append>
    Out_Line& Field(Append append);

    std::string text_;
    std::size_t pos_ = 0;
    char decimal_;
};

}  // namespace torvi
