#pragma once

// A plain control that shows one 24-bit picture at its natural size, centred, on light grey. The picture belongs to
// the caller, who keeps it alive while it is shown and calls update() after changing it. For the user-interface
// thread.

#include <platform/export.h>

#include <QWidget>

namespace basisel {
class CDib24;
}

namespace customel {

class PICTAVO_API CWndShowDib : public QWidget
{
    Q_OBJECT

public:
    /// The grey around the picture, and the whole control while there is none.
    static constexpr QRgb kBackground = 0xFFC0C0C0;

    explicit CWndShowDib(QWidget* parent = nullptr);

    /// The picture to show; null shows the grey alone. Repaints.
    void SetDib(const basisel::CDib24* dib);
    const basisel::CDib24* GetDib() const { return m_dib; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const basisel::CDib24* m_dib = nullptr;
};

} // namespace customel
