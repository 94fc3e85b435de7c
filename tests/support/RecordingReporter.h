// RecordingReporter.h - a Reporter and a ProgressText that keep what they are given, for tests
// that check which messages and progress texts an operation raised.
#pragma once

#include <vector>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"

namespace qvrnx::testsupport {

class RecordingReporter : public Reporter {
  public:
    using Reporter::Report;
    void Report(const Message& message) override { messages.push_back(message); }

    // The ids of the messages, in the order reported.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Message& message : messages) {
            ids.push_back(message.id);
        }
        return ids;
    }

    std::vector<Message> messages;
};

class RecordingProgressText : public ProgressText {
  public:
    void SetProgressText(int messageId) override { ids.push_back(messageId); }

    std::vector<int> ids;
};

}  // namespace qvrnx::testsupport
