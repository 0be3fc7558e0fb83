# SPDX-License-Identifier: ISC
"""The benchmark's inputs, each from a fixed seed: full size, and a tenth
for the memory check.  A scale of 1000 makes every input a thousand times
smaller.  Also the pairs that check the wide binomdigits row, with the
digit counts of their coefficients worked out exactly."""

import math
import os
import random

LETTERS = "abcdefghijklmnopqrstuvwxyz"

WORDS = ("the Quick brown FOX jumps over lazy dog's well-known exam- ple. "
    "Hello, world! It's a WASHCLOTH ACCEPT 42 3.14 x mother-in-law "
    "don't SCHOOL").split()


def text(size):
    lines, n = [], 0
    while n < size:
        line = " ".join(random.choice(WORDS)
            for _ in range(random.randint(0, 14))) + "\n"
        if random.random() < 0.01:
            line += "#\n"
        lines.append(line)
        n += len(line)
    return "".join(lines)


def catalan():
    t = [1, 1]
    for i in range(2, 25):
        t.append(sum(t[j] * t[i - 1 - j] for j in range(i)))
    return t


def treecount(n):
    cat, xs = catalan(), []
    for _ in range(n):
        r = random.random()
        if r < 0.3:
            xs.append(str(random.choice(cat)))
        elif r < 0.6:
            xs.append(str(random.randint(0, 2 * cat[24])))
        else:
            xs.append("%.3f" % random.uniform(0, 1e6))
    return "\n".join(xs) + "\n"


def squarepegs(n):
    return str(n) + "\n" + "\n".join(str(random.randint(0, 63))
        for _ in range(n)) + "\n"


def tripspeed(n):
    lines, t = [], 0
    for _ in range(n):
        t += random.randint(0, 600)
        stamp = "%d:%02d:%02d" % (t // 3600, t // 60 % 60, t % 60)
        if random.random() < 0.5:
            lines.append(stamp)
        else:
            lines.append("%s %.1f" % (stamp, random.uniform(0, 130)))
    return "\n".join(lines) + "\n"


def wordvalue(n):
    # n text words, a tenth as many dictionary words, each word once: with
    # a word given twice, which value counts is the program's own quirk.
    dic = set()
    while len(dic) < max(n // 10, 1):
        dic.add("".join(random.choice(LETTERS)
            for _ in range(random.randint(3, 12))))
    dic = sorted(dic)
    random.shuffle(dic)
    texts, left = [], n
    while left > 0:
        k = min(random.randint(1, 20), left)
        left -= k
        texts.append(" ".join(random.choice(dic) if random.random() < 0.8
            else "zz" + random.choice(LETTERS) for _ in range(k)) + " .")
    head = "%d %d\n" % (len(dic), len(texts))
    return head + "".join("%s %.2f\n" % (w, random.uniform(-5, 100))
        for w in dic) + "\n".join(texts) + "\n"


def primeshare(n):
    pairs = []
    for _ in range(n):
        a = random.randint(0, 9999)
        pairs.append("%d %d" % (a, random.randint(a, 9999)))
    return "\n".join(pairs) + "\n"


def binomdigits(n):
    pairs = []
    for _ in range(n):
        pairs.append("%d %d" % (random.randint(20, 1000000),
            random.randint(0, 20)))
    return "\n".join(pairs) + "\n"


def binomwide(n):
    # Whole pairs of every size: n of 1 to 53 bits, k anywhere in 0..n.
    pairs = []
    for _ in range(n):
        nn = random.randint(0, 2 ** random.randint(1, 53) - 1)
        pairs.append("%d %d" % (nn, random.randint(0, nn)))
    return "\n".join(pairs) + "\n"


def factdigits(n):
    return "\n".join(str(random.randint(2, 1774)) for _ in range(n)) + "\n"


def nearpowers():
    """Pairs whose coefficient lies right below or right above a power of
    ten, so that its decimal logarithm lies close to a whole number: for r
    from 1 to 24 and some d, the first n with C(n, r) >= 10^d and the n
    before it, with k = r and k = n - r."""
    pairs = [(6999271023161168, 4), (999999999999999, 1), (5, 2)]
    top = 2 ** 53 - 1
    for r in range(1, 25):
        most = len(str(math.comb(top, r))) - 1
        for d in sorted(random.sample(range(1, most + 1), min(most, 8))):
            lo, hi = r, top  # C(lo, r) < 10^d <= C(hi, r)
            if math.comb(hi, r) < 10 ** d:
                continue
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if math.comb(mid, r) >= 10 ** d:
                    hi = mid
                else:
                    lo = mid
            for n in (lo, hi):
                pairs += [(n, r), (n, n - r)]
    return pairs


def binomcheck():
    """Pairs with their exact digit counts: small n with k anywhere, and
    coefficients next to a power of ten with n up to 2^53 - 1."""
    pairs = []
    for _ in range(400):
        n = random.randint(0, 2000)
        pairs.append((n, random.randint(0, n)))
    pairs += nearpowers()
    want = [len(str(math.comb(n, k))) for n, k in pairs]
    return ("".join("%d %d\n" % p for p in pairs),
        "".join("%d\n" % w for w in want))


def write(out, name, text):
    path = os.path.join(out, name)
    if not os.path.exists(path):
        with open(path + ".part", "w") as f:
            f.write(text)
        os.rename(path + ".part", path)


def make(out, scale):
    """Writes every input to the directory out, unless it is there."""
    sizes = (("text", text, 50 * 1024 * 1024),
        ("treecount", treecount, 10 ** 6),
        ("squarepegs", squarepegs, 10 ** 6),
        ("tripspeed", tripspeed, 10 ** 6),
        ("wordvalue", wordvalue, 10 ** 6),
        ("primeshare", primeshare, 10 ** 5),
        ("binomdigits", binomdigits, 10 ** 6),
        ("binomwide", binomwide, 10 ** 4),
        ("factdigits", factdigits, 10 ** 4))
    os.makedirs(out, exist_ok=True)
    for name, gen, n in sizes:
        for suffix, count in (("", n // scale), (".tenth", n // scale // 10)):
            if not os.path.exists(os.path.join(out, name + suffix)):
                random.seed(name)
                write(out, name + suffix, gen(max(count, 1)))
    if not os.path.exists(os.path.join(out, "binomcheck.want")):
        random.seed("binomcheck")
        pairs, want = binomcheck()
        write(out, "binomcheck", pairs)
        write(out, "binomcheck.want", want)
