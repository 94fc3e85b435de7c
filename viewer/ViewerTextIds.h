// ViewerTextIds.h - names for the texts and pictures of QVK7TRC1 that the viewer library shows.
#pragma once

namespace qvrnx::viewer_text {

// The viewer frame: title, menus, prompts (command ids).
inline constexpr int kFrameTitle = 628;
// A window title: "%1 - %2", the document title and the product part.
inline constexpr int kTitleFormat = 45046;
inline constexpr int kMenuFile = 45100;
inline constexpr int kMenuClose = 45101;
inline constexpr int kMenuEdit = 45102;
inline constexpr int kMenuGoToLine = 45103;
inline constexpr int kMenuOptions = 45104;
inline constexpr int kMenuFont = 45105;
inline constexpr int kMenuHelp = 45106;
inline constexpr int kMenuViewerHelp = 45107;
inline constexpr int kCommandClose = 33000;
inline constexpr int kCommandGoToLine = 33001;
inline constexpr int kCommandFont = 33002;
inline constexpr int kCommandHelp = 36002;
inline constexpr int kMenuPrint = 45108;
inline constexpr int kMenuPrintDirect = 45109;
inline constexpr int kMenuPrintPreview = 45110;
inline constexpr int kCommandPrint = 57607;
inline constexpr int kCommandPrintDirect = 57608;
inline constexpr int kCommandPrintPreview = 57609;
inline constexpr int kPageNumber = 46090;

// Status bar: idle text and key indicators (shared with the main frame).
inline constexpr int kStatusReady = 57345;
inline constexpr int kIndicatorKana = 59142;
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;

// Column headings.
inline constexpr int kHeadingLine = 35000;
inline constexpr int kHeadingSource = 35001;
inline constexpr int kHeadingRunCount = 35003;
inline constexpr int kHeadingExclusion = 35004;
inline constexpr int kHeadingRemarks = 35005;

// Going to a line.
inline constexpr int kLineNotFound = 20000;
inline constexpr int kLineNotFoundCaption = 34000;
inline constexpr int kGoToLineCaption = 46030;
inline constexpr int kGoToLineLabel = 46031;

// The font dialog.
inline constexpr int kFontCaption = 46040;
inline constexpr int kFontFamilyLabel = 46041;
inline constexpr int kFontStyleLabel = 46042;
inline constexpr int kFontSizeLabel = 46043;
inline constexpr int kFontEffects = 46044;
inline constexpr int kFontStrikeout = 46045;
inline constexpr int kFontUnderline = 46046;
inline constexpr int kFontColour = 46047;
inline constexpr int kFontSample = 46048;
inline constexpr int kFontSampleText = 46049;
inline constexpr int kFontStyleRegular = 46050;
inline constexpr int kFontStyleItalic = 46051;
inline constexpr int kFontStyleBold = 46052;
inline constexpr int kFontStyleBoldItalic = 46053;

// Buttons shared by every dialog.
inline constexpr int kButtonOk = 46010;
inline constexpr int kButtonCancel = 46011;
inline constexpr int kButtonYes = 46012;
inline constexpr int kButtonNo = 46013;
inline constexpr int kButtonHelp = 46014;
inline constexpr int kButtonBrowse = 46015;
inline constexpr int kButtonClose = 46016;

// Help pages and the message for a missing one.
inline constexpr int kHelpPage = 36000;
inline constexpr int kHelpPageSelected = 36001;
inline constexpr int kHelpStartFailed = 10042;

// The product title, caption of boxes that name no function area.
inline constexpr int kProductTitle = 59411;

}  // namespace qvrnx::viewer_text

namespace qvrnx::viewer_picture {

// The row images: line, selected line, executed statement, unexecuted statement.
inline constexpr const char* kRowImages = "bitmap/530";
inline constexpr int kRowImageSize = 16;
// The viewer's tool bar: Go To Line, Font, Help.
inline constexpr const char* kToolBar = "toolbar/628";

}  // namespace qvrnx::viewer_picture
