# SPDX-License-Identifier: ISC
# A count of dictionary lines "word value" and a count of texts, then the
# texts, each ended by a "." word: the sum of the values of each text's
# words.
NR == 1 {
	left = $1
	texts = $2
	next
}
left > 0 {
	value[$1] = $2 + 0
	left--
	next
}
{
	for (f = 1; f <= NF; f++) {
		if ($f == ".") {
			printf "%g\n", sum
			sum = 0
			if (--texts <= 0)
				exit
		} else if ($f in value) {
			sum += value[$f]
		}
	}
}
