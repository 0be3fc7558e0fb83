# SPDX-License-Identifier: ISC
"""For each pair n k, the number of decimal digits of C(n, k), written out."""

import math
import sys

numbers = [int(t) for t in sys.stdin.read().split()]
for n, k in zip(numbers[::2], numbers[1::2]):
    print(len(str(math.comb(n, k))))
