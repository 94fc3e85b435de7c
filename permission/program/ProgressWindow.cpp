// ProgressWindow.cpp - the progress dialog.
#include "permission/program/ProgressWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QString>
#include <cstdlib>
#include <string>

namespace aclmend {
namespace {

// Step updates the window at most once in this many milliseconds.
constexpr qint64 kRepaintMilliseconds = 25;

// An empty value counts as unset.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The platforms to try, ending with "offscreen" so that a display that cannot be reached never
// ends the program (Qt aborts when no platform plugin starts).
void ChoosePlatforms() {
    // A QT_QPA_PLATFORM that already names offscreen is left as it is. Otherwise offscreen is
    // appended; for example, with WAYLAND_DISPLAY set this gives "wayland;xcb;offscreen". This
    // must run before the QApplication is built, which OpenProgressWindow ensures.
    std::string platforms;
    if (Set("QT_QPA_PLATFORM")) {
        platforms = std::getenv("QT_QPA_PLATFORM");
        if (platforms.find("offscreen") != std::string::npos) {
            return;
        }
    } else {
        platforms = Set("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
    }
    platforms += ";offscreen";
    setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
}

class ProgressWindow : public Progress {
  public:
    // There is no cancel button, and the dialog neither closes nor resets by itself. The range
    // 0..0 shows a busy bar while the total is unknown.
    ProgressWindow(int& argc, char** argv) : application_(argc, argv) {
        dialog_.setWindowTitle(QStringLiteral("aclmend"));
        dialog_.setLabelText(QStringLiteral("Counting files and folders..."));
        dialog_.setCancelButton(nullptr);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumDuration(0);
        dialog_.setMinimumWidth(480);
        dialog_.setRange(0, 0);
        dialog_.show();
        Repaint();
        timer_.start();
    }

    // From here on the bar runs from 0 to the scaled total found by the counting pass.
    void SetTotal(unsigned long total) override {
        total_ = total;
        dialog_.setRange(0, BarValue(total));
        dialog_.setValue(0);
        dialog_.setLabelText(QStringLiteral("Changing access rights..."));
        Repaint();
    }

    // Calls arriving within the repaint interval are dropped. The path is shortened in the middle
    // to fit the dialog's width minus 40 pixels.
    void Step(unsigned long progress, const char* path) override {
        if (timer_.elapsed() < kRepaintMilliseconds) {
            return;
        }
        timer_.restart();
        dialog_.setValue(BarValue(progress));
        const QFontMetrics metrics(dialog_.font());
        dialog_.setLabelText(
            metrics.elidedText(QString::fromUtf8(path), Qt::ElideMiddle, dialog_.width() - 40));
        Repaint();
    }

    // Fills the bar to the total before the dialog closes.
    void Finish() override {
        dialog_.setValue(BarValue(total_));
        Repaint();
        dialog_.close();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

  private:
    // The bar counts in int; very large totals are scaled down.
    int BarValue(unsigned long value) const {
        const unsigned long limit = 0x7FFFFFFF;
        if (total_ <= limit) {
            return static_cast<int>(value);
        }
        return static_cast<int>(value / (total_ / limit + 1));
    }

    // Handles pending paint events but not user input, so the dialog updates between walk steps.
    static void Repaint() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    QApplication application_;
    QProgressDialog dialog_;
    QElapsedTimer timer_;
    unsigned long total_ = 0;
};

}  // namespace

bool DisplayConfigured() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM");
}

// ChoosePlatforms must run before the window is built, because it sets the platform list that the
// QApplication reads.
std::unique_ptr<Progress> OpenProgressWindow(int& argc, char** argv) {
    if (!DisplayConfigured()) {
        return nullptr;
    }
    ChoosePlatforms();
    return std::make_unique<ProgressWindow>(argc, argv);
}

}  // namespace aclmend
