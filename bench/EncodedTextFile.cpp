// EncodedTextFile.cpp - encoding and writing generated text files in large blocks.
#include "bench/EncodedTextFile.h"

#include "core/base/Unicode.h"

namespace qvrnx::bench {
namespace {

// UTF-16 units collected before they are encoded and written in one go.
constexpr size_t kBlockUnits = 256 * 1024;

}  // namespace

EncodedTextFile::~EncodedTextFile() {
    // Closing here also flushes lines still pending.
    Close();
}

int EncodedTextFile::Create(std::u16string_view path, TextEncoding encoding) {
    encoding_ = encoding;
    // Only Shift JIS needs the converter; if it cannot be created, -1 is returned and the file is
    // not created.
    if (encoding == TextEncoding::ShiftJis) {
        toCp932_ =
            platform::CodePageConverter::Create(platform::CodePageConverter::Kind::Utf16ToCp932);
        if (!toCp932_) {
            return -1;
        }
    }
    bytesWritten_ = 0;
    // A new Create replaces any earlier error with this result.
    error_ = file_.CreateForWriting(path);
    return error_;
}

void EncodedTextFile::WriteLine(std::u16string_view line) {
    pending_ += line;
    // Every line ends in CR LF.
    pending_ += u"\r\n";
    // Lines collect until about 256K UTF-16 units, then they are encoded and written together.
    if (pending_.size() >= kBlockUnits) {
        Flush();
    }
}

void EncodedTextFile::Flush() {
    if (pending_.empty()) {
        return;
    }
    encoded_.clear();
    if (encoding_ == TextEncoding::ShiftJis) {
        toCp932_->FromUtf16(pending_, encoded_);
    } else {
        encoded_ = Utf16ToUtf8(pending_);
    }
    // Pending text is dropped even when it was not written, so it never builds up after an error.
    pending_.clear();
    // After the first error, later blocks are still encoded but not written, and `error_` keeps
    // that first error.
    if (error_ == 0 && file_.IsOpen()) {
        error_ = file_.Write(encoded_.data(), encoded_.size());
        bytesWritten_ += encoded_.size();
    }
}

int EncodedTextFile::Close() {
    if (!file_.IsOpen()) {
        // Closing an already closed file just returns the stored error again.
        return error_;
    }
    Flush();
    const int closeError = file_.Close();
    // An earlier write error takes precedence over the error from closing.
    if (error_ == 0) {
        error_ = closeError;
    }
    return error_;
}

}  // namespace qvrnx::bench
