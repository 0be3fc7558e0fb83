// SPDX-License-Identifier: ISC
// soundcode: writes for each word a line of digits for the sound of its
// consonants, one digit per run of capital letters of one sound class.

#include <cstdint>
#include <cstring>

#include "../io.h"

static char str[256]; // code digit of each byte, 0 for none

// What each byte writes when it follows a byte of another kind: its code
// digit; a line feed for white space, which ends a word and so its line; 0
// (nothing) for a byte that has no code.
static char kind[256];

// What the second byte of each pair writes after the first, or 0.  Looked
// up from the two bytes themselves, no byte waits on the step before it, as
// it did while the kind of the byte before was carried from step to step.
// A pair is indexed as the processor lays two bytes in a std::uint16_t, so
// the table is right in either byte order.
static char emit[1 << 16];

// The capital letters of each class; class k is written as the digit k.
// A table laid out by hand, which clang-format would re-indent:
// clang-format off
static const char *const classes[] = {
	"BFPV",		// 1
	"CGJKQSXZ",	// 2
	"DT",		// 3
	"L",		// 4
	"MN",		// 5
	"R",		// 6
};
// clang-format on

// What byte c writes after a byte of kind before: a coded byte its digit
// unless the byte before has the same code, which makes them one run; white
// space a line feed after a word; anything else nothing (0).
static char
written(int before, unsigned char c)
{
	char k = kind[c];
	return k != before ? k : '\0';
}

// The two bytes at p as an index of emit.
static unsigned
pairat(const char *p)
{
	std::uint16_t v;
	std::memcpy(&v, p, 2);
	return v;
}

static void
gen()
{
	for (int k = 0; k < 6; k++)
		for (const char *p = classes[k]; *p != '\0'; p++)
			str[static_cast<unsigned char>(*p)] = static_cast<char>(
			    '1' + k);
	for (int c = 0; c < 256; c++)
		kind[c] = space(c) ? '\n' : str[c];
	for (unsigned v = 0; v < 1 << 16; v++) {
		auto in = static_cast<std::uint16_t>(v);
		unsigned char two[2];
		std::memcpy(two, &in, 2);
		emit[v] = written(kind[two[0]], two[1]);
	}
}

int
main()
{
	// The kind of the byte before, white space before the first.  A
	// coded byte writes its digit unless the byte before it has the same
	// code: that is one run.  White space after a word ends its line.
	int prev = '\n';
	bool ended = false; // a zero byte has ended what is coded of a word

	gen();
	// Words are split at white space as "%s" splits them, and each byte
	// is coded as it is read, a block at a time, without a branch for
	// what it writes: a word of any length needs no room.
	while (ip < ie || refill()) {
		// A zero byte ends what is coded of its word, as it ends a C
		// string: the rest of the word, up to white space, gives no
		// digits, and the word still gets its line.
		if (ended) {
			while (
			    ip < ie && !space(static_cast<unsigned char>(*ip)))
				ip++;
			if (ip == ie)
				continue;
			ended = false;
		}
		char *z = static_cast<char *>(
		    std::memchr(ip, '\0', static_cast<size_t>(ie - ip)));
		char *end = z != nullptr ? z : ie;
		if (end > ip) {
			// Every byte is stored where the next written one goes,
			// and only a byte that writes moves that place on.
			char *out = outroom(static_cast<size_t>(end - ip));
			char *o = out;
			*o = written(prev, static_cast<unsigned char>(*ip));
			o += *o != '\0';
			// Unrolled: the count and branch of a loop a byte at a
			// time would cost as much as the byte itself.
#pragma GCC unroll 8
			for (const char *p = ip + 1; p < end; p++) {
				*o = emit[pairat(p - 1)];
				o += *o != '\0';
			}
			olen += static_cast<size_t>(o - out);
			// A digit, a line feed or 0: never a negative char.
			// NOLINTNEXTLINE(bugprone-signed-char-misuse)
			prev = kind[static_cast<unsigned char>(end[-1])];
		}
		ip = end;
		if (z != nullptr) {
			ip++;
			ended = true;
			prev = 0; // the word is open: it still needs its line
		}
	}
	if (prev != '\n')
		putbyte('\n');
	return 0;
}
