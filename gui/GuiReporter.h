// GuiReporter.h - shows each message that the core reports as a modal message box of the main
// window, with the caption of the function area and the icon the message calls for.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "core/base/Reporter.h"
#include "viewer/MessageBoxes.h"

namespace qvrnx {

class CGuiReporter final : public Reporter {
  public:
    // `captionId` names the caption (the product title by default).
    explicit CGuiReporter(QWidget* owner, int captionId = 59411);

    // The icon of a message unless set here: warning for names missing that can be corrected
    // later (10403, 10405, 10406), information for completion notices (20313, 61215), error
    // for every other one.
    static BoxIcon DefaultIcon(int messageId);
    void SetIcon(int messageId, BoxIcon icon) { icons_[messageId] = icon; }

    using Reporter::Report;
    void Report(const Message& message) override;

    // The ids reported so far, in order.
    const std::vector<int>& ReportedIds() const { return reported_; }

  private:
    QPointer<QWidget> owner_;
    int captionId_;
    std::map<int, BoxIcon> icons_;
    std::vector<int> reported_;
};

// Shows one catalogue message (with inserts) as CGuiReporter does.
void ShowMessage(QWidget* owner, const Message& message, int captionId, BoxIcon icon);
// A Yes/No question; true for Yes.
bool AskYesNo(QWidget* owner, const Message& message, int captionId);

}  // namespace qvrnx
