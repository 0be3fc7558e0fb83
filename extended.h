// SPDX-License-Identifier: ISC
// extended.h: the x87's extended arithmetic, in plain integer code.
//
// A few answers depend on intermediates carried with a 64-bit significand,
// rounded to nearest even, and rounded to a double only where the code
// says: what the x87 does with its precision set to 64 bits.  long double
// is that format on x86 alone, and a compiler that keeps doubles at
// extended precision rounds them where it likes.  This model gives the
// same bits on every processor, and being integer code, no excess
// precision can reach it.
//
// An ext is laid out as an x87 register: a sign, a 15-bit exponent biased
// by 16383 (0 for zeros and denormals, 0x7fff for infinities and NaNs) and
// a 64-bit significand whose integer bit is explicit.  Each operation
// works on the significands exactly and then rounds once, in roundto.
// At the end, shortcuts in hardware doubles settle the usual case of a
// sum stored as a double where double arithmetic is done in doubles.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

struct ext {
	std::uint64_t sig;
	int exp;
	bool neg;
};

// Whether x is a NaN: the exponent of an infinity, a significand of more
// than the integer bit.
inline bool
isnanx(ext x)
{
	return x.exp == 0x7fff && x.sig != 0x8000000000000000;
}

// What the x87 decides where IEEE 754 leaves the choice open.  Nothing
// else in this file knows these rules.
namespace x87 {

// An invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf) gives a
// negative quiet NaN without payload, which printf writes as "-nan".
inline constexpr ext defaultnan = {0xc000000000000000, 0x7fff, true};

// A NaN comes out of every operation quiet: with this bit set.
inline constexpr std::uint64_t quiet = 0x4000000000000000;

// Of two NaN operands the one with the larger significand is the result,
// and of two equal ones the positive one; operand order never matters.
// A quiet NaN's significand is larger than any signalling one's.
inline ext
nan(ext a, ext b)
{
	if (!isnanx(a) ||
	    (isnanx(b) && (b.sig > a.sig || (b.sig == a.sig && !b.neg))))
		a = b;
	a.sig |= quiet;
	return a;
}

// An exact zero sum, rounding to nearest: negative only where both
// addends are negative zeros.
inline bool
zeroneg(bool aneg, bool bneg)
{
	return aneg && bneg;
}

} // namespace x87

// A format to round to: significand bits, and the least and greatest
// exponents of its normal numbers, biased as an ext's.
struct format {
	int bits, emin, emax;
};

inline constexpr format extended = {64, 1, 0x7ffe};
inline constexpr format binary64 = {53, 16383 - 1022, 16383 + 1023};

// The 128-bit product a * b: the high half returned, the low in *lo, from
// 32-bit halves, as no 128-bit type is portable.
inline std::uint64_t
mulwide(std::uint64_t a, std::uint64_t b, std::uint64_t *lo)
{
	std::uint64_t al = a & 0xffffffff, ah = a >> 32;
	std::uint64_t bl = b & 0xffffffff, bh = b >> 32;
	std::uint64_t ll = al * bl, lh = al * bh, hl = ah * bl;
	std::uint64_t mid = (ll >> 32) + (lh & 0xffffffff) + (hl & 0xffffffff);

	*lo = mid << 32 | (ll & 0xffffffff);
	return ah * bh + (lh >> 32) + (hl >> 32) + (mid >> 32);
}

// hi:lo / d, with the remainder in *rem, for d with its top bit set and
// hi < d: two steps of long division by the 32-bit halves of d, each
// quotient digit guessed from the top half and corrected.
inline std::uint64_t
divwide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t *rem)
{
	const std::uint64_t base = std::uint64_t{1} << 32;
	std::uint64_t dh = d >> 32, dl = d & (base - 1), r = hi, q = 0;

	for (int shift = 32; shift >= 0; shift -= 32) {
		std::uint64_t next = lo >> shift & (base - 1);
		std::uint64_t digit = r / dh, rhat = r - digit * dh;
		while (digit >= base || digit * dl > (rhat << 32 | next)) {
			digit--;
			rhat += dh;
			if (rhat >= base)
				break;
		}
		r = (r << 32 | next) - digit * d;
		q = q << 32 | digit;
	}
	*rem = r;
	return q;
}

// Shifts hi:lo right by n > 0 bits.  Whatever falls off the end is kept as
// the lowest bit of lo, the sticky bit, which is all that rounding needs
// of it.
inline void
shiftright(std::uint64_t &hi, std::uint64_t &lo, int n)
{
	std::uint64_t lost;

	if (n >= 128) {
		lost = hi | lo;
		hi = lo = 0;
	} else if (n >= 64) {
		lost = (n == 64 ? 0 : hi << (128 - n)) | lo;
		lo = n == 64 ? hi : hi >> (n - 64);
		hi = 0;
	} else {
		lost = lo << (64 - n);
		lo = hi << (64 - n) | lo >> n;
		hi >>= n;
	}
	lo |= lost != 0;
}

// Rounds (hi + lo / 2^64) * 2^(e - 16383 - 63), where hi has its top bit
// set and lo carries a sticky bit, to f's precision and range, nearest
// even.  The result has f's exponents: a subnormal or zero one has its top
// bit clear and exp f.emin - 1, an infinite one exp f.emax + 1.  The one
// rounding of every operation.
inline ext
roundto(format f, bool neg, int e, std::uint64_t hi, std::uint64_t lo)
{
	const std::uint64_t half = std::uint64_t{1} << 63;
	int drop = 64 - f.bits; // low bits of hi that f has no room for

	if (e < f.emin) {
		shiftright(hi, lo, f.emin - e);
		e = f.emin;
	}
	// tail: the dropped bits, its top bit standing for one half.  Which
	// way it goes is data, so it is worked out without a branch.
	std::uint64_t tail = drop == 0 ? lo : hi << (64 - drop) | (lo != 0);
	std::uint64_t kept = hi >> drop;
	std::uint64_t up = (tail > half) | ((tail == half) & kept);
	std::uint64_t sig = (kept + (up & 1)) << drop;

	if (sig == 0 && hi >> 63) { // carried out of the top
		sig = half;
		e++;
	}
	if (e > f.emax)
		return {half, f.emax + 1, neg};
	return {sig, sig >> 63 ? e : f.emin - 1, neg};
}

// Whether x is a normal number: not a zero, a denormal, an infinity or a
// NaN.  The operations take their short way where both operands are.
inline bool
normal(ext x)
{
	return static_cast<unsigned>(x.exp - 1) < 0x7ffe;
}

// The exponent of a finite nonzero x, below 1 for a denormal, whose
// significand is then shifted to set its top bit.
inline int
unpack(ext &x)
{
	if (x.exp != 0)
		return x.exp;
	int s = std::countl_zero(x.sig);
	x.sig <<= s;
	return 1 - s;
}

inline ext
fromdouble(double d)
{
	auto u = std::bit_cast<std::uint64_t>(d);
	bool neg = u >> 63;
	int e = static_cast<int>(u >> 52 & 0x7ff);
	std::uint64_t frac = u & 0xfffffffffffff;

	if (e == 0x7ff) // an infinity or a NaN, made quiet
		return {1ull << 63 | frac << 11 | (frac != 0 ? x87::quiet : 0),
		    0x7fff, neg};
	if (e == 0) { // a zero or a subnormal, made normal
		if (frac == 0)
			return {0, 0, neg};
		int s = std::countl_zero(frac);
		return {frac << s, 16383 - 1074 + 63 - s, neg};
	}
	return {1ull << 63 | frac << 11, e - 1023 + 16383, neg};
}

// Exact: every 64-bit integer fits the significand.
inline ext
fromint(std::int64_t v)
{
	std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) :
	                          static_cast<std::uint64_t>(v);

	if (u == 0)
		return {0, 0, false};
	int s = std::countl_zero(u);
	return {u << s, 16383 + 63 - s, v < 0};
}

// As the x87 stores a register into a double: rounded to nearest even,
// subnormal and infinite results included; a NaN keeps its sign and the
// top of its payload.
inline double
todouble(ext x)
{
	std::uint64_t sign = static_cast<std::uint64_t>(x.neg) << 63;

	if (x.exp == 0x7fff) {
		if (isnanx(x))
			x.sig |= x87::quiet;
		return std::bit_cast<double>(
		    sign | 0x7ffull << 52 | (x.sig >> 11 & 0xfffffffffffff));
	}
	if (x.sig == 0)
		return std::bit_cast<double>(sign);
	int e = unpack(x);
	ext r = roundto(binary64, x.neg, e, x.sig, 0);
	auto bexp = static_cast<std::uint64_t>(r.exp - (binary64.emin - 1));
	return std::bit_cast<double>(
	    sign | bexp << 52 | (r.sig >> 11 & 0xfffffffffffff));
}

// The sum of two finite nonzero values, each given as a sign, an exponent
// and a significand with its top bit set.  The order of the operands and
// whether they add or subtract are data, so they select values rather
// than branch.
inline ext
addfinite(bool aneg, int ea, std::uint64_t sa, bool bneg, int eb,
    std::uint64_t sb)
{
	bool swap = (eb > ea) | ((eb == ea) & (sb > sa)); // b the larger
	bool neg = swap ? bneg : aneg;
	int e = swap ? eb : ea, d = swap ? eb - ea : ea - eb;
	std::uint64_t big = swap ? sb : sa, small = swap ? sa : sb;

	// The larger in bits 126 to 63 of hi:lo, the top bit left free for a
	// carry, and the smaller below it where it belongs.
	std::uint64_t hi = big >> 1, lo = big << 63, bhi, blo;
	if (d < 64) {
		bhi = small >> 1 >> d;
		blo = small << (63 - d);
	} else {
		bhi = small >> 1;
		blo = small << 63;
		shiftright(bhi, blo, d);
	}
	// A difference adds the two's complement.  Wherever the smaller lost
	// bits to its sticky bit those of the larger are 0, so the sticky
	// bit survives it.
	std::uint64_t minus = 0 - static_cast<std::uint64_t>(aneg != bneg);
	blo = (blo ^ minus) - minus;
	bhi = (bhi ^ minus) + (minus & (blo == 0));
	lo += blo;
	hi += bhi + (lo < blo);
	if (hi == 0) {
		if (lo == 0)
			return {0, 0, x87::zeroneg(aneg, bneg)};
		hi = lo; // cancelled: no bits were lost, the smaller moved
		lo = 0;  // a place at most
		e -= 64;
	}
	// Back to the top: one place left after a carry, none after a
	// borrow or two.
	int s = std::countl_zero(hi);
	hi = hi << s | lo >> 1 >> (63 - s);
	lo <<= s;
	return roundto(extended, neg, e + 1 - s, hi, lo);
}

// a + b, b's sign taken as bneg, where either is a zero, a denormal, an
// infinity or a NaN.
inline ext
addodd(ext a, ext b, bool bneg)
{
	if (a.exp == 0x7fff || b.exp == 0x7fff) {
		if (isnanx(a) || isnanx(b))
			return x87::nan(a, b);
		if (a.exp == 0x7fff && b.exp == 0x7fff && a.neg != bneg)
			return x87::defaultnan; // inf - inf
		if (a.exp == 0x7fff)
			return a;
		return {b.sig, b.exp, bneg};
	}
	if (b.sig == 0) {
		if (a.sig == 0)
			return {0, 0, x87::zeroneg(a.neg, bneg)};
		return a;
	}
	if (a.sig == 0)
		return {b.sig, b.exp, bneg};
	int ea = unpack(a), eb = unpack(b);
	return addfinite(a.neg, ea, a.sig, bneg, eb, b.sig);
}

inline ext
operator+(ext a, ext b)
{
	if (normal(a) && normal(b))
		return addfinite(a.neg, a.exp, a.sig, b.neg, b.exp, b.sig);
	return addodd(a, b, b.neg);
}

// A NaN b comes out with its own sign: x87::nan takes b as it is.
inline ext
operator-(ext a, ext b)
{
	if (normal(a) && normal(b))
		return addfinite(a.neg, a.exp, a.sig, !b.neg, b.exp, b.sig);
	return addodd(a, b, !b.neg);
}

// The product of two finite nonzero values, as for addfinite.
inline ext
mulfinite(bool neg, int ea, std::uint64_t sa, int eb, std::uint64_t sb)
{
	// Significands with 64 bits between them, such as a double's and a
	// small integer's, have a product one multiplication gives exactly.
	int za = std::countr_zero(sa), zb = std::countr_zero(sb);
	if (za + zb >= 64) {
		std::uint64_t p = (sa >> za) * (sb >> zb);
		int s = std::countl_zero(p);
		return roundto(extended, neg, ea + eb - 16446 + za + zb - s,
		    p << s, 0);
	}
	std::uint64_t lo, hi = mulwide(sa, sb, &lo);
	int s = static_cast<int>(hi >> 63 ^ 1); // one place to the top, or none

	hi = hi << s | lo >> 1 >> (63 - s);
	lo <<= s;
	return roundto(extended, neg, ea + eb - 16382 - s, hi, lo);
}

// a * b where either is a zero, a denormal, an infinity or a NaN.
inline ext
mulodd(ext a, ext b)
{
	bool neg = a.neg != b.neg;

	if (a.exp == 0x7fff || b.exp == 0x7fff) {
		if (isnanx(a) || isnanx(b))
			return x87::nan(a, b);
		if (a.sig == 0 || b.sig == 0)
			return x87::defaultnan; // 0 * inf
		return {1ull << 63, 0x7fff, neg};
	}
	if (a.sig == 0 || b.sig == 0)
		return {0, 0, neg};
	int ea = unpack(a), eb = unpack(b);
	return mulfinite(neg, ea, a.sig, eb, b.sig);
}

inline ext
operator*(ext a, ext b)
{
	if (normal(a) && normal(b))
		return mulfinite(a.neg != b.neg, a.exp, a.sig, b.exp, b.sig);
	return mulodd(a, b);
}

// The quotient of two finite nonzero values, as for addfinite.
inline ext
divfinite(bool neg, int ea, std::uint64_t sa, int eb, std::uint64_t sb)
{
	// The quotient of the significands, between 1/2 and 2, scaled to 64
	// bits.
	std::uint64_t r, q;
	int e = ea - eb + 16383;
	if (sa >= sb) {
		q = divwide(sa >> 1, sa << 63, sb, &r);
	} else {
		q = divwide(sa, 0, sb, &r);
		e--;
	}
	// The remainder, as far as rounding needs it: a half, and a sticky
	// bit for anything else.
	std::uint64_t lo = (r >= sb - r ? 1ull << 63 : 0) |
	    (r != 0 && r != sb - r);
	return roundto(extended, neg, e, q, lo);
}

// a / b where either is a zero, a denormal, an infinity or a NaN.
inline ext
divodd(ext a, ext b)
{
	bool neg = a.neg != b.neg;

	if (a.exp == 0x7fff || b.exp == 0x7fff) {
		if (isnanx(a) || isnanx(b))
			return x87::nan(a, b);
		if (a.exp == b.exp)
			return x87::defaultnan; // inf / inf
		if (b.exp == 0x7fff)
			return {0, 0, neg};
		return {1ull << 63, 0x7fff, neg};
	}
	if (b.sig == 0) {
		if (a.sig == 0)
			return x87::defaultnan; // 0 / 0
		return {1ull << 63, 0x7fff, neg};
	}
	if (a.sig == 0)
		return {0, 0, neg};
	int ea = unpack(a), eb = unpack(b);
	return divfinite(neg, ea, a.sig, eb, b.sig);
}

inline ext
operator/(ext a, ext b)
{
	if (normal(a) && normal(b))
		return divfinite(a.neg != b.neg, a.exp, a.sig, b.exp, b.sig);
	return divodd(a, b);
}

// Ordered comparisons, as C++'s < and > on the x87: false where either
// side is a NaN, and the two zeros equal.
inline bool
operator<(ext a, ext b)
{
	if (isnanx(a) || isnanx(b) || (a.sig == 0 && b.sig == 0))
		return false;
	if (a.neg != b.neg)
		return a.neg;
	bool below = a.exp != b.exp ? a.exp < b.exp : a.sig < b.sig;
	bool above = a.exp != b.exp ? a.exp > b.exp : a.sig > b.sig;
	return a.neg ? above : below;
}

inline bool
operator>(ext a, ext b)
{
	return b < a;
}

// Shortcuts in double arithmetic, which hardware does far faster than the
// model, for where double arithmetic is done in doubles (FLT_EVAL_METHOD
// 0): no excess precision can reach them there.  Each settles what it can
// prove and leaves the rest to the model.

// Whether every value within err of h + l rounds to the double h, where l
// is at most half a unit in the last place of h, as two-sum leaves it:
// whether a 64-bit result known that closely is stored as h.  No for
// zeros, infinities, NaNs and values near the bottom of the range.
inline bool
roundsto(double h, double l, double err)
{
	auto u = std::bit_cast<std::uint64_t>(h);
	int e = static_cast<int>(u >> 52 & 0x7ff);

	if (e < 128 || e == 0x7ff)
		return false;
	// Half a unit in the last place of h, or a quarter at a power of two,
	// where the next double toward zero is nearer: the distance to the
	// nearest point halfway between doubles.
	bool pow2 = (u & 0xfffffffffffff) == 0;
	auto half = std::bit_cast<double>(
	    static_cast<std::uint64_t>(e - 53 - pow2) << 52);
	// Rounding is monotone and half a double, so the sum rounds to below
	// half only where it lies below it.
	return std::fabs(l) + err < half;
}

// Whether h + l, for a finite nonzero h and l at most half a unit in its
// last place, has no more than 64 significant bits: whether l is a
// multiple of the 64-bit unit of h.  An x87 sum that exact is rounded
// only once.
inline bool
fits64(double h, double l)
{
	auto uh = std::bit_cast<std::uint64_t>(h);
	auto ul = std::bit_cast<std::uint64_t>(l);
	int eh = static_cast<int>(uh >> 52 & 0x7ff);
	int el = static_cast<int>(ul >> 52 & 0x7ff);

	if (eh == 0 || eh == 0x7ff || el == 0x7ff)
		return false;
	if (l == 0)
		return true;
	if (el == 0)
		return false;
	// l's lowest bit against 2^-11 of the unit in the last place of h
	int low = std::countr_zero((ul & 0xfffffffffffff) | 1ull << 52);
	return el + low >= eh - 11;
}

// a + b as the x87 adds two doubles and stores the sum in a double: the
// sum rounded to 64 bits, then to 53.  Rounding twice decides the last
// bit of a sum now and then.
inline double
addstored(double a, double b)
{
	if constexpr (FLT_EVAL_METHOD == 0) {
		// The sum h and its exact error l (Knuth's two-sum).  Where a +
		// b fits 64 bits, as a sum of two numbers of like size does,
		// the x87 rounds it once, to h, ties included; elsewhere its
		// 64-bit sum lies within 2^-64 |a + b| of h + l.
		double h = a + b, t = h - a;
		double l = (a - (h - t)) + (b - t);
		if (fits64(h, l) || roundsto(h, l, 0x1p-63 * std::fabs(h)))
			return h;
	}
	return todouble(fromdouble(a) + fromdouble(b));
}
