# SPDX-License-Identifier: ISC
# For each number, the index of the Catalan number it equals (or lies less
# than 1e-9 above), or else of the first one above it; 25 above C(24).
BEGIN {
	t[0] = t[1] = 1
	for (i = 2; i <= 24; i++)
		for (j = 0; j < i; j++)
			t[i] += t[j] * t[i - 1 - j]
	t[0] = 0
}
{
	for (f = 1; f <= NF; f++) {
		x = $f + 0
		for (k = 0; k < 25 && t[k] <= x; k++)
			;
		if (k > 0 && x - t[k - 1] < 1e-9)
			k--
		print k
	}
}
