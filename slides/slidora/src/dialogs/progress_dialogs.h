#pragma once

// The two modeless progress windows of the slide show: 2200 while a long file list is read, 4100 with a bar and a
// Cancel button while files are imported. Their users update them; neither polls anything.

#include "resource_dialog.h"

#include <resvora/ids.h>

namespace slidora {

class ListProgressDialog : public ResourceDialog
{
public:
    explicit ListProgressDialog(QWidget* parent);
    void setMessage(const QString& text);
    /// Shows "  N%".
    void setPercent(int percent);
};

class ProgressBarDialog : public ResourceDialog
{
    Q_OBJECT

public:
    enum BarStyle { kBlue = 1, kGreen = 2, kRed = 3 };

    explicit ProgressBarDialog(QWidget* parent);

    /// Shows the window centred over its parent.
    void start();
    void setPos(int position, int rangeEnd);
    void setText(resvora::TextId textId);
    void setBarStyle(BarStyle style) { m_style = style; }
    int position() const { return m_position; }
    bool isCancelled() const { return m_cancelled; }

signals:
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintBar(QWidget& area) const;

    BarStyle m_style = kBlue;
    int m_position = 0;
    int m_rangeEnd = 100;
    bool m_cancelled = false;
};

} // namespace slidora
