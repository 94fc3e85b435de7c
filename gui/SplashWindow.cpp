// SplashWindow.cpp - the splash window and its picture.
#include "gui/SplashWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "gui/GuiTextIds.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// Where the texts stand on the picture: right of its divider.
constexpr int kTextLeft = 252;

}  // namespace

QPixmap CSplashWnd::SplashPicture(qreal ratio) {
    // A null picture is returned as it is, with nothing drawn. Text positions are in
    // device-independent units, so they land in the same place at any ratio.
    QPixmap picture = ResourceChain::Picture(gui_picture::kSplash, {}, ratio);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSize size = picture.deviceIndependentSize().toSize();
    // The text box spans from 252 to 16 short of the right edge: a 600-wide picture gives 332.
    const int width = size.width() - kTextLeft - 16;
    // Each text on one line, as large as fits up to its size.
    auto write = [&](int textId, int top, int height, int pixels, bool bold, const QColor& colour) {
        const QString text = ResourceChain::Text(textId);
        QFont font = QApplication::font();
        font.setBold(bold);
        // The size steps down from `pixels` until the text fits. It stops at 9 pixels, which is
        // kept even when the text is still too wide. For example, a title too wide at 26 and 25 is
        // drawn at 24.
        for (; pixels > 8; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).horizontalAdvance(text) <= width)
                break;
        }
        painter.setFont(font);
        painter.setPen(colour);
        // Bottom alignment puts each text's foot at top plus height.
        painter.drawText(QRect(kTextLeft, top, width, height), Qt::AlignLeft | Qt::AlignBottom,
                         text);
    };
    write(gui_text::kProductTitle, 70, 64, 26, true, Qt::white);
    write(gui_text::kProductLine, 138, 24, 15, false, QColor(0xF2, 0xB6, 0x32));
    write(gui_text::kVersion, 166, 20, 13, false, QColor(0xD6, 0xE3, 0xEE));
    write(gui_text::kCopyright, size.height() - 40, 20, 12, false, QColor(0xD6, 0xE3, 0xEE));
    return picture;
}

CSplashWnd::CSplashWnd(const QPixmap& picture, QWidget* mainWindow)
    : QSplashScreen(picture), mainWindow_(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
}

CSplashWnd* CSplashWnd::ShowSplashScreen(QWidget* mainWindow) {
    // A missing picture shows no splash and returns null.
    const qreal ratio = mainWindow != nullptr ? mainWindow->devicePixelRatioF() : 1.0;
    const QPixmap picture = SplashPicture(ratio);
    if (picture.isNull())
        return nullptr;
    auto* splash = new CSplashWnd(picture, mainWindow);
    // The splash is centred on the main window's frame when it is visible, else on the primary
    // screen's free area.
    QRect area = mainWindow != nullptr && mainWindow->isVisible()
                     ? mainWindow->frameGeometry()
                     : QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed(QPoint(), picture.deviceIndependentSize().toSize());
    placed.moveCenter(area.center());
    splash->move(placed.topLeft());
    // The filter is installed on the whole application, so a press in any window closes the
    // splash.
    qApp->installEventFilter(splash);
    splash->show();
    // The timer is bound to the splash, so its call is dropped if an earlier press has already
    // closed and deleted it.
    QTimer::singleShot(kShowMilliseconds, splash, &CSplashWnd::HideSplashScreen);
    return splash;
}

bool CSplashWnd::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            HideSplashScreen();
            // Returning true swallows the press, so the click that closes the splash does nothing
            // else.
            return true;
        default:
            return false;
    }
}

void CSplashWnd::HideSplashScreen() {
    // The filter is removed first so input after this reaches the program; close then deletes the
    // splash through WA_DeleteOnClose.
    qApp->removeEventFilter(this);
    close();
    if (mainWindow_)
        mainWindow_->update();
}

}  // namespace qvrnx
