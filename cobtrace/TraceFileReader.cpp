// TraceFileReader.cpp - lines found with memchr in a buffer that is refilled from the file,
// the unfinished tail moved to the front first.
#include "cobtrace/TraceFileReader.h"

#include <cstring>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/Messages.h"
#include "core/base/Unicode.h"

namespace qvrnx::cobtrace {

TraceFileReader::TraceFileReader(const std::string& path, size_t bufferSize)
    : path_(path), buffer_(bufferSize) {
    if (int error = file_.OpenForReading(Utf8ToUtf16(path)); error != 0) {
        throw CobtraceError(messages::CannotOpen(path, error));
    }
}

bool TraceFileReader::Next(std::string_view& line) {
    while (true) {
        const char* begin = buffer_.data() + start_;
        const void* newline = std::memchr(begin, '\n', end_ - start_);
        if (newline != nullptr) {
            size_t length = static_cast<const char*>(newline) - begin;
            start_ += length + 1;
            if (length > 0 && begin[length - 1] == '\r') {
                --length;
            }
            line = std::string_view(begin, length);
            ++lineNumber_;
            return true;
        }
        if (endOfFile_) {
            if (start_ < end_) {
                throw CobtraceError(messages::TraceCutShort(path_, lineNumber_ + 1));
            }
            return false;
        }
        if (!Refill()) {
            throw CobtraceError(messages::TraceLineTooLong(path_, lineNumber_ + 1));
        }
    }
}

// Moves the unfinished line to the front and reads behind it; false when the buffer holds
// nothing but one unfinished line.
bool TraceFileReader::Refill() {
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    if (end_ == buffer_.size()) {
        return false;
    }
    size_t got = 0;
    if (int error = file_.Read(buffer_.data() + end_, buffer_.size() - end_, got); error != 0) {
        throw CobtraceError(messages::CannotRead(path_, error));
    }
    end_ += got;
    endOfFile_ = got == 0;
    return true;
}

}  // namespace qvrnx::cobtrace
