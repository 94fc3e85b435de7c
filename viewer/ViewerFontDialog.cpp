// ViewerFontDialog.cpp - choosing the viewer's font and the colour of ordinary lines.
#include "viewer/ViewerFontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {
namespace {

enum StyleIndex { kRegular = 0, kItalic = 1, kBold = 2, kBoldItalic = 3 };

}  // namespace

// Rounds to the nearest half point, the spin box's step. Example: 13 pixels at 96 dpi gives 9.75,
// doubled 19.5, rounded 20, halved 10.0 points.
qreal CViewerFontDialog::PointsFromPixels(int pixels, qreal dotsPerInch) {
    return std::round(pixels * 72.0 / dotsPerInch * 2.0) / 2.0;
}

// Rounds to the nearest whole pixel. Example: 10 points at 96 dpi is 13.33, which gives 13 pixels.
int CViewerFontDialog::PixelsFromPoints(qreal points, qreal dotsPerInch) {
    return static_cast<int>(std::lround(points * dotsPerInch / 72.0));
}

CViewerFontDialog::CViewerFontDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : QDialog(parent),
      base_(font),
      colour_(colour),
      family_(new QFontComboBox(this)),
      style_(new QComboBox(this)),
      size_(new QDoubleSpinBox(this)),
      strikeout_(new QCheckBox(ResourceChain::Text(viewer_text::kFontStrikeout), this)),
      underline_(new QCheckBox(ResourceChain::Text(viewer_text::kFontUnderline), this)),
      colourButton_(new QPushButton(ResourceChain::Text(viewer_text::kFontColour), this)),
      sample_(new QLabel(ResourceChain::Text(viewer_text::kFontSampleText), this)) {
    setWindowTitle(ResourceChain::Text(viewer_text::kFontCaption));

    family_->setCurrentFont(font);
    for (int id : {viewer_text::kFontStyleRegular, viewer_text::kFontStyleItalic,
                   viewer_text::kFontStyleBold, viewer_text::kFontStyleBoldItalic}) {
        style_->addItem(ResourceChain::Text(id));
    }
    // Any weight at or above Bold counts as bold here, so a heavier weight comes back from
    // SelectedFont as exactly Bold.
    const bool bold = font.weight() >= QFont::Bold;
    style_->setCurrentIndex(bold ? (font.italic() ? kBoldItalic : kBold)
                                 : (font.italic() ? kItalic : kRegular));
    // Range and decimals are set before the value so that the value is clamped to 4–96 and kept to
    // one decimal.
    size_->setRange(4, 96);
    size_->setSingleStep(0.5);
    size_->setDecimals(1);
    // A font sized in pixels reports a point size of -1, so its pixel size is converted at this
    // widget's logical vertical dpi instead.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF()
                                               : PointsFromPixels(font.pixelSize(), logicalDpiY());
    size_->setValue(points);
    strikeout_->setChecked(font.strikeOut());
    underline_->setChecked(font.underline());

    auto* form = new QFormLayout;
    // Each label is made the buddy of its field, so the label's mnemonic moves focus to that
    // field.
    auto addRow = [&](int labelId, QWidget* field) {
        auto* label = new QLabel(ResourceChain::Text(labelId), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(viewer_text::kFontFamilyLabel, family_);
    addRow(viewer_text::kFontStyleLabel, style_);
    addRow(viewer_text::kFontSizeLabel, size_);

    auto* effects = new QGroupBox(ResourceChain::Text(viewer_text::kFontEffects), this);
    auto* effectsLayout = new QHBoxLayout(effects);
    effectsLayout->addWidget(strikeout_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addStretch();
    effectsLayout->addWidget(colourButton_);

    auto* sampleBox = new QGroupBox(ResourceChain::Text(viewer_text::kFontSample), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sample_->setMinimumHeight(48);
    sample_->setAlignment(Qt::AlignCenter);
    sampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ResourceChain::Text(viewer_text::kButtonOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(ResourceChain::Text(viewer_text::kButtonCancel),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(effects);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    connect(family_, &QFontComboBox::currentFontChanged, this, &CViewerFontDialog::UpdateSample);
    connect(style_, &QComboBox::currentIndexChanged, this, &CViewerFontDialog::UpdateSample);
    connect(size_, &QDoubleSpinBox::valueChanged, this, &CViewerFontDialog::UpdateSample);
    connect(strikeout_, &QCheckBox::toggled, this, &CViewerFontDialog::UpdateSample);
    connect(underline_, &QCheckBox::toggled, this, &CViewerFontDialog::UpdateSample);
    connect(colourButton_, &QPushButton::clicked, this, &CViewerFontDialog::ChooseColour);
    UpdateSample();
}

// Copies base_ so that font attributes the dialog does not edit carry over unchanged. The size is
// always set in points, even when the original font was sized in pixels.
QFont CViewerFontDialog::SelectedFont() const {
    QFont font = base_;
    font.setFamilies({family_->currentFont().family()});
    font.setPointSizeF(size_->value());
    const int style = style_->currentIndex();
    // Only the four indexes from StyleIndex exist, so any other index reads as regular.
    font.setWeight(style == kBold || style == kBoldItalic ? QFont::Bold : QFont::Normal);
    font.setItalic(style == kItalic || style == kBoldItalic);
    font.setStrikeOut(strikeout_->isChecked());
    font.setUnderline(underline_->isChecked());
    return font;
}

// A cancelled colour dialog returns an invalid colour, which leaves colour_ and the sample as they
// were.
void CViewerFontDialog::ChooseColour() {
    const QColor chosen =
        QColorDialog::getColor(colour_, this, ResourceChain::Text(viewer_text::kFontColour));
    if (chosen.isValid()) {
        colour_ = chosen;
        UpdateSample();
    }
}

// The colour goes to the label's WindowText palette role, so the sample text appears in the chosen
// line colour, while the font comes from SelectedFont.
void CViewerFontDialog::UpdateSample() {
    sample_->setFont(SelectedFont());
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, colour_);
    sample_->setPalette(palette);
}

}  // namespace qvrnx
