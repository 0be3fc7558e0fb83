# SPDX-License-Identifier: ISC
# For each pair a b, one to a line, the percentage of the n from a to b
# for which n*n + n + 41 is prime, from counts made once for n up to 9999.
BEGIN {
	for (p = 2; p < 10050; p++) {
		if (!composite[p]) {
			primes[++np] = p
			for (q = p * p; q < 10050; q += p)
				composite[q] = 1
		}
	}
	below[0] = 0
	for (n = 0; n < 10000; n++) {
		v = n * n + n + 41
		prime = 1
		for (i = 1; i <= np && primes[i] * primes[i] <= v; i++)
			if (v % primes[i] == 0) {
				prime = 0
				break
			}
		below[n + 1] = below[n] + prime
	}
}
{
	printf "%.2f\n", (below[$2 + 1] - below[$1]) * 100 / ($2 - $1 + 1)
}
