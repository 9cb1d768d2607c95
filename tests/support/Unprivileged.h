#pragma once

#include <fcntl.h>
#include <functional>
#include <string>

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

// Why a test cannot act as the unprivileged user in `folder`; empty when it can. The child must
// start as that user and reach the folder, which a temporary folder inside one that only its owner
// may enter (TMPDIR under a 0700 folder) does not let it.
inline std::string whyUnprivilegedCannotReach(const std::string& folder) {
    const int code = exitCodeAsUnprivilegedUser(
        [&] { return ::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) == 0 ? 0 : 1; });
    if (code < 0) return "cannot run a child process as an unprivileged user";
    if (code != 0) return "the unprivileged user cannot reach the temporary folder " + folder;
    return {};
}

} // namespace kestrav::testing
