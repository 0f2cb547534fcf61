#include "dialogs/spawn.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "dialogs/cmdline.hpp"

namespace dlg {

namespace {

// Writes the error number of a failed start to the waiting dialog.
void report(int fd, int error) {
    ssize_t n;
    do n = ::write(fd, &error, sizeof error);
    while (n < 0 && errno == EINTR);
}

}  // namespace

bool start_detached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    const std::optional<std::string> program = program_path(argv.front());
    if (!program) return false;

    // Everything the new processes need is made here: between fork and exec
    // only calls that are safe in the child of a program with threads.
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    args.reserve(words.size() + 1);
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    char** const env = environ;

    // The start is reported through a pipe that a successful exec closes:
    // nothing read means started, else the error number.
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return false;
    }
    if (middle == 0) {
        // A process in between, ended at once, so that the program is not
        // the dialog's child: nobody need wait for it when it ends.
        ::close(pipe_fds[0]);
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0) {
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execve(program->c_str(), args.data(), env);
            report(pipe_fds[1], errno);
            ::_exit(127);
        }
        if (child < 0) report(pipe_fds[1], errno);
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    int error = 0;
    ssize_t n;
    do n = ::read(pipe_fds[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    ::close(pipe_fds[0]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return n == 0;
}

}  // namespace dlg
