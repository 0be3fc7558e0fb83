// SPDX-License-Identifier: ISC
// Standard input other than a pipe, for every program of the build: a
// regular file, which a program that stops before its end leaves to the next
// reader just after what it used, and a terminal, where the end of input is
// final even though more may be typed after it.
#include "harness.h"
#include "programs.h"

namespace {

struct Stop {
	std::string_view name; // letters, digits and underscores
	std::string_view program, in, out, rest;
};

void
PrintTo(const Stop &s, std::ostream *os)
{
	*os << s.name;
}

// Expected values by hand: the answers as each program's own table has them,
// and the rest from the byte after the last one read.  A number is read up
// to the byte after it, which is left; a token that ends the run is not
// read, but the white space before it is.
// A table laid out by hand, which clang-format would re-indent:
// clang-format off
const Stop stops[] = {
	{"squarepegs_count_used_up", "squarepegs", "2 1 4 50\nmore\n", "1\n11\n", " 50\nmore\n"},
	{"squarepegs_count_zero", "squarepegs", "0 1 2\n", "", " 1 2\n"},
	{"squarepegs_word", "squarepegs", "3 1 x 4\n", "1\n", "x 4\n"},
	{"squarepegs_glued_text", "squarepegs", "2 1 4x 50\n", "1\n11\n", "x 50\n"},
	{"wordvalue_count_used_up", "wordvalue", "1 1 a 1 a a . b .\n", "2\n", " b .\n"},
	{"wordvalue_value_no_number", "wordvalue", "2 1 a 1 b x a .\n", "", "x a .\n"},
	{"primeshare_word", "primeshare", "0 39\n0 40\nnext\n", "100.00\n97.56\n", "next\n"},
	{"binomdigits_word", "binomdigits", "10 5 x 1\n", "3\n", "x 1\n"},
	{"binomdigits_endless_pair", "binomdigits", "9007199254740992 1 10 5\n", "", " 10 5\n"},
	{"factdigits_negative", "factdigits", "3 5 -1 7\n", "6\n3\n", " 7\n"},
	{"treecount_word", "treecount", "42 x 5\n", "5\n", "x 5\n"},
};
// clang-format on

const char *
path_of(std::string_view name)
{
	for (const Built &b : built)
		if (b.name == name)
			return b.path;
	return nullptr;
}

struct GivesBack : testing::TestWithParam<Stop> {};

TEST_P(GivesBack, TheRestOfARegularFile)
{
	const Stop &s = GetParam();
	const char *path = path_of(s.program);
	ASSERT_NE(path, nullptr) << s.program << " is not built";
	std::string rest;
	expect_run(run_file(s.in, &rest, default_limit, path), s.out);
	EXPECT_EQ(rest, s.rest) << "left \"" << visible(rest) << '"';
}

INSTANTIATE_TEST_SUITE_P(Stdin, GivesBack, testing::ValuesIn(stops),
    [](const testing::TestParamInfo<Stop> &info) {
	    return std::string(info.param.name);
    });

// Where the program stops in a later block than the first, and where more
// than a block lies beyond: the whole of the rest comes back.
TEST(Stdin, GivesBackAcrossBlocks)
{
	const char *path = path_of("squarepegs");
	ASSERT_NE(path, nullptr) << "squarepegs is not built";
	std::string tail(200000, 'z'), in, want, rest;
	for (int queries : {1, 40000}) {
		SCOPED_TRACE(queries);
		in = std::to_string(queries);
		want.clear();
		for (int i = 0; i < queries; i++) {
			in += " 1";
			want += "1\n";
		}
		expect_run(
		    run_file(in + "\n" + tail, &rest, default_limit, path),
		    want);
		EXPECT_TRUE(rest == "\n" + tail)
		    << rest.size() << " bytes left, \""
		    << visible(rest.substr(0, 40)) << "\"...";
	}
}

// A small input for each program that it reads to its end, without a last
// line feed: a program that reads a number, or a word, reads on to the byte
// after it, meets the end of input there, and only then answers.
// A table laid out by hand, which clang-format would re-indent:
// clang-format off
const struct {
	std::string_view name, in;
} inputs[] = {
	{"squarepegs", "3\n1 4"},
	{"wordvalue", "1 2\napple 10\napple ."},
	{"primeshare", "0 39"},
	{"binomdigits", "10 5"},
	{"factdigits", "10"},
	{"tripspeed", "7:0:0 60\n8:0:0"},
	{"keyshift", "Jdut 9"},
	{"wordlengths", "Go on.\n#"},
	{"soundcode", "WASHCLOTH"},
	{"treecount", "42"},
};
// clang-format on

struct Terminal : testing::TestWithParam<Built> {};

// Typed at a terminal, the input, Ctrl-D (which passes on the unfinished
// line), Ctrl-D again (a read that returns nothing: the end of input), then
// the input once more, which any later read would return.  The end of input
// is final: the answers are those of the input alone, and the program ends
// without waiting for more.
TEST_P(Terminal, EndOfInputIsFinal)
{
	std::string_view in;
	for (auto &i : inputs)
		if (i.name == GetParam().name)
			in = i.in;
	ASSERT_FALSE(in.empty()) << "no input for " << GetParam().name
	                         << ": add one to the table of inputs";
	Outcome once = run(in, default_limit, GetParam().path);
	ASSERT_FALSE(once.out.empty());
	std::string typed(in);
	expect_run(run_terminal(typed + "\4\4" + typed, 5s, GetParam().path),
	    once.out);
}

INSTANTIATE_TEST_SUITE_P(Stdin, Terminal, testing::ValuesIn(built),
    [](const testing::TestParamInfo<Built> &info) {
	    return std::string(info.param.name);
    });

} // namespace
