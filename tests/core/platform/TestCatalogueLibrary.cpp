// TestCatalogueLibrary.cpp - a small message library for the resource library tests.
namespace {
const char kCatalogue[] = "20259\t/\n10404\t\xE3\x83\xAB\xE3\x83\xBC\xE3\x83\x88\n";
}

extern "C" const char* qvrnx_catalogue_text(void) {
    return kCatalogue;
}
extern "C" unsigned long qvrnx_catalogue_size(void) {
    return sizeof kCatalogue - 1;
}
