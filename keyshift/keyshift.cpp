// SPDX-License-Identifier: ISC
// keyshift: repairs lines typed with the hands two keys too far to the right.
//
// Each line is lower-cased, then every key on one of the four unshifted
// keyboard rows becomes the key two places to its left on the same row, and
// every other byte stays as it is.  A table built at start does both.

#include <cstdint>
#include <cstring>

#include "../io.h"

// The unshifted keys of each row, left to right.  The backslash ends the
// home row, after the apostrophe, so it maps to the semicolon.
// A table laid out by hand, which clang-format would re-indent:
// clang-format off
static const char *const rows[] = {
	"`1234567890-=",
	"qwertyuiop[]",
	"asdfghjkl;'\\",
	"zxcvbnm,./",
};
// clang-format on

// Copies n bytes from s to low, lower-cased: only A to Z change.
static void
strlower(char *low, const char *s, size_t n)
{
	for (size_t i = 0; i < n; i++)
		low[i] = s[i] >= 'A' && s[i] <= 'Z' ?
		    static_cast<char>(s[i] + 32) :
		    s[i];
}

// keymap gives each byte lower-cased and shifted; pairmap gives two bytes
// at once, as a byte at a time the loads and stores of the lookups are most
// of the program's work, and a pair at a time halves them.  A pair is
// indexed and stored as the processor lays two bytes in a std::uint16_t, so
// the table is right in either byte order.
static unsigned char keymap[256];
static std::uint16_t pairmap[1 << 16];

static void
gen()
{
	unsigned char shift[256];
	char all[256], low[256];

	for (int b = 0; b < 256; b++)
		shift[b] = static_cast<unsigned char>(b);
	for (const char *row : rows)
		for (int i = 2; row[i] != '\0'; i++)
			shift[static_cast<unsigned char>(row[i])] = row[i - 2];

	// Each byte is lowered as a line would be, then shifted.
	for (int b = 0; b < 256; b++)
		all[b] = static_cast<char>(b);
	strlower(low, all, sizeof all);
	for (int b = 0; b < 256; b++)
		keymap[b] = shift[static_cast<unsigned char>(low[b])];

	for (unsigned v = 0; v < 1 << 16; v++) {
		auto in = static_cast<std::uint16_t>(v);
		unsigned char two[2];
		std::memcpy(two, &in, 2);
		two[0] = keymap[two[0]];
		two[1] = keymap[two[1]];
		std::memcpy(&pairmap[v], two, 2);
	}
}

// Maps n bytes from s to o, a pair at a time.
static void
mapbytes(char *o, const char *s, size_t n)
{
	size_t i = 0;

	for (; i + 2 <= n; i += 2) {
		std::uint16_t v;
		std::memcpy(&v, s + i, 2);
		std::memcpy(o + i, &pairmap[v], 2);
	}
	if (i < n)
		o[i] = static_cast<char>(
		    keymap[static_cast<unsigned char>(s[i])]);
}

int
main()
{
	bool open = false; // a line has begun and its line feed is not out
	bool cut = false;  // a zero byte has ended this line's output

	gen();

	// The input is mapped a block at a time, straight into the output:
	// lines are independent and the line feed maps to itself, so a block
	// is mapped whole up to its first zero byte, and a line of any length
	// needs no room of its own.
	while (ip < ie || refill()) {
		// A zero byte ends its line's output there: the rest of the
		// line is read and dropped, and the line feed still written.
		if (cut) {
			char *nl = static_cast<char *>(std::memchr(ip, '\n',
			    static_cast<size_t>(ie - ip)));
			if (nl == nullptr) {
				ip = ie;
				continue;
			}
			ip = nl;
			cut = false;
		}
		char *z = static_cast<char *>(
		    std::memchr(ip, '\0', static_cast<size_t>(ie - ip)));
		char *end = z != nullptr ? z : ie;
		if (end > ip) {
			size_t n = static_cast<size_t>(end - ip);
			mapbytes(outroom(n), ip, n);
			olen += n;
			open = end[-1] != '\n';
		}
		ip = end;
		if (z != nullptr) {
			ip++;
			cut = open = true;
		}
	}
	// A last line without a line feed still gets one.
	if (open)
		putbyte('\n');
	return 0;
}
