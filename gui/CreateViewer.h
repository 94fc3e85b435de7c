// CreateViewer.h - CQVRNXCreateViewer: the small modal dialog that does the work of the Viewer
// command (job 0: build a viewer window) or of the source preparation after a COUNTLOG is
// opened (job 1: check that the source and exclusion file fit the COUNTLOG), showing each step.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/exclusion/ExclusionFile.h"

class QLabel;

namespace qvrnx {

class CQVRNXProgramInf;
class ProgramCoverage;
class Reporter;
class CViewerTreeDoc;
class ViewerTemplateList;

class CQVRNXCreateViewer : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 141;
    static constexpr int kStepTextId = 1021;
    enum Job { kBuildViewer = 0, kPrepareOnly = 1 };

    struct Request {
        const CQVRNXProgramInf* program = nullptr;
        QString sourcePath;
        // Empty: no exclusion file.
        QString exclusionPath;
        // "*" or empty: all test cases merged; otherwise the test case of that name.
        QString testCase;
        QString workFolder;
        int32_t cobolCode = 0;
        int32_t outputCode = 0;
        int job = kBuildViewer;
        // The COUNTLOG was named on the program's command line (job 1 then reports missing
        // files as names to correct later).
        bool startedWithFile = false;
    };

    // `templates` receives the template of the viewer window that job 0 opens.
    CQVRNXCreateViewer(const Request& request, ViewerTemplateList* templates,
                       QWidget* parent = nullptr);

    // 0 when every step succeeded; after a modal run.
    int Result() const { return result_; }
    // The document of the viewer window that job 0 opened, or null.
    CViewerTreeDoc* ViewerDocument() const { return viewerDocument_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void RunJob();
    // The coverage model of the request (its exclusion file, if any, read in `style`), or
    // null after the failing step was reported.
    std::unique_ptr<ProgramCoverage> BuildCoverage(Reporter& reporter, ExclusionReasonStyle style);
    int BuildViewer();
    int Prepare();
    void ShowStep(int textId);

    Request request_;
    ViewerTemplateList* templates_;
    QLabel* step_;
    int result_ = 1;
    bool started_ = false;
    CViewerTreeDoc* viewerDocument_ = nullptr;
};

}  // namespace qvrnx
