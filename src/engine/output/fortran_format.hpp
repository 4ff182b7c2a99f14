#pragma once
// Fixed-width number and text fields in the Fortran edit-descriptor forms that
// the report, the plot file and the message file are laid out in. Independent
// of the process locale: the decimal symbol is passed in.
#include <string>
#include <string_view>

namespace torvi {

std::string Format_I(long long v, int w, int m = 0);       // Iw, Iw.m; w = 0 is I0
std::string Format_F(double x, int w, int d, char decimal = '.');   // Fw.d; w = 0 is F0.d
std::string Format_ES(double x, int w, int d, char decimal = '.');  // ESw.d
std::string Format_A(std::string_view s, int w);           // Aw

// One output line assembled from descriptors, left to right. Writes go at the
// current column, so T can move back and overwrite as a Fortran tab does.
class Out_Line {
public:
    explicit Out_Line(char decimal = '.') : decimal_(decimal) {}
    Out_Line& I(long long v, int w, int m = 0) { return Put(Format_I(v, w, m)); }
    Out_Line& F(double x, int w, int d) { return Put(Format_F(x, w, d, decimal_)); }
    Out_Line& ES(double x, int w, int d) { return Put(Format_ES(x, w, d, decimal_)); }
    // Fw.d, or as wide as the number needs where Fw.d would fill with asterisks.
    Out_Line& FW(double x, int w, int d);
    Out_Line& A(std::string_view s) { return Put(s); }
    Out_Line& A(std::string_view s, int w) { return Put(Format_A(s, w)); }
    Out_Line& X(int n) { return Put(std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ')); }
    Out_Line& T(int column);
    Out_Line& Put(std::string_view piece);
    const std::string& Str() const { return text_; }

private:
    std::string text_;
    std::size_t pos_ = 0;
    char decimal_;
};

}  // namespace torvi
