#pragma once

// The dialog that asks how a picture is written to a memory card: as an Exif JPEG file unchanged, or for old DV
// cameras, resized to 640 × 480 in one of three ways or not resized, on a chosen margin colour. It shows the picture
// to be written in the turning preview. "Run 1 image" applies the choice to this picture, "OK" to the rest of the
// copy too. For the user-interface thread; the dialog borrows the input picture and owns its output.

#include "packed_dib.h"

#include <QColor>
#include <QDialog>

class QAbstractButton;
class QPushButton;
class QRadioButton;
class QTimer;

namespace dvstillo {

class CMarginColorPanel;
class CPreview3D;

/// The dialog's modes, as the setting "Mode" stores them.
enum ConvertMode : uint16_t {
    kModeNoResizing = 0,
    kModeAlign = 1,
    kModeKeepRatio = 2,
    kModeCut = 3,
    kModeExif = 10,
};

/// The dialog's error codes.
enum DialogError : uint16_t {
    kDialogNoError = 0,
    kDialogNoPicture = 3, ///< no memory, or a picture operation failed
    kDialogNoTexture = 7, ///< the preview's picture could not be made
    kDialogNoPreview = 9, ///< the preview or the colour panel did not start
};

/// The frame of the output picture.
inline constexpr QSize kCameraFrame(640, 480);

class CConvertSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    /// The margin colour travels to the dialog by this message number of the panel.
    static constexpr int kColorMessage = 1524;
    /// The delay before the preview shows a new output picture.
    static constexpr int kRefreshMs = 50;

    /// A dialog on a copy of `input`. Set the mode and the colour before it is run.
    CConvertSettingsDlg(QWidget* parent, PackedDib input);
    ~CConvertSettingsDlg() override;

    uint16_t mode = kModeExif;
    QColor marginColor = Qt::black;

    /// Builds the output picture from mode and colour without any window: 1, or 3 when a copy finds no memory.
    int RunSilently();

    const PackedDib& outputPicture() const { return m_output; }
    PackedDib takeOutputPicture() { return std::exchange(m_output, {}); }
    uint16_t errorCode() const { return m_error; }
    bool convertFlag() const { return m_convert; }
    bool isLarge() const { return m_large; }

    /// For tests and screenshots: the controls by their dialog ids (2001 to 2014, 1, 2013, 2).
    QAbstractButton* button(int id) const;
    CPreview3D* preview() const { return m_preview; }
    CMarginColorPanel* colorPanel() const { return m_panel; }

    /// Opens the dialog as a modal run does, without running it: checks the stored mode and builds the first output.
    void Open();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onExif();
    void onOldCamera();
    void onResize();
    void onNoResizing();
    void onSizeChoice(uint16_t newMode);
    void onColor(QColor color);
    void runOne();
    void runAll();
    void recompute();
    void copyInput();
    void refreshPreview();
    void setExifEnables();
    void setOldCameraEnables();
    void writeChoice();

    PackedDib m_input;
    PackedDib m_output;
    uint16_t m_error = kDialogNoError;
    bool m_convert = false;
    bool m_large = false;
    bool m_opened = false;

    QRadioButton* m_exif = nullptr;
    QRadioButton* m_oldCamera = nullptr;
    QRadioButton* m_resize = nullptr;
    QRadioButton* m_align = nullptr;
    QRadioButton* m_keepRatio = nullptr;
    QRadioButton* m_cut = nullptr;
    QRadioButton* m_noResizing = nullptr;
    QPushButton* m_colorButton = nullptr;
    QWidget* m_previewFrame = nullptr;
    QWidget* m_panelRoom = nullptr;
    QPushButton* m_runOne = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    CMarginColorPanel* m_panel = nullptr;
    CPreview3D* m_preview = nullptr;
    QTimer* m_refresh = nullptr;
};

} // namespace dvstillo
