#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;

namespace ovidra {

/// The small modeless window that a tool command shows while it works through its files: a bar, the file in work
/// and Cancel. The caller drives it, serves events between its files and asks `IsCancelled`. User-interface thread.
class CFileProgressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFileProgressDlg(QWidget* parent = nullptr);

    /// Shows the window centred on `owner`.
    bool Create(QWidget* owner);
    void SetTitle(const QString& title);
    /// Shows the name and paints at once.
    void SetFileName(const QString& name);
    void SetRange(int count);
    /// One more file; beyond the range the bar stays full while the count goes on.
    void Step();

    int position() const { return m_position; }
    bool IsCancelled() const { return m_cancelled; }

    void reject() override;

private:
    QProgressBar* m_bar;
    QLineEdit* m_name;
    int m_position = 0;
    bool m_cancelled = false;
};

} // namespace ovidra
