// RowPrinter.h - prints the rows of a tree-list page by page: the column headings on top of
// every page, the rows in the control's font with their colours and bold, the page number below.
#pragma once

#include "viewer/ViewerExport.h"

class QPagedPaintDevice;
class QFont;

namespace qvrnx {

class CNewTreeListCtrl;

// Prints every row in view order onto `device` in `font` (its size in points); returns the
// number of pages printed.
QVK7T001_API int PrintTreeListRows(const CNewTreeListCtrl& tree, const QFont& font,
                                   QPagedPaintDevice& device);

}  // namespace qvrnx
