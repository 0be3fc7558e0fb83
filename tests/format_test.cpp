// SPDX-License-Identifier: ISC
// The number writers of io.h against the C library's snprintf, in-process:
// the same bytes for every kind of double the programs can print, in each
// of the formats they print them in.
#include "io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct format {
	const char *printf; // what the writer stands for
	void (*put)(double);
};

// primeshare and tripspeed print "%.2f", binomdigits "%.0f", wordvalue
// "%g".
const format formats[] = {
    {"%.0f", [](double v) { putfixed(v, 0); }},
    {"%.2f", [](double v) { putfixed(v, 2); }},
    {"%g", putgeneral},
};

std::string
written(const format &f, double v)
{
	olen = 0;
	f.put(v);
	std::string s(obuf, olen);
	olen = 0; // nothing is left for the flush at exit
	return s;
}

std::string
printed(const char *fmt, double v)
{
	char text[512];
	int n = std::snprintf(text, sizeof text, fmt, v);
	return {text, n > 0 ? static_cast<size_t>(n) : 0};
}

double
bits(uint64_t u)
{
	double v;
	std::memcpy(&v, &u, sizeof v);
	return v;
}

// Every writer on v; false after the first that differs, so that a loop
// over millions of values stops at the first fault.
bool
same(double v)
{
	for (const format &f : formats) {
		std::string want = printed(f.printf, v);
		std::string got = written(f, v);
		if (got != want) {
			ADD_FAILURE()
			    << f.printf << " of " << printed("%a", v) << ": \""
			    << got << "\", printf \"" << want << "\"";
			return false;
		}
	}
	return true;
}

// v and the doubles on either side of it.
bool
around(double v)
{
	return same(std::nextafter(v, -INFINITY)) && same(v) &&
	    same(std::nextafter(v, INFINITY)) && same(-v);
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Writers, AgreeWithPrintfOnSpecialValues)
{
	// clang-format off
	const double values[] = {
	    0.0, -0.0, inf, -inf, nan, -nan,
	    bits(0x7ff0000000000001), bits(0xfff0000000000001), // signalling
	    bits(0x7fffffffffffffff), bits(0xfff8000000000001), // payloads
	    DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN,
	    bits(0x000fffffffffffff), bits(0x8000000000000001), // subnormals
	    DBL_EPSILON, 1.0, -1.0, 0x1p52, 0x1p53, 0x1p64, 0x1p1023, 1e15,
	    1e16, 1e22, 1e23, 1e300, 1e-300, 1e-5, 1e-4, 1e5, 1e6, 999999.0,
	    999999.5, 9999995.0, 0.0001, 0.00009999995, 0.005, 0.015, 0.045,
	    1.005, 9.995, 99.995, 100.0, 58.125, 41.49, 97.5609756097561,
	    0.004999999999999999, -0.004, -0.005, -0.006, 2.675, 1e-7,
	};
	// clang-format on
	for (double v : values)
		if (!around(v))
			return;
}

// Values lying exactly halfway between two printable ones go to the even
// digit: odd eighths at two decimals, halves at none, seven significant
// digits ending in 5 for "%g".
TEST(Writers, AgreeWithPrintfOnTies)
{
	std::mt19937_64 rng(1);
	for (int i = 0; i < 20000; i++) {
		auto whole = static_cast<double>(rng() >> (14 + rng() % 50));
		double eighth = static_cast<double>(2 * (rng() % 4) + 1) / 8;
		if (!around(whole + eighth) || !around(whole + 0.5) ||
		    !around(whole * 0.25 + 0.125))
			return;
	}
	// For "%g": m·10^j and m/2^k whose decimal digits are seven
	// significant ones ending in 5 (m·5^k has seven digits), all exact.
	for (uint64_t m = 1000005; m < 10000000; m += 10 * 997 + 10) {
		auto v = static_cast<double>(m);
		for (int j = 0; j < 10; j++, v *= 10)
			if (!around(v))
				return;
	}
	for (uint64_t m = 1; m < 200000; m += 2) {
		uint64_t scaled = m;
		for (int k = 1; k <= 20; k++) {
			scaled *= 5;
			if (scaled >= 10000000)
				break;
			if (scaled >= 1000000 &&
			    !around(std::ldexp(static_cast<double>(m), -k)))
				return;
		}
	}
}

// Under an emulator a tenth as many random values: the same kinds, in
// minutes rather than an hour.
static const int rounds = EMULATOR[0] != '\0' ? 10 : 1;

// Random bit patterns: every magnitude from subnormals to the largest,
// both signs, NaNs with payloads.
TEST(Writers, AgreeWithPrintfOnRandomDoubles)
{
	std::mt19937_64 rng(2);
	for (int i = 0; i < 2000000 / rounds; i++)
		if (!same(bits(rng())))
			return;
}

// The values the programs print most: shares of small ranges, distances,
// sums of dictionary values and digit counts.
TEST(Writers, AgreeWithPrintfOnTheProgramsValues)
{
	std::mt19937_64 rng(3);
	for (int i = 0; i < 1000000 / rounds; i++) {
		auto size = static_cast<long double>(rng() % 10000 + 1);
		auto count = static_cast<long double>(rng() % 10001);
		auto share = static_cast<double>(count / size * 100.0);
		auto cents = static_cast<double>(static_cast<int64_t>(rng())) /
		    static_cast<double>(uint64_t{1} << (rng() % 64));
		auto count_digits = std::floor(
		    static_cast<double>(rng() >> (rng() % 64)) / 7.0);
		if (!same(share) || !same(cents) || !same(count_digits))
			return;
	}
}

// An answer that does not fit the rest of the buffer goes out whole after
// everything before it, whichever byte the buffer is full to.
TEST(Writers, AnswerAtTheBufferEndIsKeptWhole)
{
	FILE *out = std::tmpfile();
	ASSERT_NE(out, nullptr);
	int saved = dup(1);
	ASSERT_GE(saved, 0);
	ASSERT_EQ(dup2(fileno(out), 1), 1);

	std::string want;
	for (size_t left :
	    {0, 1, 5, 15, 16, 17, 200, 311, 312, 313, 314, 400}) {
		olen = sizeof obuf - left;
		std::memset(obuf, 'x', olen);
		want.append(olen, 'x');
		putfixed(-DBL_MAX, 2);
		want += printed("%.2f", -DBL_MAX);
		flushout();
		olen = sizeof obuf - left;
		std::memset(obuf, 'y', olen);
		want.append(olen, 'y');
		putgeneral(-1.5e-300);
		want += printed("%g", -1.5e-300);
		flushout();
	}

	ASSERT_EQ(dup2(saved, 1), 1);
	close(saved);
	std::string got(want.size() + 1, '\0');
	std::rewind(out);
	got.resize(std::fread(got.data(), 1, got.size(), out));
	std::fclose(out);
	auto at = std::mismatch(got.begin(), got.end(), want.begin(),
	    want.end());
	EXPECT_TRUE(got == want)
	    << "the output differs from byte " << at.first - got.begin();
}

} // namespace
