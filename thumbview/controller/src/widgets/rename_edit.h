#pragma once

// The in-place edit over a thumbnail's name. It shows a file's name without its extension and keeps the whole name
// within 255 bytes. Enter or a click elsewhere ends it; Escape cancels. It refuses the characters that no name may
// hold, as they are typed. When it loses the focus it reports the text once and deletes itself. For the
// user-interface thread.

#include <QLineEdit>

namespace trevant {

class CRenameEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// An edit over `nameRect` of `parent` for the file or folder at `path`, in `font`. It takes the focus at once.
    CRenameEdit(QWidget* parent, const QString& path, bool isFolder, const QRect& nameRect, const QFont& font);

    bool IsCancelled() const { return m_cancelled; }

signals:
    /// The edit ends: `cancelled` only after Escape.
    void finished(const QString& text, bool cancelled);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void KeepWithinLimit();
    void FitWidth();

    QString m_extension;
    QString m_accepted; ///< the last text within the limits
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace trevant
