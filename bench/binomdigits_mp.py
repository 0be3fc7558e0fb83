# SPDX-License-Identifier: ISC
"""For each pair n k, the number of decimal digits of C(n, k), from the
decimal logarithm of C(n, k) = n! / (k! (n - k)!) through mpmath's
loggamma, at a precision raised until the answer is certain."""

import math
import sys

from mpmath import floor, log, loggamma, mp, mpf


def digits(n, k):
    r = min(k, n - k)
    # C(n, r) with r of 4 or more is never a perfect power (Erdos), so never
    # a power of ten: its logarithm is never whole, and the loop below ends.
    # Below that the coefficient is small enough to write out.
    if r < 4:
        return len(str(math.comb(n, k)))
    dps = 40
    while True:
        mp.dps = dps
        x = (loggamma(n + 1) - loggamma(k + 1) - loggamma(n - k + 1)) / log(10)
        d = int(floor(x))
        # Each loggamma is below 10^18 for n below 2^53 and right to a few
        # units in its last of dps digits: x is out by less than 10^(20-dps).
        if min(x - d, d + 1 - x) > mpf(10) ** (24 - dps):
            return d + 1
        dps *= 2


numbers = [int(t) for t in sys.stdin.read().split()]
for n, k in zip(numbers[::2], numbers[1::2]):
    print(digits(n, k))
