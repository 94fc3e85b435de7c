// ViewerFontDialog.h - the viewer's font dialog: font name, style, size, effects and the colour
// of ordinary lines, with a sample.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include "viewer/ViewerExport.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;

namespace qvrnx {

class QVK7T001_API CViewerFontDialog : public QDialog {
    Q_OBJECT

  public:
    CViewerFontDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    // The chosen font, its size in points.
    QFont SelectedFont() const;
    QColor SelectedColour() const { return colour_; }

    // Sizes of a font in points and in pixels at `dotsPerInch`.
    static qreal PointsFromPixels(int pixels, qreal dotsPerInch);
    static int PixelsFromPoints(qreal points, qreal dotsPerInch);

    QFontComboBox* FamilyBox() const { return family_; }
    QComboBox* StyleBox() const { return style_; }
    QDoubleSpinBox* SizeBox() const { return size_; }
    QPushButton* ColourButton() const { return colourButton_; }

  private:
    void ChooseColour();
    void UpdateSample();

    QFont base_;
    QColor colour_;
    QFontComboBox* family_;
    QComboBox* style_;
    QDoubleSpinBox* size_;
    QCheckBox* strikeout_;
    QCheckBox* underline_;
    QPushButton* colourButton_;
    QLabel* sample_;
};

}  // namespace qvrnx
