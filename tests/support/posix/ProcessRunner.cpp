// ProcessRunner.cpp - POSIX: runs a program with fork and execve and captures its output and
// exit code.
#include "tests/support/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace qvrnx::testsupport {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe MakePipe() {
    int ends[2];
    // O_CLOEXEC closes the original pipe descriptors at execve, so the started program keeps only
    // the dup2 copies on 1 and 2, which do not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    return Pipe{ends[0], ends[1]};
}

// The returned pointers point into the strings in store, so store must outlive the vector and must
// not be changed after the call; argv[0] is the program path itself.
std::vector<char*> ArgumentVector(const ProcessRequest& request, std::vector<std::string>& store) {
    store.push_back(request.program);
    store.insert(store.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> vector;
    for (std::string& text : store) {
        vector.push_back(text.data());
    }
    // execve needs the closing null pointer to find the end of the list.
    vector.push_back(nullptr);
    return vector;
}

std::vector<char*> EnvironmentVector(const ProcessRequest& request,
                                     std::vector<std::string>& store) {
    // Only the request's variables are passed, so the child inherits nothing from this process's
    // environment.
    for (const auto& [name, value] : request.environment) {
        store.push_back(name + "=" + value);
    }
    std::vector<char*> vector;
    for (std::string& text : store) {
        vector.push_back(text.data());
    }
    vector.push_back(nullptr);
    return vector;
}

// In the child: only async-signal-safe calls until exec.
[[noreturn]] void StartChild(const ProcessRequest& request, char* const* argv, char* const* envp,
                             const Pipe& out, const Pipe& err) {
    dup2(out.write, STDOUT_FILENO);
    dup2(err.write, STDERR_FILENO);
    // The new pipe's read end is closed at once, so the child's writes to standard output go to a
    // pipe with no reader and raise SIGPIPE or fail with EPIPE.
    if (request.standardOutputBroken) {
        int ends[2];
        if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) {
            _exit(127);
        }
        close(ends[0]);
        close(ends[1]);
    }
    // Opened without O_CREAT or O_TRUNC, so the file must already exist and is written from its
    // start; it replaces whatever fd 1 was set to above.
    if (!request.standardOutputFile.empty()) {
        const int file = open(request.standardOutputFile.c_str(), O_WRONLY);
        if (file < 0 || dup2(file, STDOUT_FILENO) < 0) {
            _exit(127);
        }
    }
    // Every failure before exec ends the child with 127, which the parent sees only as an exit
    // code, not an exception.
    if (!request.workingFolder.empty() && chdir(request.workingFolder.c_str()) != 0) {
        _exit(127);
    }
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the child;
    // an ignored signal stays ignored across execve.
    if (request.fileSizeLimit >= 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(request.fileSizeLimit),
                           static_cast<rlim_t>(request.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(127);
        }
    }
    // setgid must come before setuid, because once the user id is dropped the group can no longer
    // be changed; the same number is used as the group id.
    if (request.userId >= 0 && (setgid(static_cast<gid_t>(request.userId)) != 0 ||
                                setuid(static_cast<uid_t>(request.userId)) != 0)) {
        _exit(127);
    }
    // execve returns only on failure.
    execve(request.program.c_str(), argv, envp);
    _exit(127);
}

// Reads both pipes until both are closed.
void DrainPipes(int outFd, int errFd, ProcessResult& result) {
    // Both pipes are watched together so that a child blocked on a full stderr pipe cannot stall
    // while only stdout is being read.
    std::array<pollfd, 2> fds{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&result.standardOutput, &result.standardError};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("poll failed");
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            // A closed pipe is marked by fd -1, which poll skips.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    // A child killed by a signal gives -1; otherwise the exit status is 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult RunProcess(const ProcessRequest& request) {
    std::vector<std::string> argumentStore;
    std::vector<std::string> environmentStore;
    std::vector<char*> argv = ArgumentVector(request, argumentStore);
    std::vector<char*> envp = EnvironmentVector(request, environmentStore);
    // The pipes are made before fork so the child inherits them.
    const Pipe out = MakePipe();
    const Pipe err = MakePipe();
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        StartChild(request, argv.data(), envp.data(), out, err);
    }
    // The parent must close its copies of the write ends, or read would never return 0 and
    // DrainPipes would block forever.
    close(out.write);
    close(err.write);
    ProcessResult result;
    // Output is drained before waiting: waiting first could hang once the child fills a pipe
    // buffer.
    DrainPipes(out.read, err.read, result);
    result.exitCode = WaitForExit(child);
    return result;
}

}  // namespace qvrnx::testsupport
