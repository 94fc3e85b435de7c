// FuzzRegressionTest.cpp - runs every seed and every input a fuzzer once found at fault through
// its target again, so that a mended fault stays mended in the normal (sanitized) test run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "tests/fuzz/FuzzTargets.h"

namespace qvrnx::fuzz {
namespace {

struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

// Reads the file in 4096-byte pieces and appends each piece until Read reports a failure or
// returns zero bytes. A file that fails to open records a nonfatal failure naming its path, and
// the read loop still runs after it.
std::string ReadWholeFile(const std::u16string& path) {
    platform::File file;
    EXPECT_EQ(file.OpenForReading(path), 0) << Utf16ToUtf8(path);
    std::string bytes;
    char buffer[4096];
    size_t got = 0;
    while (file.Read(buffer, sizeof buffer, got) == 0 && got > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

// Gathers the files under <QVRNX_FUZZ_DIR>/corpus/<target>/ first and then those under
// regressions/<target>/. The order within each folder is whatever FindMatchingFiles returns.
std::vector<std::u16string> InputsOf(const char* target) {
    std::vector<std::u16string> inputs;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::string pattern = std::string(QVRNX_FUZZ_DIR) + "/" + kind + "/" + target + "/*";
        for (auto& path : platform::FindMatchingFiles(Utf8ToUtf16(pattern))) {
            inputs.push_back(std::move(path));
        }
    }
    return inputs;
}

class FuzzRegressionTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegressionTest, EverySeedAndRegressionInputRunsCleanly) {
    const Target target = GetParam();
    const std::vector<std::u16string> inputs = InputsOf(target.name);
    // An empty list fails the test instead of passing with nothing run, so a target name that
    // matches no folder is caught here.
    ASSERT_FALSE(inputs.empty()) << "no seed inputs for " << target.name;
    for (const auto& path : inputs) {
        // Labels any failure below with the path of the input that caused it.
        SCOPED_TRACE(Utf16ToUtf8(path));
        const std::string bytes = ReadWholeFile(path);
        EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::Values(Target{"countlog", FuzzCountLog},
                                           Target{"decode_utf8", FuzzDecodeUtf8},
                                           Target{"count_reader", FuzzCountReader},
                                           Target{"exclusion_reader", FuzzExclusionReader},
                                           Target{"source_analysis", FuzzSourceAnalysis}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx::fuzz
