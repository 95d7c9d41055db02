/*
 * Spreads numbered jobs over forked children and gathers their text results through one pipe per
 * child. A child works through its own stride of the indices and writes lines tagged with the
 * index; the parent polls the pipes, cuts the bytes into lines and files each result by its tag,
 * so the order of arrival does not matter. Children are reaped once the polling has ended.
 */
#include "tools/process_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace carom {
namespace {

struct Child {
    pid_t pid = -1;
    int fd = -1;
    // Bytes read but not yet ended by a newline, since a read can stop in the middle of a line.
    std::string pending;
};

bool writeAll(int fd, const std::string& text) {
    // A write may take only part of the text, so the next one starts at the first byte not yet
    // written.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// In the child: "<index> <result>\n" per call, then out, without running this process's exit
// handlers (they belong to the parent).
[[noreturn]] void serve(int fd, int first, int step, int count, const std::function<std::string(int)>& work) {
    // With 3 children and 8 jobs, child 1 takes 1, 4 and 7.
    for (int i = first; i < count; i += step)
        if (!writeAll(fd, std::to_string(i) + ' ' + work(i) + '\n')) break;
    ::close(fd);
    // _exit does not flush stdio, so output buffered by `work` would be lost without this.
    std::fflush(nullptr);
    ::_exit(0);
}

// Takes the finished lines out of a child's pending text.
int collect(Child& child, std::vector<std::string>& results) {
    int got = 0;
    for (std::size_t nl; (nl = child.pending.find('\n')) != std::string::npos;) {
        const std::string line = child.pending.substr(0, nl);
        child.pending.erase(0, nl + 1);
        // Only the first space splits: "12 ok 3" files "ok 3" under index 12.
        const std::size_t space = line.find(' ');
        const int index = std::atoi(line.substr(0, space).c_str());
        if (index < 0 || index >= static_cast<int>(results.size())) continue;
        results[static_cast<std::size_t>(index)] = space == std::string::npos ? "" : line.substr(space + 1);
        ++got;
    }
    return got;
}

}  // namespace

int coreCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::vector<std::string> runInProcesses(int count, int processes, const std::function<std::string(int)>& work,
                                        const std::function<void(int)>& progress) {
    std::vector<std::string> results(static_cast<std::size_t>(std::max(count, 0)));
    // A count of 0 gives 1 here, but the loop's second test then starts no child.
    const int n = std::clamp(processes, 1, std::max(count, 1));
    std::vector<Child> children;
    // Text still buffered at the fork would be copied into the children and printed again by their
    // own flush.
    std::fflush(nullptr);
    for (int w = 0; w < n && w < count; ++w) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            for (const Child& c : children) ::close(c.fd);
            serve(pipeFds[1], w, n, count, work);
        }
        ::close(pipeFds[1]);
        if (pid < 0) {
            ::close(pipeFds[0]);
            break;
        }
        children.push_back({pid, pipeFds[0], {}});
    }
    int done = 0;
    std::vector<pollfd> open;
    for (const Child& c : children) open.push_back({c.fd, POLLIN, 0});
    while (std::any_of(open.begin(), open.end(), [](const pollfd& p) { return p.fd >= 0; })) {
        if (::poll(open.data(), open.size(), -1) < 0) break;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(open[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                ::close(open[i].fd);
                // poll skips negative descriptors, so the entry can stay and open[i] keeps
                // matching children[i].
                open[i].fd = -1;
                continue;
            }
            children[i].pending.append(buffer, static_cast<std::size_t>(got));
            const int finished = collect(children[i], results);
            done += finished;
            if (finished > 0 && progress) progress(done);
        }
    }
    for (const Child& c : children) ::waitpid(c.pid, nullptr, 0);
    return results;
}

}  // namespace carom
