// aclmend_tree_bench.cpp - aclmend over generated trees: time, peak memory, and the two passes.
//
//   aclmend_tree_bench [--root DIR] [--files N]... [--offscreen] [--keep]
//
// For each size N (default 10,000 and 100,000 files) it writes a tree of N files in folders of
// 100 (ten "groups" of leaf folders; one leaf per group is named "cache", every tenth file ends
// in ".log"), then
// 1. runs the built aclmend on it as a child process without a display ("FILE" with the
//    extension "log" and the folder name "cache"), and again on the changed tree; wall, user and
//    system time and the child's peak resident set (wait4's ru_maxrss);
// 2. with --offscreen, the same first run with QT_QPA_PLATFORM=offscreen (progress dialog);
// 3. calls the library's change_folder in counting and applying mode in this process and checks
//    that both passes visit every file and folder exactly once;
// 4. checks a sample of the ACLs (every 997th file and every leaf folder) with libacl.
// Nothing is asserted about time; the output is a table for bench/permission/README.md.
#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "permission/aclmendmd.h"

namespace {

// Command-line settings: sizes holds one tree size per --files, and root is the folder that all
// trees, logs and the runtime folder go under.
struct Options {
    std::string root;
    std::vector<long> sizes;
    bool offscreen = false;
    bool keep = false;
};

// A generated tree: files and folders are counted as they are made, base included, and sampleFiles
// and cacheFiles are the paths CheckSample reads ACLs from.
struct Tree {
    std::string base;
    long files = 0;
    long folders = 0;
    std::vector<std::string> sampleFiles;
    std::vector<std::string> cacheFiles;
};

// One child run: times in seconds, peak resident set in KiB from wait4, and exit code -1 unless
// the child exited normally.
struct Measure {
    double wall = 0;
    double user = 0;
    double system = 0;
    long peakKb = 0;
    int exitCode = -1;
};

// Exits with 2, apart from the 1 that main returns when a check failed.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "aclmend_tree_bench: %s\n", what.c_str());
    std::exit(2);
}

void MakeFolder(const std::string& path) {
    // An existing folder is accepted, so a given --root or a tree folder made again does not fail.
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        Fail("mkdir " + path + ": " + std::strerror(errno));
    }
}

void MakeFile(const std::string& path) {
    // O_TRUNC empties an existing file, so every generated file has no content.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("create " + path + ": " + std::strerror(errno));
    }
    close(fd);
}

Tree Generate(const std::string& base, long files) {
    Tree tree;
    tree.base = base;
    MakeFolder(base);
    tree.folders = 1;
    // Leaves needed at 100 files each, rounded up: 10,000 files give 100 leaves, and 250 files
    // give 3.
    const long leaves = (files + 99) / 100;
    const long groups = 10;
    long made = 0;
    for (long leaf = 0; leaf < leaves; ++leaf) {
        const long group = leaf % groups;
        const std::string groupPath = base + "/group" + std::to_string(group);
        // Group folders are made by the first ten leaves, where leaf % 10 equals leaf, so fewer
        // leaves mean fewer groups; for 10,000 files folders = 1 + 10 + 100 = 111, and there are
        // 10,111 objects.
        if (leaf < groups) {
            MakeFolder(groupPath);
            ++tree.folders;
        }
        // Leaves 0 to 9 are the cache leaves, covering file indexes 0 to 999 when each leaf is
        // full.
        const bool cache = leaf < groups;  // the first leaf of each group
        const std::string leafPath =
            groupPath + "/" + (cache ? std::string("cache") : "leaf" + std::to_string(leaf));
        MakeFolder(leafPath);
        ++tree.folders;
        // made counts files over the whole tree, so the last leaf stops as soon as the requested
        // number is reached.
        for (int i = 0; i < 100 && made < files; ++i, ++made) {
            const std::string file =
                leafPath + "/file" + std::to_string(i) + (i % 10 == 0 ? ".log" : ".txt");
            MakeFile(file);
            // Samples are every 997th file that is outside the cache leaves and is not a .log
            // file: for 10,000 files, indexes 0 and 997 fall in cache leaves, while 1994 is
            // file94.txt of leaf19 and is taken.
            if (made % 997 == 0 && !cache && i % 10 != 0) {
                tree.sampleFiles.push_back(file);
            }
            // One file per cache leaf, file1.txt, which is a non-.log file inside a "cache"
            // folder.
            if (cache && i == 1) {
                tree.cacheFiles.push_back(file);
            }
        }
    }
    tree.files = made;
    return tree;
}

void Remove(const std::string& path) {
    // The path is put between single quotes for the shell; a failure is only reported, not fatal.
    const std::string command = "rm -rf '" + path + "'";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "could not remove %s\n", path.c_str());
    }
}

Measure RunAclmend(const Tree& tree, const std::string& log, bool offscreen,
                   const std::string& runtime) {
    // argv[0] is also the program path that execve runs; the remaining arguments are passed
    // exactly as listed.
    std::vector<std::string> arguments = {ACLMEND_PROGRAM, log, "FILE", tree.base, "1",
                                          "log",           "1", "cache"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Without --offscreen the environment is empty, so the child sees no DISPLAY or any other
    // variable; with it, the child sees only the two entries shown.
    std::vector<std::string> environment;
    if (offscreen) {
        environment = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime};
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    // Wall time starts before fork, so it includes process creation and exec.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        Fail("fork");
    }
    if (child == 0) {
        execve(argv[0], argv.data(), envp.data());
        // A failed exec shows up as exit code 127, which main counts as a failed run.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reaps this child and fills in its resource usage; on Linux ru_maxrss is in KiB.
    if (wait4(child, &status, 0, &usage) < 0) {
        Fail("wait4");
    }
    Measure measure;
    measure.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The seconds and microseconds of each timeval combine into seconds.
    measure.user = static_cast<double>(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec / 1e6;
    measure.system = static_cast<double>(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec / 1e6;
    measure.peakKb = usage.ru_maxrss;
    measure.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

// Treats its first argument as an unsigned long counter and bumps it once per call, ignoring the
// other arguments.
void CountStep(void* window, unsigned long, const char*) {
    ++*static_cast<unsigned long*>(window);
}

// Both passes through the library; returns false when a pass missed or repeated an object.
bool CheckPasses(const Tree& tree, double& countSeconds, double& applySeconds) {
    // The walk object has static storage, so on the first call the fields not set below start
    // zeroed.
    static AclmendFolderWalk walk;
    const char* extensions[] = {"log"};
    const char* folderNames[] = {"cache"};
    // snprintf truncates a base path longer than currentPath instead of writing past it.
    std::snprintf(walk.currentPath, sizeof walk.currentPath, "%s", tree.base.c_str());
    walk.basePathLength = static_cast<int>(tree.base.size());
    walk.extensionCount = 1;
    walk.extensions = extensions;
    walk.folderNameCount = 1;
    walk.folderNames = folderNames;
    walk.log = stderr;
    // First pass: only countingCounter is set, so counted receives the number of objects visited.
    unsigned long counted = 0;
    walk.countingCounter = &counted;
    auto start = std::chrono::steady_clock::now();
    change_folder(&walk);
    countSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    unsigned long progressed = 0;
    unsigned long steps = 0;
    // Second pass: counting is off and the progress counter and step callback are on; steps counts
    // the callback calls through progressWindow.
    walk.countingCounter = nullptr;
    walk.progressCounter = &progressed;
    walk.progressWindow = &steps;
    walk.progressStep = CountStep;
    start = std::chrono::steady_clock::now();
    // The result of change_folder is taken as a failure count and must be 0.
    const unsigned long failures = change_folder(&walk);
    applySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Objects are files plus folders, the base included.
    const unsigned long objects = static_cast<unsigned long>(tree.files + tree.folders);
    std::printf(
        "  library passes: counted %lu, applied %lu (%lu steps), objects %lu, failures %lu\n",
        counted, progressed, steps, objects, failures);
    // All three counts must equal the object count, meaning each object was visited exactly once
    // in both passes.
    return counted == objects && progressed == objects && steps == objects && failures == 0;
}

std::string OtherPerms(const std::string& path) {
    // Reads the access ACL; one that cannot be read yields "?", which fails every check below.
    acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr) {
        return "?";
    }
    // Returns the whole ACL as abbreviated text with numeric ids and ',' between entries, not only
    // the entry for other.
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string all = text;
    acl_free(text);
    acl_free(acl);
    return all;
}

bool CheckSample(const Tree& tree) {
    bool good = true;
    for (const std::string& file : tree.sampleFiles) {
        const std::string acl = OtherPerms(file);
        // Sample files must give other read-only access and carry at least one named group entry.
        if (acl.find("o::r--") == std::string::npos || acl.find(",g:") == std::string::npos) {
            std::printf("  unexpected ACL %s on %s\n", acl.c_str(), file.c_str());
            good = false;
        }
    }
    for (const std::string& file : tree.cacheFiles) {
        // Cache files must give other read and write access.
        if (OtherPerms(file).find("o::rw-") == std::string::npos) {
            std::printf("  unexpected ACL %s on %s\n", OtherPerms(file).c_str(), file.c_str());
            good = false;
        }
    }
    return good;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // --root and --files take the next argument; a missing value or an unknown option prints
        // the usage and exits with code 2.
        if (argument == "--root" && i + 1 < argc) {
            options.root = argv[++i];
        } else if (argument == "--files" && i + 1 < argc) {
            options.sizes.push_back(std::atol(argv[++i]));
        } else if (argument == "--offscreen") {
            options.offscreen = true;
        } else if (argument == "--keep") {
            options.keep = true;
        } else {
            Fail("usage: aclmend_tree_bench [--root DIR] [--files N]... [--offscreen] [--keep]");
        }
    }
    if (options.sizes.empty()) {
        // Default sizes when no --files is given.
        options.sizes = {10000, 100000};
    }
    if (options.root.empty()) {
        const char* temporary = std::getenv("TMPDIR");
        // mkdtemp creates a new folder and writes its unique name over the XXXXXX in pattern.
        std::string pattern =
            std::string(temporary != nullptr ? temporary : "/tmp") + "/aclmend-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            Fail("mkdtemp");
        }
        options.root = pattern;
    } else {
        // A given root is created when missing, and an existing one is used as it is.
        MakeFolder(options.root);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const std::string runtime = options.root + "/runtime";
    // Owner-only runtime folder for XDG_RUNTIME_DIR in offscreen runs; an existing folder is kept.
    mkdir(runtime.c_str(), 0700);
    bool good = true;
    std::vector<std::string> table;
    std::printf("aclmend: %s\ntrees below %s\n\n", ACLMEND_PROGRAM, options.root.c_str());
    for (const long size : options.sizes) {
        const std::string base = options.root + "/tree-" + std::to_string(size);
        // Any tree left by an earlier --keep run is removed before generating.
        Remove(base);
        std::printf("tree of %ld files:\n", size);
        const Tree tree = Generate(base, size);
        const long objects = tree.files + tree.folders;
        const std::string log = options.root + "/aclmend-" + std::to_string(size) + ".log";
        // The log is deleted so that the emptiness check below sees only the runs for this size.
        std::remove(log.c_str());
        const Measure first = RunAclmend(tree, log, false, runtime);
        // The second run works on the tree the first run changed and writes to the same log.
        const Measure second = RunAclmend(tree, log, false, runtime);
        // The sample ACLs are checked only after both runs.
        good = good && first.exitCode == 0 && second.exitCode == 0 && CheckSample(tree);
        char line[256];
        std::snprintf(line, sizeof line,
                      "| first run, no display  | %7ld | %7ld | %6.2f | %6.2f | %6.2f | %8ld |",
                      tree.files, objects, first.wall, first.user, first.system, first.peakKb);
        table.push_back(line);
        std::snprintf(line, sizeof line,
                      "| second run, no display | %7ld | %7ld | %6.2f | %6.2f | %6.2f | %8ld |",
                      tree.files, objects, second.wall, second.user, second.system, second.peakKb);
        table.push_back(line);
        if (options.offscreen) {
            // The offscreen run gets a freshly generated tree, not the one already changed twice.
            Remove(base);
            const Tree again = Generate(base, size);
            const Measure dialog = RunAclmend(again, log, true, runtime);
            good = good && dialog.exitCode == 0 && CheckSample(again);
            std::snprintf(line, sizeof line,
                          "| first run, offscreen   | %7ld | %7ld | %6.2f | %6.2f | %6.2f | %8ld |",
                          again.files, objects, dialog.wall, dialog.user, dialog.system,
                          dialog.peakKb);
            table.push_back(line);
        }
        double countSeconds = 0;
        double applySeconds = 0;
        // CheckPasses is written first so that it still runs when an earlier check failed.
        good = CheckPasses(tree, countSeconds, applySeconds) && good;
        std::printf("  library counting pass %.2f s, applying pass %.2f s (ACLs already set)\n",
                    countSeconds, applySeconds);
        struct stat logStatus {};
        // A log that exists and is not empty counts as a failure; a missing log passes.
        if (stat(log.c_str(), &logStatus) == 0 && logStatus.st_size != 0) {
            std::printf("  the log is not empty: %s\n", log.c_str());
            good = false;
        }
        // With --keep, the trees and logs are left in place.
        if (!options.keep) {
            Remove(base);
            std::remove(log.c_str());
        }
    }
    std::printf(
        "\n| run | files | objects | wall s | user s | sys s | peak RSS KiB |\n"
        "|---|---:|---:|---:|---:|---:|---:|\n");
    for (const std::string& line : table) {
        std::printf("%s\n", line.c_str());
    }
    if (!options.keep) {
        // rmdir removes only empty folders, so the root stays when anything else is left in it.
        rmdir(runtime.c_str());
        rmdir(options.root.c_str());
    }
    std::printf("\n%s\n", good ? "all checks passed" : "SOME CHECKS FAILED");
    // Returns 0 when all checks passed and 1 otherwise, while Fail exits with 2.
    return good ? 0 : 1;
}
