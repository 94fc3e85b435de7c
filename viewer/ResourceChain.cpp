// ResourceChain.cpp - loading QVK7TRC1 and reading its texts and pictures.
#include "viewer/ResourceChain.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "core/messages/CatalogueParser.h"
#include "core/platform/ResourceLibrary.h"
#include "viewer/QtText.h"

namespace qvrnx {
namespace {

// The catalogue is parsed from the library's text and kept beside the library that supplied it.
struct LoadedChain {
    std::unique_ptr<platform::ResourceLibrary> library;
    MessageCatalogue catalogue;
};

// The function-local static is the single chain of the process. Load, Unload and every reader go
// through it.
std::unique_ptr<LoadedChain>& Chain() {
    static std::unique_ptr<LoadedChain> chain;
    return chain;
}

// Without a loaded chain, readers get this empty catalogue instead of a dangling reference.
const MessageCatalogue& EmptyCatalogue() {
    static const MessageCatalogue empty;
    return empty;
}

}  // namespace

bool ResourceChain::Load(int uiLanguage, std::u16string_view folder) {
    // Resetting first drops any earlier chain even when loading fails.
    Chain().reset();
    auto library = platform::ResourceLibrary::Load(kLibraryName, folder);
    if (!library)
        return false;
    auto chain = std::make_unique<LoadedChain>();
    chain->catalogue = MessageCatalogue(
        ParseCatalogue(library->CatalogueText(), CatalogueLanguageFor(uiLanguage)));
    chain->library = std::move(library);
    // The chain is published only after its catalogue is parsed, so IsLoaded never sees a
    // half-built chain.
    Chain() = std::move(chain);
    return true;
}

bool ResourceChain::IsLoaded() {
    return Chain() != nullptr;
}

void ResourceChain::Unload() {
    Chain().reset();
}

const MessageCatalogue& ResourceChain::Catalogue() {
    return Chain() ? Chain()->catalogue : EmptyCatalogue();
}

QString ResourceChain::Text(int id) {
    return ToQString(Catalogue().Text(id));
}

QString ResourceChain::Format(int id, const QString& insert1, const QString& insert2) {
    return ToQString(Catalogue().Format(id, ToU16(insert1), ToU16(insert2)));
}

QString ResourceChain::PromptOf(int id) {
    const QString text = Text(id);
    const qsizetype lineBreak = text.indexOf(u'\n');
    // For "Go to line\nGo", the prompt is "Go to line" and the tool tip is "Go".
    return lineBreak < 0 ? text : text.left(lineBreak);
}

QString ResourceChain::ToolTipOf(int id) {
    const QString text = Text(id);
    const qsizetype lineBreak = text.indexOf(u'\n');
    return lineBreak < 0 ? text : text.mid(lineBreak + 1);
}

QPixmap ResourceChain::Picture(const char* key, QSize size, qreal ratio) {
    if (!Chain())
        return {};
    // An empty byte range means the library has no picture under this key.
    const std::string_view bytes = Chain()->library->Picture(key);
    if (bytes.empty())
        return {};
    QSvgRenderer renderer(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    // The image has size × ratio physical pixels. Tagging the pixmap with the same ratio makes it
    // paint at the logical size.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

std::vector<QPixmap> ResourceChain::PictureStrip(const char* key, int width, qreal ratio) {
    std::vector<QPixmap> images;
    const QPixmap strip = Picture(key, {}, ratio);
    if (strip.isNull() || width <= 0)
        return images;
    // A 48-pixel strip at ratio 2 is 96 physical pixels wide: 96 / 2 / 16 gives 3 images, each cut
    // as a 32-pixel square at x = 0, 32 and 64.
    const int count = static_cast<int>(strip.width() / ratio) / width;
    const int side = static_cast<int>(width * ratio);
    for (int index = 0; index < count; ++index) {
        QPixmap image = strip.copy(index * side, 0, side, side);
        image.setDevicePixelRatio(ratio);
        images.push_back(image);
    }
    return images;
}

}  // namespace qvrnx
