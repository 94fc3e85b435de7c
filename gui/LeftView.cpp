// LeftView.cpp - the tree of the program and its test cases.
#include "gui/LeftView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/csv/DateFormats.h"
#include "core/model/TimeInfo.h"
#include "core/platform/Language.h"
#include "gui/GuiTextIds.h"
#include "gui/QvrnxDoc.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// A tree item that owns the time info of its first and last accumulation.
class TimeInfoItem : public QTreeWidgetItem {
  public:
    // The image index is a CLeftView::Image value that ImageOf reads back later; the two
    // date-times are kept as given.
    TimeInfoItem(int image, const QString& text, const QString& first, const QString& last)
        : image_(image) {
        setText(0, text);
        info_.SetFirstDateTime(ToU16(first));
        info_.SetLastDateTime(ToU16(last));
    }
    int Image() const { return image_; }
    const CQvrnxTimeInfo& Info() const { return info_; }

  private:
    int image_;
    CQvrnxTimeInfo info_;
};

// Gives null for any item that is not a TimeInfoItem, which ImageOf and the date-time getters turn
// into -1 or an empty string.
const TimeInfoItem* AsTimeInfo(const QTreeWidgetItem* item) {
    return dynamic_cast<const TimeInfoItem*>(item);
}

}  // namespace

// Only the date is reformatted for the user's languages; the time is appended unchanged after one
// blank.
QString DisplayDateTime(const std::u16string& storedDate, const std::u16string& storedTime) {
    return ToQString(
        FormatDisplayDate(storedDate, platform::UiLanguage(), platform::UserDefaultLanguage()) +
        u" " + storedTime);
}

CLeftView::CLeftView(CQvrnxDoc* document, QWidget* parent)
    : QTreeWidget(parent), document_(document) {
    // No items are built here; Refresh runs on each updated signal of the document.
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::currentItemChanged, this, &CLeftView::OnCurrentItemChanged);
    connect(document_, &CQvrnxDoc::updated, this, &CLeftView::Refresh);
}

CLeftView::~CLeftView() = default;

int CLeftView::ImageOf(const QTreeWidgetItem* item) {
    const TimeInfoItem* info = AsTimeInfo(item);
    return info != nullptr ? info->Image() : -1;
}

QString CLeftView::FirstDateTimeOf(const QTreeWidgetItem* item) {
    const TimeInfoItem* info = AsTimeInfo(item);
    return info != nullptr ? ToQString(info->Info().GetFirstDateTime()) : QString();
}

QString CLeftView::LastDateTimeOf(const QTreeWidgetItem* item) {
    const TimeInfoItem* info = AsTimeInfo(item);
    return info != nullptr ? ToQString(info->Info().GetLastDateTime()) : QString();
}

void CLeftView::Refresh() {
    // The flag mutes OnCurrentItemChanged while clear() and the new items move the current item,
    // so a rebuild neither selects a test case nor emits dateTimesChosen.
    refreshing_ = true;
    clear();
    documentState_ = document_->GetState();
    const CQVRNXProgramInf& program = document_->GetProgram();
    // Without a loaded file, or when the program has no name, the tree is left empty.
    if (document_->IsLoaded() && !program.GetProgramName().empty()) {
        const qreal ratio = devicePixelRatioF();
        const QIcon programIcon(
            ResourceChain::Picture(gui_picture::kTreeProgram, QSize(16, 16), ratio));
        const QIcon headingIcon(
            ResourceChain::Picture(gui_picture::kTreeTestCaseHeading, QSize(16, 16), ratio));
        const QIcon testCaseIcon(
            ResourceChain::Picture(gui_picture::kTreeTestCase, QSize(16, 16), ratio));
        // The program item and the heading both carry the program's date-times, so choosing either
        // one shows the same range in the upper view.
        const QString first = DisplayDateTime(program.GetFirstDate(), program.GetFirstTime());
        const QString last = DisplayDateTime(program.GetLastDate(), program.GetLastTime());

        // The tree owns each item once it is added, and the next clear() deletes them.
        auto* programItem =
            new TimeInfoItem(kProgramImage, ToQString(program.GetProgramName()), first, last);
        programItem->setIcon(0, programIcon);
        addTopLevelItem(programItem);
        auto* heading = new TimeInfoItem(
            kHeadingImage, ResourceChain::Text(gui_text::kTestCaseHeading), first, last);
        heading->setIcon(0, headingIcon);
        programItem->addChild(heading);
        // Children are added in GetTestCases order, so a child's index under the heading equals
        // its position in that list, which ChooseTestCaseOf relies on.
        for (const auto& testCase : program.GetTestCases()) {
            const QString name = testCase->GetTestCaseName().empty()
                                     ? ResourceChain::Text(gui_text::kNone)
                                     : ToQString(testCase->GetTestCaseName());
            auto* item = new TimeInfoItem(
                kTestCaseImage, name,
                DisplayDateTime(testCase->GetFirstDate(), testCase->GetFirstTime()),
                DisplayDateTime(testCase->GetLastDate(), testCase->GetLastTime()));
            item->setIcon(0, testCaseIcon);
            heading->addChild(item);
        }
        programItem->setExpanded(true);
        heading->setExpanded(true);
    }
    refreshing_ = false;
}

void CLeftView::ChooseTestCaseOf(const QTreeWidgetItem* item) {
    // Only a test-case item under a named program yields an index: for example, the third child of
    // the heading selects 2. The program item, the heading, a null item or an unnamed program all
    // select -1.
    const bool testCase =
        ImageOf(item) == kTestCaseImage && !document_->GetProgram().GetProgramName().empty();
    // The test case is chosen by its place, so that one listed as "None" (without a name) and
    // one that shares its name with another are chosen as themselves.
    const QTreeWidgetItem* heading = testCase ? item->parent() : nullptr;
    document_->SelectTestCase(
        heading != nullptr ? heading->indexOfChild(const_cast<QTreeWidgetItem*>(item)) : -1);
}

// Order matters: the date-times go out first, then the document's selection changes, and
// testCaseChosen fires only when GetSourcePrepared() returns 1, after the selection is already
// stored.
void CLeftView::OnCurrentItemChanged(QTreeWidgetItem* current) {
    if (refreshing_ || current == nullptr)
        return;
    emit dateTimesChosen(FirstDateTimeOf(current), LastDateTimeOf(current));
    ChooseTestCaseOf(current);
    if (document_->GetSourcePrepared() == 1)
        emit testCaseChosen();
}

// Selecting on press means the customContextMenuRequested handler, which runs afterwards, finds
// the clicked item already current.
void CLeftView::mousePressEvent(QMouseEvent* event) {
    // The right button chooses the item under the mouse before the menu opens.
    if (event->button() == Qt::RightButton) {
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
            setCurrentItem(item);
    }
    QTreeWidget::mousePressEvent(event);
}

void CLeftView::keyPressEvent(QKeyEvent* event) {
    // The menu key and Shift+F10 are consumed here and never reach QTreeWidget; the frame then
    // opens the tree menu at a fixed offset.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        emit menuKeyPressed();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// The current item's test case is written to the document just before the Viewer runs, so the
// viewer uses what the tree shows even if the document's selection changed since.
void CLeftView::OnViewer() {
    if (!document_->IsLoaded())
        return;
    ChooseTestCaseOf(currentItem());
    document_->OnViewer();
}

}  // namespace qvrnx
