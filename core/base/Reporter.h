// Reporter.h - how numbered messages leave the core.
//
// Core code never holds message texts: it names a message by its number with up to two
// inserts and hands it to a Reporter, which the caller implements: it may print the message,
// log it or show it in a box.
#pragma once

#include <string>
#include <utility>

namespace qvrnx {

struct Message {
    Message() = default;
    Message(int id, std::u16string insert1 = {}, std::u16string insert2 = {},
            std::u16string subject = {})
        : id(id),
          insert1(std::move(insert1)),
          insert2(std::move(insert2)),
          subject(std::move(subject)) {}

    int id = 0;
    std::u16string insert1;
    std::u16string insert2;
    // When not empty, the message concerns this one item of a batch (a program of an
    // accumulation run) and is shown as the subject, "：" and the message text.
    std::u16string subject;
};

class Reporter {
  public:
    virtual ~Reporter() = default;
    virtual void Report(const Message& message) = 0;
    void Report(int id, std::u16string insert1 = {}, std::u16string insert2 = {}) {
        Report(Message{id, std::move(insert1), std::move(insert2)});
    }
};

}  // namespace qvrnx
