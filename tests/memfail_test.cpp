// SPDX-License-Identifier: ISC
// Running out of memory, for the programs that allocate: the answers
// written before it stay intact, then one line "NAME: memory exhausted" on
// stderr and exit status 1; never an abort.  The programs run under an
// address-space limit (RLIMIT_AS) on input that needs more.
#include "harness.h"
#include "programs.h"
#include "sanitized.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Room enough for a program to start and answer small cases, as under
// `ulimit -v 65536`.
constexpr rlim_t limit = 64 << 20;

const char *
path_of(std::string_view name)
{
	if (name == "memhog")
		return MEMHOG_PATH; // the fixture, not one of the programs
	for (const Built &b : built)
		if (b.name == name)
			return b.path;
	return nullptr;
}

// A dictionary of three million words: their strings alone need 96 MB.
const std::string &
big_dictionary()
{
	static const std::string in = [] {
		std::string s = "3000000 1\n";
		char line[32];
		for (int i = 0; i < 3000000; i++)
			s.append(line,
			    static_cast<size_t>(std::snprintf(line, sizeof line,
			        "w%07d 1\n", i)));
		return s + "w0000001 .\n";
	}();
	return in;
}

struct Exhaust {
	std::string_view name, program;
	const std::string &(*input)();
	std::string_view in, out;
	bool runs_out;
};

void
PrintTo(const Exhaust &e, std::ostream *os)
{
	*os << e.name;
}

// A table laid out by hand, which clang-format would re-indent:
// clang-format off
const Exhaust cases[] = {
	// The answers of the first three numbers are still buffered when the
	// fourth asks for far more than the limit.
	{"PendingAnswersWrittenFirst", "memhog", nullptr,
	    "1\n2\n3\n100000\n4\n", "1\n3\n6\n", true},
	// The same numbers within the limit: the limit alone ends nothing.
	{"WithinTheLimit", "memhog", nullptr, "1\n2\n3\n", "1\n3\n6\n", false},
	{"HugeDictionary", "wordvalue", big_dictionary, "", "", true},
	{"SmallDictionary", "wordvalue", nullptr, "1 1\napple 10\napple .\n",
	    "10\n", false},
};
// clang-format on

struct MemFailure : testing::TestWithParam<Exhaust> {};

TEST_P(MemFailure, EndsAsItMust)
{
	// AddressSanitizer reserves terabytes of address space for its shadow
	// memory: a sanitized program cannot even start under a small limit.
	if (sanitized)
		GTEST_SKIP() << "AddressSanitizer cannot run under a memory "
		                "limit; the release build runs this test";
	if (*emulator != '\0')
		GTEST_SKIP() << "under " << emulator << " the limit would "
		             << "bind the emulator, not the program";
	const Exhaust &e = GetParam();
	const char *path = path_of(e.program);
	ASSERT_NE(path, nullptr) << e.program << " is not built";
	std::string_view in = e.input != nullptr ? e.input() : e.in;
	Outcome r = run(in, default_limit, path, limit);
	EXPECT_FALSE(r.timed_out) << "did not finish in time";
	EXPECT_EQ(r.out, e.out) << "stdout: \"" << visible(r.out) << '"';
	if (e.runs_out) {
		EXPECT_EQ(r.status, 1) << "exit status, or -signal";
		EXPECT_EQ(r.err,
		    std::string(e.program) + ": memory exhausted\n");
	} else {
		EXPECT_EQ(r.status, 0) << "exit status, or -signal";
		EXPECT_EQ(r.err, "");
	}
}

INSTANTIATE_TEST_SUITE_P(MemFailure, MemFailure, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Exhaust> &info) {
	    return std::string(info.param.name);
    });

} // namespace
