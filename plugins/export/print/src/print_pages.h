#pragma once

// The three pages of the print dialog: one picture a sheet, index sheets and the simple print. Each edits the
// settings that the layout keeps and shows the sheet that would be printed. The printing job reads their settings
// through `PrintSettings`, copied before it starts.

#include <printcore/print_page.h>

class QComboBox;
class QLabel;

/// What the printing job needs of the pages; a copy, so that the job reads no widget.
struct PrintSettings
{
    int kind = 1;           ///< 0 simple, 1 one picture a sheet, 2 index sheets
    int indexCode = 0;      ///< the index page's layout code
    int indexSheet = 1;     ///< the index sheet shown, from 1
    int picture = 0;        ///< the picture shown, from 0
    int simpleSheet = 1;    ///< the simple sheet shown, from 1
    bool printDate = false; ///< the simple page's "Print date."
    bool printAll = false;  ///< the simple page's "Print all pages."
    bool selection = false; ///< Print Settings chose the selection
};

/// One picture a sheet: trimming, date and comment, font and colour, orientation and the Customize section.
class CExpImagePrintPage : public CPrintPageBase
{
    Q_OBJECT

public:
    CExpImagePrintPage(CPrintLayout* layout, CExpPrinter* printer, QWidget* parent = nullptr);
    void OnInitDialog();

    int currentPicture() const { return m_current; }
    void ShowPicture(int index);
    void RefreshPreview(bool full) override;

    CBitmapCheckBox* trimmingCheck() const { return m_trimming; }
    CBitmapButtonEx2* trimButton(int which) const { return m_trimButtons[which]; }
    QComboBox* datePositions() const { return m_datePositions; }
    QComboBox* commentPositions() const { return m_commentPositions; }
    QComboBox* fontList() const { return m_fonts; }
    CColourSwatch* textColourSwatch() const { return m_textColour; }
    QLabel* counter() const { return m_counter; }

    /// The four trimming arrows and Centring, in this order.
    enum TrimButton { kTrimUp, kTrimLeft, kTrimDown, kTrimRight, kCentring, kTrimButtonCount };

protected:
    void drawPreview(QPainter& painter, const Rect& printable) override;
    void drawFrames(QPainter& painter) override;
    void paperChanged() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void step(int delta);
    void updatePictureControls();
    void updateTrimButtons();
    void moveTrim(int dx, int dy);
    Rect pictureRect() const;

    int m_current = 0;
    bool m_dragging = false;
    QPoint m_lastPoint;
    CBitmapCheckBox* m_trimming = nullptr;
    CBitmapButtonEx2* m_trimButtons[kTrimButtonCount] = {};
    QComboBox* m_datePositions = nullptr;
    QComboBox* m_commentPositions = nullptr;
    QComboBox* m_fonts = nullptr;
    CColourSwatch* m_textColour = nullptr;
    QLabel* m_counter = nullptr;
    QList<QLabel*> m_labels;
};

/// Index sheets: thumbnails of four sizes with their names, or lists of file or camera information.
class CExpIndexPrintPage : public CPrintPageBase
{
    Q_OBJECT

public:
    CExpIndexPrintPage(CPrintLayout* layout, CExpPrinter* printer, QWidget* parent = nullptr);
    void OnInitDialog();

    /// The layout code of the chosen size, caption place and method.
    int GetIndexLayout() const;
    int currentSheet() const { return m_current; }
    int sheetCount() const { return m_count; }
    void ShowSheet(int sheet);

    CBitmapCheckBox* sizeRadio(int which) const { return m_sizes[which]; }
    CBitmapCheckBox* methodRadio(int which) const { return m_methods[which]; }
    QComboBox* captionPlace() const { return m_captionPlace; }
    QLabel* counter() const { return m_counter; }

protected:
    void drawPreview(QPainter& painter, const Rect& printable) override;
    void drawFrames(QPainter& painter) override;
    void paperChanged() override;
    void showEvent(QShowEvent* event) override;
    QRect customizeFrame() const override { return {257, 316, 382, 152}; }

private:
    void chooseSize(int which);
    void chooseMethod(int which);
    void updateCounter();

    int m_current = 1;
    int m_count = -1;
    CBitmapCheckBox* m_sizes[4] = {};
    CBitmapCheckBox* m_methods[3] = {};
    QComboBox* m_captionPlace = nullptr;
    QComboBox* m_fonts = nullptr;
    CColourSwatch* m_textColour = nullptr;
    QLabel* m_counter = nullptr;
    QList<QLabel*> m_labels;
};

/// The simple print: the pictures at their cameras' print sizes; only the paper, the date and which sheets.
class CExpSimplePrintPage : public CPrintPageBase
{
    Q_OBJECT

public:
    CExpSimplePrintPage(CPrintLayout* layout, CExpPrinter* printer, QWidget* parent = nullptr);
    void OnInitDialog();

    int currentSheet() const { return m_current; }
    int sheetCount() const { return m_count; }
    bool printDate() const { return m_printDate->GetCheck() == 1; }
    bool printAll() const { return m_printAll->GetCheck() == 1; }
    void ShowSheet(int sheet);

    CBitmapCheckBox* printDateCheck() const { return m_printDate; }
    CBitmapCheckBox* printAllCheck() const { return m_printAll; }
    QLabel* counter() const { return m_counter; }

protected:
    void drawPreview(QPainter& painter, const Rect& printable) override;
    void drawFrames(QPainter& painter) override;
    void paperChanged() override;
    void placeControls() override;
    void showEvent(QShowEvent* event) override;

private:
    void updateCounter();

    int m_current = 1;
    int m_count = -1;
    CBitmapCheckBox* m_printDate = nullptr;
    CBitmapCheckBox* m_printAll = nullptr;
    QLabel* m_counter = nullptr;
};
