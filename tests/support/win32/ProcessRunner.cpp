// ProcessRunner.cpp - Windows: runs a program with CreateProcessW and captures its output and
// exit code.
#include "tests/support/ProcessRunner.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {
namespace {

// The UTF-16 text is copied unit by unit into a wstring, which holds 16-bit units on Windows.
std::wstring Wide(const std::string& utf8) {
    const std::u16string text = Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

// One argument quoted so that CommandLineToArgvW and the C runtime read it back unchanged:
// backslashes count only in front of a quote.
std::wstring Quoted(const std::wstring& argument) {
    // Arguments with no space, tab or quote pass unchanged; an empty argument must be quoted so it
    // reads back as "".
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled plus one to escape the quote: a\"b becomes
        // a\\\"b; backslashes before any other character stay as they are.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring CommandLine(const ProcessRequest& request) {
    // The program path is also the first word of the command line, as argv[0].
    std::wstring line = Quoted(Wide(request.program));
    for (const std::string& argument : request.arguments) {
        line.push_back(L' ');
        line.append(Quoted(Wide(argument)));
    }
    return line;
}

// "NAME=value" strings, each ended by a zero, and a closing zero. SystemRoot is passed on from
// this process when the request does not give it: the system's libraries need it.
std::wstring EnvironmentBlock(const ProcessRequest& request) {
    // The copy is a std::map, so the block comes out sorted by name; the SystemRoot lookup is
    // case-sensitive, so a request holding SYSTEMROOT still gets this process's SystemRoot added.
    std::map<std::string, std::string> environment = request.environment;
    if (environment.find("SystemRoot") == environment.end()) {
        wchar_t root[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"SystemRoot", root, MAX_PATH);
        // A length of 0 means not set or failed; a length of MAX_PATH or more is the size the
        // value needs, so a value too long for the buffer is left out.
        if (length > 0 && length < MAX_PATH) {
            const std::u16string text(root, root + length);
            environment["SystemRoot"] = Utf16ToUtf8(text);
        }
    }
    std::wstring block;
    for (const auto& [name, value] : environment) {
        block.append(Wide(name + "=" + value));
        block.push_back(L'\0');
    }
    // The extra zero ends the whole block after the last string's own zero.
    block.push_back(L'\0');
    return block;
}

// A pipe whose writing end the child inherits.
struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

Pipe MakePipe() {
    // Both ends are made inheritable, then the read end is made not inheritable, so that only the
    // write end reaches the child.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Pipe pipe;
    if (!CreatePipe(&pipe.read, &pipe.write, &inheritable, 0) ||
        !SetHandleInformation(pipe.read, HANDLE_FLAG_INHERIT, 0)) {
        throw std::runtime_error("CreatePipe failed");
    }
    return pipe;
}

// The NUL device as standard input gives the child end of file at once.
HANDLE OpenNullInput() {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                       OPEN_EXISTING, 0, nullptr);
}

// OPEN_EXISTING: the file must already exist, and it is not truncated.
HANDLE OpenOutputFile(const std::string& path) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inheritable, OPEN_EXISTING, 0, nullptr);
}

void Drain(HANDLE pipe, std::string& sink) {
    char buffer[4096];
    DWORD got = 0;
    // ReadFile fails once every write handle is closed, which ends the loop; the handle is then
    // closed here.
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        sink.append(buffer, got);
    }
    CloseHandle(pipe);
}

void CloseIfOpen(HANDLE handle) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
}

}  // namespace

ProcessResult RunProcess(const ProcessRequest& request) {
    // Refused before any handle is made, so nothing leaks.
    if (request.fileSizeLimit >= 0 || request.userId >= 0) {
        throw std::runtime_error("file size limits and user ids are not available on Windows");
    }
    Pipe out = MakePipe();
    Pipe err = MakePipe();
    HANDLE input = OpenNullInput();
    HANDLE output = out.write;
    // An output file takes precedence over a broken output; with a broken output the read end is
    // closed before the child starts, so its writes go to a pipe with no reader.
    if (!request.standardOutputFile.empty()) {
        output = OpenOutputFile(request.standardOutputFile);
    } else if (request.standardOutputBroken) {
        CloseHandle(out.read);
        out.read = nullptr;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = err.write;
    std::wstring commandLine = CommandLine(request);
    std::wstring environment = EnvironmentBlock(request);
    const std::wstring folder = Wide(request.workingFolder);
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(Wide(request.program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                       folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    // After CreateProcessW the child holds its own copies, so the parent closes its copies of the
    // write ends; otherwise Drain would never see the pipe end.
    CloseIfOpen(input);
    CloseIfOpen(out.write);
    CloseIfOpen(err.write);
    if (output != out.write) {
        CloseIfOpen(output);
    }
    ProcessResult result;
    std::thread outReader;
    if (out.read != nullptr) {
        // Each stream has its own thread, so a full pipe on one stream cannot stall the child
        // while the other is read.
        outReader = std::thread(Drain, out.read, std::ref(result.standardOutput));
    }
    std::thread errReader(Drain, err.read, std::ref(result.standardError));
    // Even on failure the readers are joined before throwing, because destroying a joinable
    // std::thread calls std::terminate; with the write ends closed they end at once.
    if (!started) {
        const DWORD error = GetLastError();
        errReader.join();
        if (outReader.joinable()) {
            outReader.join();
        }
        throw std::runtime_error("CreateProcessW failed with error " + std::to_string(error));
    }
    // The joins after the wait finish once every holder of the write ends has closed them.
    WaitForSingleObject(process.hProcess, INFINITE);
    errReader.join();
    if (outReader.joinable()) {
        outReader.join();
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    // The DWORD is cast to int, so codes above INT_MAX, such as exception codes, come out
    // negative.
    result.exitCode = static_cast<int>(exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

}  // namespace qvrnx::testsupport
