/*
 * Checks the engine's portable number formatting and parsing against std::to_chars and
 * std::from_chars, which serve as the reference. Writing is compared as text over chosen edge
 * values and seeded random ones, reading by error code, stopping point and value. A last test
 * joins the two halves and requires each written double to read back exactly. The generators have
 * fixed seeds, so the engine's raw draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/core/CharConv.h"

namespace charconvtest {

// The browser build reads and writes floating-point numbers with the portable forms; here they are held to
// the standard library's own, text for text and value for value.
template <class T>
void SameText(T value) {
    // The shortest form of a double takes at most 24 characters, so 64 leaves room to spare.
    char mine[64], theirs[64];
    auto a = engine::PortableToChars(mine, mine + sizeof mine, value);
    auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
    ASSERT_EQ(a.ec, std::errc());
    // Neither function ends its text with a null, so the strings are built from the returned end
    // pointers. Comparing text also tells -0 from 0, which == on the numbers would not.
    EXPECT_EQ(std::string(mine, a.ptr), std::string(theirs, b.ptr)) << "for " << double(value);
}

TEST(CharConv, WritesTheShortestTextTheStandardLibraryWrites) {
    // Covers signed zero, the smallest subnormal, the largest double, the infinities, and sizes
    // around the change between plain and exponent notation. The last literal, 2^53 + 1, has no
    // double of its own and is rounded before the test sees it.
    for (double v : {0.0,
                     -0.0,
                     1.0,
                     -1.0,
                     0.1,
                     0.5,
                     2.5,
                     100.0,
                     1e20,
                     1e21,
                     1e22,
                     123456789.0,
                     1e-5,
                     1.5e-7,
                     0.001,
                     1.0 / 3.0,
                     6.02214076e23,
                     5e-324,
                     std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(),
                     1e100,
                     1234.5678,
                     9007199254740993.0})
        SameText(v);
    // Floats need their own cases: the shortest text for 0.1f is 0.1, while the same value widened
    // to double needs many more digits.
    for (float v : {0.1f, 0.2f, 1.f / 3.f, 16777216.f, 3.4e38f, 1e-45f, 0.75f, -12.5f, 1e10f})
        SameText(v);
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike a uniform draw, spread the values over the whole exponent range,
        // subnormals included. About one pattern in 2048 is a NaN and is skipped.
        uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isnan(d)) continue;
        SameText(d);
        float f = float(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
        SameText(f);
    }
}

TEST(CharConv, ATooSmallBufferIsRefused) {
    char text[3];
    // 0.125 needs five characters and the buffer holds three.
    EXPECT_EQ(engine::PortableToChars(text, text + sizeof text, 0.125).ec, std::errc::value_too_large);
}

// The list mixes complete numbers, numbers followed by other text, and text that is no number.
// "1e" must stop after the 1 and "0x10" after the 0, while "+1" and " 1" are refused at the first
// character.
TEST(CharConv, ReadsWhatTheStandardLibraryReadsAndStopsWhereItStops) {
    for (const char* text : {"0",
                             "-0",
                             "1",
                             "-1.5",
                             "2.",
                             ".5",
                             "-.5",
                             "1e5",
                             "1E-5",
                             "1e+5",
                             "1e",
                             "1e+",
                             "1ex",
                             "12.5abc",
                             "+1",
                             " 1",
                             "",
                             "-",
                             ".",
                             "e5",
                             "inf",
                             "-INF",
                             "infinity",
                             "infinit",
                             "nan",
                             "NaN(123)",
                             "nan(",
                             "0x10",
                             "1e400",
                             "-1e400",
                             "00012",
                             "3.14159265358979323846264338327950288",
                             "1.7976931348623157e308"}) {
        const char* end = text + std::strlen(text);
        // std::from_chars leaves its output untouched on failure, so the 42 shows whether the
        // portable form does too, as for "" or "1e400".
        double mine = 42.0, theirs = 42.0;
        auto a = engine::PortableFromChars(text, end, mine);
        auto b = std::from_chars(text, end, theirs);
        EXPECT_EQ(a.ec, b.ec) << text;
        EXPECT_EQ(a.ptr - text, b.ptr - text) << text;
        // A NaN is unequal even to itself, so it needs a test of its own.
        if (std::isnan(theirs))
            EXPECT_TRUE(std::isnan(mine)) << text;
        else
            EXPECT_EQ(mine, theirs) << text;
        // Parsed again as float because the range differs: 1.7976931348623157e308 fits a double
        // but overflows a float.
        float mineF = 42.f, theirsF = 42.f;
        auto c = engine::PortableFromChars(text, end, mineF);
        auto d = std::from_chars(text, end, theirsF);
        EXPECT_EQ(c.ec, d.ec) << text;
        EXPECT_EQ(c.ptr - text, d.ptr - text) << text;
        if (!std::isnan(theirsF)) {
            EXPECT_EQ(mineF, theirsF) << text;
        }
    }
}

TEST(CharConv, EveryWrittenNumberReadsBack) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 5000; ++i) {
        // A fraction between -1 and 1 scaled by a power of two from -100 to 99 gives both tiny and
        // huge values.
        double v =
            std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), int(random() % 200) - 100);
        char text[64];
        auto w = engine::PortableToChars(text, text + sizeof text, v);
        double back = 0;
        // Reading must end at w.ptr, since the rest of the buffer was never filled.
        auto r = engine::PortableFromChars(text, w.ptr, back);
        ASSERT_EQ(r.ec, std::errc());
        ASSERT_EQ(r.ptr, w.ptr);
        // Exact equality, with no tolerance: the shortest text still has to identify one double.
        ASSERT_EQ(back, v);
    }
}

}  // namespace charconvtest
