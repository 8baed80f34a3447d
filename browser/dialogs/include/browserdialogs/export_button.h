#pragma once

// The picture button of one export type in the export pane: 77 x 67 pixels, the plug-in's four pictures, the type's
// name underneath and a tool tip. It follows hover, press and disabled states itself, reports a click to its parent,
// and hands files dropped on it to its parent. For the user-interface thread.

#include <QImage>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <array>

namespace ovidra {

class CExportButton : public QWidget
{
    Q_OBJECT

public:
    enum class State { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };
    static constexpr QSize kSize{77, 67};

    explicit CExportButton(QWidget* parent);

    /// Places the button at `point` of its parent. `pictures` are the plug-in's in its order: normal, pressed, under
    /// the pointer, disabled. `commandId` is reported with a click.
    bool Create(QPoint point, const QString& name, const QString& toolTip, const std::array<QImage, 4>& pictures,
                int commandId);
    const QString& GetName() const { return m_name; }
    int commandId() const { return m_commandId; }
    State state() const { return m_state; }

signals:
    void clicked(int commandId);
    void filesDropped(const QList<QUrl>& files);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setState(State state);

    QString m_name;
    QPoint m_lastPoint{-1, -1};
    std::array<QImage, 4> m_pictures; ///< by state
    State m_state = State::Normal;
    int m_commandId = 0;
    QTimer m_watch;
};

} // namespace ovidra
