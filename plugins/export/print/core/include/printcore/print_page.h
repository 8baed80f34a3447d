#pragma once

// What the three pages of the print dialog share: the preview box with its sheet, the orientation radios, the Print
// Settings, Preview and More buttons, the picture buttons, the font list and, on the image and index pages, the
// Customize section with the background and the frame. A page is a child of the print dialog and lives as long as it;
// the layout and the printer are the dialog's. For the user-interface thread.

#include <printcore/exp_printer.h>
#include <printcore/print_layout.h>

#include <exportcommon/bitmap_check_box.h>
#include <exportcommon/page_look.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class CPrintPageBase : public QWidget
{
    Q_OBJECT

public:
    /// The page's size with the More section closed and open.
    static constexpr QSize kClosedSize{655, 310};
    static constexpr QSize kOpenSize{655, 480};
    /// The preview box, and the sheet's place in it.
    static constexpr Rect kBox{40, 10, 400, 280};

    /// `slot` is the layout's slot of the page's background and texts, or -1 for a page without them.
    CPrintPageBase(CPrintLayout* layout, CExpPrinter* printer, int slot, QWidget* parent = nullptr);
    ~CPrintPageBase() override;

    /// Creates the shared controls; with `customize` also the Customize section.
    virtual void OnInitDialog(bool customize);

    bool expanded() const { return m_expanded; }
    /// Opens or closes the More section.
    void SetExpanded(bool open);
    /// Hands the layout the preview's scale, then redraws the preview box.
    virtual void RefreshPreview(bool full);

    /// The sheet and its printable area in the preview box.
    Rect sheetRect() const;
    Rect printableRect() const;

    /// While a print job draws through the layout, the page shows what it showed last and does not touch the layout.
    void setFrozen(bool frozen);

    /// Fills a font list with the scalable families and selects "Arial", else the first; gives the selection.
    static QString FillFontList(QComboBox* list);

    // The Customize section

    void UpdateCustomizeControls();
    void ApplyBackground();
    CBitmapCheckBox* backgroundCheck() const { return m_background; }
    CBitmapCheckBox* colourRadio() const { return m_colour; }
    CBitmapCheckBox* imageRadio() const { return m_image; }
    CBitmapCheckBox* frameCheck() const { return m_frame; }
    CColourSwatch* backgroundSwatch() const { return m_backgroundSwatch; }
    CColourSwatch* frameSwatch() const { return m_frameSwatch; }
    QLineEdit* pathBox() const { return m_path; }
    CArtPushButton* browseButton() const { return m_browse; }
    QLabel* watermarkLabel() const { return m_watermarkLabel; }
    QSlider* watermarkSlider() const { return m_watermark; }

    CBitmapCheckBox* portraitRadio() const { return m_portrait; }
    CBitmapCheckBox* landscapeRadio() const { return m_landscape; }

signals:
    /// The More section opened or closed; the dialog takes the page's new size.
    void expandChanged(bool open);
    /// The user asked for the print preview.
    void previewRequested();

protected:
    /// Draws the page's sheet into the printable rectangle of the preview, in the dialog's drawing mode.
    virtual void drawPreview(QPainter& painter, const Rect& printable) = 0;
    /// Draws the page's group frames.
    virtual void drawFrames(QPainter& painter) { (void)painter; }
    /// After Print Settings or the orientation changed the paper.
    virtual void paperChanged();
    /// Lays the shared controls out; pages with another arrangement override it.
    virtual void placeControls();
    /// The Customize section's frame.
    virtual QRect customizeFrame() const { return {257, 316, 382, 150}; }
    /// Gives the layout the page's text font before a preview is drawn.
    virtual void handTextFont();

    CPrintLayout& layout() const { return *m_layout; }
    CExpPrinter& printer() const { return *m_printer; }
    int slot() const { return m_slot; }
    const QFont& pageFont() const { return m_pageFont; }

    CBitmapButtonEx2* m_previous = nullptr;
    CBitmapButtonEx2* m_next = nullptr;
    CBitmapButtonEX3* m_previewButton = nullptr;
    CBitmapButtonEX3* m_settingsButton = nullptr;
    CBitmapButtonEX3* m_moreButton = nullptr;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createCustomize();
    void chooseColour(CColourSwatch* swatch, COLORREF* colour);
    void browse();
    void orientationClicked(bool landscape);
    void chooseSettings();

    CPrintLayout* m_layout;
    CExpPrinter* m_printer;
    int m_slot;
    QFont m_pageFont;
    bool m_expanded = false;
    bool m_hasCustomize = false;

    CBitmapCheckBox* m_portrait = nullptr;
    CBitmapCheckBox* m_landscape = nullptr;

    QWidget* m_customize = nullptr;
    CBitmapCheckBox* m_background = nullptr;
    CBitmapCheckBox* m_colour = nullptr;
    CBitmapCheckBox* m_image = nullptr;
    CBitmapCheckBox* m_frame = nullptr;
    CColourSwatch* m_backgroundSwatch = nullptr;
    CColourSwatch* m_frameSwatch = nullptr;
    QLineEdit* m_path = nullptr;
    CArtPushButton* m_browse = nullptr;
    QLabel* m_watermarkLabel = nullptr;
    QSlider* m_watermark = nullptr;
    COLORREF m_backgroundColour = RGB(209, 233, 241);
    COLORREF m_frameColour = RGB(251, 193, 86);
    int m_appliedWatermark = 0;
    QTimer m_watermarkTimer;
    bool m_frozen = false;
    QImage m_lastPaint;
};
