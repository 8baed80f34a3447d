#include "palette.h"

#include <platform/qt_color.h>

namespace platform {

QPalette SuitePalette()
{
    const QColor window(0xF3, 0xF4, 0xF5);
    const QColor text(0x1D, 0x28, 0x2E);
    const QColor faint(0x9A, 0xA3, 0xA8);

    QPalette palette(text, window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xEC, 0xEF, 0xF1));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Button, QColor(0xE6, 0xE9, 0xEB));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xF2));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, faint);
    palette.setColor(QPalette::Highlight, kSlate);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, kSlate);
    palette.setColor(QPalette::LinkVisited, kSlate.darker(130));
    palette.setColor(QPalette::BrightText, kAccent);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faint);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xB4, 0xC0, 0xC5));
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

} // namespace platform
