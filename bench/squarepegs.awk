# SPDX-License-Identifier: ISC
# A count of queries, then that many peg counts: how many numbers fit on so
# many pegs, from the closed form of the answers for 1 to 50.
{
	for (f = 1; f <= NF; f++) {
		if (!started) {
			left = $f + 0
			started = 1
		} else if (left-- > 0) {
			n = $f + 0
			print (n >= 1 && n <= 50) ? int((n + 1) * (n + 1) / 2) - 1 : 0
		}
		if (started && left <= 0)
			exit
	}
}
