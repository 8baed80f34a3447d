#pragma once

// The retouch program's colour picker: a modal sheet with an RGB page (sliders and edits for red, green and blue)
// and an HSV page (the colour wheel with sliders and edits for hue, saturation and value). It edits one colour held
// as three doubles 0..255, so that a colour survives trips between the two models without drifting; a page takes
// the colour when it becomes current and hands it back when it is left. For the user-interface thread.

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QSlider;
class QTabWidget;

namespace retouch {

class CBtnClrSwatch;
class CDlgClrSolid;
class CWndClrPanelHSV;

/// What the two pages share: three channels, each an edit and a slider, and a swatch.
class SolidColourPage : public QWidget
{
    Q_OBJECT

public:
    /// The current values in the edits become the page's colour; false, with the range message shown and the
    /// page kept, when one is out of range.
    bool UpdateData();
    /// The page becomes current: it takes the sheet's colour.
    virtual void OnSetActive() = 0;
    virtual void SetColor(double red, double green, double blue) = 0;
    virtual void GetColor(double& red, double& green, double& blue) = 0;
    /// The page is left: false when its values do not validate; otherwise the colour goes to the sheet.
    bool OnKillActive();

    QLineEdit* Edit(int channel) const { return m_edits[channel]; }
    QSlider* Slider(int channel) const { return m_sliders[channel]; }
    CBtnClrSwatch* Swatch() const { return m_swatch; }

protected:
    SolidColourPage(CDlgClrSolid* sheet, std::array<int, 3> maximum);

    /// Lays out the three rows with their labels and the swatch in its group; `extra` goes to the left.
    void BuildLayout(const std::array<QString, 3>& labels, const QString& swatchName, QWidget* extra);
    virtual std::array<int, 3>& Values() = 0;
    /// The channels changed by the user; the swatch (and wheel) follow.
    virtual void OnValuesChanged() = 0;
    /// Takes the sheet's colour and shows it in the edits and sliders; the colour comes back in r, g, b.
    void TakeSheetColour(double& red, double& green, double& blue);
    /// Puts the integers into the edits and sliders.
    void ShowValues();

    CDlgClrSolid* m_sheet;
    std::array<int, 3> m_maximum;
    std::array<QLineEdit*, 3> m_edits{};
    std::array<QSlider*, 3> m_sliders{};
    CBtnClrSwatch* m_swatch = nullptr;

private:
    void OnSliderMoved(int channel, int position);
    void OnEditChanged(int channel);
    void OnEditLeft(QWidget* to);

    bool m_showing = false;
};

class CDlgClrSolidRGB : public SolidColourPage
{
    Q_OBJECT

public:
    explicit CDlgClrSolidRGB(CDlgClrSolid* sheet);
    ~CDlgClrSolidRGB() override;

    void SetColor(double red, double green, double blue) override;
    void GetColor(double& red, double& green, double& blue) override;
    void OnSetActive() override;

protected:
    std::array<int, 3>& Values() override;
    void OnValuesChanged() override;

private:
    struct Model;
    std::unique_ptr<Model> m_model;
};

class CDlgClrSolidHSV : public SolidColourPage
{
    Q_OBJECT

public:
    explicit CDlgClrSolidHSV(CDlgClrSolid* sheet);
    ~CDlgClrSolidHSV() override;

    void SetColor(double red, double green, double blue) override;
    void GetColor(double& red, double& green, double& blue) override;
    void OnSetActive() override;

    CWndClrPanelHSV* Panel() const { return m_panel; }

protected:
    std::array<int, 3>& Values() override;
    void OnValuesChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnPanelPicked();
    void ShowSwatch();

    struct Model;
    std::unique_ptr<Model> m_model;
    CWndClrPanelHSV* m_panel = nullptr;
};

class CDlgClrSolid : public QDialog
{
    Q_OBJECT

public:
    enum Page { kPageRgb = 0, kPageHsv = 1 };

    /// The caption that the program's callers give the sheet.
    static QString DefaultCaption();

    CDlgClrSolid(double red, double green, double blue, const QString& caption, QWidget* parent = nullptr,
                 int page = kPageRgb);
    ~CDlgClrSolid() override;

    /// Clamps each component to 0..255.
    void SetColor(double red, double green, double blue);
    void GetColor(double& red, double& green, double& blue) const;
    /// Chooses the page that shows first, before the sheet runs.
    void SetActivePage(int page);
    int ActivePage() const { return m_active; }

    CDlgClrSolidRGB* RgbPage() const { return m_rgb; }
    CDlgClrSolidHSV* HsvPage() const { return m_hsv; }
    QTabWidget* Tabs() const { return m_tabs; }
    QWidget* OkButton() const { return m_ok; }
    SolidColourPage* CurrentPage() const;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SwitchTo(int page);

    CDlgClrSolidRGB* m_rgb;
    CDlgClrSolidHSV* m_hsv;
    QTabWidget* m_tabs;
    QWidget* m_ok = nullptr;
    std::array<double, 3> m_color{};
    int m_active = kPageRgb;
    bool m_activated = false;
};

} // namespace retouch
