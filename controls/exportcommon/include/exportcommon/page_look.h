#pragma once

// The look that the export dialogs' pages share: their colours and font, the frame around a group of settings, the
// colour swatch buttons and the push buttons. For the user-interface thread.

#include <platform/color.h>
#include <uictrl/buttons.h>

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

namespace exportlook {

/// The pages' background, also behind the caption of a group frame.
inline const QColor kPageColour(209, 233, 241);
inline const QColor kGroupOutline(109, 161, 183);
inline const QColor kGroupCaption(0, 70, 213);

/// The pages' font: the widget's family at 12 pixels.
QFont PageFont(const QWidget& page);

/// The frame of one group of settings: an outline with cut corners, and `caption` over its top line.
void DrawGroupFrame(QPainter& painter, const QRect& frame, const QString& caption, const QFont& font);

/// A captioned push button with the suite's standard face.
CBitmapButtonEX3* CreatePushButton(QWidget* parent, const QString& caption, const QString& toolTip = {});
/// A picture button for one of the drawings of `ExportArt`; its caption is what screen readers say.
CBitmapButtonEx2* CreateArtButton(QWidget* parent, const QString& drawing, const QString& caption,
                                  const QString& toolTip = {});

/// The drawings of the shared buttons.
namespace art {
inline const QString kPrevious = QStringLiteral(":/ExportCommon/previous.svg");
inline const QString kNext = QStringLiteral(":/ExportCommon/next.svg");
inline const QString kBrowse = QStringLiteral(":/ExportCommon/browse.svg");
inline const QString kCentring = QStringLiteral(":/ExportCommon/centring.svg");
inline const QString kTrimLeft = QStringLiteral(":/ExportCommon/trim-left.svg");
inline const QString kTrimRight = QStringLiteral(":/ExportCommon/trim-right.svg");
inline const QString kTrimUp = QStringLiteral(":/ExportCommon/trim-up.svg");
inline const QString kTrimDown = QStringLiteral(":/ExportCommon/trim-down.svg");
} // namespace art

} // namespace exportlook

/// A push button that shows the standard face with a picture left of its caption, such as Browse.
class CArtPushButton : public CBitmapButtonEX3
{
    Q_OBJECT

public:
    CArtPushButton(const QString& drawing, const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void DrawItem(QPainter& painter) override;

private:
    QString m_drawing;
};

/// A button that shows a colour over its whole face. Pressing it is the page's to handle: it opens the colour dialog.
class CColourSwatch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CColourSwatch(QWidget* parent = nullptr);

    /// Shows `colour`; with `redraw` at once, else at the next paint.
    void SetColour(COLORREF colour, bool redraw = true);
    COLORREF colour() const { return m_colour; }
    QSize sizeHint() const override { return {40, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_colour = RGB(255, 255, 255);
};

/// Shows `colour` on a swatch, as the pages do after each choice.
void PaintColourSwatch(CColourSwatch* swatch, COLORREF colour, bool noRedraw);
