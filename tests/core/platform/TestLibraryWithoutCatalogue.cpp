// TestLibraryWithoutCatalogue.cpp - a shared library that lacks the catalogue exports.
extern "C" int qvrnx_something_else(void) {
    return 1;
}
