// CobolViewerCallDlg.h - CQVRNXCobolViewerCallDlg: the dialog in which the user confirms the
// COBOL source, the test case and the exclusion file, before the viewer opens ("Viewer") or
// after a COUNTLOG was opened ("Open COUNTLOG File").
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qvrnx {

class CQVRNXProgramInf;

class CQVRNXCobolViewerCallDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kViewerTemplate = 144;
    static constexpr int kOpenCountLogTemplate = 146;

    struct Setup {
        const CQVRNXProgramInf* program = nullptr;
        QString currentFolder;
        QString sourceName;
        QString exclusionName;
        QString selectedTestCase;
        int32_t outputCode = 0;
        QString workFolder;
        QString countLogName;
        // Whether "Use exclusion statements" starts checked.
        bool useExclusion = false;
    };

    CQVRNXCobolViewerCallDlg(int templateId, const Setup& setup, QWidget* parent = nullptr);

    // After OK: the completed source and exclusion names, the test case ("*" for all, empty
    // for "None") and the check box.
    const QString& SourceName() const { return sourceName_; }
    const QString& ExclusionName() const { return exclusionName_; }
    const QString& TestCase() const { return testCase_; }
    bool UseExclusion() const { return useExclusion_; }

    // The controls, by their dialog ids.
    QLineEdit* SourceEdit() const { return sourceEdit_; }
    QComboBox* TestCaseList() const { return testCases_; }
    QCheckBox* UseExclusionBox() const { return useExclusionBox_; }
    QLineEdit* ExclusionEdit() const { return exclusionEdit_; }
    QPushButton* ExclusionBrowse() const { return exclusionBrowse_; }
    QPushButton* HelpButton() const { return help_; }
    int CaptionId() const;

    void accept() override;

  private:
    void FillTestCases();
    void FollowCheckBox();
    void BrowseSource();
    void BrowseExclusion();
    void ShowHelp();
    bool Refuse(int messageId, const QString& insert, QLineEdit* focus);

    int templateId_;
    Setup setup_;
    QLineEdit* countLog_;
    QLineEdit* sourceEdit_;
    QPushButton* sourceBrowse_;
    QComboBox* testCases_;
    QCheckBox* useExclusionBox_;
    QLabel* exclusionLabel_;
    QLineEdit* exclusionEdit_;
    QPushButton* exclusionBrowse_;
    QPushButton* help_;
    QString sourceName_;
    QString exclusionName_;
    QString testCase_;
    bool useExclusion_ = false;
};

}  // namespace qvrnx
