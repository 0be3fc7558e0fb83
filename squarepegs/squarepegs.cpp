// SPDX-License-Identifier: ISC
// squarepegs: how many of 1, 2, 3, ... fit on N pegs when each number goes,
// first fit, on a peg whose top it sums with to a perfect square.
//
// The answers for 1 to 50 pegs are simulated once at start-up; each query
// is then a table lookup.

#include <cmath>

#include "../io.h"

static int type[64]; // type[N]: numbers placed on N pegs; 0 where unset

// Places 1, 2, 3, ... on n pegs and returns the count placed.  Only the top
// of each peg matters, so the stacks themselves are not kept.
static int
test(int n)
{
	int top[60] = {0};
	int cur = 1, used = 1;

	top[1] = 1;
	for (;;) {
		cur++;
		for (int p = 1; p <= used; p++) {
			// The root of a perfect square is exact, and every other
			// root of the sums met here (up to 2599) lies at least
			// 0.009 from a whole number, in a double and in the x87's
			// extended precision alike: only the perfect squares pass.
			double r = std::sqrt(top[p] + cur);
			if (std::fabs(r - std::floor(r)) < 1e-8) {
				top[p] = cur++;
				p = 0; // the next number starts again at peg 1
			}
		}
		if (++used > n)
			return cur - 1;
		top[used] = cur;
	}
}

static void
gen()
{
	for (int n = 1; n <= 50; n++)
		type[n] = test(n);
}

int
main()
{
	int count, n;

	gen();
	if (readint(&count) != 1)
		return 0;
	for (; count > 0; count--) {
		// A missing or unreadable query ends the run: answers stop with
		// the last query that could be read.
		if (readint(&n) != 1)
			break;
		putint(n >= 0 && n < 64 ? type[n] : 0);
		putbyte('\n');
	}
	return 0;
}
