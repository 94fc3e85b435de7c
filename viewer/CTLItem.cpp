// CTLItem.cpp - the column texts of a tree-list row.
#include "viewer/CTLItem.h"

#include <QGuiApplication>
#include <QPalette>

namespace qvrnx {
namespace {

// Packs the palette's window text colour as 0x00BBGGRR: red 0x12, green 0x34 and blue 0x56 give
// 0x563412. A new row starts with this colour.
uint32_t WindowTextColour() {
    const QColor colour = QGuiApplication::palette().color(QPalette::WindowText);
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
           static_cast<uint32_t>(colour.blue()) << 16;
}

}  // namespace

CTLItem::CTLItem(const QString& firstColumn)
    : itemString_(firstColumn), colour_(WindowTextColour()) {}

// The user data is copied deeply, so each row owns its own record; a null record stays null.
CTLItem::CTLItem(const CTLItem& other)
    : itemString_(other.itemString_),
      userData_(other.userData_ ? std::make_unique<CTLItemCtl>(*other.userData_) : nullptr),
      bold_(other.bold_),
      colour_(other.colour_) {}

CTLItem& CTLItem::operator=(const CTLItem& other) {
    if (this != &other) {
        // The full copy is built first, so if building it throws, this item is left unchanged.
        CTLItem copy(other);
        itemString_ = std::move(copy.itemString_);
        userData_ = std::move(copy.userData_);
        bold_ = copy.bold_;
        colour_ = copy.colour_;
    }
    return *this;
}

CTLItem::~CTLItem() = default;

// Example: "12", separator, "foo", separator, "bar" with column 1 skips the separator at 2, starts
// at 3 and ends at the next separator at 6, giving "foo". Column 3 finds no third separator and
// returns empty. The last column runs to the end of the string.
QString CTLItem::GetSubstring(int column) const {
    if (column < 0)
        return {};
    qsizetype start = 0;
    for (int skipped = 0; skipped < column; ++skipped) {
        const qsizetype separator = itemString_.indexOf(kSeparator, start);
        if (separator < 0)
            return {};
        start = separator + 1;
    }
    const qsizetype end = itemString_.indexOf(kSeparator, start);
    return itemString_.mid(start, end < 0 ? -1 : end - start);
}

void CTLItem::SetSubstring(int column, const QString& text) {
    if (column < 0)
        return;
    qsizetype start = 0;
    for (int skipped = 0; skipped < column; ++skipped) {
        const qsizetype separator = itemString_.indexOf(kSeparator, start);
        if (separator < 0) {
            // Columns up to `column` are missing: add them, the last one with the text.
            for (int added = skipped; added < column; ++added)
                itemString_.append(QChar(kSeparator));
            itemString_.append(text);
            return;
        }
        start = separator + 1;
    }
    const qsizetype end = itemString_.indexOf(kSeparator, start);
    itemString_.replace(start, (end < 0 ? itemString_.size() : end) - start, text);
}

int CTLItem::ColumnCount() const {
    // An empty string still counts as one column.
    return static_cast<int>(itemString_.count(QChar(kSeparator))) + 1;
}

}  // namespace qvrnx
