#pragma once

// The Effect page of the editing panels: the eight effects as icons, and beside them the panel of the chosen one. It
// owns the two small pictures that the panels show, the photo of the frame being edited reduced once as "Before"
// and once as "After", keeps them in step with the photo and computes "After" on a worker. For the
// user-interface thread.

#include "retouchui/effect_panels.h"

#include <basisel/dib24.h>

#include <QWidget>

#include <array>
#include <memory>

namespace retouch {

class CPreviewRunner;
class CWndIconLst;
class EffectTarget;

class CDlgPaneEffect : public QWidget
{
    Q_OBJECT

public:
    enum EffectIndex {
        kEffectBrightContr = 0,
        kEffectHueSat = 1,
        kEffectSharpness = 2,
        kEffectSepia = 3,
        kEffectNegative = 4,
        kEffectGreyScale = 5,
        kEffectRedEye = 6,
        kEffectAutoEnhance = 7,
        kEffectCount = 8
    };

    explicit CDlgPaneEffect(QWidget* parent = nullptr);
    ~CDlgPaneEffect() override;

    /// The view that the panels work on; none until it is set.
    void SetTarget(EffectTarget* target) { m_target = target; }
    /// The photo of the frame being edited, or the frame, changed.
    void NotifyPhotoChanged(bool changed = true);
    /// Shows the red-eye panel.
    void SelectRedEye();
    void SelectEffect(int index);
    /// The effect shown, −1 while the page is hidden.
    int CurrentEffect() const { return m_current; }
    CDlgEftBase* CurrentPanel() const { return m_current >= 0 ? m_panels[size_t(m_current)] : nullptr; }
    CDlgEftBase* Panel(int index) const { return m_panels[size_t(index)]; }
    CWndIconLst* Icons() const { return m_icons; }
    const basisel::CDib24& BeforePicture() const { return m_before; }
    const basisel::CDib24& AfterPicture() const { return m_after; }
    /// Waits for the newest "After" picture.
    void FinishPreview();
    /// The name of an effect, as its icon's tip shows it.
    static QString EffectName(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareImages();
    void ShowPanel(int index);

    CWndIconLst* m_icons = nullptr;
    std::unique_ptr<CPreviewRunner> m_runner;
    EffectTarget* m_target = nullptr;
    CDlgEftBrightContr* m_brightContr = nullptr;
    CDlgEftHueSat* m_hueSat = nullptr;
    CDlgEftSharpness* m_sharpness = nullptr;
    CDlgEftRedeye* m_redeye = nullptr;
    CDlgEftSimple* m_simple = nullptr;
    std::array<CDlgEftBase*, kEffectCount> m_panels{};
    int m_current = -1;
    bool m_prepareAgain = false;
    basisel::CDib24 m_before;
    basisel::CDib24 m_after;
    bool m_outOfDate = true;
};

} // namespace retouch
