#pragma once

// The launcher: three slots for outside programs, which start on the pictures chosen in the thumbnail view. Its list
// drops down under the tool bar's launcher button; a click starts a slot's program (registering one first when the
// slot is free), the right button registers and deletes, and files dropped on a row register a program there or
// start the row's program on them. A program is an executable file (ELF or a "#!" script) or a desktop entry.
// The list is a window of its own rather than a mouse-grabbing pop-up, so that it takes drops while a drag runs.
// For the user-interface thread.

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>

class ICGBrowser;

namespace ovidra {

class CLauncherMenuWnd : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSlots = 3;
    enum Alignment { kAlignLeft = 0, kAlignCentre = 20, kAlignRight = 21 };

    explicit CLauncherMenuWnd(QWidget* parent);

    /// Places the list at `position` in the parent's coordinates, with rows of `rowSize`; `framed` draws lines.
    bool Create(QPoint position, QSize rowSize, bool framed);
    void SetTextColor(const QColor& color) { m_textColor = color; }
    void SetLineColor(const QColor& color) { m_lineColor = color; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    /// The view whose pictures are started; by default the process's own.
    void SetBrowser(ICGBrowser* browser) { m_browser = browser; }

    /// Shows the list under its place.
    void Popup();

    /// Makes room in slot 1 for a program dropped on the tool bar, moving slots 1 and 2 down (slot 3's program is
    /// lost). -1 when `path` is no program.
    static int PushProgram(const QString& path);
    /// A file dropped on `slot` (1 to 3): a program is registered there; any other file is opened with the slot's
    /// program.
    void DropOnSlot(int slot, const QString& path);
    /// Starts the slot's program on the chosen pictures, registering one first when the slot is free.
    void Launch(int slot);
    void RegisterSlot(int slot);
    void DeleteSlot(int slot);

    /// The shown text of a slot: its program's name, or "Not registered".
    static QString GetSlotName(int slot);
    /// Whether `path` is a program that a slot may hold.
    static bool IsProgram(const QString& path);
    /// The name under which a program is shown: a desktop entry's name, else the file's name.
    static QString GetProgramDisplayName(const QString& path);
    /// Whether the machine has memory to spare for one more program.
    static bool HasEnoughResources();

    /// The programs started so far, by this list, as argument vectors; for tests.
    const QList<QStringList>& started() const { return m_started; }
    /// Whether files wait to be started.
    bool isStarting() const { return !m_pending.empty(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum Look { kNormal = 0, kPressed = 1, kHot = 2 };
    struct PendingStart
    {
        QString program;
        QString file; ///< empty: the program alone
        int slot = 0;
    };

    int rowAt(QPoint point) const;
    void setLooks(int row, Look look);
    bool chooseAndRegister(int slot);
    void registerProgram(int slot, const QString& path, bool rememberAsLast);
    void queueStart(const QString& program, const QString& file, int slot);
    void startNext();
    bool startProgram(const QString& program, const QString& file);

    QPoint m_position;
    QSize m_rowSize{118, 29};
    bool m_framed = true;
    int m_alignment = kAlignCentre;
    QColor m_textColor{45, 124, 156};
    QColor m_lineColor{45, 124, 156};
    QString m_rowTexts[kSlots];
    Look m_looks[kSlots] = {kNormal, kNormal, kNormal};
    ICGBrowser* m_browser = nullptr;
    QTimer m_watch;
    QTimer m_spacing;
    std::deque<PendingStart> m_pending;
    QList<QStringList> m_started;
    int m_dropLeft = 0;        ///< files of the current drop still to be handled
    bool m_dragInside = false; ///< a drag that the list took is over it: its moves mark the row
};

} // namespace ovidra
