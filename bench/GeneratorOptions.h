// GeneratorOptions.h - the command line of generate_count_data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/EncodedTextFile.h"

namespace qvrnx::bench {

struct GeneratorOptions {
    uint64_t programs = 10;
    int32_t lines = 1000;  // numbered statement rows per program
    TextEncoding encoding = TextEncoding::ShiftJis;
    uint64_t seed = 1;
    std::u16string outFolder;
    std::u16string countFileName = u"count.cnt";
    uint64_t countMegabytes = 0;  // nonzero: add programs until the COUNT file is this large
    bool writeSources = true;
    uint64_t countLogs = 0;  // nonzero: write this many COUNTLOG files instead of a COUNT file
    int32_t testCases = 3;   // test cases of each COUNTLOG
    int32_t rowsPerPage = 50;
    int32_t nestedPercent = 30;
};

// Parses the arguments after the program name; an empty result means success, anything else
// is the error to print.
std::u16string ParseGeneratorOptions(const std::vector<std::string>& arguments,
                                     GeneratorOptions& options);

// The usage text, one line per element.
std::vector<std::u16string> GeneratorUsage();

}  // namespace qvrnx::bench
