// CatalogueParser.h - reads the plain-text catalogue source of a message library.
//
// A source holds one entry per line: "<id> <language> <text>", with the id a decimal number
// from 0 to 65535, the language "en" or "ja", and the text everything after the single space
// that follows the language. In the text "\n" stands for a line break and "\\" for a backslash.
// Blank lines and lines whose first non-blank character is "#" are ignored; any other line
// that does not fit the pattern is skipped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

enum class CatalogueLanguage { English, Japanese };

struct CatalogueEntry {
    int id = 0;
    CatalogueLanguage language = CatalogueLanguage::English;
    std::u16string text;
};

// The texts of one language, by id.
using CatalogueTexts = std::map<int, std::u16string>;

// The half of the catalogue shown to a user interface language: Japanese for 1041, English
// for 1033 and for every other language.
CatalogueLanguage CatalogueLanguageFor(int uiLanguage);

// One line of a source (without its line end; a trailing carriage return is ignored).
// Empty for blank lines, comments and malformed lines.
std::optional<CatalogueEntry> ParseCatalogueLine(std::string_view line);

// Every entry of a source, in source order. A leading UTF-8 byte order mark is ignored.
std::vector<CatalogueEntry> ParseCatalogueEntries(std::string_view source);

// The texts of one language. An id given twice keeps the text given last.
CatalogueTexts ParseCatalogue(std::string_view source, CatalogueLanguage language);

}  // namespace qvrnx
