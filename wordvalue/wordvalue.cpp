// SPDX-License-Identifier: ISC
// wordvalue: reads a dictionary of words with values, then texts ended by
// a "." token, and prints for each text the sum of the values of its words.
//
// The dictionary is sorted once by its own quicksort and searched by binary
// search.  With duplicate words the value found is whichever the exact
// arrangement left by part puts first in the search's path, and users rely
// on that, so where words repeat the sort is not replaced by a library one.
// The row the search finds for each distinct word is kept in a table by
// hash, and a text word is looked up there.

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "../extended.h"
#include "../io.h"

static double take;                // each dictionary value is read here first
static std::vector<double> dollar; // dollar[i]: value of the word in row i

// How many rows or slots are asked for from memory ahead of their use, so
// that the fetches of words scattered over the dictionary overlap.
enum { batch = 16 };

// The first white space byte from p on in the input block, or its end.
static inline char *
tokenend(char *p)
{
	while (p < ie && !space(static_cast<unsigned char>(*p)))
		p++;
	return p;
}

// Reads one run of non-whitespace bytes, as "%s" does, but of any length;
// the whitespace after it is left unread.  A word is a C string: a NUL
// byte ends it, and the bytes after the NUL are read but never compared.
static bool
getword(std::string &w)
{
	int c = skipspace();

	if (c == EOF)
		return false;
	ungetbyte(c);
	w.clear();
	// The word is taken a run of the input block at a time.
	do {
		char *p = tokenend(ip);
		w.append(ip, static_cast<size_t>(p - ip));
		ip = p;
	} while (ip == ie && refill());
	w.resize(std::strlen(w.c_str()));
	return true;
}

// The sort sees words only through comparisons, so it runs on their ranks
// among the distinct words instead: equal words have equal ranks and a word
// ranks below another exactly when it sorts first, so every comparison, and
// so every move, is the one the words would give.  Row r holds entry row[r],
// in reading order, of rank rk[r].
//
// Scanning a row at a time, part costs time proportional to the rows it
// partitions, n^2 in all for a dictionary in order or of equal words.  So
// once the scans have taken a few times n log n steps (budget), the ranks
// go into a binary tree whose every node holds the smallest and largest rank
// beneath it (row r is node leaves + r), and each scan becomes a few steps
// down the tree.
static std::vector<int> row, rk, least, most;
static size_t leaves;
static long long budget;

// Puts entry e, of rank k, into row r.
static void
setrow(int r, int e, int k)
{
	row[r] = e;
	rk[r] = k;
	if (least.empty())
		return;
	size_t t = leaves + static_cast<size_t>(r);
	least[t] = most[t] = k;
	for (t /= 2; t > 0; t /= 2) {
		least[t] = std::min(least[2 * t], least[2 * t + 1]);
		most[t] = std::max(most[2 * t], most[2 * t + 1]);
	}
}

// The first row from r on whose rank is above p, or the number of leaves.
static int
above(int r, int p)
{
	size_t t = leaves + static_cast<size_t>(r);

	// Right along the tree until a node holds such a rank; a right child
	// has nothing more to its right under its parent, so climb from it.
	while (most[t] <= p) {
		for (; t % 2 == 1; t /= 2)
			if (t == 1)
				return static_cast<int>(leaves);
		t++;
	}
	while (t < leaves)
		t = most[2 * t] > p ? 2 * t : 2 * t + 1;
	return static_cast<int>(t - leaves);
}

// The last row up to r whose rank is at most p.  There always is one: the
// row part takes its pivot from.
static int
atmost(int r, int p)
{
	size_t t = leaves + static_cast<size_t>(r);

	while (least[t] > p) {
		for (; t % 2 == 0; t /= 2)
			;
		t--;
	}
	while (t < leaves)
		t = least[2 * t + 1] <= p ? 2 * t + 1 : 2 * t;
	return static_cast<int>(t - leaves);
}

// Builds the tree over the rows as they stand.
static void
plant()
{
	leaves = std::bit_ceil(rk.size());
	// Leaves past the last row match no scan.
	least.assign(2 * leaves, INT_MAX);
	most.assign(2 * leaves, -1);
	for (size_t r = 0; r < rk.size(); r++)
		least[leaves + r] = most[leaves + r] = rk[r];
	for (size_t t = leaves - 1; t > 0; t--) {
		least[t] = std::min(least[2 * t], least[2 * t + 1]);
		most[t] = std::max(most[2 * t], most[2 * t + 1]);
	}
}

// Partitions rows low to high around the word of row low and returns the
// row where it ends up.  Rows are moved exactly in this order, the values
// with them: the arrangement of equal words depends on it.
static int
part(int low, int high)
{
	int pivot = row[low], p = rk[low];
	int i = low, j = high;

	// Plain scans take at most a step a row, and a few more.
	if (least.empty() && (budget -= high - low + 2) < 0)
		plant();
	while (i < j) {
		if (least.empty()) {
			while (rk[i] <= p && i < j)
				i++;
			// No bound test needed: row low holds the pivot.
			while (rk[j] > p)
				j--;
		} else { // the same two scans, down the tree
			i = std::min(above(i, p), j);
			j = atmost(j, p);
		}
		if (i < j) {
			int e = row[i], k = rk[i];
			setrow(i, row[j], rk[j]);
			setrow(j, e, k);
		}
	}
	setrow(low, row[j], rk[j]);
	setrow(j, pivot, p);
	return j;
}

static void
quicksort(int low, int high)
{
	while (low < high) {
		// The two sides never touch, so sorting the smaller one first
		// gives the same rows and keeps the recursion depth logarithmic.
		int p = part(low, high);
		if (p - low < high - p) {
			quicksort(low, p - 1);
			low = p + 1;
		} else {
			quicksort(p + 1, high);
			high = p - 1;
		}
	}
}

// An entry as the sort sees it first: the first 8 bytes of its word as one
// number, in which the bytes weigh as they do in the order, the end of a
// shorter word as a NUL below them all; and its place in reading order.
struct sortkey {
	uint64_t head;
	int e;
};

static uint64_t
head(const std::string &w)
{
	uint64_t h = 0;

	for (size_t i = 0; i < 8; i++)
		h = h << 8 |
		    (i < w.size() ? static_cast<unsigned char>(w[i]) : 0);
	return h;
}

// Lists the entries in the order of their words, order[t] the t-th, and
// gives each the rank of its word among the distinct words.
static void
rankwords(const std::vector<std::string> &words, std::vector<int> &order,
    std::vector<int> &rank)
{
	int n = static_cast<int>(words.size());
	std::vector<sortkey> keys(words.size());

	for (int e = 0; e < n; e++)
		keys[e] = {head(words[e]), e};
	// Most comparisons are settled by the heads, in this array, without
	// reaching the words; equal heads that end within 8 bytes are equal
	// words, as no word holds a NUL.
	auto less = [&](const sortkey &a, const sortkey &b) {
		if (a.head != b.head)
			return a.head < b.head;
		return (a.head & 0xff) != 0 && words[a.e] < words[b.e];
	};
	std::sort(keys.begin(), keys.end(), less);
	for (int t = 0; t < n; t++) {
		order[t] = keys[t].e;
		if (t > 0)
			rank[order[t]] = rank[order[t - 1]] +
			    (less(keys[t - 1], keys[t]) ? 1 : 0);
	}
}

// Sorts the dictionary, words and values together, into the rows quicksort
// leaves.  Distinct words have one sorted order only, whatever sort finds
// it; only where words repeat does quicksort run, to place equal words as
// its moves place them.  Time n log n with distinct words.  With repeats,
// the plain scans stop at their budget of steps, and part exchanges at most
// as many rows as the smaller side it leaves, n log n exchanges in all, each
// a few steps down the tree: n (log n)^2 at most.
static void
sortdict(std::vector<std::string> &words)
{
	int n = static_cast<int>(words.size());
	std::vector<int> order(words.size()), rank(words.size());

	rankwords(words, order, rank);

	if (n > 0 && rank[order[n - 1]] < n - 1) {
		row.resize(words.size());
		for (int e = 0; e < n; e++)
			row[e] = e;
		rk = rank;
		least.clear();
		most.clear();
		budget = 4LL * n *
		    static_cast<int>(std::bit_width(words.size()));
		quicksort(0, n - 1);
		order = row;
	}

	std::vector<std::string> sorted(words.size());
	std::vector<double> values(words.size());
	for (int r = 0; r < n; r++) {
		// The rows are gathered from all over: ask ahead.
		if (r + batch < n) {
			__builtin_prefetch(&words[order[r + batch]]);
			__builtin_prefetch(&dollar[order[r + batch]]);
		}
		sorted[r] = std::move(words[order[r]]);
		values[r] = dollar[order[r]];
	}
	words = std::move(sorted);
	dollar = std::move(values);
}

// Returns a row of rows 0 to n - 1 holding key, or -1.
static int
binarysearch(const std::vector<std::string> &words, std::string_view key, int n)
{
	int lo = 0, hi = n - 1;

	while (hi >= lo) {
		int mid = lo + (hi - lo) / 2; // (lo + hi) / 2 without overflow
		int c = words[mid].compare(key);
		if (c == 0)
			return mid;
		if (c > 0)
			hi = mid - 1;
		else
			lo = mid + 1;
	}
	return -1;
}

// Text words are found through a table of the dictionary's distinct words
// by hash, open addressing in a power of two slots, at least twice as many
// as the words.  A slot holds the row the search finds for its word and the
// word's key: a word of up to 12 bytes is matched within its slot alone,
// and only a longer one is compared in full, in its row.
struct slot {
	int row; // -1 while empty
	char key[12];
};

static std::vector<slot> table;

// A lookup gives up on the table after this many slots and asks the binary
// search instead, so that words whose hashes collide, by chance or by
// design, cost a bounded time each rather than a walk along their whole
// cluster.  A word left out of the table found its `reach` slots full, and
// they stay full: a lookup of it gives up at the same place.
enum { reach = 32 };

// FNV-1a over the word's bytes, taken as they are scanned.
static constexpr uint64_t basis = 0xcbf29ce484222325;

static inline uint64_t
mix(uint64_t h, char c)
{
	return (h ^ static_cast<unsigned char>(c)) * 0x100000001b3;
}

// The slot a hash starts at.  FNV's low bits alone are weak, so all of its
// bits are folded in first.
static inline size_t
home(uint64_t h)
{
	h ^= h >> 33;
	h *= 0xff51afd7ed558ccd;
	h ^= h >> 33;
	return static_cast<size_t>(h) & (table.size() - 1);
}

// The key of w: its bytes, NUL-padded, where it has at most 12, else its
// first 11 and a byte 255.  Equal keys that do not end in 255 are keys of
// equal words, as no word holds a NUL.
static inline void
keyof(std::string_view w, char (&k)[12])
{
	std::memset(k, 0, sizeof k);
	if (w.size() <= sizeof k) {
		std::memcpy(k, w.data(), w.size());
	} else {
		std::memcpy(k, w.data(), sizeof k - 1);
		k[sizeof k - 1] = '\xff';
	}
}

// The slot holding w (no NUL in it), of hash h, or the empty one where it
// goes; nullptr after `reach` slots of other words.
static slot *
probe(const std::vector<std::string> &words, std::string_view w, uint64_t h)
{
	char k[12];

	keyof(w, k);
	for (size_t i = home(h), t = 0; t < reach; t++) {
		slot &s = table[i];
		if (s.row < 0 ||
		    (std::memcmp(s.key, k, sizeof k) == 0 &&
		        (k[sizeof k - 1] != '\xff' || words[s.row] == w)))
			return &s;
		i = (i + 1) & (table.size() - 1);
	}
	return nullptr;
}

static uint64_t
hashof(std::string_view w)
{
	uint64_t h = basis;

	for (char c : w)
		h = mix(h, c);
	return h;
}

// Which row a search finds depends on the word alone, so it is found once
// for each distinct word, as the table is built: a word in one row only is
// found there, and the search runs only for a repeated one.  The words go
// in a batch at a time, the slots of a batch all asked for before the
// first is used, so that the memory fetches them together.
static void
cache(const std::vector<std::string> &words, int n)
{
	uint64_t h[batch];

	table.assign(std::bit_ceil(2 * words.size() + 1), slot{-1, {}});
	for (int b = 0; b < n; b += batch) {
		int end = std::min(n, b + batch);
		for (int r = b; r < end; r++) {
			h[r - b] = hashof(words[r]);
			__builtin_prefetch(&table[home(h[r - b])]);
		}
		for (int r = b; r < end; r++) {
			if (r > 0 && words[r] == words[r - 1])
				continue; // the row before went in for it
			slot *s = probe(words, words[r], h[r - b]);
			if (s == nullptr)
				continue;
			s->row = r + 1 < n && words[r + 1] == words[r] ?
			    binarysearch(words, words[r], n) :
			    r;
			keyof(words[r], s->key);
		}
	}
}

// The row a search finds for w, of hash h, or -1.
static int
find(const std::vector<std::string> &words, std::string_view w, uint64_t h,
    int n)
{
	const slot *s = probe(words, w, h);

	return s != nullptr ? s->row : binarysearch(words, w, n);
}

static inline bool
letter(char c)
{
	return c != '\0' && !space(static_cast<unsigned char>(c));
}

// The end of the run of letters from p on in the input block, hashed.
static inline char *
scan(char *p, uint64_t &h)
{
	uint64_t x = h;

	for (; p < ie && letter(*p); p++)
		x = mix(x, *p);
	h = x;
	return p;
}

// Reads a text word as getword does, hashing it as it goes.  The word is
// left in w: in the input block itself where it lies whole in one, else
// gathered in spill and cut after `keep` bytes, as a text word longer than
// every dictionary word matches nothing whatever its tail, so that an
// endless token costs no memory.  Either lasts until the next read.
static bool
textword(std::string_view &w, uint64_t &h, size_t keep)
{
	static std::string spill;
	int c = skipspace();

	if (c == EOF)
		return false;
	ungetbyte(c);
	h = basis;
	char *p = scan(ip, h);
	if (p < ie) {
		w = std::string_view(ip, static_cast<size_t>(p - ip));
		ip = p;
	} else {
		spill.clear();
		for (;;) {
			size_t n = static_cast<size_t>(p - ip);
			spill.append(ip,
			    std::min(n, keep - std::min(keep, spill.size())));
			ip = p;
			if (p < ie || !refill())
				break;
			p = scan(ip, h);
		}
		w = spill;
	}
	// After a NUL the rest of the token is read and dropped; a word left
	// in the block is copied out before a refill reads over it.
	if (ip < ie && *ip == '\0') {
		while ((ip = tokenend(ip)) == ie) {
			if (w.data() != spill.data()) {
				spill.assign(w.substr(0, keep));
				w = spill;
			}
			if (!refill())
				break;
		}
	}
	return true;
}

// What nextrow gives besides a row, or -1 for a word in no row.
enum { stop = -2, cut = -3 };

// The row a search finds for the next text word, or -1; `stop` for the
// "." that ends a text, `cut` where the input ends first.  The words are
// looked up a batch at a time: up to `batch` of them, never beyond the end
// of their text, are read and hashed before the first is looked up, so
// that the memory fetches their slots together, and then their values.
static int
nextrow(const std::vector<std::string> &words, size_t longest, int n)
{
	static std::string held; // the batch's words, one after the other
	static size_t at[batch + 1];
	static uint64_t hash[batch];
	static int found[batch + 1], next, got;
	int k = 0;
	bool dot = false;

	if (next < got)
		return found[next++];
	held.clear();
	// A batch of long words ends early: memory for a few KB of them.
	for (; k < batch && held.size() < 4096; k++) {
		std::string_view w;
		if (!textword(w, hash[k], longest + 1))
			return cut;
		if (w == ".") {
			dot = true;
			break;
		}
		// Beyond its first longest + 1 bytes a word matches nothing
		// whatever they are.
		at[k] = held.size();
		held.append(w.substr(0, longest + 1));
		__builtin_prefetch(&table[home(hash[k])]);
	}
	at[k] = held.size();
	for (int i = 0; i < k; i++) {
		std::string_view w(held.data() + at[i], at[i + 1] - at[i]);
		// A word longer than every dictionary word is in no row.
		found[i] = w.size() > longest ? -1 : find(words, w, hash[i], n);
		if (found[i] >= 0)
			__builtin_prefetch(&dollar[found[i]]);
	}
	if (dot)
		found[k++] = stop;
	got = k;
	next = 1;
	return found[0];
}

int
main()
{
	std::vector<std::string> words;
	std::string word;
	size_t longest = 1; // the longest dictionary word, "." at least
	int n, m;

	if (readint(&n) != 1 || readint(&m) != 1)
		return 0;

	// A dictionary cut short, or a value that is no number, leaves the
	// rest of the input out of step: nothing after it can be answered.
	for (int i = 0; i < n; i++) {
		if (!getword(word) || readdouble(&take) != 1)
			return 0;
		longest = std::max(longest, word.size());
		words.push_back(word);
		dollar.push_back(take);
	}
	n = static_cast<int>(words.size()); // a negative n reads nothing
	sortdict(words);

	cache(words, n);

	for (; m > 0; m--) {
		double sum = 0;
		for (;;) {
			int k = nextrow(words, longest, n);
			if (k == cut)
				return 0; // an unfinished text prints nothing
			if (k == stop)
				break;
			// The addition is carried in extended precision and only
			// then rounded to the double sum: rounding twice decides
			// the last bit of a sum now and then, and users rely on it.
			if (k >= 0)
				sum = addstored(sum, dollar[k]);
		}
		// As a stream writes a double by default: six significant digits.
		putgeneral(sum);
		putbyte('\n');
	}
	return 0;
}
