#pragma once

// A push button drawn from four pictures of the resource file, normal, pressed, focus and disabled, with its label
// on it. The focus picture shows while the mouse is over the button. For the user-interface thread.

#include <resource/ids.h>

#include <QAbstractButton>
#include <QImage>

namespace slidora {

class HoverBitmapButton : public QAbstractButton
{
public:
    HoverBitmapButton(int id, const QString& label, QWidget* parent);

    /// The four pictures by resource id; false unless the normal one exists.
    bool loadBitmaps(resource::BitmapId normal, resource::BitmapId pressed, resource::BitmapId focus,
                     resource::BitmapId disabled);

    int id() const { return m_id; }
    /// The colours of the label, while enabled and disabled.
    void setTextColours(const QColor& enabled, const QColor& disabled);
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_id;
    QImage m_pictures[4];
    bool m_hovered = false;
    QColor m_text = Qt::white;
    QColor m_disabledText{0xC8, 0xD4, 0xD8};
};

} // namespace slidora
