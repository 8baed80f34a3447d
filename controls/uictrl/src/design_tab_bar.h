#pragma once

#include <QTabBar>

class CDesignTabCtrl;

/// The tabs of a `CDesignTabCtrl`, flat and in its colours. Only a press on another tab and the keys Home, End, Left
/// and Right change the page.
class DesignTabBar : public QTabBar
{
    Q_OBJECT

public:
    static constexpr int kMinimumTabWidth = 67;
    static constexpr int kTabHeight = 19;

    explicit DesignTabBar(const CDesignTabCtrl& owner);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QFont textFont() const;

    const CDesignTabCtrl& m_owner;
};
