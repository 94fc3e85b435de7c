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
    QPixmap picture = ResourceChain::Picture(gui_picture::kSplash, {}, ratio);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSize size = picture.deviceIndependentSize().toSize();
    QFont titleFont = QApplication::font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    const QRect titleArea(kTextLeft, 70, size.width() - kTextLeft - 16, 64);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                     ResourceChain::Text(gui_text::kProductTitle));
    QFont lineFont = QApplication::font();
    lineFont.setPixelSize(15);
    painter.setFont(lineFont);
    painter.setPen(QColor(0xF2, 0xB6, 0x32));
    painter.drawText(QRect(kTextLeft, 142, size.width() - kTextLeft - 16, 24), Qt::AlignLeft,
                     ResourceChain::Text(gui_text::kProductLine));
    painter.setPen(QColor(0xD6, 0xE3, 0xEE));
    lineFont.setPixelSize(13);
    painter.setFont(lineFont);
    painter.drawText(QRect(kTextLeft, 172, size.width() - kTextLeft - 16, 20), Qt::AlignLeft,
                     ResourceChain::Text(gui_text::kVersion));
    painter.drawText(QRect(kTextLeft, size.height() - 36, size.width() - kTextLeft - 16, 20),
                     Qt::AlignLeft, ResourceChain::Text(gui_text::kCopyright));
    return picture;
}

CSplashWnd::CSplashWnd(const QPixmap& picture, QWidget* mainWindow)
    : QSplashScreen(picture), mainWindow_(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
}

CSplashWnd* CSplashWnd::ShowSplashScreen(QWidget* mainWindow) {
    const qreal ratio = mainWindow != nullptr ? mainWindow->devicePixelRatioF() : 1.0;
    const QPixmap picture = SplashPicture(ratio);
    if (picture.isNull())
        return nullptr;
    auto* splash = new CSplashWnd(picture, mainWindow);
    QRect area = mainWindow != nullptr && mainWindow->isVisible()
                     ? mainWindow->frameGeometry()
                     : QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed(QPoint(), picture.deviceIndependentSize().toSize());
    placed.moveCenter(area.center());
    splash->move(placed.topLeft());
    qApp->installEventFilter(splash);
    splash->show();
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
            return true;
        default:
            return false;
    }
}

void CSplashWnd::HideSplashScreen() {
    qApp->removeEventFilter(this);
    close();
    if (mainWindow_)
        mainWindow_->update();
}

}  // namespace qvrnx
