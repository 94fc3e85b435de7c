// ExclusionTestSupport.cpp - scratch folders, recording receivers and the test catalogue.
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

namespace qvrnx::test {
namespace {

CatalogueTexts ParseSource(const char* path, CatalogueLanguage language) {
    const std::string source = ReadBytes(path);
    if (source.empty()) {
        throw std::runtime_error(std::string("missing catalogue source ") + path);
    }
    return ParseCatalogue(source, language);
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qvrnx_exclusion_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::u16string ScratchFolder::Path16() const {
    return Utf8ToUtf16(path_);
}

std::u16string ScratchFolder::File16(const std::string& name) const {
    return Utf8ToUtf16(File(name));
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string FixturePath(const std::string& name) {
    return std::string(QVRNX_TEST_FIXTURES) + "/" + name;
}

InstalledTestCatalogue::InstalledTestCatalogue(CatalogueLanguage language) {
    CatalogueTexts texts = ParseSource(QVRNX_SHARED_CATALOGUE, language);
    for (auto& [id, text] : ParseSource(QVRNX_EXCLUSION_CATALOGUE, language)) {
        texts.insert_or_assign(id, std::move(text));
    }
    InstallCatalogue(std::make_unique<MessageCatalogue>(std::move(texts)));
}

InstalledTestCatalogue::~InstalledTestCatalogue() {
    InstallCatalogue(nullptr);
}

const char* LanguageName(CatalogueLanguage language) {
    return language == CatalogueLanguage::Japanese ? "Japanese" : "English";
}

}  // namespace qvrnx::test
