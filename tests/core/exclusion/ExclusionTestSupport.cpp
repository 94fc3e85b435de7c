// ExclusionTestSupport.cpp - fixture paths and the test catalogue.
#include "ExclusionTestSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "core/base/Unicode.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"

namespace qvrnx::testsupport {
namespace {

// Reads a whole catalogue source and parses it in the given language. An empty read throws, so no
// test runs with an empty catalogue.
CatalogueTexts ParseSource(const char* path, CatalogueLanguage language) {
    const std::string source = ReadFileBytes(path);
    if (source.empty()) {
        throw std::runtime_error(std::string("missing catalogue source ") + path);
    }
    return ParseCatalogue(source, language);
}

}  // namespace

// Joins the fixture folder set at build time with the name, for example "header_only.end" becomes
// "<fixtures>/header_only.end".
std::string FixturePath(const std::string& name) {
    return std::string(QVRNX_TEST_FIXTURES) + "/" + name;
}

// The exclusion source is parsed second and merged with insert_or_assign, so for an id present in
// both sources the exclusion text wins.
InstalledTestCatalogue::InstalledTestCatalogue(CatalogueLanguage language) {
    CatalogueTexts texts = ParseSource(QVRNX_SHARED_CATALOGUE, language);
    for (auto& [id, text] : ParseSource(QVRNX_EXCLUSION_CATALOGUE, language)) {
        texts.insert_or_assign(id, std::move(text));
    }
    InstallCatalogue(std::make_unique<MessageCatalogue>(std::move(texts)));
}

// Installing nullptr leaves no catalogue for later tests, which the tests without a catalogue rely
// on.
InstalledTestCatalogue::~InstalledTestCatalogue() {
    InstallCatalogue(nullptr);
}

// Any language other than Japanese is named English.
const char* LanguageName(CatalogueLanguage language) {
    return language == CatalogueLanguage::Japanese ? "Japanese" : "English";
}

}  // namespace qvrnx::testsupport
