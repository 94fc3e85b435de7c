// CTLItem.h - one row of the tree-list (CTLItem) and the caller's record of a row (CTLItemCtl).
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "viewer/ViewerExport.h"

namespace qvrnx {

// The caller's per-row record, handed to the control, which owns and frees it with the row.
struct QVK7T001_API CTLItemCtl {
    int32_t kind = 2;   // selects the row's colour (kind colours of the control)
    int32_t level = 0;  // shifts the row's grid lines right by 20 pixels a level
};

// The texts of every column of a row, held in one string with the separator between them,
// with the row's bold flag, colour and user data.
class QVK7T001_API CTLItem {
  public:
    static constexpr char16_t kSeparator = u'\0';

    explicit CTLItem(const QString& firstColumn = {});
    // A copy has its own copy of the user data.
    CTLItem(const CTLItem& other);
    CTLItem& operator=(const CTLItem& other);
    ~CTLItem();

    // Column `column` (from 0): the text between the column-th and the next separator; empty
    // beyond the last column.
    QString GetSubstring(int column) const;
    // Replaces column `column`, appending separators (empty columns) until it exists.
    void SetSubstring(int column, const QString& text);
    const QString& GetItemString() const { return itemString_; }
    int ColumnCount() const;

    CTLItemCtl* GetUserData() const { return userData_.get(); }
    void SetUserData(std::unique_ptr<CTLItemCtl> data) { userData_ = std::move(data); }

    bool IsBold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // 0x00BBGGRR; stored, not painted.
    uint32_t GetColor() const { return colour_; }
    void SetColor(uint32_t colour) { colour_ = colour; }

  private:
    QString itemString_;
    std::unique_ptr<CTLItemCtl> userData_;
    bool bold_ = false;
    uint32_t colour_;
};

}  // namespace qvrnx
