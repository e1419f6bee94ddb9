/*
 * Converts float and double values to text and back through the C library, reporting outcomes with
 * the result structs of std::to_chars and std::from_chars. Both public overload pairs forward to
 * one template each: Shortest writes, Read parses. Shortest tries growing precisions and checks
 * every attempt with Back, the same conversion that Read applies once it has marked out the
 * number. Apart from errno, no state outlives a call.
 */
#include "engine/core/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

// All output goes through here, so the caller's buffer gets either the whole text or nothing. No
// terminating zero is written; the returned pointer marks the end.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (last - first < std::ptrdiff_t(text.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The unnamed second parameter only selects the overload. Floats go through strtof so that they
// are rounded once, straight to float.
double Back(const char* text, double) {
    return std::strtod(text, nullptr);
}
float Back(const char* text, float) {
    return std::strtof(text, nullptr);
}

// The fewest significant digits that read back as the same value, then the shorter of the fixed and the
// scientific spelling of them (fixed on a tie), as std::to_chars writes them.
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value) {
    if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
    // The sign is taken from the sign bit and the digits from the absolute value, so negative zero
    // comes out as "-0".
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return Put(first, last, sign + "inf");
    if (value == 0) return Put(first, last, sign + "0");
    char text[400];  // the exact digits of the largest double
    // 9 digits for a float and 17 for a double are enough to identify any value, so the loop ends
    // with text that reads back correctly.
    const int most = std::is_same_v<T, float> ? 9 : 17;
    for (int digits = 1; digits <= most; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, double(std::fabs(value)));
        if (Back(text, T()) == std::fabs(value) || digits == most) break;
    }
    // text is d[.ddd]e±xx
    const char* e = std::strchr(text, 'e');
    std::string mantissa;
    for (const char* c = text; c < e; ++c)
        if (*c != '.') mantissa += *c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    int exponent = std::atoi(e + 1);
    int n = int(mantissa.size());

    std::string scientific = mantissa.substr(0, 1);
    if (n > 1) scientific += "." + mantissa.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += tail;

    // 1234.5 has mantissa 12345 and exponent 3, giving "1234.5". For 0.001 both spellings take
    // five characters, so fixed wins; 0.0001 becomes "1e-04".
    std::string fixed;
    if (exponent + 1 >= n) {
        // A whole number is written with its exact digits, not the shortest ones padded with zeros.
        std::snprintf(text, sizeof text, "%.0f", double(std::fabs(value)));
        fixed = text;
    } else if (exponent >= 0)
        fixed = mantissa.substr(0, size_t(exponent + 1)) + "." + mantissa.substr(size_t(exponent + 1));
    else
        fixed = "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
    return Put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Setting bit 0x20 lowers ASCII letters, so word must be given in lower case. Text after the word
// is not examined.
bool Word(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

// The general format of std::from_chars: [-]digits[.digits][e[±]digits], or inf, infinity, nan,
// nan(chars); no leading '+' or space, no hexadecimal.
template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const char* p = first;
    bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (Word(p, last, "inf")) {
        p += Word(p, last, "infinity") ? 8 : 3;
        value = negative ? -INFINITY : INFINITY;
        return {p, std::errc()};
    }
    if (Word(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (Digit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_'))
                ++q;
            // Without a closing parenthesis only "nan" is consumed, and p stays at the '('.
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -NAN : NAN;
        return {p, std::errc()};
    }
    const char* digits = p;
    while (p != last && Digit(*p))
        ++p;
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && Digit(*p))
            ++p;
        any = any || p != fraction;
    }
    // "5." and ".5" pass, while "." or a lone "-" fails with value untouched.
    if (!any) return {first, std::errc::invalid_argument};
    if (p != last && (*p | 0x20) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // An exponent counts only if a digit follows: "2e+" reads as 2 and the result points at
        // the 'e'.
        if (q != last && Digit(*q)) {
            while (q != last && Digit(*q))
                ++q;
            p = q;
        }
    }
    // The copy supplies the terminating zero that the input range may lack, and keeps strtod from
    // reading beyond the scanned characters: "0x10" yields 0, stopping at the 'x'.
    std::string text(first, p);
    // The C library never resets errno on success, so an old ERANGE would look like a failure of
    // this call.
    errno = 0;
    T read = Back(text.c_str(), T());
    if (errno == ERANGE) return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

}  // namespace

std::to_chars_result PortableToChars(char* first, char* last, double value) {
    return Shortest(first, last, value);
}
std::to_chars_result PortableToChars(char* first, char* last, float value) {
    return Shortest(first, last, value);
}
std::from_chars_result PortableFromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}
std::from_chars_result PortableFromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace engine
