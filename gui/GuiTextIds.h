// GuiTextIds.h - names for the texts and pictures of QVK7TRC1 that the GUI shows, and for the
// command ids that identify its menu items, buttons and accelerators.
#pragma once

namespace qvrnx::gui_text {

// The product, the document template and the settings.
inline constexpr int kProductTitle = 59411;
inline constexpr int kDocumentTemplate = 128;
inline constexpr int kNoTitle = 20331;
inline constexpr int kRegistryName = 20327;
inline constexpr int kTempVariable = 20283;
inline constexpr int kDefaultOutsideProgram = 58112;
// A format with two inserts, the document title first and the product title second, in the order
// UpdateTitle passes them.
inline constexpr int kWindowTitleFormat = 45046;

// Menu popups and items.
inline constexpr int kMenuFile = 45001;
// Popup titles of the menu bar, which BuildMenus adds in the order File, Commands, View, Options,
// Help.
inline constexpr int kMenuCommands = 45002;
inline constexpr int kMenuView = 45003;
inline constexpr int kMenuOptions = 45004;
inline constexpr int kMenuHelp = 45005;
// Titles of the two context menus: the tree menu holds only kItemTreeViewer and the list menu
// holds only kItemChange.
inline constexpr int kMenuTreeOperation = 45030;
inline constexpr int kMenuChangeInformation = 45032;
inline constexpr int kItemNewCountLog = 45010;
inline constexpr int kItemOpenCountLog = 45011;
inline constexpr int kItemOpenCsv = 45012;
inline constexpr int kItemOpenExclusion = 45013;
inline constexpr int kItemSourceLocation = 45014;
inline constexpr int kItemCsvDestination = 45015;
inline constexpr int kItemExclusionLocation = 45016;
// Text of the disabled placeholder that the File menu shows while the recent-file list is empty.
inline constexpr int kItemRecentFiles = 45017;
inline constexpr int kItemExit = 45018;
inline constexpr int kItemAccumulate = 45019;
inline constexpr int kItemViewer = 45020;
inline constexpr int kItemFormOutput = 45021;
inline constexpr int kItemExclusionNumber = 45022;
// Each bar text serves twice: as the View menu toggle and as the bar's own title.
inline constexpr int kItemToolBar = 45023;
inline constexpr int kItemCommandBar = 45024;
inline constexpr int kItemStatusBar = 45025;
inline constexpr int kItemSettings = 45026;
// Text of both the Help menu command and the separate F1 command.
inline constexpr int kItemHelp = 45027;
inline constexpr int kItemAbout = 45028;
inline constexpr int kItemTreeViewer = 45031;
inline constexpr int kItemChange = 45033;
// A format with two inserts, the 1-based entry number and the file path, as UpdateRecentFileMenu
// builds each entry.
inline constexpr int kRecentFileEntry = 45045;

// The command button bar.
inline constexpr int kButtonAccumulation = 45040;
// Texts of the command bar's push buttons, kept apart from the menu item texts of the same
// commands.
inline constexpr int kButtonViewer = 45041;
inline constexpr int kButtonFormOutput = 45042;
inline constexpr int kButtonExclusionNumber = 45043;

// The status bar.
inline constexpr int kStatusReady = 57345;
// The status-bar indicator texts are also used as the labels' object names; every label is shown
// disabled.
inline constexpr int kIndicatorKana = 59142;
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;

// Captions of message boxes.
inline constexpr int kCaptionAccumulation = 59408;
// Captions for message boxes of particular function areas, used where a message should not carry
// kProductTitle, the CGuiReporter default caption.
inline constexpr int kCaptionFormOutput = 59409;
inline constexpr int kCaptionExclusionFile = 59410;
inline constexpr int kCaptionChange = 59413;
inline constexpr int kCaptionViewer = 59419;
inline constexpr int kCaptionSettings = 59420;
inline constexpr int kCaptionOpenCountLog = 61230;

// The viewer window's title.
inline constexpr int kViewerTitleLabel = 59418;
inline constexpr int kViewerTitleAll = 59415;
inline constexpr int kViewerTitleNone = 59417;
inline constexpr int kViewerTitleFormat = 46081;
inline constexpr int kProcedureDivisionRow = 46080;

// The tree and the upper list.
inline constexpr int kTestCaseHeading = 20260;
// Shown in the tree in place of an empty test-case name; such an item is still chosen by its
// position, not by this text.
inline constexpr int kNone = 20261;
inline constexpr int kColumnItem = 20256;
inline constexpr int kColumnValue = 20257;
inline constexpr int kRowSourceLocation = 32795;
inline constexpr int kRowCsvDestination = 32796;
inline constexpr int kRowExclusionLocation = 32797;
inline constexpr int kRowType = 20252;
inline constexpr int kRowMode = 20253;
inline constexpr int kRowFirstDateTime = 20254;
inline constexpr int kRowLastDateTime = 20255;
inline constexpr int kTypeCobol = 20263;
inline constexpr int kModeNoNumber = 20264;
inline constexpr int kModeNumber = 20265;

// The coverage view.
inline constexpr int kCoverageColumnItem = 61222;
inline constexpr int kCoverageColumnValue = 61223;
inline constexpr int kCoverageProgramName = 61224;
inline constexpr int kCoverageTestCaseName = 61229;
inline constexpr int kCoverageRate = 61225;
inline constexpr int kCoverageTotal = 61226;
inline constexpr int kCoverageExecuted = 61227;
inline constexpr int kCoverageUnexecuted = 61228;
inline constexpr int kCoverageUsesExclusion = 61233;
inline constexpr int kYes = 61234;
inline constexpr int kNo = 61235;

// File kinds and labels of the Change, viewer and open-COUNTLOG dialogs.
inline constexpr int kKindExclusionFile = 20251;
inline constexpr int kKindCsvFile = 20280;
inline constexpr int kKindSourceFile = 20281;
inline constexpr int kLabelSuffix = 20352;
inline constexpr int kLabelSourceName = 20317;
inline constexpr int kAllTestCases = 20355;
inline constexpr int kLabelCountLog = 46020;
inline constexpr int kLabelTestCase = 46021;
inline constexpr int kCheckUseExclusion = 46022;
inline constexpr int kLabelExclusionName = 46023;

// File dialogs.
inline constexpr int kAnyFileName = 20273;
inline constexpr int kCountLogPattern = 20325;
inline constexpr int kCountLogExtension = 20326;
inline constexpr int kSourcePattern = 46070;
inline constexpr int kSourceExtension = 46071;
inline constexpr int kCsvExtension = 46072;
inline constexpr int kCsvPattern = 46073;
inline constexpr int kExclusionPattern = 46074;
inline constexpr int kExclusionExtension = 46075;
inline constexpr int kFilterSource = 25001;
inline constexpr int kFilterExclusion = 25003;
inline constexpr int kFilterCsv = 25004;
inline constexpr int kFilterCountLog = 25006;
inline constexpr int kFileDialogLookIn = 46060;
inline constexpr int kFileDialogFileName = 46061;
inline constexpr int kFileDialogFileType = 46062;
inline constexpr int kFileDialogOpen = 46063;
inline constexpr int kFileDialogSave = 46064;

// Buttons.
inline constexpr int kButtonOk = 46010;
inline constexpr int kButtonCancel = 46011;
inline constexpr int kButtonHelp = 46014;
inline constexpr int kButtonBrowse = 46015;

// The About box and the splash screen.
inline constexpr int kAboutCaption = 46000;
inline constexpr int kVersion = 46001;
inline constexpr int kCopyright = 46002;
inline constexpr int kProductLine = 46003;

// Help pages.
inline constexpr int kHelpIndex = 21000;
inline constexpr int kHelpAccumulateFirst = 21001;
inline constexpr int kHelpFormOutput = 21004;
inline constexpr int kHelpExclusion = 21005;
inline constexpr int kHelpSettings = 21006;
inline constexpr int kHelpViewer = 21007;
inline constexpr int kHelpOpenCountLog = 21008;

// Progress texts of the viewer's work.
inline constexpr int kProgressMerging = 20308;
inline constexpr int kProgressReadingSource = 20309;

// Questions, notices and the save prompt.
inline constexpr int kAskOverwriteCsv = 20500;
inline constexpr int kAskOverwriteExclusion = 20501;
inline constexpr int kAskCloseForNew = 20502;
inline constexpr int kAskCloseForAccumulation = 20503;
// One of the ids that CGuiReporter::DefaultIcon shows with the information icon instead of the
// error icon.
inline constexpr int kExclusionCreated = 61215;
inline constexpr int kAskSaveChanges = 61442;

}  // namespace qvrnx::gui_text

namespace qvrnx::gui_picture {

// Used as the main window's icon.
inline constexpr const char* kProgramIcon = "icon/128";
inline constexpr const char* kSplash = "bitmap/137";
// The three tree pictures are loaded at 16x16, scaled by the device pixel ratio, each time the
// tree is rebuilt.
inline constexpr const char* kTreeProgram = "bitmap/143";
inline constexpr const char* kTreeTestCase = "bitmap/144";
inline constexpr const char* kTreeTestCaseHeading = "bitmap/145";
// Four 16x16 buttons: New COUNTLOG File, Open COUNTLOG File, Help, Version Information.
inline constexpr const char* kToolBar = "toolbar/128";

}  // namespace qvrnx::gui_picture
