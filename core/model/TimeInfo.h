// TimeInfo.h - CQvrnxTimeInfo, the displayed first and last date and time of a program.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// Each text is the displayed date and time joined by one blank.
class CQvrnxTimeInfo {
  public:
    CQvrnxTimeInfo() = default;
    virtual ~CQvrnxTimeInfo();

    std::u16string GetLastDateTime() const { return lastDateTime_; }
    void SetLastDateTime(std::u16string_view text) { lastDateTime_ = text; }
    std::u16string GetFirstDateTime() const { return firstDateTime_; }
    void SetFirstDateTime(std::u16string_view text) { firstDateTime_ = text; }

  private:
    std::u16string lastDateTime_;
    std::u16string firstDateTime_;
};

}  // namespace qvrnx
