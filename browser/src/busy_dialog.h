#pragma once

#include <QDialog>

class QLabel;

namespace ovidra {

/// A small box without a caption that tells the user to wait, with an optional progress bar below its text. It is
/// shown modeless and closed by its owner once the work is done. User-interface thread only.
class BusyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BusyDialog(QWidget* parent = nullptr);

    void SetText(const QString& text);
    /// Shows the progress bar, with `maximum` as its full length.
    void SetRange(int maximum);
    /// Moves the bar on by `step`, at most to its full length, and paints at once.
    void OffsetPos(int step);

    int position() const { return m_position; }

    /// Shows the dialog centred on the screen and paints it at once.
    void ShowCentred();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_text;
    int m_position = 0;
    int m_maximum = -1; ///< no bar
};

/// A box with one line that tells the user to wait while the folders are read again.
class WaitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WaitDialog(const QString& text, QWidget* parent = nullptr);

    void ShowCentred();
};

} // namespace ovidra
