// CountText.cpp - fills a printf-style text that holds counts as "%d".
#include "table/CountText.h"

#include "core/base/Unicode.h"

namespace qvrnx {

// Each "%d" consumes both characters, even when no count is left. A lone "%" at the end stays as
// it is. For example, "%d of %d%%" with {3, 7} gives "3 of 7%".
std::u16string FormatCounts(std::u16string_view text, std::initializer_list<int32_t> counts) {
    std::u16string result;
    const int32_t* next = counts.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'%') {
            result.push_back(u'%');
            ++i;
        } else if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'd') {
            if (next != counts.end()) {
                result += Utf8ToUtf16(std::to_string(*next++));
            }
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

}  // namespace qvrnx
