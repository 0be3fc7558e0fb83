// SPDX-License-Identifier: ISC
// primeshare: for each pair a b, the percentage of the integers n from a to
// b for which n*n + n + 41 is prime.
//
// For n from 0 to 9999 the answer is constant data (flags.inc, written out
// once from the rule); nothing is tested for primality there.  Any other
// 32-bit n gets an exact primality test instead of an unchecked table read.

#include <bit>
#include <cstdint>

#include "../extended.h"
#include "../io.h"

// prime[n] is 1 when n*n + n + 41 is prime.
static const int prime[10000] = {
#include "flags.inc"
};

// Arithmetic modulo an odd m below 2^63 in Montgomery form, x standing for
// x * 2^64 mod m: a product is reduced by two more multiplications rather
// than a division, and needs no 128-bit type.  minv is -1/m modulo 2^64.
static uint64_t
mulmont(uint64_t a, uint64_t b, uint64_t m, uint64_t minv)
{
	uint64_t lo, hi = mulwide(a, b, &lo);
	uint64_t qlo, qhi = mulwide(lo * minv, m, &qlo);

	// (hi:lo + qhi:qlo) / 2^64, where the low halves add up to 0 or 2^64;
	// below 2m, as a and b are below m.
	uint64_t r = hi + qhi + (lo != 0);
	return r >= m ? r - m : r;
}

// p^e modulo m, in Montgomery form: one is 2^64 mod m and r2 2^128 mod m.
static uint64_t
powmont(uint64_t p, uint64_t e, uint64_t m, uint64_t minv, uint64_t one,
    uint64_t r2)
{
	uint64_t x = one, b = mulmont(p, r2, m, minv);

	for (; e > 0; e /= 2) {
		if (e % 2)
			x = mulmont(x, b, m, minv);
		b = mulmont(b, b, m, minv);
	}
	return x;
}

// Miller-Rabin with the first twelve primes as bases, which decides every
// number below 3.1e23 exactly; n*n + n + 41 for a 32-bit n stays below 2^63.
// Smaller numbers need fewer: fools[k] is the least number that passes
// the first k + 1 bases yet is composite (Jaeschke), so below it those
// bases alone decide.
static bool
isprime(uint64_t m)
{
	static const unsigned base[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31,
	    37};
	static const uint64_t fools[] = {2047, 1373653, 25326001, 3215031751,
	    2152302898747, 3474749660383, 341550071728321, 341550071728321,
	    3825123056546413051};
	uint64_t d = m - 1, inv = m, minv, one, r2;
	int s = 0, bases = 0;

	if (m < 2)
		return false;
	for (unsigned p : base)
		if (m % p == 0)
			return m == p;
	for (; d % 2 == 0; d /= 2)
		s++;
	for (int i = 0; i < 5; i++) // 1/m: right in 3 bits, then 6, ..., 96
		inv *= 2 - m * inv;
	minv = 0 - inv;
	one = (0 - m) % m;
	// one * 2^64 mod m, by long division by m shifted to its top bit
	int z = std::countl_zero(m);
	divwide(one << z, 0, m << z, &r2);
	r2 >>= z;
	while (bases < 9 && m >= fools[bases])
		bases++;
	bases = bases < 9 ? bases + 1 : 12;
	// Every base is below m, which has none of them as a factor.
	for (int i = 0; i < bases; i++) {
		uint64_t x = powmont(base[i], d, m, minv, one, r2);
		int r = 1;
		if (x == one || x == m - one)
			continue;
		for (; r < s; r++) {
			x = mulmont(x, x, m, minv);
			if (x == m - one)
				break;
		}
		if (r == s)
			return false;
	}
	return true;
}

// n and -n-1 give the same value, so a negative n folds onto its mirror
// and those near 0 are read from the table as well.
static int
flag(int64_t n)
{
	uint64_t m = n < 0 ? -(n + 1) : n;

	if (m < 10000)
		return prime[m];
	return isprime(m * m + m + 41);
}

// below[n]: how many of the flags 0 to n - 1 are 1, so that a range inside
// the table is counted in two reads rather than one per number.
static int below[10001];

// Counts the n from a to b whose flag is 1.  64 bits: a 32-bit range holds
// up to 2^32 numbers.
static int64_t
count(int64_t a, int64_t b)
{
	int64_t c = 0;

	if (a >= 0 && b < 10000)
		return a <= b ? below[b + 1] - below[a] : 0;
	for (int64_t n = a; n <= b; n++)
		c += flag(n);
	return c;
}

int
main()
{
	int a, b; // as "%ld" reads them into a 32-bit long

	for (int n = 0; n < 10000; n++)
		below[n + 1] = below[n] + prime[n];
	// A pair that cannot be read whole ends the run: a lone last number or
	// a token that is not a number (or beyond 32 bits) prints nothing more.
	while (readint(&a) == 1 && readint(&b) == 1) {
		int64_t size = (int64_t)b - a + 1;
		// The quotient stays extended and only the product becomes a
		// double: rounding 93/160 first would print 58.125 as 58.13.
		double share = todouble(
		    fromint(count(a, b)) / fromint(size) * fromdouble(100.0));
		putfixed(share, 2);
		putbyte('\n');
	}
	return 0;
}
