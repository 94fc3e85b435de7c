// MessageBoxes.h - the modal message boxes of the GUI and the viewer: a catalogue text, a
// caption, an icon and buttons whose texts come from the catalogue.
#pragma once

#include <QString>

#include "viewer/ViewerExport.h"

class QWidget;

namespace qvrnx {

enum class BoxIcon { Error, Warning, Information, Question };
enum class BoxButtons { Ok, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

// Shows the box modally, owned by `owner` (may be null). An empty caption becomes the product
// title. Yes/No boxes answer Yes or No; closing one otherwise counts as its last button.
QVK7T001_API BoxAnswer ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                      BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);

}  // namespace qvrnx
