#pragma once

#include <platform/export.h>

#include <QPoint>
#include <QString>

class QWidget;

/// The tool tip of one control: plain text, wrapped at 400 pixels. User-interface thread only.
class PICTAVO_API ControlToolTip
{
public:
    /// `control` must outlive the tool tip.
    explicit ControlToolTip(QWidget& control);

    /// Shows the control's `toolTip()` text at a screen position.
    void show(const QPoint& position) const;
    /// Takes the tip off the screen, for instance before a popup opens over it.
    void hide() const;

private:
    QWidget& m_control;
};
