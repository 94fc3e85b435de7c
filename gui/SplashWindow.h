// SplashWindow.h - the splash picture shown over the main window at start-up. It closes after
// 1500 ms or at the first key or mouse press anywhere in the program, which it swallows.
#pragma once

#include <QPointer>
#include <QSplashScreen>

namespace qvrnx {

class CSplashWnd : public QSplashScreen {
    Q_OBJECT

  public:
    static constexpr int kShowMilliseconds = 1500;

    // Shows the splash centred over `mainWindow`, which is updated when the splash closes.
    static CSplashWnd* ShowSplashScreen(QWidget* mainWindow);

    // The picture: bitmap 137 with the product title and version drawn on it.
    static QPixmap SplashPicture(qreal ratio);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CSplashWnd(const QPixmap& picture, QWidget* mainWindow);
    void HideSplashScreen();

    QPointer<QWidget> mainWindow_;
};

}  // namespace qvrnx
