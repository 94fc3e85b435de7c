// ResourceChain.h - the GUI's resource library QVK7TRC1 as the GUI and the viewer read it: the
// catalogue half of the user's language and the pictures.
//
// The library is loaded once per process; this is the loaded catalogue that the program keeps.
#pragma once

#include <QPixmap>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "core/messages/MessageCatalogue.h"
#include "viewer/ViewerExport.h"

namespace qvrnx {

class QVK7T001_API ResourceChain {
  public:
    // The library's name: "QVK7TRC1" ("QVK7TRC1.so" on this platform).
    static constexpr std::string_view kLibraryName = "QVK7TRC1";

    // Loads the library from `folder` (empty: the running program's folder) and keeps the
    // catalogue half of `uiLanguage`. False when the library cannot be loaded; an earlier chain
    // is dropped either way.
    static bool Load(int uiLanguage, std::u16string_view folder = {});
    static bool IsLoaded();
    static void Unload();

    static const MessageCatalogue& Catalogue();
    // A catalogue text; empty when the id has none.
    static QString Text(int id);
    // A catalogue text with "%1" and "%2" filled in.
    static QString Format(int id, const QString& insert1 = {}, const QString& insert2 = {});
    // The part of a prompt text before its line break ("New COUNTLOG File\nNew"), and after it;
    // a text without a line break is its own tool tip.
    static QString PromptOf(int id);
    static QString ToolTipOf(int id);

    // The picture `key` ("bitmap/143") drawn at `size` logical pixels (its own size when
    // empty), for the device pixel ratio `ratio`. A null pixmap when the library has none.
    static QPixmap Picture(const char* key, QSize size = {}, qreal ratio = 1.0);
    // A strip of `width`-pixel square images side by side, cut into its images.
    static std::vector<QPixmap> PictureStrip(const char* key, int width, qreal ratio = 1.0);
};

}  // namespace qvrnx
