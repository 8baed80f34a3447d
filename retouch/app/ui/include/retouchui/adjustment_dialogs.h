#pragma once

// The three adjustment dialogs of a frame's photo: brightness, contrast and gamma; hue and saturation; sharpness.
// Each shows the photo before and after the effect in two small pictures, recomputed on a worker whenever a value
// changes, and with Preview applies the effect to the photo itself for a look in the page's window. Whatever the
// dialog ends with, the photo is as it was: the caller reads the values after OK and applies them with undo. The
// photo and the window to repaint belong to the caller. For the user-interface thread.

#include <basisel/dib24.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QComboBox;
class QLineEdit;
class QSlider;
class QToolButton;

namespace retouch {

class CWndDibImg;

class CPreviewRunner;
struct AdjustRow;

/// What the three dialogs share: the two pictures, the backup of the photo, Preview, OK and Cancel.
class CDlgAdjustBase : public QDialog
{
    Q_OBJECT

public:
    ~CDlgAdjustBase() override;

    /// The photo to adjust and the window that shows it; both must outlive the dialog.
    void SetTarget(basisel::CDib24* target, QWidget* view)
    {
        m_target = target;
        m_view = view;
    }
    /// Whether both small pictures could be made.
    bool IsReady() const { return m_ready; }
    /// Waits for the newest "After" picture.
    void FinishPreview();

    CWndDibImg* BeforeView() const { return m_beforeView; }
    CWndDibImg* AfterView() const { return m_afterView; }
    const basisel::CDib24& AfterPicture() const { return m_after; }
    QPushButton* PreviewButton() const { return m_previewButton; }

    void done(int result) override;

protected:
    explicit CDlgAdjustBase(QWidget* parent);

    /// The effect with the present values.
    virtual std::function<bool(basisel::CDib24*)> Effect() const = 0;
    /// Builds the controls around the two pictures, which `previews` lays out.
    void BuildFrame(QLayout* values, QSize previewSize);
    /// Fits the photo into the "Before" picture; false leaves both empty.
    bool MakeScaledPictures();
    /// Cuts the middle of the photo at full scale into both pictures.
    bool MakeCutPictures();
    /// Sets the values and makes the pictures, once the target is known.
    virtual void Initialise() = 0;
    /// Recomputes "After" from "Before" with the present values.
    void Render();
    /// Applies the effect to the photo itself, from the backup after the first time.
    virtual void PreviewOnPhoto();
    /// Connects a row's slider, arrows and edit to the dialog.
    void Connect(AdjustRow& row);
    void RestorePhoto();
    /// An edit that is checked, with reporting, when Enter, Tab or a click elsewhere leaves it.
    void WatchEdit(QLineEdit* edit, std::function<bool(bool report)> check);
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_initialised = false;
    bool m_updating = false;
    bool m_ready = false;
    bool m_pending = false;
    bool m_backupReady = false;
    basisel::CDib24 m_before;
    basisel::CDib24 m_after;
    basisel::CDib24* m_target = nullptr;
    basisel::CDib24 m_backup;
    QWidget* m_view = nullptr;
    CWndDibImg* m_beforeView = nullptr;
    CWndDibImg* m_afterView = nullptr;
    QPushButton* m_previewButton = nullptr;
    std::unique_ptr<CPreviewRunner> m_runner;
    /// Called when a delivered "After" picture came from the values of its request.
    std::function<void()> m_rendered;
    std::vector<std::pair<QLineEdit*, std::function<bool(bool)>>> m_checks;
    QPushButton* m_cancelButton = nullptr;
};

/// Brightness, contrast and gamma, on all channels or one.
class CDlgBrightContr : public CDlgAdjustBase
{
    Q_OBJECT

public:
    explicit CDlgBrightContr(QWidget* parent = nullptr);
    ~CDlgBrightContr() override;

    /// Channel (0 all, 1 red, 2 green, 3 blue), brightness, contrast and gamma (100 is 1.00).
    void GetParams(int* channel, int* brightness, int* contrast, int* gamma) const;

    /// The gamma of a slider position and back; the edit's text of a gamma.
    static int GammaFromPosition(int position);
    static int PositionFromGamma(int gamma);
    static QString GammaText(int gamma);

    QSlider* Slider(int row) const;
    QLineEdit* Edit(int row) const;
    QToolButton* SpinUp(int row) const;
    QComboBox* Channel() const { return m_channelCombo; }

protected:
    void Initialise() override;
    std::function<bool(basisel::CDib24*)> Effect() const override;

private:
    int m_channel = 0;
    int m_brightness = 100;
    int m_contrast = 100;
    int m_gamma = 100;
    QComboBox* m_channelCombo = nullptr;
    std::unique_ptr<AdjustRow> m_rows[3];
};

/// Hue and saturation.
class CDlgHueSat : public CDlgAdjustBase
{
    Q_OBJECT

public:
    explicit CDlgHueSat(QWidget* parent = nullptr);
    ~CDlgHueSat() override;

    int GetHue() const { return m_hue - 180; }
    int GetSat() const { return m_saturation - 100; }

    QSlider* Slider(int row) const;
    QLineEdit* Edit(int row) const;

protected:
    void Initialise() override;
    std::function<bool(basisel::CDib24*)> Effect() const override;

private:
    int m_hue = 180;
    int m_saturation = 100;
    std::unique_ptr<AdjustRow> m_rows[2];
};

/// Blurs (−3 to −1) or sharpens (1 to 5); the pictures show the middle of the photo at full scale.
class CDlgSharpness : public CDlgAdjustBase
{
    Q_OBJECT

public:
    CDlgSharpness(basisel::CDib24* target, QWidget* view);

    /// The level that the "After" picture last showed.
    int GetLevel() const { return m_level; }
    QSlider* Slider() const { return m_levelSlider; }

protected:
    void Initialise() override;
    std::function<bool(basisel::CDib24*)> Effect() const override;
    void PreviewOnPhoto() override;

private:
    QSlider* m_levelSlider = nullptr;
    int m_level = 0;
    int m_requested = 0;
};

} // namespace retouch
