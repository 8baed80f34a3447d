#pragma once

// The retouch program's grid of icons: the layouts, photos, shapes and effects that its panes and dialogs offer. The
// icons come from one strip picture or from picture files, whose thumbnails are decoded on worker threads, the
// visible ones first, each once. The list scrolls by whole rows; a press makes an icon current and tells the owner,
// and an icon of a list with a drag kind can be dragged onto the page. For the user-interface thread.

#include <QAbstractScrollArea>
#include <QImage>
#include <QStringList>

#include <memory>
#include <vector>

class QThreadPool;

namespace retouch {

class CWndIconLst : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// What a drop of an icon on the page makes of it.
    enum DragKind { kNoDrag = 0, kDragPhoto = 1, kDragTextShape = 2, kDragShape = 3, kDragTextStyle = 4 };
    /// The private format of a dragged icon: the kind and the icon's index in its list, as text "kind index".
    static constexpr char kDragFormat[] = "application/x-pictavo-retouch-icon";

    /// A list with or without its vertical scroll bar.
    explicit CWndIconLst(bool scrollBar, QWidget* parent = nullptr);
    ~CWndIconLst() override;

    void SetLayout(int columns, int rows, int iconWidth, int iconHeight, int gapX, int gapY);
    /// One icon for each picture file; the thumbnails are decoded as the icons come into view.
    void SetFiles(const QStringList& files);
    /// `count` icons cut from the strip picture `drawing`, each as wide as an icon.
    void SetStrip(const QString& drawing, int count);
    /// Sizes the list so that exactly its columns and rows of icons fit.
    void FitWindowToGrid();
    /// As many columns as `width` holds; the height stays.
    void SetWidth(int width);
    /// The columns and rows that `size` holds, and the size that holds exactly them.
    QSize SnapSize(QSize* size) const;
    /// Makes `index` current (−1 none) without telling the owner.
    void SetSel(int index, bool redraw = true);
    int Selection() const { return m_selection; }
    /// The icon under a point of the viewport, or −1.
    int HitTest(QPoint point) const;
    /// Frames the current icon in red.
    void SetShowSelection(bool show);

    void SetDragKind(int kind) { m_dragKind = kind; }
    int DragKindOf() const { return m_dragKind; }
    int Count() const { return m_count; }
    const QStringList& Files() const { return m_files; }
    /// The icon's file, empty beyond the list or for a strip.
    QString FileAt(int index) const { return m_files.value(index); }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    QSize IconSize() const { return {m_iconWidth, m_iconHeight}; }
    /// The icon's rectangle in list coordinates (the viewport's, before scrolling); empty outside the list.
    QRect IconRect(int index) const;
    /// Whether the icon's picture is ready.
    bool IsLoaded(int index) const;
    /// Waits until every icon that has been asked for is ready; for tests.
    void WaitForDecodes();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// An icon was pressed with either button, also when it was current already.
    void IconPressed(int index);
    /// A double click anywhere in the list.
    void DoubleClicked();
    /// A dragged icon was dropped.
    void DragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Decoded;
    int LineHeight() const { return m_iconHeight + m_gapY; }
    void UpdateScrollBar();
    void Reset(int count);
    /// Asks for the visible icons that are not ready, top row first.
    void RequestVisible();
    void Request(int index);
    void TakeDecoded(int generation, int index, const QImage& image);
    QMargins Frame() const;
    void StartDrag();

    int m_dragKind = kNoDrag;
    int m_count = 0;
    QString m_strip;
    QStringList m_files;
    std::vector<QImage> m_images;
    /// 0 not asked for, 1 being decoded, 2 ready.
    std::vector<uint8_t> m_state;
    int m_selection = -1;
    bool m_showSelection = false;
    int m_iconWidth = 48;
    int m_iconHeight = 48;
    int m_rows = 1;
    int m_columns = 1;
    int m_gapX = 4;
    int m_gapY = 4;
    /// Decodes of a former file list are dropped when they come in.
    int m_generation = 0;
    std::unique_ptr<QThreadPool> m_decoders;
    QPoint m_pressPoint;
    bool m_dragArmed = false;
};

} // namespace retouch
