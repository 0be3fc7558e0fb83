// SPDX-License-Identifier: ISC
// The model of x87 extended arithmetic (extended.h): a table of fixed cases
// that runs on every processor, and, where long double is the x87's own
// format, millions of operands compared bit for bit with the hardware.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "extended.h"
#include "sanitized.h"

namespace {

using u64 = std::uint64_t;

constexpr u64 top = u64{1} << 63;

bool
same(ext a, ext b)
{
	return a.sig == b.sig && a.exp == b.exp && a.neg == b.neg;
}

std::string
show(ext x)
{
	char s[64];
	std::snprintf(s, sizeof s, "{0x%016llx, 0x%04x, %s}",
	    static_cast<unsigned long long>(x.sig), x.exp,
	    x.neg ? "true" : "false");
	return s;
}

std::string
show(double d)
{
	char s[64];
	std::snprintf(s, sizeof s, "%a (0x%016llx)", d,
	    static_cast<unsigned long long>(std::bit_cast<u64>(d)));
	return s;
}

ext
apply(char op, ext a, ext b)
{
	switch (op) {
	case '+': return a + b;
	case '-': return a - b;
	case '*': return a * b;
	default: return a / b;
	}
}

double
bits(u64 u)
{
	return std::bit_cast<double>(u);
}

const double inf = std::numeric_limits<double>::infinity();

// The fixed cases: every value in them was obtained on the x87 (x86-64,
// long double, precision control at 64 bits), written out as an ext's
// fields and a double's bits.  They run on every processor.
struct opcase {
	const char *name;
	ext a;
	char op;
	ext b;
	ext want;
	u64 wantdouble; // todouble(want)
};

// clang-format off
const opcase opcases[] = {
	// primeshare 172 331: 93 / 160 * 100, an exact 58.125 kept exact
	{"share_quotient",
	    fromint(93), '/', fromint(160),
	    {0x94cccccccccccccd, 0x3ffe, false}, 0x3fe299999999999a},
	{"share_product",
	    {0x94cccccccccccccd, 0x3ffe, false}, '*', fromdouble(100.0),
	    {0xe880000000000000, 0x4004, false}, 0x404d100000000000},
	// primeshare 1 0 and 5 2: the default NaN, negative, and -0
	{"zero_over_zero",
	    fromint(0), '/', fromint(0),
	    {0xc000000000000000, 0x7fff, true}, 0xfff8000000000000},
	{"zero_over_negative",
	    fromint(0), '/', fromint(-2),
	    {0x0000000000000000, 0x0000, true}, 0x8000000000000000},
	// tripspeed: an infinite rate over a zero interval
	{"zero_times_inf",
	    fromint(0), '*', fromdouble(inf),
	    {0xc000000000000000, 0x7fff, true}, 0xfff8000000000000},
	// tripspeed: 9136.284 km/h over 60, twice
	{"rate_per_minute",
	    fromdouble(9136.284), '/', fromdouble(60.0),
	    {0x98457a786c226666, 0x4006, false}, 0x406308af4f0d844d},
	{"rate_per_second",
	    fromdouble(0x1.308af4f0d844dp+7), '/', fromdouble(60.0),
	    {0xa26c3e5e5135c444, 0x4000, false}, 0x40044d87cbca26b9},
	// wordvalue: a sum that rounds to a tie at 64 bits, then to even
	{"sum_rounded_twice",
	    fromdouble(1.0), '+', fromdouble(4.9999999999217346e-06),
	    {0x800029f16b11c400, 0x3fff, false}, 0x3ff000053e2d6238},
	// binomdigits 1000000 0.9999999999417921: n - k ties at 64 bits
	{"difference_rounded_twice",
	    fromdouble(1000000.0), '-', fromdouble(0.9999999999417921),
	    {0xf423f00000000400, 0x4012, false}, 0x412e847e00000000},
	// ties at 64 bits go to the even significand; a sticky bit far below
	// decides, even one shifted out under a borrow
	{"tie_even_stays",
	    {top, 0x3fff, false}, '+', {top, 0x3fbf, false},
	    {0x8000000000000000, 0x3fff, false}, 0x3ff0000000000000},
	{"tie_odd_goes_up",
	    {top | 1, 0x3fff, false}, '+', {top, 0x3fbf, false},
	    {0x8000000000000002, 0x3fff, false}, 0x3ff0000000000000},
	{"sticky_beyond_tie",
	    {top, 0x3fff, false}, '+', {top | 1, 0x3fbf, false},
	    {0x8000000000000001, 0x3fff, false}, 0x3ff0000000000000},
	{"product_tie",
	    {0xc000000000000000, 0x3fff, false}, '*',
	    {0x8000000000000003, 0x3fff, false},
	    {0xc000000000000004, 0x3fff, false}, 0x3ff8000000000000},
	{"quotient_near_tie",
	    {0xffffffffffffffff, 0x3fff, false}, '/',
	    {0xfffffffffffffffd, 0x3fff, false},
	    {0x8000000000000001, 0x3fff, false}, 0x3ff0000000000000},
	{"sticky_under_borrow",
	    {top, 0x3fff, false}, '-', {top | 1, 0x3fbe, false},
	    {0xffffffffffffffff, 0x3ffe, false}, 0x3ff0000000000000},
	// rounding up carries into the exponent; cancellation leaves one bit
	{"carry_out_of_top",
	    {~u64{0}, 0x3fff, false}, '+', {top, 0x3fbf, false},
	    {0x8000000000000000, 0x4000, false}, 0x4000000000000000},
	{"cancellation",
	    {top, 0x3fff, false}, '-', {~u64{0}, 0x3ffe, false},
	    {0x8000000000000000, 0x3fbf, false}, 0x3bf0000000000000},
	// exact zero sums: positive but for two negative zeros
	{"zero_difference",
	    {top, 0x3fff, true}, '-', {top, 0x3fff, true},
	    {0x0000000000000000, 0x0000, false}, 0x0000000000000000},
	{"negative_zeros",
	    {0, 0, true}, '+', {0, 0, true},
	    {0x0000000000000000, 0x0000, true}, 0x8000000000000000},
	{"zero_minus_zero",
	    {0, 0, true}, '-', {0, 0, false},
	    {0x0000000000000000, 0x0000, true}, 0x8000000000000000},
	// invalid operations and division by zero
	{"inf_minus_inf",
	    fromdouble(inf), '-', fromdouble(inf),
	    {0xc000000000000000, 0x7fff, true}, 0xfff8000000000000},
	{"inf_over_inf",
	    fromdouble(-inf), '/', fromdouble(inf),
	    {0xc000000000000000, 0x7fff, true}, 0xfff8000000000000},
	{"one_over_minus_zero",
	    fromdouble(1.0), '/', fromdouble(-0.0),
	    {0x8000000000000000, 0x7fff, true}, 0xfff0000000000000},
	// of two NaNs the larger significand, of equal ones the positive; the
	// result is quiet, and a NaN is never negated
	{"nan_larger_significand",
	    {0xc000000000000001, 0x7fff, true}, '+',
	    {0xc000000000000000, 0x7fff, false},
	    {0xc000000000000001, 0x7fff, true}, 0xfff8000000000000},
	{"nan_equal_significands",
	    {0xc000000000000000, 0x7fff, true}, '*',
	    {0xc000000000000000, 0x7fff, false},
	    {0xc000000000000000, 0x7fff, false}, 0x7ff8000000000000},
	{"nan_signalling_quieted",
	    {0x8000000000000005, 0x7fff, true}, '/', fromdouble(1.0),
	    {0xc000000000000005, 0x7fff, true}, 0xfff8000000000000},
	{"nan_subtrahend_keeps_sign",
	    fromdouble(1.0), '-', {0xc000000000000000, 0x7fff, true},
	    {0xc000000000000000, 0x7fff, true}, 0xfff8000000000000},
	// the x87's own range: overflow to inf, underflow to a denormal
	{"extended_overflow",
	    {top, 0x7ffe, false}, '*', fromdouble(2.0),
	    {0x8000000000000000, 0x7fff, false}, 0x7ff0000000000000},
	{"extended_denormal",
	    {0xc000000000000001, 0x0001, false}, '/', fromdouble(4.0),
	    {0x3000000000000000, 0x0000, false}, 0x0000000000000000},
	{"denormal_operand",
	    {0x0000000000000003, 0x0000, false}, '*',
	    {0x8000000000000001, 0x7ffd, false},
	    {0xc000000000000002, 0x3fc1, false}, 0x3c18000000000000},
	// beyond a double's range: inf, or a subnormal rounded to nearest even
	{"beyond_double",
	    fromdouble(0x1.fffffffffffffp+1023), '+', fromdouble(0x1p+970),
	    {0xfffffffffffffc00, 0x43fe, false}, 0x7ff0000000000000},
	{"overflow_after_rounding_twice",
	    fromdouble(0x1.fffffffffffffp+1023), '+',
	    {0xffffffffffffffff, 0x43c8, false},
	    {0xfffffffffffffc00, 0x43fe, false}, 0x7ff0000000000000},
	{"largest_double_kept",
	    fromdouble(0x1.fffffffffffffp+1023), '+',
	    {0xffffffffffffffff, 0x43c7, false},
	    {0xfffffffffffffa00, 0x43fe, false}, 0x7fefffffffffffff},
	{"half_least_subnormal",
	    fromdouble(0x1p-1074), '*', fromdouble(0.5),
	    {0x8000000000000000, 0x3bcc, false}, 0x0000000000000000},
	{"above_half_least_subnormal",
	    {0x8000000000000001, 0x3bcd, false}, '*', fromdouble(1.0),
	    {0x8000000000000001, 0x3bcd, false}, 0x0000000000000001},
	{"subnormal_tie_to_even",
	    fromdouble(0x3p-1074), '/', fromdouble(2.0),
	    {0xc000000000000000, 0x3bcd, false}, 0x0000000000000002},
	{"subnormal_to_normal",
	    {0xfffffffffffffc00, 0x3c00, false}, '*', fromdouble(1.0),
	    {0xfffffffffffffc00, 0x3c00, false}, 0x0010000000000000},
};

struct fromcase {
	const char *name;
	ext got, want;
};

const fromcase fromcases[] = {
	{"int_min", fromint(INT64_MIN), {0x8000000000000000, 0x403e, true}},
	{"int_max", fromint(INT64_MAX), {0xfffffffffffffffe, 0x403d, false}},
	{"minus_one", fromint(-1), {0x8000000000000000, 0x3fff, true}},
	{"zero", fromint(0), {0x0000000000000000, 0x0000, false}},
	{"beyond_double",
	    fromint((1ll << 53) + 1), {0x8000000000000400, 0x4034, false}},
	{"minus_zero", fromdouble(-0.0), {0x0000000000000000, 0x0000, true}},
	{"least_subnormal",
	    fromdouble(0x1p-1074), {0x8000000000000000, 0x3bcd, false}},
	{"largest_subnormal",
	    fromdouble(0x0.fffffffffffffp-1022),
	    {0xfffffffffffff000, 0x3c00, false}},
	{"largest_double",
	    fromdouble(-0x1.fffffffffffffp+1023),
	    {0xfffffffffffff800, 0x43fe, true}},
	{"signalling_nan_quieted",
	    fromdouble(bits(0x7ff0000000000001)),
	    {0xc000000000000800, 0x7fff, false}},
	{"negative_nan",
	    fromdouble(bits(0xfff8000000000123)),
	    {0xc000000000091800, 0x7fff, true}},
};

struct tocase {
	const char *name;
	ext x;
	u64 want;
};

const tocase tocases[] = {
	{"tie_kept_even",
	    {0x8000000000000400, 0x3fff, false}, 0x3ff0000000000000},
	{"tie_odd_up", {0x8000000000000c00, 0x3fff, true}, 0xbff0000000000002},
	{"above_tie_up",
	    {0x8000000000000401, 0x3fff, false}, 0x3ff0000000000001},
	{"below_tie_down",
	    {0x80000000000003ff, 0x3fff, false}, 0x3ff0000000000000},
	{"nan_payload_cut",
	    {0xc000000000000fff, 0x7fff, true}, 0xfff8000000000001},
	{"signalling_nan_quieted",
	    {0x8000000000000800, 0x7fff, false}, 0x7ff8000000000001},
	{"infinity", {top, 0x7fff, true}, 0xfff0000000000000},
	{"extended_denormal_to_zero",
	    {0x0000000000000001, 0x0000, true}, 0x8000000000000000},
	{"huge_to_inf", {top, 0x7ffe, false}, 0x7ff0000000000000},
	{"tiny_to_zero", {top, 0x0001, false}, 0x0000000000000000},
	{"subnormal_tie_up_to_even",
	    {0xc000000000000000, 0x3bcd, false}, 0x0000000000000002},
	{"subnormal_tie_down_to_even",
	    {0xa000000000000000, 0x3bce, false}, 0x0000000000000002},
	{"subnormal_rounds_to_normal",
	    {0xfffffffffffffc00, 0x3c00, false}, 0x0010000000000000},
};

struct cmpcase {
	const char *name;
	ext a, b;
	bool less, greater;
};

const cmpcase cmpcases[] = {
	{"zeros_equal", {0, 0, true}, {0, 0, false}, false, false},
	{"nan_unordered",
	    {0xc000000000000000, 0x7fff, true}, fromdouble(1.0), false, false},
	{"unordered_nan",
	    fromdouble(1.0), {0xc000000000000000, 0x7fff, false}, false, false},
	{"nans_unordered",
	    {0xc000000000000000, 0x7fff, false},
	    {0xc000000000000000, 0x7fff, false}, false, false},
	{"one_ulp_apart",
	    {top, 0x3fff, false}, {top | 1, 0x3fff, false}, true, false},
	{"negative_one_ulp_apart",
	    {top, 0x3fff, true}, {top | 1, 0x3fff, true}, false, true},
	{"binade_apart",
	    {~u64{0}, 0x3ffe, false}, {top, 0x3fff, false}, true, false},
	{"denormal_above_zero", {1, 0, false}, {0, 0, true}, false, true},
	{"negative_denormal_below_zero",
	    {1, 0, true}, {0, 0, false}, true, false},
	{"minus_inf_below_all",
	    {top, 0x7fff, true}, {~u64{0}, 0x7ffe, true}, true, false},
	{"equal", fromint(7), fromdouble(7.0), false, false},
};
// clang-format on

// Fewer operands under the sanitizers, every kind still.
constexpr int scale = sanitized ? 8 : 1;

// A pair of doubles whose exact sum lies at or next to a point halfway
// between two doubles, above a or below it, and below a power of two a
// quarter step down: where rounding to 64 bits first decides the double.
void
nearhalf(std::mt19937_64 &g, double &a, double &b)
{
	u64 u = (g() & 0x800fffffffffffff) | (900 + g() % 248) << 52;
	if (g() % 4 == 0)
		u &= ~u64{0xfffffffffffff}; // a power of two
	a = bits(u);
	bool down = g() & 1, pow2 = (u & 0xfffffffffffff) == 0;
	int e = static_cast<int>(u >> 52 & 0x7ff) - 1023 - 53 - (down && pow2);
	double step = std::ldexp(1.0, e), off = 0;
	int j = static_cast<int>(g() % 60);
	if (j < 52) // a tie, or a part in 2^j off it, either way
		off = std::ldexp(g() & 1 ? step : -step, -j);
	b = step + off;
	if (down == !(u >> 63)) // toward zero
		b = -b;
}

// Doubles as the programs add them: sums of values with two decimals,
// values of every size, and anything at all.
void
summands(std::mt19937_64 &g, double &a, double &b)
{
	switch (g() % 4) {
	case 0:
	case 1: nearhalf(g, a, b); break;
	case 2:
		a = static_cast<double>(static_cast<std::int64_t>(g() >> 20)) /
		    100;
		b = static_cast<double>(static_cast<std::int64_t>(g()) >> 40) /
		    100;
		break;
	default:
		a = bits(g());
		b = g() & 1 ?
		    bits(g()) :
		    bits((g() & 0x800fffffffffffff) | (960 + g() % 128) << 52);
	}
}

} // namespace

TEST(Extended, FixedOperations)
{
	for (const opcase &c : opcases) {
		ext got = apply(c.op, c.a, c.b);
		EXPECT_TRUE(same(got, c.want))
		    << c.name << ": " << show(got) << ", want " << show(c.want);
		double d = todouble(got);
		EXPECT_EQ(std::bit_cast<u64>(d), c.wantdouble)
		    << c.name << ": " << show(d);
	}
}

TEST(Extended, FixedConversions)
{
	for (const fromcase &c : fromcases)
		EXPECT_TRUE(same(c.got, c.want))
		    << c.name << ": " << show(c.got) << ", want "
		    << show(c.want);
	for (const tocase &c : tocases) {
		double d = todouble(c.x);
		EXPECT_EQ(std::bit_cast<u64>(d), c.want)
		    << c.name << ": " << show(d);
	}
}

TEST(Extended, FixedComparisons)
{
	for (const cmpcase &c : cmpcases) {
		EXPECT_EQ(c.a < c.b, c.less) << c.name;
		EXPECT_EQ(c.a > c.b, c.greater) << c.name;
	}
}

// Where every value near h + l is stored as h: strictly closer than half
// a step of h to it, or a quarter at a power of two (the steps worked out
// by hand: 2^-52 at 1.5, 2^-53 below 1.0).
TEST(Extended, RoundsTo)
{
	// clang-format off
	struct {
		double h, l, err;
		bool want;
	} cases[] = {
		{1.5, 0x1p-54, 0x1p-55, true},
		{1.5, -0x1p-54, 0x1p-54, false},  // at the halfway point
		{1.5, 0, 0, true},
		{-1.5, 0x1p-54, 0x1p-55, true},
		{1.0, -0x1p-55, 0x1p-56, true},
		{1.0, -0x1p-55, 0x1p-55, false},  // a quarter step below 1.0
		{-1.0, 0x1p-55, 0x1p-55, false},
		{0.0, 0, 0, false},
		{inf, 0, 0, false},
		{std::numeric_limits<double>::quiet_NaN(), 0, 0, false},
		{0x1p-1000, 0, 0, false},         // near the bottom of the range
	};
	// clang-format on
	for (const auto &c : cases)
		EXPECT_EQ(roundsto(c.h, c.l, c.err), c.want)
		    << show(c.h) << " " << show(c.l) << " " << show(c.err);
}

// Whether h + l has at most 64 significant bits: 1 + 2^-63 has 64, 1 +
// 2^-64 has 65.  Tested here as well as through addstored, which calls it
// only where doubles are computed in doubles.
TEST(Extended, Fits64)
{
	// clang-format off
	struct {
		double h, l;
		bool want;
	} cases[] = {
		{1.0, 0x1p-63, true},
		{1.0, 0x1p-64, false},
		{1.0, 0x1.8p-62, true},
		{1.0, 0x1.8p-63, false},
		{-1.5, 0x1p-63, true},
		{1.0, 0, true},
		{1.0, 0x1p-1074, false},  // a subnormal l
		{0x1p-1030, 0, false},    // a subnormal h
		{inf, 0, false},
	};
	// clang-format on
	for (const auto &c : cases)
		EXPECT_EQ(fits64(c.h, c.l), c.want)
		    << show(c.h) << " " << show(c.l);
}

// The shortcut in double arithmetic settles only what the model would
// give; where it cannot tell, the model answers.
TEST(Extended, AddStoredMatchesTheModel)
{
	std::mt19937_64 g(20240613);

	for (int i = 0; i < 1000000 / scale; i++) {
		double a, b;
		summands(g, a, b);
		double got = addstored(a, b);
		double want = todouble(fromdouble(a) + fromdouble(b));
		ASSERT_EQ(std::bit_cast<u64>(got), std::bit_cast<u64>(want))
		    << show(a) << " + " << show(b) << ": " << show(got)
		    << ", model " << show(want);
	}
}

#if defined(__x86_64__) || defined(__i386__)

namespace {

// long double is the x87's own format here: 64 significand bits in the
// low eight bytes, then sign and exponent, little-endian.
static_assert(std::numeric_limits<long double>::digits == 64);

long double
told(ext x)
{
	unsigned char b[sizeof(long double)] = {};
	auto se = static_cast<std::uint16_t>(x.exp | (x.neg ? 0x8000 : 0));
	long double v;

	std::memcpy(b, &x.sig, 8);
	std::memcpy(b + 8, &se, 2);
	std::memcpy(&v, b, sizeof v);
	return v;
}

ext
fromld(long double v)
{
	unsigned char b[sizeof(long double)];
	std::uint16_t se;
	ext x;

	std::memcpy(b, &v, sizeof v);
	std::memcpy(&x.sig, b, 8);
	std::memcpy(&se, b + 8, 2);
	x.exp = se & 0x7fff;
	x.neg = se >> 15;
	return x;
}

long double
hardware(char op, long double x, long double y)
{
	switch (op) {
	case '+': return x + y;
	case '-': return x - y;
	case '*': return x * y;
	default: return x / y;
	}
}

// An empty string where the model and the x87 agree on a op b, on its
// rounding to a double and on a < b and a > b; else what differs.
std::string
differs(char op, ext a, ext b)
{
	long double x = told(a), y = told(b), z = hardware(op, x, y);
	ext got = apply(op, a, b), want = fromld(z);
	std::string s = show(a) + " " + op + " " + show(b);

	if (!same(got, want))
		return s + " = " + show(want) + ", model " + show(got);
	double gd = todouble(got), wd = static_cast<double>(z);
	if (std::bit_cast<u64>(gd) != std::bit_cast<u64>(wd))
		return s + " = " + show(want) + " = double " + show(wd) +
		    ", model " + show(gd);
	if ((a < b) != (x < y) || (a > b) != (x > y))
		return s + ": x87 less, greater " + std::to_string(x < y) +
		    std::to_string(x > y) + ", model " + std::to_string(a < b) +
		    std::to_string(a > b);
	return "";
}

// Operands aimed at the edges: significands all ones or all zeros save a
// bit, ties and near ties at 53 bits, few significant bits.
u64
edgesig(std::mt19937_64 &g)
{
	u64 r = g() | top;
	int k = static_cast<int>(g() % 63);

	switch (g() % 9) {
	case 0: return top;
	case 1: return ~u64{0};
	case 2: return top | 1;
	case 3: return ~u64{0} - 1;
	case 4: return top | u64{1} << k;
	case 5: return ~(u64{1} << k);
	case 6: // a tie at 53 bits, or one away from it
		return (r & ~u64{0x7ff}) | (0x3ff + g() % 3);
	case 7: return r & ~((u64{1} << k) - 1);
	default: return r;
	}
}

// Exponents of ordinary values, and near the ends of the x87's range and
// of a double's: its subnormals and its overflow.
int
edgeexp(std::mt19937_64 &g)
{
	int k = static_cast<int>(g() % 141) - 70;

	switch (g() % 5) {
	case 0: return 1 + (k + 70) / 2;
	case 1: return 0x7ffe - (k + 70) / 2;
	case 2: return binary64.emin - 1 + k;
	case 3: return binary64.emax - 2 + (k + 70) % 6;
	default: return 16383 + k;
	}
}

ext
special(std::mt19937_64 &g)
{
	bool neg = g() & 1;

	switch (g() % 5) {
	case 0: return {0, 0, neg};
	case 1: return {top, 0x7fff, neg};
	case 2: return {0xc000000000000000, 0x7fff, neg};
	case 3: // a quiet NaN with a payload
		return {g() | 0xc000000000000000, 0x7fff, neg};
	default: // a signalling one
		return {(g() & ~x87::quiet) | top | 1, 0x7fff, neg};
	}
}

// Any operand the programs could meet, and some they could not.
ext
value(std::mt19937_64 &g)
{
	bool neg = g() & 1;
	u64 r = g();

	switch (g() % 9) {
	case 0: // any double: subnormals, infinities and NaNs included
		return fromdouble(std::bit_cast<double>(r));
	case 1: // a double of a moderate size
		return fromdouble(std::bit_cast<double>(
		    (r & 0x800fffffffffffff) | (960 + g() % 128) << 52));
	case 2: // an integer of any width
		return fromint(static_cast<std::int64_t>(r >> g() % 64));
	case 3: return {r | top, 16383 + static_cast<int>(g() % 141) - 70, neg};
	case 4: return {edgesig(g), edgeexp(g), neg};
	case 5: return {r | top, edgeexp(g), neg};
	case 6: // a denormal
		return {r >> (1 + g() % 63), 0, neg};
	case 7: return special(g);
	default: // few significant bits: products that tie
		return {(r | 1) << (63 - g() % 12) | top, edgeexp(g), neg};
	}
}

// A partner for a, near it in size: a sum that ties or cancels.
ext
partner(std::mt19937_64 &g, ext a)
{
	bool neg = g() & 1;

	if (a.exp == 0 || a.exp == 0x7fff)
		return value(g);
	if (g() % 3 == 0) // nearly a or -a
		return {(a.sig + g() % 5 - 2) | top, a.exp, neg};
	int e = a.exp - static_cast<int>(g() % 135);
	return {edgesig(g), e < 1 ? 1 : e, neg};
}

// a / b lying just off a tie at 64 bits, or just off a tie at 53 after
// rounding to 64: the significands are solved for from the quotient and
// remainder wanted, as q * b.sig + r = a.sig * 2^64 with b.sig odd.
void
divpair(std::mt19937_64 &g, ext &a, ext &b)
{
	for (;;) {
		u64 d = g() | top | 1, inv = d; // inv: 1 / d modulo 2^64
		for (int i = 0; i < 6; i++)
			inv *= 2 - d * inv;
		u64 r;
		if (g() & 1) { // the remainder near d / 2
			r = d / 2 + g() % 5 - 2;
		} else { // a tiny remainder, the quotient's low bits 0x3ff to 0x401
			u64 low = 0x3ff + g() % 3;
			r = (0 - low * d) & 0x7ff;
			r += (g() % 4) << 11;
		}
		u64 q = (0 - r) * inv, lo, hi = mulwide(q, d, &lo);
		hi += lo + r < lo;
		if (hi >> 63) {
			a = {hi, 16383 + static_cast<int>(g() % 41) - 20,
			    (g() & 1) != 0};
			b = {d, 16383 + static_cast<int>(g() % 41) - 20,
			    (g() & 1) != 0};
			return;
		}
	}
}

} // namespace

TEST(Extended, OperationsMatchTheX87)
{
	std::mt19937_64 g(20240611);
	const char ops[] = "+-*/";

	for (int i = 0; i < 2400000 / scale; i++) {
		char op = ops[i % 4];
		ext a = value(g), b;
		switch (i / 4 % 4) {
		case 0: b = value(g); break;
		case 1: b = partner(g, a); break;
		case 2: // an integer times or over a double, as tripspeed has
			a = fromint(static_cast<std::int64_t>(g()) >> g() % 64);
			b = value(g);
			break;
		default:
			if (op == '/')
				divpair(g, a, b);
			else
				b = partner(g, a);
		}
		if (g() & 1)
			std::swap(a, b);
		std::string d = differs(op, a, b);
		ASSERT_EQ(d, "") << "operation " << i;
	}
}

TEST(Extended, ConversionsMatchTheX87)
{
	std::mt19937_64 g(20240612);

	for (int i = 0; i < 1000000 / scale; i++) {
		double d = std::bit_cast<double>(g());
		ext x = fromdouble(d);
		ASSERT_TRUE(same(x, fromld(d))) << show(d) << ": " << show(x);

		auto v = static_cast<std::int64_t>(g()) >> g() % 64;
		ASSERT_TRUE(
		    same(fromint(v), fromld(static_cast<long double>(v))))
		    << v << ": " << show(fromint(v));

		x = value(g);
		double got = todouble(x);
		auto want = static_cast<double>(told(x));
		ASSERT_EQ(std::bit_cast<u64>(got), std::bit_cast<u64>(want))
		    << show(x) << ": model " << show(got) << ", x87 "
		    << show(want);
	}
}

TEST(Extended, AddStoredMatchesTheX87)
{
	std::mt19937_64 g(20240614);

	for (int i = 0; i < 1000000 / scale; i++) {
		double a, b;
		summands(g, a, b);
		double got = addstored(a, b);
		auto want = static_cast<double>(
		    static_cast<long double>(a) + b);
		ASSERT_EQ(std::bit_cast<u64>(got), std::bit_cast<u64>(want))
		    << show(a) << " + " << show(b) << ": " << show(got)
		    << ", x87 " << show(want);
	}
}

#else

TEST(Extended, OperationsMatchTheX87)
{
	GTEST_SKIP() << "long double is not the x87's format here: only the "
	                "fixed cases run";
}

#endif
