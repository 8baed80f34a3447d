#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace property {

/// A small upright picture of a file, kept inside its area in its shape. The picture is decoded on a worker when
/// `load` is called, so that the page opens at once.
class Preview : public QWidget
{
    Q_OBJECT

public:
    explicit Preview(QSize area, QWidget* parent = nullptr);

    /// Decodes `path`, and frames the faces of `marks` ("shown x y halfWidth halfHeight|" each) when it has any.
    void load(const QString& path, const QString& marks = {});
    /// The picture on show; null until it is decoded.
    const QImage& image() const { return m_image; }

signals:
    /// The picture is on show.
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The upright picture of `path`, fitted into `area`; null when it cannot be decoded.
    static QImage Decoded(const QString& path, QSize area);

    QImage m_image;
};

} // namespace property
