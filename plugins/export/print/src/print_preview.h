#pragma once

// The print preview: the sheets of the print dialog's current kind as the printer gets them, one or two at a time,
// in three steps of zoom. Only the sheets shown are drawn, through the layout in its preview mode; its preview cache
// is emptied whenever the sheets shown change. For the user-interface thread.

#include <QDialog>

#include <optional>

class CExpPrintDialog;
class CBitmapButtonEX3;
class QLabel;
class QScrollArea;

class CExpPreviewView : public QWidget
{
    Q_OBJECT

public:
    CExpPreviewView(CExpPrintDialog& owner, QScrollArea* area);

    int currentPage() const { return m_page; }
    int pagesShown() const { return m_pages; }
    int zoom() const { return m_zoom; }
    int pageCount() const;

    void GoTo(int page);
    void NextPage();
    void PreviousPage();
    void SetPagesShown(int pages);
    /// "Page n", or "Pages n-m" while two are shown.
    QString pageText() const;
    /// Zooms in or out one step, around `point` of the view when it is given.
    void Zoom(int step, std::optional<QPoint> point = {});
    /// The sheet rectangles of the pages shown, in the view's coordinates.
    QList<QRect> pageRects() const;

signals:
    void changed();
    /// A click on a sheet stepped the zoom.
    void clickZoomed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void relayout();
    double scale() const;

    CExpPrintDialog& m_owner;
    QScrollArea* m_area;
    int m_page = 1;
    int m_pages = 1;
    int m_zoom = 0;
};

class CExpPrintPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    CExpPrintPreviewDialog(CExpPrintDialog& owner, const QString& title, QWidget* frame);
    ~CExpPrintPreviewDialog() override;

    CExpPreviewView* view() const { return m_view; }
    CBitmapButtonEX3* button(int which) const { return m_buttons[which]; }
    /// The tool bar's buttons, in their order.
    enum Button { kNextPage, kPreviousPage, kPagesShown, kZoomIn, kZoomOut, kClose, kButtonCount };

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateButtons();

    CExpPrintDialog& m_owner;
    CExpPreviewView* m_view = nullptr;
    CBitmapButtonEX3* m_buttons[kButtonCount] = {};
    QLabel* m_pageNumber = nullptr;
};
