#pragma once

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrav::testing {

// The user and group the child runs as ("nobody" and "nogroup").
constexpr uid_t UNPRIVILEGED_USER = 65534;
constexpr gid_t UNPRIVILEGED_GROUP = 65534;

// Runs `action` in a child process as an unprivileged user (root drops to "nobody" there) and
// returns the child's exit code; -1 when the child cannot drop its privileges. Root may write a
// read-only file, so tests of a refused write run their write here. The child ends without running
// destructors: what it checks, it returns as its exit code.
inline int exitCodeAsUnprivilegedUser(const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(UNPRIVILEGED_GROUP) != 0 ||
                                 ::setuid(UNPRIVILEGED_USER) != 0))
            ::_exit(255);
        ::_exit(action());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

} // namespace kestrav::testing
