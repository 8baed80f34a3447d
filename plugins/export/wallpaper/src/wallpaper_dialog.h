#pragma once

// The wallpaper plug-in's window: the first chosen picture, and the question whether it is to be the desktop's
// background. OK writes it as the wallpaper file and points the desktop at it; after a failure the window stays,
// and the earlier wallpaper is as it was. For the user-interface thread.

#include <exportcommon/export_image_dlg.h>

#include <platform/rect.h>

class CBitmapButtonEX3;
class QLabel;

class CWallpaperDlg : public CExportImageDlg
{
    Q_OBJECT

public:
    /// The preview area.
    static constexpr Rect kPreview{40, 10, 400, 280};

    explicit CWallpaperDlg(QWidget* parent = nullptr);

    /// Whether the picture has been loaded and OK can be pressed.
    bool started() const { return m_started; }
    CBitmapButtonEX3* okButton() const { return m_ok; }
    CBitmapButtonEX3* cancelButton() const { return m_cancel; }

    /// The size of the desktop's work area in device pixels; an empty size when it cannot be read.
    static QSize WorkAreaSize();
    /// The size to which a `picture` larger than the `workArea` is reduced: by the larger of the two ratios.
    static QSize ReducedSize(QSize picture, QSize workArea);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void accept() override;

private:
    void loadPicture();
    void warn(const QString& text);

    CBitmapButtonEX3* m_ok = nullptr;
    CBitmapButtonEX3* m_cancel = nullptr;
    QLabel* m_question = nullptr;
    bool m_started = false;
    bool m_showing = false;
};
