// SPDX-License-Identifier: ISC
// binomdigits: the number of decimal digits of the binomial coefficient
// C(n, k), for pairs n k.
//
// For whole numbers 0 <= k <= n < 2^53 the answer is the true digit count,
// found at once whatever the size of the pair: from the coefficient in
// double precision with a bound on its error where it is small, from
// Stirling's series for log10 C(n, k) at 128 bits (MPFR) with a bound on
// its error where it is large, and, where C(n, k) lies too close to a power
// of ten for either, from the exact coefficient (GMP) or from bounds on
// log10 C(n, k) from MPFR's log-gamma with directed rounding.
//
// Any other pair gets the answer the program has always given: with m the
// larger of k and n - k, C(n, k) is the product of the quotients
// (m + 1) / 1, (m + 2) / 2, ..., n / (n - m), and the answer is the integer
// part of 1 plus the sum of their logarithms, each step rounded as below.

#include <cmath>
#include <cstdlib>

#include <gmp.h>
#include <mpfr.h>

#include "../extended.h"
#include "../io.h"

// The decimal logarithm of the loop, the same on every processor: the
// natural logarithm of the significand, correctly rounded, composed with
// the exponent as the C library has always done it,
//   log10(2^e * f) = (e * lo + ln f / ln 10) + e * hi,  f in [1, 2),
// where hi + lo is log10(2) with hi short enough that e * hi is exact.
// Every step is rounded to a double once, by MPFR, so that neither excess
// precision nor a fused multiply-add can change a bit.
static double
lg(double t)
{
	static mpfr_t a, b;
	static bool made;
	int e;

	if (!made) {
		mpfr_inits2(53, a, b, static_cast<mpfr_ptr>(nullptr));
		made = true;
	}
	double f = 2 * std::frexp(t, &e); // exact
	e--;
	mpfr_set_d(a, f, MPFR_RNDN);
	mpfr_log(a, a, MPFR_RNDN);
	mpfr_mul_d(a, a, 0x1.bcb7b1526e50ep-2, MPFR_RNDN); // 1 / ln 10
	mpfr_set_si(b, e, MPFR_RNDN);
	mpfr_mul_d(b, b, 0x1.9fef311f12b36p-42, MPFR_RNDN); // lo
	mpfr_add(a, b, a, MPFR_RNDN);
	mpfr_set_si(b, e, MPFR_RNDN);
	mpfr_mul_d(b, b, 0x1.34413509f6p-2, MPFR_RNDN); // hi
	mpfr_add(a, a, b, MPFR_RNDN);
	return mpfr_get_d(a, MPFR_RNDN);
}

// m, the larger of k and n - k, with n - k carried at extended precision
// and only then rounded to a double.
static double
larger(double n, double k)
{
	ext d = fromdouble(n) - fromdouble(k);

	return fromdouble(k) > d ? k : todouble(d);
}

// The loop as users know it.  Each quotient and each partial sum is formed
// at extended precision and then rounded to a double, exactly where the
// results have always been rounded: answers near whole numbers depend on it.
static double
binom(double n, double k)
{
	double m, x, j, t, sum;

	sum = 1.0;
	m = larger(n, k);
	j = 1.0;
	x = addstored(m, 1.0);
	while (x <= n) {
		t = todouble(fromdouble(x) / fromdouble(j));
		j = addstored(j, 1.0);
		sum = addstored(sum, lg(t));
		x = addstored(x, 1.0);
	}
	return sum;
}

// Whether the loop could never end.  From 2^53 on, adding 1 no longer
// moves x, so with n that large (or infinite) a loop that runs at all never
// gets past n.
static bool
endless(double n, double k)
{
	double x = addstored(larger(n, k), 1.0);

	return x <= n && n >= 0x1p53;
}

static bool
whole(double n, double k)
{
	return n < 0x1p53 && k >= 0 && k <= n && n == std::floor(n) &&
	    k == std::floor(k);
}

// 10^d as t * 2^f, t in [0.5, 1), by repeated squaring: each product
// rounds by at most a part in 2^52 (twice rounded with excess precision),
// and each squaring doubles the error before it, so t * 2^f is within
// d + 64 parts in 2^52 of 10^d.
static double
power(long long d, long long *f)
{
	double t = 1, b = 10;
	long long ft = 0, fb = 0;
	int x;

	for (; d > 0; d >>= 1) {
		if (d & 1) {
			t = std::frexp(t * b, &x);
			ft += fb + x;
		}
		b = std::frexp(b * b, &x);
		fb = 2 * fb + x;
	}
	*f = ft;
	return t;
}

// The digit count of C(n, r) from the coefficient in double precision,
// with an exponent of its own.  Each of the 2r products, and the few
// roundings after them, moves it by at most a part in 2^52, so where it
// lies farther from a power of ten than those errors and the power's own
// can reach, the count is sure.  False where it is not, which happens
// only next to a power of ten.
static bool
quick(double n, int r, double *count)
{
	double num = 1, den = 1;
	long long e = 0, f; // C is about num / den * 2^e

	// Two products rather than one of quotients: they do not wait on
	// each other, and a product of whole numbers is exact for longer.
	for (int i = 1; i <= r; i++) {
		num *= n - r + i;
		den *= i;
		if (num > 0x1p900) {
			num *= 0x1p-900;
			e += 900;
		}
		if (den > 0x1p900) {
			den *= 0x1p-900;
			e -= 900;
		}
	}
	double c = num / den; // between 2^-953 and 2^953
	auto d = static_cast<long long>(
	    (static_cast<double>(e) + std::log2(c)) * 0.301029995663981195);
	double t = power(d, &f);
	// C / 10^d, to be between 1 and 10; four times the errors, which
	// covers this line's own roundings too.
	double q = std::ldexp(c / t, static_cast<int>(e - f));
	double tol = (2 * r + static_cast<double>(d) + 80) * 0x1p-50;
	if (q > 1 + tol && q < 10 - 10 * tol) {
		*count = static_cast<double>(d) + 1;
		return true;
	}
	return false;
}

// The digit count of C(n, r) from the exact coefficient.
static double
exact(double n, double r)
{
	mpz_t c, p;

	mpz_inits(c, p, static_cast<mpz_ptr>(nullptr));
	mpz_set_d(c, n);
	mpz_bin_ui(c, c, static_cast<unsigned long>(r));
	// one too many at most
	size_t count = mpz_sizeinbase(c, 10);
	mpz_ui_pow_ui(p, 10, count - 1);
	if (mpz_cmp(c, p) < 0)
		count--;
	mpz_clears(c, p, static_cast<mpz_ptr>(nullptr));
	return static_cast<double>(count);
}

// log x! = log Gamma(x + 1) from below into lo and from above into hi, at
// their precision.  Rounded down, it lies less than an ulp below the true
// value, so the next number up is above it.  v holds x + 1, which 64 bits
// hold exactly.
static void
logfact(mpfr_t lo, mpfr_t hi, double x)
{
	mpfr_t v;

	mpfr_init2(v, 64);
	mpfr_set_d(v, x, MPFR_RNDN);
	mpfr_add_ui(v, v, 1, MPFR_RNDN);
	mpfr_lngamma(lo, v, MPFR_RNDD);
	mpfr_set(hi, lo, MPFR_RNDN);
	mpfr_nextabove(hi);
	mpfr_clear(v);
}

// Bounds on log10 C(n, r) = (log n! - log (n - r)! - log r!) / log 10 at
// the precision of lo and hi: lo rounded down at every step, hi up.
static void
interval(mpfr_t lo, mpfr_t hi, double n, double r)
{
	mpfr_t tlo, thi, l10;

	mpfr_inits2(mpfr_get_prec(lo), tlo, thi, l10,
	    static_cast<mpfr_ptr>(nullptr));
	logfact(lo, hi, n);
	logfact(tlo, thi, n - r);
	mpfr_sub(lo, lo, thi, MPFR_RNDD);
	mpfr_sub(hi, hi, tlo, MPFR_RNDU);
	logfact(tlo, thi, r);
	mpfr_sub(lo, lo, thi, MPFR_RNDD);
	mpfr_sub(hi, hi, tlo, MPFR_RNDU);
	// log C > 0, so hi > 0; lo may be below 0 where it is coarse
	mpfr_log_ui(l10, 10, mpfr_sgn(lo) >= 0 ? MPFR_RNDU : MPFR_RNDD);
	mpfr_div(lo, lo, l10, MPFR_RNDD);
	mpfr_log_ui(l10, 10, MPFR_RNDD);
	mpfr_div(hi, hi, l10, MPFR_RNDU);
	mpfr_clears(tlo, thi, l10, static_cast<mpfr_ptr>(nullptr));
}

// The digit count of C(n, r) from bounds on its logarithm at prec bits;
// false where a whole number lies between them.
static bool
bounds(double n, double r, mpfr_prec_t prec, double *count)
{
	mpfr_t lo, hi;

	mpfr_inits2(prec, lo, hi, static_cast<mpfr_ptr>(nullptr));
	interval(lo, hi, n, r);
	mpfr_floor(lo, lo);
	mpfr_floor(hi, hi);
	bool sure = mpfr_equal_p(lo, hi);
	if (sure)
		*count = mpfr_get_d(lo, MPFR_RNDN) + 1; // exact: below 2^53
	mpfr_clears(lo, hi, static_cast<mpfr_ptr>(nullptr));
	return sure;
}

// (x + 1/2) ln x at the precision of t, x < 2^53, in t; u is scratch.
static void
leading(mpfr_t t, mpfr_t u, double x)
{
	mpfr_set_d(u, x, MPFR_RNDN); // exact, as is the sum below
	mpfr_log(u, u, MPFR_RNDN);
	mpfr_set_d(t, x, MPFR_RNDN);
	mpfr_add_d(t, t, 0.5, MPFR_RNDN);
	mpfr_mul(t, t, u, MPFR_RNDN);
}

// The tail of Stirling's series for ln x!, which is
//   (x + 1/2) ln x - x + ln(2 pi) / 2 + 1/(12 x) - 1/(360 x^3) + 1/(1260 x^5) - ...
// cut after the x^-5 term, off by less than the next, 1/(1680 x^7).
static double
tail(double x)
{
	double y = 1 / (x * x);

	return (1.0 / 12 - y * (1.0 / 360 - y / 1260)) / x;
}

// The digit count of C(n, r), r >= 1000, from Stirling's series at 128
// bits: in log C = ln n! - ln (n - r)! - ln r! the terms -x cancel.  No
// rounding here is directed; instead, the error is bounded.  Each of the
// dozen roundings at 128 bits errs by at most 2^-128 of a value below
// 2^60 (x ln x for x < 2^53), the tails in doubles (each below 10^-4) by
// a few parts in 2^53 of themselves, the cut series by less than 10^-24,
// and division by ln 10 shrinks what remains: log10 C is off by less than
// 2^-60.  The count is taken only where log10 C lies more than 2^-50, a
// thousand times that, from a whole number; false elsewhere, which is
// next to a power of ten.
static bool
stirling(double n, double r, double *count)
{
	static mpfr_t halflog2pi, ln10, s, t, u;
	static bool made;

	if (!made) {
		mpfr_inits2(128, halflog2pi, ln10, s, t, u,
		    static_cast<mpfr_ptr>(nullptr));
		mpfr_const_pi(halflog2pi, MPFR_RNDN);
		mpfr_mul_2ui(halflog2pi, halflog2pi, 1, MPFR_RNDN);
		mpfr_log(halflog2pi, halflog2pi, MPFR_RNDN);
		mpfr_div_2ui(halflog2pi, halflog2pi, 1, MPFR_RNDN);
		mpfr_log_ui(ln10, 10, MPFR_RNDN);
		made = true;
	}
	double m = n - r; // exact
	leading(s, u, n);
	leading(t, u, m);
	mpfr_sub(s, s, t, MPFR_RNDN);
	leading(t, u, r);
	mpfr_sub(s, s, t, MPFR_RNDN);
	mpfr_sub(s, s, halflog2pi, MPFR_RNDN);
	mpfr_add_d(s, s, tail(n) - tail(m) - tail(r), MPFR_RNDN);
	mpfr_div(s, s, ln10, MPFR_RNDN);
	mpfr_floor(t, s);
	mpfr_sub(u, s, t, MPFR_RNDN); // exact: the fraction of log10 C
	double f = mpfr_get_d(u, MPFR_RNDN);
	if (f <= 0x1p-50 || f >= 1 - 0x1p-50)
		return false;
	*count = mpfr_get_d(t, MPFR_RNDN) + 1; // exact: below 2^53
	return true;
}

// The digit count of C(n, k), for whole numbers 0 <= k <= n < 2^53.
static double
digits(double n, double k)
{
	double r = std::min(k, n - k), count;

	if (r == 0)
		return 1;
	// The coefficient in double precision settles all but a pair next to
	// a power of ten, in r steps, cheaper than Stirling's series up to
	// r = 5000 (where both take about 9 microseconds on the benchmark's
	// machine); beyond, the series settles all but such a pair.
	if (r <= 5000 ? quick(n, static_cast<int>(r), &count) :
	                stirling(n, r, &count))
		return count;
	// Next to a power of ten: where the coefficient is small, it is
	// cheapest to form it.
	if (r * (std::ilogb(n) + 1) <= 4000)
		return exact(n, r);
	// Beyond, only 10^d itself could never be settled by bounds, and no
	// C(n, k) with 2 <= k <= n - 2 is a power of ten but C(5, 2).  So
	// more precision always settles it, and 128 bits almost always do.
	for (mpfr_prec_t prec = 128;; prec *= 2)
		if (bounds(n, r, prec, &count))
			return count;
}

// GMP and MPFR allocate through these, so that running out of memory is
// reported as every program reports it, not by GMP's abort.
static void *
gmpalloc(size_t size)
{
	void *p = std::malloc(size);

	if (p == nullptr)
		outofmemory();
	return p;
}

static void *
gmprealloc(void *old, size_t, size_t size)
{
	void *p = std::realloc(old, size);

	if (p == nullptr)
		outofmemory();
	return p;
}

static void
gmpfree(void *p, size_t)
{
	std::free(p);
}

int
main()
{
	double n, k;

	mp_set_memory_functions(gmpalloc, gmprealloc, gmpfree);
	// A pair that cannot be read whole ends the run: a lone last number
	// or a token that is not a number prints nothing more.
	while (readdouble(&n) == 1 && readdouble(&k) == 1) {
		// A pair whose loop could never end has no answer: like a
		// token that is not a number, it ends the run.
		if (endless(n, k))
			break;
		if (whole(n, k))
			putint(static_cast<long long>(digits(n, k)));
		else
			putfixed(std::floor(binom(n, k)), 0);
		putbyte('\n');
	}
	return 0;
}
