// SPDX-License-Identifier: ISC
// Byte-exact tests of stdin/stdout filters.
//
// A case is a name, the exact bytes written to the program's standard input
// and the exact bytes expected on its standard output.  The program runs as a
// child process (no shell); it must also leave stderr empty, exit 0 and
// finish within a time limit.
#pragma once

#include <chrono>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/types.h>

using namespace std::literals;

struct Case {
	std::string_view name; // letters, digits and underscores: a test name
	std::string_view in;
	std::string_view out;
};

struct Outcome {
	std::string out, err;
	int status = -1; // exit status, or -signal when killed
	bool timed_out = false;
};

inline constexpr auto default_limit = 10s;

// The program under test, as built by CMake.
inline const char *const program = PROGRAM_PATH;

// In a cross build, the emulator that runs the programs of the build on this
// machine (qemu-user); empty where they run as they are.
inline const char *const emulator = EMULATOR;

// How many times slower than natively the programs of this build run here
// (under the emulator, or as 32-bit code): every time limit the harness is
// given is stretched by it.  1 natively.
inline constexpr int slowdown = SLOWDOWN;

// Replaces this process by the program, started through the emulator where
// there is one.  Returns only when that fails, as execv does.
void exec_program(const char *path);

// Runs the program on the input and gathers everything it writes.  With
// `memory`, the program's address space is limited to that many bytes
// (RLIMIT_AS), so that it runs out of memory.
Outcome
run(std::string_view in, std::chrono::milliseconds limit = default_limit,
    const char *path = program, rlim_t memory = RLIM_INFINITY);

// Runs the program with a regular file holding `in` as its standard input
// rather than a pipe.  `rest` gets what of the file is left from where the
// program left the offset, which is what the next reader of that open file
// gets, as cat does in `{ prog; cat; } < file`.
Outcome run_file(std::string_view in, std::string *rest = nullptr,
    std::chrono::milliseconds limit = default_limit,
    const char *path = program);

// Runs the program with a pseudo-terminal as its standard input, `typed`
// typed ahead and read line by line as a terminal reads it.  Ctrl-D ("\4")
// passes on the line typed so far; at the start of a line it makes a read
// return nothing, the end of input, and what is typed after it is there
// for any later read.
Outcome run_terminal(std::string_view typed,
    std::chrono::milliseconds limit = default_limit,
    const char *path = program);

// The bytes as a C string literal body: \n, \r, \t, \\, \" and a
// three-digit octal escape (\000, \377) for anything else outside printable
// ASCII, so a mismatch shows every byte.
std::string visible(std::string_view s);

// Checks one run: exact stdout, empty stderr, exit 0, in time.
void expect_run(const Outcome &r, std::string_view want);

// Runs the input and checks it as above.
void expect_filter(std::string_view in, std::string_view want,
    std::chrono::milliseconds limit = default_limit);

// A running child fed a piece at a time, for programs that promise to
// answer each case before reading the next.
struct Child {
	pid_t pid = -1;
	int in = -1, out = -1, err = -1;
	std::string got, errors;
};

// With `memory`, the child's address space is limited to that many bytes
// (RLIMIT_AS).  With `input`, a descriptor, the child reads that as its
// standard input instead of a pipe (a regular file, a terminal); send then
// has nowhere to write.
Child start(const char *path = program, rlim_t memory = RLIM_INFINITY,
    int input = -1);
// Writes more input; false when the program no longer reads.
bool send(Child &c, std::string_view bytes);
// Waits until the output so far is exactly `want`.  False on a timeout or
// as soon as the output can no longer become `want`.
bool await_output(Child &c, std::string_view want,
    std::chrono::milliseconds limit = 5s);
// Closes the input, collects the rest and waits for the exit.
Outcome finish(Child &c, std::chrono::milliseconds limit = default_limit);

// One step of a conversation: the bytes sent, then the whole output
// expected once the program has answered them.
struct Step {
	std::string_view send, output;
};

// Sends the steps one at a time, each only once the output of the one
// before has appeared in full, then closes the input and checks the run as
// expect_run does against `all`.  This shows that each answer is written
// before the next case is read: buffered answers never appear in time.
void expect_steps(std::initializer_list<Step> steps, std::string_view all);

// Table-driven tests: a table of cases becomes one named test per row.
struct FilterTest : testing::TestWithParam<Case> {};

std::string case_name(const testing::TestParamInfo<Case> &info);

// Print a case by name in gtest's messages.
inline void
PrintTo(const Case &c, std::ostream *os)
{
	*os << c.name;
}

#define FILTER_CASES(suite, table) \
	INSTANTIATE_TEST_SUITE_P(suite, FilterTest, testing::ValuesIn(table), \
	    case_name)
