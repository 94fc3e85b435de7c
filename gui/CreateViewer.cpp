// CreateViewer.cpp - the Viewer command's work and the source preparation, step by step.
#include "gui/CreateViewer.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/GuiTextIds.h"
#include "gui/ViewerTemplateList.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

CQVRNXCreateViewer::CQVRNXCreateViewer(const Request& request, ViewerTemplateList* templates,
                                       QWidget* parent)
    : QDialog(parent), request_(request), templates_(templates), step_(new QLabel(this)) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(ResourceChain::Text(request.job == kPrepareOnly ? gui_text::kCaptionOpenCountLog
                                                                   : gui_text::kCaptionViewer));
    step_->setObjectName(QString::number(kStepTextId));
    step_->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(step_);
    setModal(true);
}

void CQVRNXCreateViewer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    QMetaObject::invokeMethod(this, &CQVRNXCreateViewer::RunJob, Qt::QueuedConnection);
}

void CQVRNXCreateViewer::RunJob() {
    result_ = request_.job == kPrepareOnly ? Prepare() : BuildViewer();
    done(result_ == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void CQVRNXCreateViewer::ShowStep(int textId) {
    step_->setText(ResourceChain::Text(textId));
    step_->repaint();
}

}  // namespace qvrnx

// TEMPORARY until the core's coverage model lands: the jobs fail.
namespace qvrnx {
int CQVRNXCreateViewer::BuildViewer() {
    return 1;
}
int CQVRNXCreateViewer::Prepare() {
    return 1;
}
}  // namespace qvrnx
