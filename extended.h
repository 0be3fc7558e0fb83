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
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

struct ext {
	std::uint64_t sig;
	int exp;
	bool neg;
};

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
	int drop = 64 - f.bits; // low bits of hi that f has no room for

	if (e < f.emin) {
		shiftright(hi, lo, f.emin - e);
		e = f.emin;
	}
	// tail: the dropped bits, its top bit standing for one half
	std::uint64_t tail = drop == 0 ? lo : hi << (64 - drop) | (lo != 0);
	std::uint64_t half = std::uint64_t{1} << 63, kept = hi >> drop;
	bool up = tail > half || (tail == half && (kept & 1) != 0);
	std::uint64_t sig = (kept + up) << drop;

	if (up && sig == 0) { // carried out of the top
		sig = half;
		e++;
	}
	if (e > f.emax)
		return {half, f.emax + 1, neg};
	return {sig, sig >> 63 ? e : f.emin - 1, neg};
}

// The exponent of x, not 0, with x.sig shifted to set its top bit.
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

// a + b, b's sign taken as bneg: addition and subtraction in one.
inline ext
addsigned(ext a, ext b, bool bneg)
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
	bool aneg = a.neg;
	if (ea < eb || (ea == eb && a.sig < b.sig)) { // a the larger
		std::swap(a, b);
		std::swap(ea, eb);
		std::swap(aneg, bneg);
	}
	std::uint64_t hi = b.sig, lo = 0;
	if (ea > eb)
		shiftright(hi, lo, ea - eb);
	if (aneg == bneg) {
		hi += a.sig;
		if (hi < a.sig) { // carried: one more bit
			lo = hi << 63 | lo >> 1 | (lo & 1);
			hi = hi >> 1 | 1ull << 63;
			ea++;
		}
		return roundto(extended, aneg, ea, hi, lo);
	}
	// a.sig:0 - hi:lo.  Where b was shifted two places or more, the
	// difference needs at most one place back, so the sticky bit stays
	// far below the rounding; nearer, nothing was lost.
	hi = a.sig - hi - (lo != 0);
	lo = 0 - lo;
	if (hi == 0 && lo == 0)
		return {0, 0, x87::zeroneg(aneg, bneg)};
	int s = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
	if (s >= 64) {
		hi = lo << (s - 64);
		lo = 0;
	} else if (s > 0) {
		hi = hi << s | lo >> (64 - s);
		lo <<= s;
	}
	return roundto(extended, aneg, ea - s, hi, lo);
}

inline ext
operator+(ext a, ext b)
{
	return addsigned(a, b, b.neg);
}

// A NaN b comes out with its own sign: x87::nan takes b as it is.
inline ext
operator-(ext a, ext b)
{
	return addsigned(a, b, !b.neg);
}

inline ext
operator*(ext a, ext b)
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

	int e = unpack(a) + unpack(b) - 16383;
	std::uint64_t lo, hi = mulwide(a.sig, b.sig, &lo);
	if (hi >> 63) {
		e++;
	} else {
		hi = hi << 1 | lo >> 63;
		lo <<= 1;
	}
	return roundto(extended, neg, e, hi, lo);
}

inline ext
operator/(ext a, ext b)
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

	// The quotient of the significands, scaled to 64 bits: a.sig / b.sig
	// lies between 1/2 and 2.
	int e = unpack(a) - unpack(b) + 16383;
	std::uint64_t r, q;
	if (a.sig >= b.sig) {
		q = divwide(a.sig >> 1, a.sig << 63, b.sig, &r);
	} else {
		q = divwide(a.sig, 0, b.sig, &r);
		e--;
	}
	// The remainder, as far as rounding needs it: a half, and a sticky
	// bit for anything else.
	std::uint64_t lo = (r >= b.sig - r ? 1ull << 63 : 0) |
	    (r != 0 && r != b.sig - r);
	return roundto(extended, neg, e, q, lo);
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
