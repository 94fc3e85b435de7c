// RecordingReporter.h - a Reporter and a Progress that keep what they are given, for tests
// that check which messages, progress texts and progress values an operation raised.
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

class RecordingProgress : public Progress {
  public:
    void SetProgressText(int messageId) override { ids.push_back(messageId); }
    void SetProgress(int perMille) override { values.push_back(perMille); }

    std::vector<int> ids;     // the progress texts
    std::vector<int> values;  // the progress values, in thousandths
};

}  // namespace qvrnx::testsupport
