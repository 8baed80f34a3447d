#pragma once

#include <QLabel>
#include <QStatusBar>

namespace ovidra {

/// The part of the status bar that shows the thumbnail view's long operations as a bar with a text over it. Where
/// the bar has reached, the text is drawn inverted.
class ProgressPane : public QLabel
{
    Q_OBJECT

public:
    explicit ProgressPane(QWidget* parent = nullptr);

    /// -1 for no progress, else 0 to 100; other values are clamped. False when that value was shown already.
    bool SetProgress(int progress);
    int progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_progress = 0;
};

/// The main window's status bar: menu prompts, the progress pane, and the name of the view's format. Each of the two
/// panes on the right is 100 pixels wide.
class ProgressStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit ProgressStatusBar(QWidget* parent = nullptr);

    ProgressPane& progressPane() { return *m_progress; }
    QLabel& fileCount() { return *m_fileCount; }
    QLabel& selectCount() { return *m_selectCount; }
    void SetViewFormat(const QString& text);
    QString viewFormat() const;

private:
    QLabel* m_fileCount;
    QLabel* m_selectCount;
    ProgressPane* m_progress;
    QLabel* m_format;
};

} // namespace ovidra
