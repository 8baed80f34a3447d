#pragma once

// The panels of the effect list: each sets the values of one effect, shows the effect on a small copy of the photo
// before and after, and applies it to the photo with Apply. The red-eye panel instead works with the region that
// the user places on the page. The two pictures belong to the effect list, which also owns the worker that
// computes the "After" picture. For the user-interface thread.

#include <platform/rect.h>

#include <QSize>
#include <QWidget>

#include <functional>

namespace basisel {
class CDib24;
}
class QBoxLayout;
class QHBoxLayout;
class QLabel;

namespace retouch {

class CWndDibImg;

class CFlatButton;
class CFlatComboBox;
class CFlatSlider;
class CPreviewRunner;
class EffectTarget;

class CDlgEftBase : public QWidget
{
    Q_OBJECT

public:
    /// What one panel works with; none of it is owned.
    struct Context
    {
        basisel::CDib24* before = nullptr;
        basisel::CDib24* after = nullptr;
        CPreviewRunner* runner = nullptr;
        /// The view; read at every use, since the main window sets it after the panels exist.
        EffectTarget* const* target = nullptr;
    };

    CDlgEftBase(const Context& context, QWidget* parent);

    /// The size of the "Before" picture; 0 × 0 for a panel without pictures.
    virtual QSize GetPreviewSize() const;
    /// Recomputes "After" from "Before".
    virtual void UpdatePreview() {}
    /// Enables the values and Apply exactly when the panel can work.
    virtual void UpdateEnable() {}
    /// Builds a "Before" picture of the panel's own.
    virtual void PrepareSource() {}

    CWndDibImg* BeforeView() const { return m_beforeView; }
    CWndDibImg* AfterView() const { return m_afterView; }
    CFlatButton* ApplyButton() const { return m_applyButton; }

protected:
    EffectTarget* Target() const { return m_context.target ? *m_context.target : nullptr; }
    bool HasPictures() const;
    /// The Before and After pictures side by side, first in `row`.
    void AddPictures(QHBoxLayout* row);
    void AddApply(QBoxLayout* layout);
    /// Asks the worker for "After" with `effect`.
    void RequestAfter(std::function<bool(basisel::CDib24*)> effect);
    /// After a successful Apply: "Before" shows the changed photo.
    void TakeAfterAsBefore();

    Context m_context;
    CWndDibImg* m_beforeView = nullptr;
    CWndDibImg* m_afterView = nullptr;
    CFlatButton* m_applyButton = nullptr;
};

class CDlgEftBrightContr : public CDlgEftBase
{
    Q_OBJECT

public:
    CDlgEftBrightContr(const Context& context, QWidget* parent);

    void UpdatePreview() override;
    void UpdateEnable() override;

    /// The gamma of a slider position 1..200 (100 is 1.00).
    static int GammaOf(int position);
    CFlatSlider* Slider(int index) const { return m_sliders[index]; }
    CFlatComboBox* Channel() const { return m_channelCombo; }
    void SetNeutral();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnApply();

    CFlatSlider* m_sliders[3] = {};
    CFlatComboBox* m_channelCombo = nullptr;
};

class CDlgEftHueSat : public CDlgEftBase
{
    Q_OBJECT

public:
    CDlgEftHueSat(const Context& context, QWidget* parent);

    void UpdatePreview() override;
    void UpdateEnable() override;
    CFlatSlider* Slider(int index) const { return m_sliders[index]; }
    void SetNeutral();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnApply();

    CFlatSlider* m_sliders[2] = {};
};

class CDlgEftSharpness : public CDlgEftBase
{
    Q_OBJECT

public:
    CDlgEftSharpness(const Context& context, QWidget* parent);

    void UpdatePreview() override;
    void UpdateEnable() override;
    /// "Before" becomes the middle of the photo at full scale.
    void PrepareSource() override;
    CFlatSlider* Slider() const { return m_slider; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnApply();

    CFlatSlider* m_slider = nullptr;
};

class CDlgEftSimple : public CDlgEftBase
{
    Q_OBJECT

public:
    enum Mode { kModeNone = -1, kModeSepia = 0, kModeNegative = 1, kModeGreyScale = 2, kModeAutoEnhance = 3 };

    CDlgEftSimple(const Context& context, QWidget* parent);

    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    void UpdatePreview() override;
    void UpdateEnable() override;

private:
    void OnApply();

    int m_mode = kModeNone;
};

class CDlgEftRedeye : public CDlgEftBase
{
    Q_OBJECT

public:
    CDlgEftRedeye(const Context& context, QWidget* parent);

    QSize GetPreviewSize() const override { return {}; }
    void UpdateEnable() override;
    /// A region of the page in the photo's pixels; unchanged without a photo or for an empty region.
    void MapRectToPhoto(Rect* rect) const;
    const Rect& Region() const { return m_region; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnApply();

    Rect m_region;
};

} // namespace retouch
