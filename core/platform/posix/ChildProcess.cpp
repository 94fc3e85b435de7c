// ChildProcess.cpp - posix_spawnp with an environment built from the caller's, a pipe for the
// captured output, and interrupt and quit ignored while the child runs (as system(3) does).
#include "core/platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

// Runs a program found through PATH and waits for it to end. The arguments and environment are
// built as owned strings, then turned into null-terminated pointer arrays that must stay unchanged
// until posix_spawnp returns. When output is captured, the child's standard output and error share
// one pipe, and the caller reads it to its end before waiting, so a child with a lot of output
// cannot block on a full pipe. Interrupt and quit are ignored in the caller from just before the
// spawn until the wait ends, while the child has them reset to their defaults.
extern char** environ;

namespace qvrnx::platform {
namespace {

// The caller's environment with the request's variables set.
std::vector<std::string> ChildEnvironment(const ChildProcessRequest& request) {
    // A map keeps one entry per name, sorted by name. Entries without '=' are dropped, and a name
    // given twice keeps its later value, so a request variable overrides the inherited one.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals != nullptr)
            variables[std::string(*entry, static_cast<size_t>(equals - *entry))] = equals + 1;
    }
    for (const auto& [name, value] : request.environment)
        variables[name] = value;
    std::vector<std::string> entries;
    entries.reserve(variables.size());
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers point into `texts`, which must outlive them and must not grow. The final null ends
// the list, as posix_spawnp requires.
std::vector<char*> PointerArray(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void ReadToEnd(int fd, std::string& output) {
    char buffer[65536];
    while (true) {
        // Reading stops at end of file, once every write end is closed, or at any error other than
        // an interrupted read. Whatever was read up to then stays in `output`.
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return;
        }
    }
}

// Ignores interrupt and quit in the caller for its lifetime; the child gets the defaults back.
class SignalsIgnoredWhileWaiting {
  public:
    SignalsIgnoredWhileWaiting() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &savedInterrupt_);
        sigaction(SIGQUIT, &ignore, &savedQuit_);
    }
    ~SignalsIgnoredWhileWaiting() {
        sigaction(SIGINT, &savedInterrupt_, nullptr);
        sigaction(SIGQUIT, &savedQuit_, nullptr);
    }
    SignalsIgnoredWhileWaiting(const SignalsIgnoredWhileWaiting&) = delete;
    SignalsIgnoredWhileWaiting& operator=(const SignalsIgnoredWhileWaiting&) = delete;

  private:
    struct sigaction savedInterrupt_ {};
    struct sigaction savedQuit_ {};
};

// Without options, waitpid returns only for a child that has ended, so one of exitCode and signal
// is set on success. A failing waitpid gives back its errno.
int WaitForChild(pid_t child, ChildProcessResult& result) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return errno;
    }
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return 0;
}

}  // namespace

int RunChildProcess(const ChildProcessRequest& request, ChildProcessResult& result) {
    result = ChildProcessResult{};
    std::vector<std::string> argumentTexts;
    argumentTexts.push_back(request.program);
    argumentTexts.insert(argumentTexts.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> arguments = PointerArray(argumentTexts);
    std::vector<std::string> environmentTexts = ChildEnvironment(request);
    std::vector<char*> environment = PointerArray(environmentTexts);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (request.captureOutput) {
        // O_CLOEXEC closes both pipe ends in the child at exec. The dup2 copies onto descriptors 1
        // and 2 do not carry that flag, so only those stay open in the child.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            int error = errno;
            posix_spawn_file_actions_destroy(&actions);
            return error;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    // Without this, the child would inherit the ignored dispositions set just below, because
    // ignored signals stay ignored across exec.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    SignalsIgnoredWhileWaiting ignored;
    pid_t child = 0;
    int error = posix_spawnp(&child, request.program.c_str(), &actions, &attributes,
                             arguments.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (request.captureOutput) {
        // The caller's copy of the write end must be closed before reading; otherwise read would
        // never see end of file.
        close(pipeEnds[1]);
        if (error == 0)
            ReadToEnd(pipeEnds[0], result.output);
        close(pipeEnds[0]);
    }
    // posix_spawnp returns the error number itself instead of setting errno.
    if (error != 0)
        return error;
    return WaitForChild(child, result);
}

}  // namespace qvrnx::platform
