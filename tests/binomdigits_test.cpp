// SPDX-License-Identifier: ISC

#include "harness.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gmp.h>
#include <mpfr.h>

// The program's functions, for checking its exact and interval counts
// directly on cases the plain sum already gets right.
#define main binomdigits_main
#include "binomdigits/binomdigits.cpp"
#undef main

// A table laid out by hand, which clang-format would re-indent:
// clang-format off
const Case cases[] = {
	// the worked example
	{"worked_example", "10 5\n100 50\n1000 500\n52 5\n"sv,
	    "3\n30\n300\n7\n"sv},
	{"any_whitespace_separates", "10\t5\r\n\n  100\n50"sv, "3\n30\n"sv},
	{"decimal_notations_alike", "10.0 5 1e1 5e0 +10 0.5e1\n"sv,
	    "3\n3\n3\n"sv},
	{"hexadecimal_is_a_number", "0xa 0x5\n"sv, "3\n"sv},

	// small coefficients, known by hand
	{"loop_not_run_prints_1", "5 0 5 5 0 0\n"sv, "1\n1\n1\n"sv},
	{"k_outside_0_to_n_prints_1", "3 5 5 -1\n"sv, "1\n1\n"sv},
	{"powers_of_ten_exact", "10 1 100 99 1000 1 5 2 5 3\n"sv,
	    "2\n3\n4\n2\n2\n"sv},
	{"symmetric_pairs_alike", "10 3 10 7\n"sv, "3\n3\n"sv},
	{"two_one_and_twenty_ten", "2 1 20 10\n"sv, "1\n6\n"sv},
	// factors 4.5/1, 5.5/2, 6.5/3: log10 of 53.625 plus 1
	{"non_whole_k_runs_same_steps", "7 3.5\n"sv, "2\n"sv},

	// where the plain sum rounds across a whole number; true counts from
	// exact integer arithmetic (C(n, 2) the largest below 10^29, 10^30,
	// 10^31 and one below that)
	{"nines_just_below_ten_to_15", "999999999999999 1\n"sv, "15\n"sv},
	{"nines_symmetric_form", "999999999999999 999999999999998\n"sv,
	    "15\n"sv},
	{"cube_sum_rounded_down", "8434326653017494 3\n"sv, "48\n"sv},
	{"pair_below_ten_to_29", "447213595499958 2 447213595499957 2\n"sv,
	    "29\n29\n"sv},
	{"pair_below_ten_to_30", "1414213562373095 2 1414213562373094 2\n"sv,
	    "30\n30\n"sv},
	{"pair_below_ten_to_31", "4472135954999579 2 4472135954999578 2\n"sv,
	    "31\n31\n"sv},
	{"ten_to_15_itself", "1000000000000000 1\n"sv, "16\n"sv},
	// where the coefficient in double precision, rounded at every step,
	// lands on the other side of the power of ten (true counts from
	// Python's exact integers)
	{"product_rounded_across_a_power",
	    "141421356237310 2 4128917917333370 5 5019842202614283 8\n"
	    "1383884910973496 15 4725342664279848 15\n"sv,
	    "28\n77\n122\n216\n224\n"sv},
	// C(6999271023161168, 4) is 1.00000000000000002... * 10^62
	{"closer_to_power_than_any_sum", "6999271023161168 4\n"sv, "63\n"sv},
	{"largest_n_in_contract",
	    "9007199254740991 1 9007199254740991 2 9007199254740991 3\n"sv,
	    "16\n32\n48\n"sv},
	// 500000 steps, and C(10^6, 5 * 10^5) has 301027 digits
	{"half_a_million_steps", "1000000 500000\n"sv, "301027\n"sv},
	// sums within both the loop's and a long double sum's error of a whole
	// number, and far too many steps for r^2 exact arithmetic; counts from
	// exact products n! / (n - r)! compared with r! * 10^d (decimal
	// integers in Python) and a 80-digit log-gamma sum
	{"within_error_fifty_thousand_steps", "9000165466599839 50000\n"sv,
	    "584477\n"sv},
	{"within_error_loop_one_short", "9000455914335405 100000\n"sv,
	    "1138854\n"sv},
	{"within_error_million_steps", "8990025367717119 1000000\n"sv,
	    "10388052\n"sv},

	// the loop's rounding points, outside whole pairs where its answer
	// stands; counts agreed by the program and an exact-rational model of
	// the loop, which tells them from the variants in parentheses
	// (sum kept in long double, or 1.0 added last: 45)
	{"sum_rounded_each_step_one_first",
	    "1817120592832134.75 1817120592832131.25\n"sv, "46\n"sv},
	// (logarithms of numerators and denominators summed apart: 87)
	{"log_of_each_quotient", "946721157105636.2 6.001\n"sv, "88\n"sv},
	// (quotient left in long double for its logarithm: 15)
	{"quotient_rounded_before_log", "99999999999999.8 99999999999998.8\n"sv,
	    "14\n"sv},
	// (quotient formed in double, not rounded from long double: 3872; it
	// shows only past about 2048 steps, here 4103)
	{"quotient_rounded_from_long_double", "15372.28307793079 4103.5\n"sv,
	    "3871\n"sv},
	// k is 1 - 2^-34 - 2^-52, so n - k is 999999 + 2^-34 + 2^-52: through
	// long double that is a tie at 64 bits and rounds to even, m = 999999,
	// one step of 10^6 / 1 and a sum of exactly 7; rounded once, m is
	// 999999 + 2^-33, x passes n and the loop does not run (1)
	{"difference_rounded_from_long_double",
	    "1000000 0.9999999999417921\n"sv, "7\n"sv},

	// any whole pair is answered at once, however many steps its sum
	// would take; counts from a 60-digit log-gamma sum (mpmath), each
	// farther than 0.05 from a whole number
	{"mid_row_pairs_near_2_to_53",
	    "9007199254740990 4503599627370495\n"
	    "9007199254740991 4503599627370495\n"
	    "9007199254740991 4503599627370496\n"sv,
	    "2711437152599287\n2711437152599288\n2711437152599288\n"sv},
	{"half_a_trillion_steps", "1000000000000 500000000000\n"sv,
	    "301029995658\n"sv},
	{"a_billion_steps_near_2_to_53", "9007199254740991 1000000000\n"sv,
	    "7388884224\n"sv},
	{"fifty_million_steps", "100000000 50000000\n"sv, "30102996\n"sv},

	// a pair that is not whole keeps the plain sum, rounding and all
	{"non_whole_pair_keeps_loop_answer",
	    "999999999999999 1.0000000000000002\n"sv, "16\n"sv},

	// from n = 2^53 on adding 1 no longer moves x: a loop that runs there
	// could never end, so the pair has no answer and ends the run
	{"n_2_to_53_ends_run", "10 5 9007199254740992 1 10 5\n"sv, "3\n"sv},
	{"n_2_to_53_even_for_k_0", "10 5 9007199254740992 0 10 5\n"sv, "3\n"sv},
	{"far_below_2_to_53_ends_run_at_once", "10 5 1e16 5e15 10 5\n"sv,
	    "3\n"sv},
	{"n_infinite_ends_run", "10 5 inf 1\n"sv, "3\n"sv},
	{"n_beyond_double_is_infinite", "10 5 1e999 2\n"sv, "3\n"sv},
	{"huge_n_ends_run", "10 5 1e300 1\n"sv, "3\n"sv},
	// the largest n below 2^53 still runs
	{"n_below_2_to_53_runs", "9007199254740991 1\n"sv, "16\n"sv},
	// a loop that does not run there still prints 1
	{"huge_n_loop_not_run_prints_1", "1e300 1e301 1e300 -1e301\n"sv,
	    "1\n1\n"sv},
	{"nan_and_unordered_print_1", "nan 1 5 nan inf inf -inf 1 -5 2\n"sv,
	    "1\n1\n1\n1\n1\n"sv},

	// input that ends early or cannot be read: the pairs before it only
	{"empty_input", ""sv, ""sv},
	{"only_whitespace", " \n\t\n"sv, ""sv},
	{"no_final_line_feed", "10 5"sv, "3\n"sv},
	{"lone_last_number_dropped", "10 5 7\n"sv, "3\n"sv},
	{"word_ends_run", "10 5 x 4 2 1\n"sv, "3\n"sv},
	{"word_as_k_ends_run", "10 5 2 x\n"sv, "3\n"sv},
	{"nul_byte_ends_run", "10 5\0 2 1\n"sv, "3\n"sv},
	{"high_bytes_end_run", "2 1 \xff\xfe 4 2\n"sv, "1\n"sv},
};
// clang-format on
FILTER_CASES(Binomdigits, cases);

// C(n, k) in decimal, least significant digit first, by schoolbook
// multiplication and division one digit at a time.
static std::vector<int>
decimal_binomial(std::uint64_t n, std::uint64_t k)
{
	std::vector<int> c{1};

	for (std::uint64_t i = 1; i <= k; i++) {
		// c * (n - k + i) / i is C(n - k + i, i): exact at every step
		std::uint64_t f = n - k + i, carry = 0;
		for (int &d : c) {
			carry += d * f;
			d = carry % 10;
			carry /= 10;
		}
		for (; carry; carry /= 10)
			c.push_back(carry % 10);
		std::uint64_t rem = 0;
		for (auto d = c.rbegin(); d != c.rend(); ++d) {
			rem = rem * 10 + *d;
			*d = rem / i;
			rem %= i;
		}
		while (c.size() > 1 && c.back() == 0)
			c.pop_back();
	}
	return c;
}

// Around every power of ten that C(n, k) crosses for n < 2^53, both forms
// of each pair against the digit count in exact decimal arithmetic.
TEST(Binomdigits, ExactNearEveryPowerOfTen)
{
	std::string in, want;

	for (int k : {1, 2, 3, 4, 5, 7, 10}) {
		long double kfact = 1;
		for (int i = 2; i <= k; i++)
			kfact *= i;
		for (int e = 1;; e++) {
			// C(n, k) is close to (n - (k - 1) / 2)^k / k!
			long double guess = std::pow(std::pow(10.0L, e) * kfact,
			                        1.0L / k) +
			    (k - 1) / 2.0L;
			auto mid = (std::uint64_t)std::llround(guess);
			if (mid + 3 >= (std::uint64_t)1 << 53)
				break;
			if (mid < (std::uint64_t)2 * k + 3)
				continue;
			int below = 0, above = 0;
			for (std::uint64_t n = mid - 3; n <= mid + 3; n++) {
				auto d = decimal_binomial(n, k).size();
				(d <= (std::size_t)e ? below : above)++;
				for (std::uint64_t kk :
				    {(std::uint64_t)k, n - k}) {
					in += std::to_string(n) + ' ' +
					    std::to_string(kk) + '\n';
					want += std::to_string(d) + '\n';
				}
			}
			ASSERT_TRUE(below && above)
			    << "k " << k
			    << ": the pairs "
			       "near "
			    << mid << " do not cross 10^" << e;
		}
	}
	expect_filter(in, want);
}

// Each answer must be written and flushed before the next pair is read.
TEST(Binomdigits, AnswersEachPairBeforeTheNext)
{
	// A table laid out by hand, which clang-format would re-indent:
	// clang-format off
	expect_steps({
	    {"10 5\n", "3\n"},
	    {"999999999999999 1\n", "3\n15\n"},
	    {"1000 500", "3\n15\n"},
	}, "3\n15\n300\n");
	// clang-format on
}

// The digit count of every pair with n up to 2000, against the exact
// coefficients of Pascal's triangle, each row the sums of the one before.
TEST(Binomdigits, EveryPairUpTo2000)
{
	const int top = 2000;
	std::vector<mpz_t> row(top + 2), ten(top + 2);
	std::string in, want;

	for (int i = 0; i < top + 2; i++) {
		mpz_init(row[i]);
		mpz_init(ten[i]);
		mpz_ui_pow_ui(ten[i], 10, i);
	}
	mpz_set_ui(row[0], 1);
	for (int n = 0; n <= top; n++) {
		if (n > 0)
			for (int k = n; k > 0; k--)
				mpz_add(row[k], row[k], row[k - 1]);
		for (int k = 0; k <= n; k++) {
			std::size_t d = mpz_sizeinbase(row[k],
			    10); // or one more
			if (mpz_cmp(row[k], ten[d - 1]) < 0)
				d--;
			in += std::to_string(n) + ' ' + std::to_string(k) +
			    '\n';
			want += std::to_string(d) + '\n';
		}
	}
	for (int i = 0; i < top + 2; i++) {
		mpz_clear(row[i]);
		mpz_clear(ten[i]);
	}
	expect_filter(in, want, 60s);
}

// ln x!, rounded in direction rnd, at the precision of y.
static void
lnfact(mpfr_t y, std::uint64_t x, mpfr_rnd_t rnd)
{
	mpfr_set_d(y, (double)x, MPFR_RNDN); // exact: x < 2^53
	mpfr_add_ui(y, y, 1, MPFR_RNDN);
	mpfr_lngamma(y, y, rnd);
}

// The sign of log10 C(n, r) - d, found exactly where C is small and from
// bounds at 256 bits and more where it is not.  The test's own arithmetic:
// it calls nothing of the program's.
static int
side(std::uint64_t n, std::uint64_t r, double d)
{
	if (r <= 2000) {
		mpz_t c, p;
		mpz_inits(c, p, nullptr);
		mpz_set_d(c, (double)n);
		mpz_bin_ui(c, c, r);
		mpz_ui_pow_ui(p, 10, (unsigned long)d);
		int s = mpz_cmp(c, p);
		mpz_clears(c, p, nullptr);
		return (s > 0) - (s < 0);
	}
	for (mpfr_prec_t prec = 256;; prec *= 2) {
		mpfr_t lo, hi, t, l10;
		mpfr_inits2(prec, lo, hi, t, l10, nullptr);
		// ln C = ln n! - ln (n - r)! - ln r!, from below and above
		lnfact(lo, n, MPFR_RNDD);
		lnfact(t, n - r, MPFR_RNDU);
		mpfr_sub(lo, lo, t, MPFR_RNDD);
		lnfact(t, r, MPFR_RNDU);
		mpfr_sub(lo, lo, t, MPFR_RNDD);
		lnfact(hi, n, MPFR_RNDU);
		lnfact(t, n - r, MPFR_RNDD);
		mpfr_sub(hi, hi, t, MPFR_RNDU);
		lnfact(t, r, MPFR_RNDD);
		mpfr_sub(hi, hi, t, MPFR_RNDU);
		// d ln 10 from above, then from below
		int s = 0;
		mpfr_log_ui(l10, 10, MPFR_RNDU);
		mpfr_mul_d(l10, l10, d, MPFR_RNDU);
		if (mpfr_cmp(lo, l10) > 0)
			s = 1;
		mpfr_log_ui(l10, 10, MPFR_RNDD);
		mpfr_mul_d(l10, l10, d, MPFR_RNDD);
		if (mpfr_cmp(hi, l10) < 0)
			s = -1;
		mpfr_clears(lo, hi, t, l10, nullptr);
		if (s != 0)
			return s;
	}
}

// floor(log10 C(n, r)), unless it lies next to a whole number.
static double
floorlog(std::uint64_t n, std::uint64_t r)
{
	mpfr_t a, t;
	mpfr_inits2(256, a, t, nullptr);
	mpfr_set_d(t, (double)n + 1, MPFR_RNDN);
	mpfr_lngamma(a, t, MPFR_RNDN);
	mpfr_set_d(t, (double)(n - r) + 1, MPFR_RNDN);
	mpfr_lngamma(t, t, MPFR_RNDN);
	mpfr_sub(a, a, t, MPFR_RNDN);
	mpfr_set_d(t, (double)r + 1, MPFR_RNDN);
	mpfr_lngamma(t, t, MPFR_RNDN);
	mpfr_sub(a, a, t, MPFR_RNDN);
	mpfr_log_ui(t, 10, MPFR_RNDN);
	mpfr_div(a, a, t, MPFR_RNDN);
	mpfr_floor(a, a);
	double v = mpfr_get_d(a, MPFR_RNDN); // exact: below 2^53
	mpfr_clears(a, t, nullptr);
	return v;
}

// For r = min(k, n - k) from 1 to beyond 10^9: the pairs on both sides of
// a power of ten, n - 1 just below it and n at or above it, found by
// bisection on n with the test's own exact or bounded arithmetic, in both
// forms of each pair.  These are the pairs where the sum of logarithms is
// least sure.
TEST(Binomdigits, PairsBesidePowersOfTen)
{
	const std::uint64_t top = ((std::uint64_t)1 << 53) - 1;
	const std::uint64_t rs[] = {1, 2, 3, 7, 18, 19, 74, 75, 100, 1000, 1999,
	    2001, 4999, 5000, 5001, 19999, 20000, 20001, 100000, 1000000,
	    10000000, 100000000, 1000000000, 1000000000000,
	    (std::uint64_t)1 << 51};
	std::string in, want;

	for (std::uint64_t r : rs) {
		// the power of ten just below C(n, r) half way from n = 3r to
		// the top, which C(3r, r) lies below
		std::uint64_t lo = 3 * r, hi = lo + (top - lo) / 2;
		double d = floorlog(hi, r);
		ASSERT_GE(side(hi, r, d), 0) << r;
		ASSERT_LT(side(lo, r, d), 0) << r;
		// C(lo, r) < 10^d <= C(hi, r)
		while (hi - lo > 1) {
			std::uint64_t mid = lo + (hi - lo) / 2;
			(side(mid, r, d) >= 0 ? hi : lo) = mid;
		}
		for (std::uint64_t n : {lo, hi}) {
			std::string digits = std::to_string(
			    (long long)d + (n == hi ? 1 : 0));
			in += std::to_string(n) + ' ' + std::to_string(r) +
			    '\n' + std::to_string(n) + ' ' +
			    std::to_string(n - r) + '\n';
			want += digits + '\n' + digits + '\n';
		}
	}
	expect_filter(in, want);
}

// Each way the program counts, on pairs where the output shows only the
// first that answers: the double-precision product where it is sure of
// itself, and the 128-bit bounds wherever they settle it, against the
// test's own count.
TEST(Binomdigits, EachWayAgreesWhereItAnswers)
{
	std::uint64_t s = 12345, answered = 0;
	for (int i = 0; i < 3000; i++) {
		// splitmix64
		std::uint64_t z = (s += 0x9e3779b97f4a7c15);
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
		z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
		z ^= z >> 31;
		std::uint64_t n = 2 +
		    z % (i % 2 ? 100000 : (std::uint64_t)1 << 53);
		std::uint64_t r = 1 +
		    (z >> 20) % std::min<std::uint64_t>(n / 2, 3000);
		double d = floorlog(n, r), count;
		ASSERT_TRUE(side(n, r, d) >= 0 && side(n, r, d + 1) < 0)
		    << n << ' ' << r;
		if (quick((double)n, (int)r, &count)) {
			EXPECT_EQ(count, d + 1) << n << ' ' << r;
			answered++;
		}
		ASSERT_TRUE(bounds((double)n, (double)r, 128, &count))
		    << n << ' ' << r;
		EXPECT_EQ(count, d + 1) << n << ' ' << r;
	}
	// away from powers of ten the product is sure of itself
	EXPECT_GT(answered, 2990u);
}

// Stirling's series against the test's own count, on pairs of every size
// with r from 1000 up.  It declines only where log10 C lies within 2^-50 of
// a whole number, which for such r no pair n < 2^53 comes near but by
// chance: even beside a power of ten, one step in n moves log10 C by more
// than 10^-13.  (PairsBesidePowersOfTen reaches it through the output.)
TEST(Binomdigits, StirlingAgreesWhereItAnswers)
{
	std::mt19937_64 g(53);
	for (int i = 0; i < 3000; i++) {
		std::uint64_t n = 2000 +
		    g() % ((std::uint64_t)1 << (11 + i % 42));
		std::uint64_t r = 1000 + g() % (n / 2 - 999);
		double d = floorlog(n, r), count;
		ASSERT_TRUE(stirling((double)n, (double)r, &count))
		    << n << ' ' << r;
		EXPECT_EQ(count, d + 1) << n << ' ' << r;
	}
}

// The tail of Stirling's series, ln x! - (x + 1/2) ln x + x - ln(2 pi) / 2,
// against MPFR's log-gamma at 256 bits: within 10^-20 from x = 1000 on,
// far less than its terms after the first (1/(360 x^3) is 3e-12 at 1000).
TEST(Binomdigits, TailOfStirlingsSeries)
{
	mpfr_t a, t;
	mpfr_inits2(256, a, t, nullptr);
	for (double x : {1000.0, 5001.0, 123456.0, 0x1p40, 0x1p53 - 1}) {
		mpfr_set_d(t, x + 1, MPFR_RNDN);
		mpfr_lngamma(a, t, MPFR_RNDN);
		mpfr_set_d(t, x, MPFR_RNDN);
		mpfr_log(t, t, MPFR_RNDN);
		mpfr_mul_d(t, t, x, MPFR_RNDN);
		mpfr_sub(a, a, t, MPFR_RNDN);
		mpfr_set_d(t, x, MPFR_RNDN);
		mpfr_log(t, t, MPFR_RNDN);
		mpfr_div_ui(t, t, 2, MPFR_RNDN);
		mpfr_sub(a, a, t, MPFR_RNDN);
		mpfr_add_d(a, a, x, MPFR_RNDN);
		mpfr_const_pi(t, MPFR_RNDN);
		mpfr_mul_ui(t, t, 2, MPFR_RNDN);
		mpfr_log(t, t, MPFR_RNDN);
		mpfr_div_ui(t, t, 2, MPFR_RNDN);
		mpfr_sub(a, a, t, MPFR_RNDN);
		mpfr_sub_d(a, a, tail(x), MPFR_RNDN);
		EXPECT_LT(std::fabs(mpfr_get_d(a, MPFR_RNDN)), 1e-20) << x;
	}
	mpfr_clears(a, t, nullptr);
}

// A power of ten itself is never settled by bounds or by the product, only
// by the exact coefficient.
TEST(Binomdigits, PowersOfTenNeedTheExactCoefficient)
{
	const double pairs[][3] = {{10, 1, 2}, {5, 2, 2}, {1000, 1, 4},
	    {1e15, 1, 16}};
	for (auto [n, r, want] : pairs) {
		double count;
		EXPECT_FALSE(quick(n, (int)r, &count)) << n << ' ' << r;
		EXPECT_FALSE(bounds(n, r, 1024, &count)) << n << ' ' << r;
		EXPECT_EQ(exact(n, r), want) << n << ' ' << r;
	}
}

// The bounds hold at any precision: wherever even a coarse pair of bounds
// settles a count, it is the true one.  At 16 to 60 bits the rounding
// directions decide many of these.
TEST(Binomdigits, BoundsHoldAtAnyPrecision)
{
	const std::uint64_t pairs[][2] = {{141421356237310, 2},
	    {4128917917333370, 5}, {1000, 500}, {999999, 1}, {1000000, 1},
	    {5019842202614283, 8}, {9007199254740991, 4503599627370495},
	    {1000000000000, 500000000000}, {100000000, 50000000}};
	int settled = 0;
	for (auto [n, r] : pairs) {
		double d = floorlog(n, r), count;
		ASSERT_TRUE(side(n, r, d) >= 0 && side(n, r, d + 1) < 0)
		    << n << ' ' << r;
		for (mpfr_prec_t prec = 16; prec <= 64; prec += 4)
			if (bounds((double)n, (double)r, prec, &count)) {
				EXPECT_EQ(count, d + 1)
				    << n << ' ' << r << ' ' << prec;
				settled++;
			}
	}
	EXPECT_GT(settled, 20);
}

// Where log10 C is exactly d (C a power of ten), the bounds hold it
// between them at every precision: each rounds the right way.
TEST(Binomdigits, BoundsRoundOutwards)
{
	const double pairs[][3] = {{10, 1, 1}, {5, 2, 1}, {1000, 1, 3},
	    {1e6, 1, 6}, {1e15, 1, 15}, {1e15, 1e15 - 1, 15}};
	for (auto [n, r, d] : pairs)
		for (mpfr_prec_t prec = 16; prec <= 400; prec++) {
			mpfr_t lo, hi;
			mpfr_inits2(prec, lo, hi, nullptr);
			interval(lo, hi, n, std::min(r, n - r));
			EXPECT_LE(mpfr_cmp_d(lo, d), 0)
			    << n << ' ' << r << ' ' << prec;
			EXPECT_GE(mpfr_cmp_d(hi, d), 0)
			    << n << ' ' << r << ' ' << prec;
			mpfr_clears(lo, hi, nullptr);
		}
}
