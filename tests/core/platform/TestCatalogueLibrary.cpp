// TestCatalogueLibrary.cpp - a small message library with one picture for the resource library
// tests.
#include <cstring>

namespace {
const char kCatalogue[] = "20259\t/\n10404\t\xE3\x83\xAB\xE3\x83\xBC\xE3\x83\x88\n";
const char kPicture[] = "<svg/>";
}  // namespace

extern "C" const char* qvrnx_catalogue_text(void) {
    return kCatalogue;
}
extern "C" unsigned long qvrnx_catalogue_size(void) {
    return sizeof kCatalogue - 1;
}

// The one picture, "bitmap/1".
extern "C" const char* qvrnx_picture_data(const char* key, unsigned long* size) {
    if (std::strcmp(key, "bitmap/1") == 0) {
        *size = sizeof kPicture - 1;
        return kPicture;
    }
    *size = 0;
    return nullptr;
}
