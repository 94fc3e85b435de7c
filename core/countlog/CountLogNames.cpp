// CountLogNames.cpp - the names of COUNTLOG files and their COPY-phrase companions.
#include "core/countlog/CountLogNames.h"
#include "core/base/AsciiCase.h"

#include "core/messages/CountLogNameIds.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

// These defaults are used only when the catalogue's text for the id is empty.
constexpr std::u16string_view kDefaultExtension = u".clg";
constexpr std::u16string_view kDefaultCompanionSuffix = u"___COPY.clg";
// The characters of ".clg" that a companion's name leaves off its COUNTLOG's.
constexpr size_t kExtensionLength = 4;

std::u16string CatalogueTextOr(int id, std::u16string_view fallback) {
    const std::u16string& text = Catalogue().Text(id);
    // The text is copied out, so the caller never holds a reference into the catalogue.
    return text.empty() ? std::u16string(fallback) : text;
}

}  // namespace

std::u16string CountLogExtension() {
    return CatalogueTextOr(msg::kCountLogExtension, kDefaultExtension);
}

std::u16string CompanionSuffix() {
    return CatalogueTextOr(msg::kCopyCountLogSuffix, kDefaultCompanionSuffix);
}

std::u16string CountLogPath(std::u16string_view folder, std::u16string_view programName) {
    // JoinPath supplies the separator between the folder and the file name.
    return platform::JoinPath(folder, std::u16string(programName) + CountLogExtension());
}

std::u16string CompanionPath(std::u16string_view folder, std::u16string_view programName) {
    return platform::JoinPath(folder, std::u16string(programName) + CompanionSuffix());
}

// Example: "dir/PROG.clg" becomes "dir/PROG___COPY.clg". Exactly four characters are cut whatever
// they are, and a path shorter than four yields just the suffix.
std::u16string CompanionPathOf(std::u16string_view countLogPath) {
    const size_t kept =
        countLogPath.size() >= kExtensionLength ? countLogPath.size() - kExtensionLength : 0;
    return std::u16string(countLogPath.substr(0, kept)) + CompanionSuffix();
}

bool IsCompanionPath(std::u16string_view path) {
    // The suffix comes from the catalogue on each call. Case is ignored, so "X___copy.CLG" counts
    // as a companion.
    const std::u16string suffix = CompanionSuffix();
    return path.size() >= suffix.size() &&
           EqualsIgnoringCase(path.substr(path.size() - suffix.size()), suffix);
}

}  // namespace qvrnx
