// GuiReporter.cpp - message boxes for reported messages.
#include "gui/GuiReporter.h"

#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

QString MessageText(const Message& message) {
    return ToQString(ResourceChain::Catalogue().Format(message));
}

}  // namespace

CGuiReporter::CGuiReporter(QWidget* owner, int captionId) : owner_(owner), captionId_(captionId) {}

// The listed ids get a warning or information icon, and every other id gets the error icon.
BoxIcon CGuiReporter::DefaultIcon(int messageId) {
    switch (messageId) {
        case 10403:
        case 10405:
        case 10406:
            return BoxIcon::Warning;
        case 20313:
        case 61215:
            return BoxIcon::Information;
        default:
            return BoxIcon::Error;
    }
}

// Every id is recorded in `reported_`, in order, before its box is shown. An icon set for that id
// in `icons_` wins over `DefaultIcon`.
void CGuiReporter::Report(const Message& message) {
    reported_.push_back(message.id);
    const auto icon = icons_.find(message.id);
    ShowMessage(owner_, message, captionId_,
                icon != icons_.end() ? icon->second : DefaultIcon(message.id));
}

// The message text comes from the catalogue, and the caption is the catalogue text of `captionId`.
void ShowMessage(QWidget* owner, const Message& message, int captionId, BoxIcon icon) {
    ShowMessageBox(owner, MessageText(message), ResourceChain::Text(captionId), icon);
}

// This returns true only when the answer is Yes. Any other answer gives false.
bool AskYesNo(QWidget* owner, const Message& message, int captionId) {
    return ShowMessageBox(owner, MessageText(message), ResourceChain::Text(captionId),
                          BoxIcon::Question, BoxButtons::YesNo) == BoxAnswer::Yes;
}

}  // namespace qvrnx
