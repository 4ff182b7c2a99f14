#pragma once
// Fixed-size arrays indexed from 1, as every record of the engine is laid out.
// Out-of-range indices are a programming fault: they are caught by the checked
// build (_GLIBCXX_ASSERTIONS in the tests) rather than silently corrupting a
// neighbouring record.
#include <array>
#include <cstdint>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace torvi {

// Logical values are integers: -1 true, 0 false; tested by the lowest bit.
using Logical = int32_t;
constexpr Logical True_Value = -1;
constexpr Logical False_Value = 0;
constexpr bool Is_True(Logical v) { return (v & 1) != 0; }
constexpr Logical To_Logical(bool b) { return b ? True_Value : False_Value; }

template <class T, int N>
struct Array1 {
    static constexpr int Size = N;
    std::array<T, N> v{};
    T& operator()(int i) { return v[static_cast<std::size_t>(i - 1)]; }
    const T& operator()(int i) const { return v[static_cast<std::size_t>(i - 1)]; }
    void Fill(const T& x) { v.fill(x); }
};

// Entries 1 .. count of `from` kept in `to` (all of them where count is
// larger), and put back: a state kept over the live nodes of a grid, not
// the maximum, in the memory those take.
template <class T, int N>
void Keep_Leading(std::vector<T>& to, const Array1<T, N>& from, int count) {
    const int c = count < 0 ? 0 : count > N ? N : count;
    to.assign(from.v.begin(), from.v.begin() + c);
}
template <class T, int N>
void Restore_Leading(Array1<T, N>& to, const std::vector<T>& from) {
    const std::size_t c = from.size() < static_cast<std::size_t>(N) ? from.size() : static_cast<std::size_t>(N);
    for (std::size_t i = 0; i < c; ++i) to.v[i] = from[i];
}

template <class T, int N1, int N2>
struct Array2 {
    static constexpr int Size1 = N1;
    static constexpr int Size2 = N2;
    std::array<T, static_cast<std::size_t>(N1) * N2> v{};
    // Column-major like the original records: the first index runs fastest.
    T& operator()(int i, int j) { return v[Index(i, j)]; }
    const T& operator()(int i, int j) const { return v[Index(i, j)]; }
    void Fill(const T& x) { v.fill(x); }

private:
    static std::size_t Index(int i, int j) {
        return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * N1;
    }
};

template <class T, int N1, int N2, int N3>
struct Array3 {
    std::array<T, static_cast<std::size_t>(N1) * N2 * N3> v{};
    T& operator()(int i, int j, int k) { return v[Index(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return v[Index(i, j, k)]; }
    void Fill(const T& x) { v.fill(x); }

private:
    static std::size_t Index(int i, int j, int k) {
        return static_cast<std::size_t>(i - 1) +
               static_cast<std::size_t>(N1) * (static_cast<std::size_t>(j - 1) +
                                                static_cast<std::size_t>(N2) * static_cast<std::size_t>(k - 1));
    }
};

// Texts are kept as std::string holding exactly the characters stored; Fit_Text
// gives the fixed-length form (cut or blank-padded) where a field has one.
inline std::string Fit_Text(const std::string& s, std::size_t n) {
    std::string r = s.substr(0, n);
    r.resize(n, ' ');
    return r;
}
inline std::string Trim_Right(const std::string& s) {
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}
inline std::string Trim_Left(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// Zeroes n bytes at p in place without making resident the pages no run has
// written: those keep reading as zeros from the system's shared zero page.
void Zero_Written_Pages(void* p, std::size_t n);
// Zeroes n bytes at p, writing only the pages that hold a byte other than
// zero: reading a page never written costs no memory, and no system call.
void Zero_Where_Written(void* p, std::size_t n);

// Records at least this large are reset by Zero_Written_Pages; their blank
// state must be all zero bytes (no member initialised to anything but zero),
// which the record tests check.
constexpr std::size_t Large_Record_Bytes = 64 * 1024;

// Resets a record to its blank state T{} in place, never through a second
// copy: a large plain record is zeroed page by page as above, a small one
// value-initialised where it lies, a record holding texts rebuilt where it lies.
template <class T>
void Reset_Record(T& r) {
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) >= Large_Record_Bytes) {
        Zero_Written_Pages(&r, sizeof(T));
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        ::new (static_cast<void*>(&r)) T{};
    } else {
        r.~T();
        ::new (static_cast<void*>(&r)) T{};
    }
}

}  // namespace torvi
