// PathRoot.cpp - ygetdirn and ysch.
#include "permission/engine/PathRoot.h"

#include <cstring>

namespace aclmend {

int FindOccurrence(const char* text, int character, int occurrence) {
    // A null text or an occurrence below 1 finds nothing; bytes are compared as unsigned char.
    if (text == nullptr || occurrence <= 0) {
        return -1;
    }
    int seen = 0;
    for (int i = 0; text[i] != '\0'; ++i) {
        if (static_cast<unsigned char>(text[i]) == static_cast<unsigned char>(character) &&
            ++seen == occurrence) {
            return i;
        }
    }
    return -1;
}

int FindPathRoot(const char* path, char* root, size_t rootSize) {
    if (root != nullptr && rootSize > 0) {
        root[0] = '\0';
    }
    if (path == nullptr) {
        return 0;
    }
    int length = 0;
    if (path[0] == '\\' && path[1] == '\\') {
        // The search starts after the leading pair, so `second` is an index into path + 2; adding
        // 2 for that offset and 1 to keep the backslash turns "\\server\share\x" into a root of
        // length 15, "\\server\share\".
        const int second = FindOccurrence(path + 2, '\\', 2);
        length = second < 0 ? 0 : second + 3;
    } else if (((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
               path[1] == ':' && path[2] == '\\') {
        length = 3;
    } else if (path[0] == '/') {
        length = 1;
    }
    if (length > 0 && root != nullptr && rootSize > 0) {
        // A buffer that is too short gets a truncated root, but the full length is still returned.
        const size_t copied = static_cast<size_t>(length) < rootSize ? length : rootSize - 1;
        std::memcpy(root, path, copied);
        root[copied] = '\0';
    }
    return length;
}

}  // namespace aclmend
