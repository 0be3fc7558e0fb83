// SPDX-License-Identifier: ISC

#include "harness.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using clock_type = std::chrono::steady_clock;

// The time a limit allows from now: more under an emulator.
clock_type::time_point
deadline_after(std::chrono::milliseconds limit)
{
	return clock_type::now() + limit * slowdown;
}

// A child that exits before reading all its input must not kill the test
// with SIGPIPE; the write then fails with EPIPE instead.
// The standard descriptors must be open, or pipe() could hand out 0, 1 or
// 2 and the child's redirections would close its own ends.
[[maybe_unused]] const bool process_ready = [] {
	signal(SIGPIPE, SIG_IGN);
	for (int fd = 0; fd <= 2; fd++)
		if (fcntl(fd, F_GETFD) < 0)
			open("/dev/null", O_RDWR);
	return true;
}();

void
nonblocking(int fd)
{
	fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
	fcntl(fd, F_SETFD, FD_CLOEXEC);
}

void
close_fd(int &fd)
{
	if (fd >= 0)
		close(fd);
	fd = -1;
}

// Reads what is there without blocking; closes fd at end of file.
void
drain(int &fd, std::string &to)
{
	char buf[65536];
	for (;;) {
		ssize_t n = read(fd, buf, sizeof buf);
		if (n > 0) {
			to.append(buf, n);
			continue;
		}
		if (n == 0 || (errno != EAGAIN && errno != EINTR))
			close_fd(fd);
		return;
	}
}

// Moves bytes between the child and the buffers until `done` holds, both
// output pipes are closed, or the deadline passes.  Returns false on a
// timeout.  `pending` is written to the child's stdin as it accepts it;
// with `close_after` its stdin is closed once everything is written.
template <class Done>
bool
pump(Child &c, std::string_view &pending, bool close_after,
    clock_type::time_point deadline, Done done)
{
	for (;;) {
		if (pending.empty() && close_after)
			close_fd(c.in);
		if (done() || (c.out < 0 && c.err < 0))
			return true;
		auto left =
		    std::chrono::duration_cast<std::chrono::milliseconds>(
		        deadline - clock_type::now())
		        .count();
		if (left <= 0)
			return false;

		pollfd fds[3];
		int nfds = 0;
		if (c.out >= 0)
			fds[nfds++] = {c.out, POLLIN, 0};
		if (c.err >= 0)
			fds[nfds++] = {c.err, POLLIN, 0};
		if (c.in >= 0 && !pending.empty())
			fds[nfds++] = {c.in, POLLOUT, 0};
		if (poll(fds, nfds, static_cast<int>(left)) < 0 &&
		    errno != EINTR)
			return false;

		if (c.out >= 0)
			drain(c.out, c.got);
		if (c.err >= 0)
			drain(c.err, c.errors);
		while (c.in >= 0 && !pending.empty()) {
			ssize_t n = write(c.in, pending.data(), pending.size());
			if (n > 0) {
				pending.remove_prefix(n);
			} else if (n < 0 && errno == EPIPE) {
				// The program has stopped reading: the rest is unread.
				pending = {};
				close_fd(c.in);
			} else {
				break;
			}
		}
	}
}

// Reaps the child, killing it first when asked to or when it has not
// exited by the deadline (it may close its outputs and go on running).
// Sets timed_out when the deadline passed.
int
wait_status(pid_t pid, bool kill_it, clock_type::time_point deadline,
    bool &timed_out)
{
	int st = 0;
	pid_t got = 0;
	if (!kill_it) {
		while ((got = waitpid(pid, &st, WNOHANG)) == 0 &&
		    clock_type::now() < deadline)
			usleep(1000);
		if (got == 0)
			timed_out = true;
	}
	if (got == 0 || kill_it) {
		kill(pid, SIGKILL);
		while ((got = waitpid(pid, &st, 0)) < 0 && errno == EINTR)
			;
	}
	if (got < 0)
		return -1;
	if (WIFEXITED(st))
		return WEXITSTATUS(st);
	return WIFSIGNALED(st) ? -WTERMSIG(st) : -1;
}

// Closes the input, collects the rest of the output and reaps the child,
// killing it at the deadline.
Outcome
finish_by(Child &c, clock_type::time_point deadline)
{
	std::string_view nothing;
	Outcome r;
	r.timed_out = !pump(c, nothing, true, deadline, [] { return false; });
	r.status = wait_status(c.pid, r.timed_out, deadline, r.timed_out);
	close_fd(c.in);
	close_fd(c.out);
	close_fd(c.err);
	r.out = std::move(c.got);
	r.err = std::move(c.errors);
	return r;
}

} // namespace

void
exec_program(const char *path)
{
	char *argv[] = {const_cast<char *>(emulator), const_cast<char *>(path),
	    nullptr};
	if (*emulator)
		execvp(emulator, argv);
	else
		execv(path, argv + 1);
}

Child
start(const char *path, rlim_t memory, int input)
{
	int in[2], out[2], err[2];
	if (pipe(in) < 0 || pipe(out) < 0 || pipe(err) < 0)
		throw std::runtime_error("pipe: "s + strerror(errno));
	Child c;
	c.pid = fork();
	if (c.pid < 0)
		throw std::runtime_error("fork: "s + strerror(errno));
	if (c.pid == 0) {
		dup2(input >= 0 ? input : in[0], 0);
		dup2(out[1], 1);
		dup2(err[1], 2);
		for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
			close(fd);
		rlimit as = {memory, memory};
		if (memory != RLIM_INFINITY && setrlimit(RLIMIT_AS, &as) < 0) {
			dprintf(2, "cannot limit memory: %s\n",
			    strerror(errno));
			_exit(127);
		}
		exec_program(path);
		dprintf(2, "cannot run %s: %s\n", path, strerror(errno));
		_exit(127);
	}
	close(in[0]);
	close(out[1]);
	close(err[1]);
	c.in = in[1];
	c.out = out[0];
	c.err = err[0];
	for (int fd : {c.in, c.out, c.err})
		nonblocking(fd);
	if (input >= 0)
		close_fd(c.in); // the child reads `input`, not the pipe
	return c;
}

bool
send(Child &c, std::string_view bytes)
{
	// Waits for the bytes to be taken, not for any answer; the deadline
	// only guards against a program that stopped reading.
	auto deadline = deadline_after(default_limit);
	pump(c, bytes, false, deadline, [&] { return bytes.empty(); });
	return bytes.empty() && c.in >= 0;
}

bool
await_output(Child &c, std::string_view want, std::chrono::milliseconds limit)
{
	std::string_view nothing;
	auto deadline = deadline_after(limit);
	pump(c, nothing, false, deadline, [&] {
		return c.got.size() >= want.size() ||
		    std::string_view(c.got) != want.substr(0, c.got.size());
	});
	return c.got == want;
}

Outcome
finish(Child &c, std::chrono::milliseconds limit)
{
	return finish_by(c, deadline_after(limit));
}

Outcome
run(std::string_view in, std::chrono::milliseconds limit, const char *path,
    rlim_t memory)
{
	Child c = start(path, memory);
	auto deadline = deadline_after(limit);
	bool in_time = pump(c, in, true, deadline, [] { return false; });
	Outcome r = finish_by(c,
	    in_time ? std::max(deadline, clock_type::now() + 1ms) :
	              clock_type::now());
	r.timed_out = r.timed_out || !in_time;
	return r;
}

Outcome
run_file(std::string_view in, std::string *rest,
    std::chrono::milliseconds limit, const char *path)
{
	char name[] = "/tmp/harness-XXXXXX";
	int fd = mkostemp(name, O_CLOEXEC);
	if (fd < 0)
		throw std::runtime_error("mkostemp: "s + strerror(errno));
	unlink(name);
	for (std::string_view left = in; !left.empty();) {
		ssize_t n = write(fd, left.data(), left.size());
		if (n <= 0)
			throw std::runtime_error("write: "s + strerror(errno));
		left.remove_prefix(static_cast<size_t>(n));
	}
	lseek(fd, 0, SEEK_SET);
	Child c = start(path, RLIM_INFINITY, fd);
	Outcome r = finish(c, limit);
	// The offset is shared with the program: the rest is read from
	// wherever it was left.
	if (rest != nullptr) {
		char buf[65536];
		ssize_t n;
		rest->clear();
		while ((n = read(fd, buf, sizeof buf)) > 0)
			rest->append(buf, static_cast<size_t>(n));
	}
	close(fd);
	return r;
}

Outcome
run_terminal(std::string_view typed, std::chrono::milliseconds limit,
    const char *path)
{
	int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
	if (master < 0 || grantpt(master) < 0 || unlockpt(master) < 0)
		throw std::runtime_error("posix_openpt: "s + strerror(errno));
	const char *name = ptsname(master);
	int slave = name ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
	if (slave < 0)
		throw std::runtime_error(
		    "pseudo-terminal: "s + strerror(errno));
	// Line by line, as a terminal is read by default; no echo, which
	// nobody would read.
	termios t;
	tcgetattr(slave, &t);
	t.c_lflag |= ICANON;
	t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
	tcsetattr(slave, TCSANOW, &t);
	// Typed ahead: the terminal holds it until the program reads.
	if (write(master, typed.data(), typed.size()) !=
	    static_cast<ssize_t>(typed.size()))
		throw std::runtime_error("write: "s + strerror(errno));
	Child c = start(path, RLIM_INFINITY, slave);
	close(slave);
	Outcome r = finish(c, limit);
	close(master);
	return r;
}

std::string
visible(std::string_view s)
{
	std::string v;
	for (unsigned char ch : s) {
		switch (ch) {
		case '\n': v += "\\n"; break;
		case '\r': v += "\\r"; break;
		case '\t': v += "\\t"; break;
		case '\\': v += "\\\\"; break;
		case '"': v += "\\\""; break;
		default:
			if (ch >= 32 && ch < 127) {
				v += static_cast<char>(ch);
			} else {
				// Three octal digits: unambiguous whatever follows.
				char oct[5];
				snprintf(oct, sizeof oct, "\\%03o", ch);
				v += oct;
			}
		}
	}
	return v;
}

void
expect_run(const Outcome &r, std::string_view want)
{
	EXPECT_FALSE(r.timed_out) << "did not finish in time";
	EXPECT_EQ(r.status, 0) << "exit status";
	EXPECT_EQ(r.err, "") << "stderr: \"" << visible(r.err) << '"';
	if (r.out != want) {
		size_t at = 0;
		while (at < r.out.size() && at < want.size() &&
		    r.out[at] == want[at])
			at++;
		ADD_FAILURE() << "stdout differs at byte " << at << "\n"
		              << "  expected (" << want.size() << " bytes): \""
		              << visible(want) << "\"\n"
		              << "  actual   (" << r.out.size() << " bytes): \""
		              << visible(r.out) << '"';
	}
}

void
expect_filter(std::string_view in, std::string_view want,
    std::chrono::milliseconds limit)
{
	expect_run(run(in, limit), want);
}

void
expect_steps(std::initializer_list<Step> steps, std::string_view all)
{
	Child c = start();
	for (const Step &s : steps) {
		if (!send(c, s.send)) {
			ADD_FAILURE() << "the program stopped reading before \""
			              << visible(s.send) << '"';
			break;
		}
		EXPECT_TRUE(await_output(c, s.output))
		    << "after sending \"" << visible(s.send) << "\"\n"
		    << "  expected \"" << visible(s.output) << "\"\n"
		    << "  got      \"" << visible(c.got) << '"';
	}
	expect_run(finish(c), all);
}

std::string
case_name(const testing::TestParamInfo<Case> &info)
{
	return std::string(info.param.name);
}

TEST_P(FilterTest, Output)
{
	expect_filter(GetParam().in, GetParam().out);
}

// A filter test suite may instantiate FilterTest or not.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FilterTest);
