# SPDX-License-Identifier: ISC
"""For each n, the sum of the decimal digits of n!."""

import math
import sys

sys.set_int_max_str_digits(0)
for x in sys.stdin.read().split():
    print(sum(map(int, str(math.factorial(int(x))))))
