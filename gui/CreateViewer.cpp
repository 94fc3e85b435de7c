// CreateViewer.cpp - the Viewer command's work and the source preparation, step by step.
#include "gui/CreateViewer.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "core/base/Progress.h"
#include "core/coverage/BuildProgramCoverage.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/platform/FileSystem.h"
#include "gui/GuiReporter.h"
#include "gui/GuiSettings.h"
#include "gui/GuiTextIds.h"
#include "gui/ViewerRows.h"
#include "gui/ViewerTemplateList.h"
#include "viewer/CTreeListView.h"
#include "viewer/CViewerDocTemplate.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/CViewerTreeFrame.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

// Object names carry the numeric dialog and control ids. The caption depends on the job: open
// COUNTLOG for job 1 and viewer for job 0.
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

// The job runs once, queued, so that it starts after this show event returns and the dialog is on
// screen. `started_` keeps a later show from running it again.
void CQVRNXCreateViewer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    QMetaObject::invokeMethod(this, &CQVRNXCreateViewer::RunJob, Qt::QueuedConnection);
}

// `result_` stays 1 until a job returns. The dialog closes as accepted only for 0.
void CQVRNXCreateViewer::RunJob() {
    result_ = request_.job == kPrepareOnly ? Prepare() : BuildViewer();
    done(result_ == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// `repaint` paints the label at once, because the job runs on the GUI thread without returning to
// the event loop between steps.
void CQVRNXCreateViewer::ShowStep(int textId) {
    step_->setText(ResourceChain::Text(textId));
    step_->repaint();
}

}  // namespace qvrnx

namespace qvrnx {
namespace {

// Shows each step of a coverage build in the dialog's step text.
class StepText final : public Progress {
  public:
    // This class adapts the `Progress` interface to a callback, so each progress id the build
    // sends becomes the dialog's step text.
    explicit StepText(std::function<void(int)> show) : show_(std::move(show)) {}
    void SetProgressText(int messageId) override { show_(messageId); }

  private:
    std::function<void(int)> show_;
};

// Named on the command line, missing files are names to correct once the COUNTLOG is shown.
constexpr int kSourceToCorrect = 10405;
// GuiReporter's `DefaultIcon` shows both of these ids with a warning icon.
constexpr int kExclusionToCorrect = 10406;

// The test case means all test cases when it is empty or exactly equals the catalogue's
// all-test-cases text.
bool MeansAllTestCases(const QString& testCase) {
    return testCase.isEmpty() || testCase == ResourceChain::Text(gui_text::kAllTestCases);
}

}  // namespace

// The map lives on the stack, so the pointer passed in `coverage.exclusions` is valid only during
// the build below. It is used only when a path is given, the load returned 0 and the map holds
// entries.
std::unique_ptr<ProgramCoverage> CQVRNXCreateViewer::BuildCoverage(Reporter& reporter,
                                                                   ExclusionReasonStyle style) {
    ExclusionMap exclusions;
    bool exclusionsLoaded = false;
    if (!request_.exclusionPath.isEmpty()) {
        // A file that cannot be read has been reported; the coverage goes on without it.
        exclusionsLoaded =
            LoadExceptionMap(ToU16(request_.exclusionPath), EncodingOfCode(request_.outputCode),
                             ToU16(request_.workFolder), exclusions, style, reporter) == 0;
    }
    CoverageRequest coverage;
    coverage.countLog = request_.program;
    coverage.testCases = MeansAllTestCases(request_.testCase)
                             ? TestCaseChoice::All()
                             : TestCaseChoice::Named(ToU16(request_.testCase));
    coverage.source.path = ToU16(request_.sourcePath);
    coverage.source.encoding = EncodingOfCode(request_.cobolCode);
    coverage.source.workFolder = ToU16(request_.workFolder);
    coverage.exclusions = exclusionsLoaded && !exclusions.empty() ? &exclusions : nullptr;
    coverage.progressTexts.merging = gui_text::kProgressMerging;
    coverage.progressTexts.readingSource = gui_text::kProgressReadingSource;
    // `steps` outlives the build call, and each progress id it receives goes to `ShowStep`.
    StepText steps([this](int textId) { ShowStep(textId); });
    return BuildProgramCoverage(coverage, reporter, &steps);
}

// If the build fails, this returns 1 before any template, document or frame is created.
int CQVRNXCreateViewer::BuildViewer() {
    CGuiReporter reporter(parentWidget(), gui_text::kCaptionViewer);
    const std::unique_ptr<ProgramCoverage> coverage =
        BuildCoverage(reporter, ExclusionReasonStyle::ExcludedLabel);
    if (!coverage)
        return 1;

    // The template is added first, then the document and the frame are made and given their
    // initial update. The frame's view is then bound to the document before the rows are filled.
    CViewerDocTemplate* docTemplate = templates_->Add(InitViewerDll());
    CViewerTreeDoc* document = docTemplate->CreateNewDocument();
    CViewerTreeFrame* frame = docTemplate->CreateNewFrame(document);
    docTemplate->InitialUpdateFrame(frame, document, false);
    CTreeListView* view = frame->GetView();
    document->SetRowsView(view);

    // An empty test case counts as all test cases for the coverage, but it is checked first here,
    // so its title reads "none" rather than "all".
    const QString label =
        request_.testCase.isEmpty()            ? ResourceChain::Text(gui_text::kViewerTitleNone)
        : MeansAllTestCases(request_.testCase) ? ResourceChain::Text(gui_text::kViewerTitleAll)
                                               : request_.testCase;
    document->SetTitle(
        ResourceChain::Text(gui_text::kViewerTitleLabel) +
        ResourceChain::Format(gui_text::kViewerTitleFormat, label, request_.sourcePath));
    view->SetTabSpace(0);
    FillViewerRows(*view, *coverage);
    frame->show();
    // The document is recorded only after the window is shown, so `ViewerDocument()` stays null
    // when the job fails.
    viewerDocument_ = document;
    return 0;
}

// A COUNTLOG named on the command line whose source or exclusion file is missing is reported as a
// name to correct. The job then stops before any build.
int CQVRNXCreateViewer::Prepare() {
    CGuiReporter reporter(parentWidget(), gui_text::kCaptionOpenCountLog);
    if (request_.startedWithFile) {
        if (!platform::IsRegularFile(ToU16(request_.sourcePath))) {
            reporter.Report(kSourceToCorrect, ToU16(request_.sourcePath));
            return 1;
        }
        if (!request_.exclusionPath.isEmpty() &&
            !platform::IsRegularFile(ToU16(request_.exclusionPath))) {
            reporter.Report(kExclusionToCorrect, ToU16(request_.exclusionPath));
            return 1;
        }
    }
    // The coverage model is built only as a check and is then dropped. Only its success counts.
    return BuildCoverage(reporter, ExclusionReasonStyle::Hash) ? 0 : 1;
}

}  // namespace qvrnx
