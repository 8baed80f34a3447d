#pragma once

#include <QImage>
#include <QPainter>

/// A painter that draws off screen into `image`, which must outlive it. Nothing is copied anywhere at the end.
class CMemDC : public QPainter
{
public:
    /// Draws as smoothly as `model` does, when one is given.
    CMemDC(const QPainter* model, QImage* image) : QPainter(image)
    {
        if (model && model->isActive() && isActive())
            setRenderHints(model->renderHints());
    }
};
