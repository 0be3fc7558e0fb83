// SPDX-License-Identifier: ISC
// wordvalue: reads a dictionary of words with values, then texts ended by
// a "." token, and prints for each text the sum of the values of its words.
//
// The dictionary is sorted once by its own quicksort and searched by binary
// search.  With duplicate words the value found is whichever the exact
// arrangement left by part puts first in the search's path, and users rely
// on that, so where words repeat the sort is not replaced by a library one.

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

// Reads one run of non-whitespace bytes, as "%s" does, but of any length;
// the whitespace after it is left unread.  A word is a C string: a NUL
// byte ends it, and the bytes after the NUL are read but never compared.
// Beyond `keep` bytes the rest is read and dropped: a text word longer
// than every dictionary word matches nothing whatever its tail, so an
// endless token costs no memory.
static bool
getword(std::string &w, size_t keep)
{
	int c = skipspace();

	if (c == EOF)
		return false;
	ungetbyte(c);
	w.clear();
	// The word is taken a run of the input block at a time.
	do {
		char *p = ip;
		while (p < ie && !space(static_cast<unsigned char>(*p)))
			p++;
		size_t n = static_cast<size_t>(p - ip);
		w.append(ip, std::min(n, keep - std::min(keep, w.size())));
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

	for (int e = 0; e < n; e++)
		order[e] = e;
	std::sort(order.begin(), order.end(),
	    [&](int a, int b) { return words[a] < words[b]; });
	for (int t = 1; t < n; t++)
		rank[order[t]] = rank[order[t - 1]] +
		    (words[order[t - 1]] < words[order[t]] ? 1 : 0);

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
		sorted[r] = std::move(words[order[r]]);
		values[r] = dollar[order[r]];
	}
	words = std::move(sorted);
	dollar = std::move(values);
}

// Returns a row of rows 0 to n - 1 holding key, or -1.
static int
binarysearch(const std::vector<std::string> &words, const std::string &key,
    int n)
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

// A table of the dictionary's words by hash, open addressing in a power of
// two slots, at least twice as many as the words.
struct slot {
	size_t hash;
	int row; // -1 while empty
};

// The slot holding w, or the empty one where it goes.
static slot &
lookup(std::vector<slot> &table, const std::vector<std::string> &words,
    std::string_view w, size_t hash)
{
	for (size_t i = hash;; i++) {
		slot &s = table[i & (table.size() - 1)];
		if (s.row < 0 || (s.hash == hash && words[s.row] == w))
			return s;
	}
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
		if (!getword(word, SIZE_MAX) || readdouble(&take) != 1)
			return 0;
		longest = std::max(longest, word.size());
		words.push_back(word);
		dollar.push_back(take);
	}
	n = static_cast<int>(words.size()); // a negative n reads nothing
	sortdict(words);

	// Which row a search finds depends on the word alone, so the search
	// runs once for each dictionary word and a text word is then found by
	// its hash.  A word that is in no row is in no search's path either.
	std::vector<slot> found(std::bit_ceil(2 * words.size() + 1), {0, -1});
	for (const std::string &w : words) {
		size_t h = std::hash<std::string_view>{}(w);
		slot &s = lookup(found, words, w, h);
		if (s.row < 0)
			s = {h, binarysearch(words, w, n)};
	}

	for (; m > 0; m--) {
		double sum = 0;
		for (;;) {
			if (!getword(word, longest + 1))
				return 0; // an unfinished text prints nothing
			if (word == ".")
				break;
			size_t h = std::hash<std::string_view>{}(word);
			int k = lookup(found, words, word, h).row;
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
