#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace ovidra {

/// The picture that stands centred on the screen, above all windows, while the main window builds its panes. It goes
/// when the panes are ready, or by itself after ten seconds. User-interface thread only.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLifetimeMs = 10'000;

    /// Allows `ShowSplash` to show one.
    static void EnableSplash(bool enable);
    /// Reads the picture ahead, while the start waits for its checks, for the splash that shows next.
    static void ReadPictureAhead();
    /// Shows the splash unless one is shown or showing is not enabled. A picture that cannot be read shows none.
    static void ShowSplash(QWidget* parent);
    static void HideSplash();
    /// The splash that is shown; null when there is none.
    static SplashWindow* current();

    /// The picture's path: "ProductInfo"/"Splash" in the program folder.
    static QString PicturePath();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit SplashWindow(QImage picture, QWidget* parent);

    QImage m_picture;
};

} // namespace ovidra
