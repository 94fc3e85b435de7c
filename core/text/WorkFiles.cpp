// WorkFiles.cpp - UTF-16 little-endian working copies of text files in the work folder.
#include "core/text/WorkFiles.h"

#include "core/messages/MessageIds.h"
#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/SystemErrorText.h"
#include "core/platform/TemporaryFile.h"
#include "core/text/ByteLength.h"
#include "core/text/TextFileConverters.h"

namespace qvrnx {
namespace {

// Byte order argument of ConvertUtf8ToUtf16 and ConvertUtf16ToUtf8 for little-endian.
constexpr int kLittleEndianUtf8Argument = 4;
constexpr int kLittleEndianUtf16Argument = 3;

bool ReportIfFailed(const ConversionResult& result, Reporter& reporter) {
    if (result.succeeded) {
        return true;
    }
    reporter.Report(msg::kInternalError, platform::SystemErrorText(result.errorCode));
    return false;
}

ConversionResult ConvertToWorkFile(std::u16string_view sourcePath, TextEncoding sourceEncoding,
                                   std::u16string_view workPath, size_t maxLines) {
    if (sourceEncoding == TextEncoding::Utf8) {
        return ConvertUtf8ToUtf16(sourcePath, workPath, kLineEndCrLf, kLittleEndianUtf8Argument,
                                  false, maxLines);
    }
    return ConvertShiftJisToUtf16(sourcePath, workPath, kLineEndCrLf, kEncodingUtf16LittleEndian,
                                  false, maxLines);
}

ConversionResult ConvertFromWorkFile(TextEncoding finalEncoding, std::u16string_view workPath,
                                     std::u16string_view outputPath) {
    if (finalEncoding == TextEncoding::Utf8) {
        return ConvertUtf16ToUtf8(workPath, outputPath, kLineEndCrLf, kLittleEndianUtf16Argument,
                                  true);
    }
    return ConvertUtf16ToShiftJis(workPath, outputPath, kLineEndCrLf, kEncodingUtf16LittleEndian);
}

// Makes a new, empty file beside `finalPath` (same folder, so that a rename can replace the
// final file in one step) and returns its path in `siblingPath`. 0 or the error number.
int CreateSiblingOf(std::u16string_view finalPath, std::u16string& siblingPath) {
    platform::File sibling;
    const int error = sibling.CreateSiblingForWriting(finalPath, siblingPath);
    if (error != 0) {
        return error;
    }
    const int closeError = sibling.Close();
    if (closeError != 0) {
        platform::RemoveFile(siblingPath);
    }
    return closeError;
}

}  // namespace

WorkFileRemover::~WorkFileRemover() {
    if (!path.empty()) {
        platform::RemoveFile(path);
    }
}

std::u16string CreateWorkFile(std::u16string_view workFolder, Reporter& reporter) {
    std::u16string path;
    const int error = platform::CreateUniqueFile(workFolder, kWorkFilePrefix, path);
    if (error != 0) {
        reporter.Report(msg::kWorkFolderError, std::u16string(workFolder),
                        platform::SystemErrorText(error));
        return {};
    }
    if (ExceedsNameLimit(path)) {
        reporter.Report(msg::kFileNameTooLong, path);
        platform::RemoveFile(path);
        return {};
    }
    return path;
}

bool ReadAsUtf16(std::u16string_view sourcePath, TextEncoding sourceEncoding,
                 std::u16string_view workFolder, Reporter& reporter, std::u16string& workPath,
                 size_t maxLines) {
    workPath = CreateWorkFile(workFolder, reporter);
    if (workPath.empty()) {
        return false;
    }
    const ConversionResult result =
        ConvertToWorkFile(sourcePath, sourceEncoding, workPath, maxLines);
    if (!ReportIfFailed(result, reporter)) {
        // The converter deletes what it wrote, but not a file it could not open.
        platform::RemoveFile(workPath);
        workPath.clear();
        return false;
    }
    return true;
}

bool WriteFromUtf16(TextEncoding finalEncoding, std::u16string_view workPath,
                    std::u16string_view finalPath, Reporter& reporter) {
    std::u16string siblingPath;
    const int error = CreateSiblingOf(finalPath, siblingPath);
    if (error != 0) {
        reporter.Report(msg::kInternalError, platform::SystemErrorText(error));
        return false;
    }
    ConversionResult result = ConvertFromWorkFile(finalEncoding, workPath, siblingPath);
    if (result.succeeded) {
        const int renameError = platform::RenameReplacing(siblingPath, finalPath);
        if (renameError != 0) {
            result = ConversionResult::Failure(kSideOutput, {}, renameError);
        }
    }
    if (!result.succeeded) {
        // The converter deletes what it wrote, but not the empty sibling made for it.
        platform::RemoveFile(siblingPath);
    }
    return ReportIfFailed(result, reporter);
}

}  // namespace qvrnx
