// AccumulationTestSupport.cpp - record builders, tree descriptions, hex bytes and temporary
// folders for the accumulation tests.
#include "AccumulationTestSupport.h"

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {
namespace {

// Converts the UTF-16 fields of the records to UTF-8, so every description is built as one
// std::string.
std::string Utf8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

std::string DescribeLine(const CQVRNXLineInf& line) {
    return std::to_string(line.GetLineNumber()) + ":" + std::to_string(line.GetRunCount()) + "/" +
           std::to_string(line.GetThirdWord());
}

// Writes a keyed line as key[statement]:count/fourth word; key "1-5", text "MOVE A" and count 3
// with fourth word 0 become "1-5[MOVE A]:3/0". The key is printed as stored, so "01-5" stays
// "01-5".
std::string DescribeLine(const CQVRNXLineInfCopyWord& line) {
    return Utf8(line.GetLineKey()) + "[" + Utf8(line.GetStatementText()) +
           "]:" + std::to_string(line.GetRunCount()) + "/" + std::to_string(line.GetFourthWord());
}

// Serves both unit kinds: overload resolution on DescribeLine picks the format from the element
// type that GetLines() yields.
template <class Unit>
std::string DescribeLinesOf(const Unit& unit) {
    std::string text;
    for (const auto& line : unit.GetLines()) {
        // A space goes only between entries, so a unit without lines is described as the empty
        // string.
        if (!text.empty()) {
            text += " ";
        }
        text += DescribeLine(line);
    }
    // The suffix appears only when the stored count and the list size differ, so an expected
    // string without it also checks that the count was kept in step; two lines with a stored count
    // of 3 give "... (stored count 3)".
    if (static_cast<size_t>(unit.GetLineCount()) != unit.GetLines().size()) {
        text += " (stored count " + std::to_string(unit.GetLineCount()) + ")";
    }
    return text;
}

// Prints one header line for the program, then each test case indented by one space and each of
// its units by two, every record ending in a newline; unit lines reuse DescribeLinesOf.
template <class Program>
std::string DescribeTreeOf(const Program& program) {
    std::ostringstream out;
    out << "program " << Utf8(program.GetProgramName()) << " source["
        << Utf8(program.GetSourceFileName()) << "] csv[" << Utf8(program.GetCsvFileName())
        << "] exclusion[" << Utf8(program.GetExclusionFileName()) << "] mode "
        << program.GetAccumulationMode() << " format " << program.GetFormatWord() << " test cases "
        << program.GetTestCaseCount() << " first " << Utf8(program.GetFirstDate()) << " "
        << Utf8(program.GetFirstTime()) << " last " << Utf8(program.GetLastDate()) << " "
        << Utf8(program.GetLastTime()) << " current " << Utf8(program.GetCurrentTestCaseName())
        << " trailing " << program.GetTrailingWord() << "\n";
    for (const auto& testCase : program.GetTestCases()) {
        out << " test case " << Utf8(testCase->GetTestCaseName()) << " word8 "
            << testCase->GetWord8() << " inserted " << testCase->GetInsertedLines() << " deleted "
            << testCase->GetDeletedLines() << " units " << testCase->GetProgramUnitCount()
            << " first " << Utf8(testCase->GetFirstDate()) << " " << Utf8(testCase->GetFirstTime())
            << " last " << Utf8(testCase->GetLastDate()) << " " << Utf8(testCase->GetLastTime())
            << "\n";
        for (const auto& unit : testCase->GetProgramUnits()) {
            out << "  unit " << Utf8(unit->GetUnitName()) << " procedure "
                << unit->GetProcedureDivisionLine() << ": " << DescribeLinesOf(*unit) << "\n";
        }
    }
    return out.str();
}

}  // namespace

// Passes the rows to AddLine in the order given; the caller owns the returned unit.
std::unique_ptr<CQVRNXInSideProgramInf> MakeUnit(std::u16string_view name,
                                                 int32_t procedureDivisionLine,
                                                 const std::vector<LineRow>& lines) {
    auto unit = std::make_unique<CQVRNXInSideProgramInf>(name, procedureDivisionLine);
    for (const auto& line : lines) {
        unit->AddLine(CQVRNXLineInf(line.number, line.runCount, line.thirdWord));
    }
    return unit;
}

// Keyed counterpart: each row supplies key, statement text, run count and fourth word.
std::unique_ptr<CQVRNXInSideProgramInfCopyWord> MakeUnit(std::u16string_view name,
                                                         int32_t procedureDivisionLine,
                                                         const std::vector<KeyLineRow>& lines) {
    auto unit = std::make_unique<CQVRNXInSideProgramInfCopyWord>(name, procedureDivisionLine);
    for (const auto& line : lines) {
        unit->AddLine(CQVRNXLineInfCopyWord(line.key, line.text, line.runCount, line.fourthWord));
    }
    return unit;
}

std::string DescribeLines(const CQVRNXInSideProgramInf& unit) {
    return DescribeLinesOf(unit);
}
std::string DescribeLines(const CQVRNXInSideProgramInfCopyWord& unit) {
    return DescribeLinesOf(unit);
}

std::string DescribeTree(const CQVRNXProgramInf& program) {
    return DescribeTreeOf(program);
}
std::string DescribeTree(const CQVRNXProgramInfCopyWord& program) {
    return DescribeTreeOf(program);
}

// Collects hex digits into a pair and emits one byte per complete pair; "0a FF # note\n10" gives
// the bytes 0x0A, 0xFF and 0x10, with letters of either case accepted.
std::string HexBytes(std::string_view hex) {
    std::string bytes;
    std::string pair;
    for (size_t at = 0; at < hex.size(); ++at) {
        const char c = hex[at];
        if (c == '#') {
            // Jumps to the newline that ends the comment, and the loop's increment then steps past
            // it; a comment with no newline ends the input.
            at = hex.find('\n', at);
            if (at == std::string_view::npos) {
                break;
            }
            continue;
        }
        // White space inside a pair is an error, so "A B" throws rather than being read as the
        // byte 0xAB.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!pair.empty()) {
                throw std::invalid_argument("odd hex digit");
            }
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            throw std::invalid_argument("not a hex digit");
        }
        pair += c;
        if (pair.size() == 2) {
            // Two hex digits give 0 to 255, stored into a char by its bit pattern.
            bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
            pair.clear();
        }
    }
    // A lone trailing digit, as in "ABC", throws instead of being dropped.
    if (!pair.empty()) {
        throw std::invalid_argument("odd hex digit");
    }
    return bytes;
}

// Writes each byte as two uppercase digits with single spaces between, so the bytes 0x0A and 0xFF
// give "0A FF" and empty input gives an empty string.
std::string ToHex(std::string_view bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Iterating as unsigned char keeps byte >> 4 within 0 to 15 for bytes above 0x7F.
    for (unsigned char byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace qvrnx::testsupport
