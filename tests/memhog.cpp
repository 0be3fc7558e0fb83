// SPDX-License-Identifier: ISC
// A filter that keeps what it is asked to: each number n read takes n more
// mebibytes, held to the end, and is answered with the mebibytes held so
// far.  Given all its input at once under a memory limit, it runs out of
// memory with its earlier answers still in io.h's output buffer, which is
// where answers would be lost.
#include <cstddef>
#include <memory>
#include <vector>

#include "io.h"

int
main()
{
	std::vector<std::unique_ptr<char[]>> held;
	long long total = 0;
	int n;

	while (readint(&n) == 1 && n >= 0) {
		held.emplace_back(new char[static_cast<size_t>(n) << 20]);
		total += n;
		putint(total);
		putbyte('\n');
	}
	return 0;
}
