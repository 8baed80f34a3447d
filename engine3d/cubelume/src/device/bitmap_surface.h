#pragma once

// A flat picture that the engine draws onto the back surface: a button's state, a plate, a navigator picture.
// Its image has device pixels; its size is in logical pixels. A picture from the resource module is drawn again
// when the screen's scale factor changes.

#include "engine/object.h"

#include <cubelume/records.h>

#include <platform/records.h>
#include <platform/result.h>

#include <QImage>

namespace cubelume {

class CQBBitmapSurface : public CQBObject
{
public:
    CQBBitmapSurface();

    uint32_t GetId() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }

    /// A transparent picture of that logical size.
    HRESULT CreatePlain(QSize size, qreal scale);
    /// The 24-bit picture of the record, its pixels taken 1:1 at `scale`; `E_FAIL` for any other picture.
    HRESULT CreateFromImage(const QBIMAGE& image, qreal scale = 1);
    /// The resource module's bitmap with that id, or else the picture file of that name; `E_FAIL` when neither
    /// exists. A size that is not empty stretches it.
    HRESULT CreateFromResource(const QString& nameOrId, qreal scale, QSize size = {});
    /// Any picture, which the surface copies.
    HRESULT CreateFromQImage(const QImage& image);

    /// Draws the resource again for another scale factor; nothing for other pictures.
    void FollowScale(qreal scale);

    bool IsCreated() const { return !m_image.isNull(); }
    QImage& GetImage() { return m_image; }
    const QImage& GetImage() const { return m_image; }
    /// The logical size.
    QSize GetSize() const;

    /// Fills `rect` (logical pixels, all when null) with an opaque colour; 0x80A10004 without a picture.
    HRESULT Fill(COLORREF color, const Rect* rect = nullptr);
    /// Pictures carry alpha, which stands in for colour keys; the flag is only remembered.
    HRESULT SetColorKey(COLORREF color);
    bool HasColorKey() const { return m_colorKey; }

private:
    uint32_t m_id = 0;
    QImage m_image;
    bool m_colorKey = false;
    QString m_resource;
    QSize m_resourceSize;
};

} // namespace cubelume
