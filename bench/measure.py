# SPDX-License-Identifier: ISC
"""Times every program beside the tool a user would otherwise reach for,
run by run in alternation, and prints a Markdown table; bench/run builds
the programs and then runs this with /usr/bin/python3.

    measure.py [--tiny] [--twice]

Each row runs the program and its peer (and, for the text filters, cat
moving the same bytes) one after the other, over and over: a pair of runs
to warm up and check the answers, then PAIRS timed pairs, or more where
they take less than BUDGET seconds, as the shortest runs vary the most.
Each run is a whole process, standard input the input file, standard
output read through a pipe.  A row's ratio is the median of the per-pair
ratios of the program's time over the peer's, and its spread the middle
half of them (the 25th to the 75th percentile): a change of load hits
both runs of a pair alike and so leaves that pair's ratio alone.

--tiny runs inputs a thousand times smaller, one timed pair each: a check
that the script works, not a measurement.  --twice runs the whole table
twice and prints how far the two runs disagree, row by row.  Nothing here
asserts a time.
"""

import hashlib
import math
import os
import platform
import select
import shutil
import signal
import statistics
import sys
import time

BENCH = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(BENCH)
BIN = os.path.join(ROOT, "build", "release")
sys.path.insert(0, BENCH)
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import inputs  # noqa: E402

PAIRS, BUDGET, MOST = 15, 20.0, 200

# keyshift's whole mapping for tr, upper case lowered first, as two sets of
# 65 bytes (the minus, the apostrophe and the backslash as octal escapes).
TR = ["tr",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567890\\055=ertyuiop[]dfghjkl;\\047\\134"
    "cvbnm,./",
    "aczaqsdfyghjbvuiqwsetxwxrz`1234567890qwertyuiopasdfghjkl;zxcvbnm,"]
PYTHON = "/usr/bin/python3"


def mawk(script):
    return ["mawk", "-f", os.path.join(BENCH, script)]


def python(script):
    return [PYTHON, os.path.join(BENCH, script)]


# program, input, peer, the peer's command, whether the two print the same
# answers, whether cat is timed beside them
ROWS = (
    ("keyshift", "text", "tr, same mapping", TR, True, True),
    ("soundcode", "text", "the same tr", TR, False, True),
    ("wordlengths", "text", "wc -w", ["wc", "-w"], False, True),
    ("treecount", "treecount", "mawk script", mawk("treecount.awk"), True,
        False),
    ("squarepegs", "squarepegs", "mawk script", mawk("squarepegs.awk"),
        True, False),
    ("tripspeed", "tripspeed", "mawk script", mawk("tripspeed.awk"), True,
        False),
    ("wordvalue", "wordvalue", "mawk script", mawk("wordvalue.awk"), True,
        False),
    ("primeshare", "primeshare", "mawk script", mawk("primeshare.awk"),
        True, False),
    ("binomdigits", "binomdigits", "Python math.comb",
        python("binomdigits.py"), True, False),
    ("binomdigits", "binomwide", "Python mpmath loggamma",
        python("binomdigits_mp.py"), True, False),
    ("factdigits", "factdigits", "Python big integers",
        python("factdigits.py"), True, False),
)

INPUTS = {
    "text": "50 MB of text lines",
    "treecount": "10^6 numbers",
    "squarepegs": "10^6 queries",
    "tripspeed": "10^6 records",
    "wordvalue": "10^5 dictionary words, 10^6 text words",
    "primeshare": "10^5 pairs inside the table",
    "binomdigits": "10^6 pairs, k up to 20",
    "binomwide": "10^4 pairs, n of 1 to 53 bits, any k",
    "factdigits": "10^4 n in 2..1774",
}

# A program that has given no answer for this many times its peer's time
# (and at least MINWAIT seconds) is stopped, and its row skipped.
PATIENCE, MINWAIT = 5, 3.0


class Failed(Exception):
    pass


class Run:
    """One run: wall time, whether it ended by itself, and its output if
    kept."""

    def __init__(self, seconds, finished, output):
        self.seconds, self.finished, self.output = seconds, finished, output


def run(argv, path, keep=False, timeout=None):
    """Runs argv on the file at path, keeping its output if asked."""
    exe = shutil.which(argv[0])
    if exe is None:
        raise Failed("%s is not installed" % argv[0])
    r, w = os.pipe()
    fd = os.open(path, os.O_RDONLY)
    chunks, finished = [], True
    start = time.perf_counter()
    pid = os.posix_spawn(exe, argv, os.environ,
        file_actions=[(os.POSIX_SPAWN_DUP2, fd, 0),
            (os.POSIX_SPAWN_DUP2, w, 1)])
    os.close(w)
    os.close(fd)
    while True:
        if timeout is not None:
            left = start + timeout - time.perf_counter()
            if left <= 0 or not select.select([r], [], [], left)[0]:
                os.kill(pid, signal.SIGKILL)
                finished = False
                break
        chunk = os.read(r, 1 << 16)
        if not chunk:
            break
        if keep:
            chunks.append(chunk)
    _, status = os.waitpid(pid, 0)
    seconds = time.perf_counter() - start
    os.close(r)
    if finished and status != 0:
        raise Failed("%s exited with status %d on %s"
            % (" ".join(argv), os.waitstatus_to_exitcode(status), path))
    return Run(seconds, finished, b"".join(chunks))


def peak(bin, path, timeout):
    """The program's peak resident memory on the file at path, in MB, as
    /usr/bin/time gives it: a child of this process would count the
    memory of this process too.  None if it does not end in time."""
    note = os.path.join(os.path.dirname(path), "peak")
    if not run(["/usr/bin/time", "-o", note, "-f", "%M", bin], path,
        timeout=timeout).finished:
        return None
    with open(note) as f:
        return int(f.read().split()[-1]) / 1024


def quartiles(xs):
    if len(xs) == 1:
        return xs * 3
    return statistics.quantiles(xs, n=4, method="inclusive")


def same_lines(ours, theirs):
    """Whether every whole line of the cut-short output ours is the line
    of theirs in the same place."""
    done = ours[:ours.rfind(b"\n") + 1]
    return theirs.startswith(done)


def check_binomwide(bin, folder):
    """The mpmath peer against exact digit counts, on small n and on
    coefficients next to a power of ten; binomdigits against them too,
    as far as it gets."""
    path = os.path.join(folder, "binomcheck")
    with open(path + ".want", "rb") as f:
        want = f.read()
    peer = run(python("binomdigits_mp.py"), path, keep=True)
    if peer.output != want:
        raise Failed("the mpmath peer miscounts the pairs of %s" % path)
    ours = run([bin], path, keep=True,
        timeout=max(PATIENCE * peer.seconds, MINWAIT))
    if not same_lines(ours.output, want) or (ours.finished and
        ours.output != want):
        raise Failed("binomdigits miscounts the pairs of %s" % path)
    if not ours.finished:
        print("binomdigits answered only the first %d pairs of %s within "
            "%.0f s, rightly" % (ours.output.count(b"\n"), path,
            max(PATIENCE * peer.seconds, MINWAIT)), file=sys.stderr,
            flush=True)


def measure(row, folder, least, budget):
    """One row of the table, as a dict, its "skipped" the time limit
    where the program went over it."""
    prog, name, label, peer, same, withcat = row
    path = os.path.join(folder, name)
    size = os.path.getsize(path)
    bin = os.path.join(BIN, prog)
    commands = [[bin], peer] + ([["cat"]] if withcat else [])

    # The pair that warms up also checks the answers, and tells how long
    # the program may take before it is given up on.
    theirs = run(peer, path, keep=same)
    limit = max(PATIENCE * theirs.seconds, MINWAIT)
    ours = run([bin], path, keep=same, timeout=limit)
    if same and not same_lines(ours.output, theirs.output):
        raise Failed("%s and its peer print different answers on %s"
            % (prog, path))
    if not ours.finished:
        print("%s: no answer within %.0f s on %s (%s took %.1f s): row "
            "skipped" % (prog, limit, path, label, theirs.seconds),
            file=sys.stderr, flush=True)
        return dict(prog=prog, name=name, label=label, skipped=limit)
    if same and ours.output != theirs.output:
        raise Failed("%s and its peer print different answers on %s"
            % (prog, path))
    warm = ours.seconds + theirs.seconds
    if withcat:
        warm += run(["cat"], path).seconds
    pairs = max(least, min(MOST, math.ceil(budget / warm)))

    # The timed pairs: every command once in each, in the same order.
    times = [[] for _ in commands]
    for _ in range(pairs):
        for i, argv in enumerate(commands):
            r = run(argv, path, timeout=limit if i == 0 else None)
            if not r.finished:
                return dict(prog=prog, name=name, label=label, skipped=limit)
            times[i].append(r.seconds)
    ratio = quartiles([a / b for a, b in zip(times[0], times[1])])
    overcat = (quartiles([a / c for a, c in zip(times[0], times[2])])
        if withcat else None)
    return dict(prog=prog, name=name, label=label, skipped=None, ratio=ratio,
        overcat=overcat, pairs=pairs,
        mbs=size / 1e6 / statistics.median(times[0]),
        peak=(peak(bin, path + ".tenth", limit), peak(bin, path, limit)))


def spread(q):
    return "%.3f (%.3f-%.3f)" % (q[1], q[0], q[2]) if q else "-"


def line(res, scale):
    size = ("1/%d of " % scale if scale > 1 else "") + INPUTS[res["name"]]
    if res["skipped"] is not None:
        return ("| %s | %s | %s | skipped: no answer within %.0f s | - | - "
            "| - | - |" % (res["prog"], size, res["label"], res["skipped"]))
    peaks = ", ".join("%.1f" % m if m is not None else "-"
        for m in res["peak"])
    return "| %s | %s | %s | %s | %s | %d | %.0f | %s |" % (res["prog"],
        size, res["label"], spread(res["ratio"]), spread(res["overcat"]),
        res["pairs"], res["mbs"], peaks)


def table(folder, scale, least, budget):
    print("| program | input | peer | ratio (middle half) | over cat (middle "
        "half) | pairs | MB/s | peak memory, MB (tenth, full input) |")
    print("|---|---|---|---|---|---|---|---|")
    results = []
    for row in ROWS:
        res = measure(row, folder, least, budget)
        print(line(res, scale), flush=True)
        results.append(res)
    return results


def change(a, b):
    """How far the second run's median lies from the first's."""
    if a is None or b is None:
        return "-"
    return "%+.1f%%" % ((b[1] / a[1] - 1) * 100)


def disagreement(first, second):
    print("| program | input | ratio, first run | second run | change | over "
        "cat, first run | second run | change |")
    print("|---|---|---|---|---|---|---|---|")
    for a, b in zip(first, second):
        ra, rb = a.get("ratio"), b.get("ratio")
        ca, cb = a.get("overcat"), b.get("overcat")
        print("| %s | %s | %s | %s | %s | %s | %s | %s |" % (a["prog"],
            a["name"], spread(ra), spread(rb), change(ra, rb), spread(ca),
            spread(cb), change(ca, cb)))


def processor():
    try:
        with open("/proc/cpuinfo") as f:
            for text in f:
                if text.startswith("model name"):
                    return text.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.machine()


def main(args):
    tiny, twice = "--tiny" in args, "--twice" in args
    if set(args) - {"--tiny", "--twice"}:
        print("usage: bench/run [--tiny] [--twice]", file=sys.stderr)
        return 2
    scale, least, budget = (1000, 1, 0) if tiny else (1, PAIRS, BUDGET)
    # The inputs are made again whenever their generators change.
    with open(os.path.join(BENCH, "inputs.py"), "rb") as f:
        tag = hashlib.sha256(f.read()).hexdigest()[:12]
    folder = os.path.join(BENCH, "work", "in-%d-%s" % (scale, tag))
    inputs.make(folder, scale)
    try:
        check_binomwide(os.path.join(BIN, "binomdigits"), folder)
        print("A warm-up pair, then at least %d timed pairs, as many as "
            "fill %.0f s; %s, %d cores; locale %s" % (least, budget,
                processor(), os.cpu_count(), os.environ.get("LC_ALL") or
                os.environ.get("LANG") or "C"))
        print()
        first = table(folder, scale, least, budget)
        if twice:
            print()
            second = table(folder, scale, least, budget)
            print()
            disagreement(first, second)
    except Failed as e:
        print("bench: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
