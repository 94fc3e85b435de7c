// CoverageInfoView.cpp - the coverage figures of the COUNTLOG shown.
#include "gui/CoverageInfoView.h"

#include <QHeaderView>

#include "core/base/AsciiCase.h"
#include "core/coverage/BuildProgramCoverage.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/figures/CoverageFigures.h"
#include "core/messages/MessageIds.h"
#include "gui/GuiReporter.h"
#include "gui/GuiTextIds.h"
#include "gui/QvrnxDoc.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

// Rows are flat and selected whole, and the headers don't react to clicks. Every `updated` signal
// of the document runs `Refresh`, so the figures follow each change of the document.
CQvrnxCoverageInfoView::CQvrnxCoverageInfoView(CQvrnxDoc* document, QWidget* parent)
    : QTreeWidget(parent), document_(document) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(2);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    connect(document_, &CQvrnxDoc::updated, this, &CQvrnxCoverageInfoView::Refresh);
}

void CQvrnxCoverageInfoView::Refresh() {
    // `columnsPending_` starts true and is cleared here, so the header texts and widths are set on
    // the first refresh only. The value column takes what is left of the view's width, clamped at
    // 0. For example, a view 500 pixels wide gives 500 - 180 - 1 = 319.
    if (columnsPending_) {
        columnsPending_ = false;
        setHeaderLabels({ResourceChain::Text(gui_text::kCoverageColumnItem),
                         ResourceChain::Text(gui_text::kCoverageColumnValue)});
        setColumnWidth(0, kItemColumnWidth);
        setColumnWidth(1, std::max(0, width() - kItemColumnWidth - 1));
    }
    // An empty program clears the items and resets `fields_`, so `CurrentFields()` then returns
    // only empty texts.
    if (document_->GetProgram().IsEmpty()) {
        clear();
        fields_ = Fields{};
        return;
    }
    ComputeFigures();
    ShowFields();
}

// The figures are recomputed only while the source counts as prepared. `ComputeFigures` sets that
// flag to 0 when a build fails, so later tree choices do nothing until something sets it back to
// 1.
void CQvrnxCoverageInfoView::OnTreeSelection() {
    if (document_->GetSourcePrepared() != 1 || document_->GetProgram().IsEmpty())
        return;
    ComputeFigures();
    ShowFields();
}

void CQvrnxCoverageInfoView::ShowFields() {
    // The order of the rows matches the `Row` enum, from `kNameRow` (0) to `kExclusionRow` (5).
    const std::pair<QString, QString> rows[] = {
        {fields_.nameLabel, fields_.name},
        {ResourceChain::Text(gui_text::kCoverageRate), fields_.coverage},
        {ResourceChain::Text(gui_text::kCoverageUnexecuted), fields_.unexecuted},
        {ResourceChain::Text(gui_text::kCoverageExecuted), fields_.executed},
        {ResourceChain::Text(gui_text::kCoverageTotal), fields_.total},
        {ResourceChain::Text(gui_text::kCoverageUsesExclusion), fields_.exclusionUsed},
    };
    // Items are recreated only when the count differs, for example after `Refresh` cleared the
    // view for an empty program. Otherwise the existing six items are reused and only their texts
    // are rewritten.
    if (topLevelItemCount() != static_cast<int>(std::size(rows))) {
        clear();
        for (size_t index = 0; index < std::size(rows); ++index)
            new QTreeWidgetItem(this);
    }
    for (int index = 0; index < static_cast<int>(std::size(rows)); ++index) {
        QTreeWidgetItem* row = topLevelItem(index);
        row->setText(0, rows[index].first);
        row->setText(1, rows[index].second);
    }
    // The label column grows to the widest label plus `kLabelGap` but never shrinks below
    // `kItemColumnWidth`. For example, labels needing 200 pixels give 216, and labels needing 100
    // give 180.
    setColumnWidth(0, std::max(kItemColumnWidth, sizeHintForColumn(0) + kLabelGap));
    resizeColumnToContents(1);
}

namespace {

// Passes every message on but the ones this view tells the user about in its own way.
class FilteringReporter final : public Reporter {
  public:
    // `target` is held by reference and must outlive this reporter. Only messages whose id equals
    // `droppedId` are held back.
    FilteringReporter(Reporter& target, int droppedId) : target_(target), droppedId_(droppedId) {}
    void Report(const Message& message) override {
        if (message.id != droppedId_)
            target_.Report(message);
    }

  private:
    Reporter& target_;
    int droppedId_;
};

}  // namespace

// "No" is set first so that every early return below leaves the exclusion row correct. "Yes" is
// set only once a file is named and the document's use flag is exactly 1.
std::unique_ptr<ExclusionMap> CQvrnxCoverageInfoView::LoadExclusions(CGuiReporter& reporter) {
    fields_.exclusionUsed = ResourceChain::Text(gui_text::kNo);
    const CQVRNXProgramInf& program = document_->GetProgram();
    const std::u16string& path = program.GetExclusionFileName();
    if (document_->GetUseExclusion() != 1 || path.empty())
        return nullptr;
    fields_.exclusionUsed = ResourceChain::Text(gui_text::kYes);
    const GuiSettings& settings = document_->Settings();
    // The exclusion file is read in the encoding of the output code setting, not in the COBOL
    // source encoding that `ComputeFigures` uses for the source.
    const TextEncoding encoding = EncodingOfCode(settings.outputCode);
    auto exclusions = std::make_unique<ExclusionMap>();
    // Named on the command line, a file that is no exclusion file goes unmentioned.
    FilteringReporter loadReporter(reporter,
                                   document_->StartedWithThisFile() ? msg::kNotAnExclusionFile : 0);
    std::u16string programId;
    // A return of 0 means the map loaded. Its messages pass through `loadReporter`, while the
    // program id read below reports through the unfiltered `reporter`.
    bool usable = LoadExceptionMap(path, encoding, settings.workFolder, *exclusions,
                                   ExclusionReasonStyle::Hash, loadReporter) == 0;
    // The program id is compared only when the map loaded and `ReadExceptionProgramId` returned 1,
    // and the comparison ignores case. A mismatch gets its own error box here instead of going
    // through the reporter.
    if (usable &&
        ReadExceptionProgramId(path, encoding, settings.workFolder, programId, reporter) == 1 &&
        !EqualsIgnoringCase(programId, program.GetProgramName())) {
        ShowMessage(window(),
                    Message{msg::kExclusionProgramIdMismatch, program.GetProgramName(), programId},
                    gui_text::kCaptionOpenCountLog, BoxIcon::Error);
        usable = false;
    }
    // Any failure also switches exclusions off in the document, so later refreshes skip this file
    // until the use flag is set to 1 again.
    if (!usable) {
        fields_.exclusionUsed = ResourceChain::Text(gui_text::kNo);
        document_->SetUseExclusion(0);
        return nullptr;
    }
    return exclusions;
}

// `fields_` is reset first, so every early return leaves the count rows empty and fills only the
// name row.
void CQvrnxCoverageInfoView::ComputeFigures() {
    fields_ = Fields{};
    const CQVRNXProgramInf& program = document_->GetProgram();
    const CQVRNXTestCaseInf* chosen = document_->GetSelectedTestCaseRecord();
    // Figures for one test case are shown only when a record is selected and the source is
    // prepared. Otherwise the totals of the whole program are shown under the program name label.
    const bool individual = chosen != nullptr && document_->GetSourcePrepared() == 1;
    fields_.nameLabel = ResourceChain::Text(individual ? gui_text::kCoverageTestCaseName
                                                       : gui_text::kCoverageProgramName);
    fields_.name = individual
                       ? (chosen->GetTestCaseName().empty() ? ResourceChain::Text(gui_text::kNone)
                                                            : ToQString(chosen->GetTestCaseName()))
                       : ToQString(program.GetProgramName());
    // Without a source file name or a prepared source, the name row is the only one with text.
    if (program.GetSourceFileName().empty() || document_->GetSourcePrepared() != 1)
        return;

    CGuiReporter reporter(window(), gui_text::kCaptionOpenCountLog);
    // For this reporter only, a file that is not an exclusion file gets a warning icon instead of
    // the default.
    reporter.SetIcon(msg::kNotAnExclusionFile, BoxIcon::Warning);
    // `exclusions` owns the map, and `request.exclusions` points into it, so it must outlive the
    // `BuildProgramCoverage` call.
    const std::unique_ptr<ExclusionMap> exclusions = LoadExclusions(reporter);

    CoverageRequest request;
    request.countLog = &program;
    request.testCases = individual ? TestCaseChoice::Stored(*chosen) : TestCaseChoice::All();
    request.source.path = program.GetSourceFileName();
    request.source.encoding = EncodingOfCode(document_->Settings().cobolCode);
    request.source.workFolder = document_->Settings().workFolder;
    // An empty map is passed as null, just like no file, although the exclusion row may still read
    // "Yes".
    request.exclusions = exclusions && !exclusions->empty() ? exclusions.get() : nullptr;
    const std::unique_ptr<ProgramCoverage> coverage = BuildProgramCoverage(request, reporter);
    if (!coverage) {
        // Further choices in the tree show nothing until a location changes.
        document_->SetSourcePrepared(0);
        return;
    }
    const CoverageFigures& figures = coverage->Figures();
    // The four count texts are set only after a successful build. A failed build leaves them
    // empty.
    fields_.total = QString::number(figures.total);
    fields_.executed = QString::number(figures.executed);
    fields_.unexecuted = QString::number(figures.Unexecuted());
    fields_.coverage = ToQString(FormatCoverage(figures.total, figures.executed));
}

}  // namespace qvrnx
