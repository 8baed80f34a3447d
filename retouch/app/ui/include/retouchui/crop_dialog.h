#pragma once

// The Crop Image dialog: the frame's photo fitted into a picture with a selection that the user moves and sizes,
// and two edits for the width and height to keep, in photo pixels; the selection and the edits follow each other.
// After OK the caller asks for the rectangle to keep. The photo belongs to the caller. For the user-interface thread.

#include <basisel/dib24.h>
#include <platform/rect.h>

#include <QDialog>

class QLineEdit;

namespace retouch {

class CWndDibImg;

class CDlgCropImage : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgCropImage(QWidget* parent = nullptr);

    /// The photo to crop; set before the dialog runs.
    void SetSource(const basisel::CDib24* source) { m_source = source; }
    /// The part of the photo to keep, in photo pixels: the size that the edits show, inside the photo; the whole
    /// photo when no preview could be made.
    void GetCropRect(Rect* rect) const;
    /// A new width and height to keep; the selection keeps its centre where the picture allows.
    void SetCropSize(int width, int height);

    CWndDibImg* Preview() const { return m_imageView; }
    QLineEdit* WidthEdit() const { return m_widthEdit; }
    QLineEdit* HeightEdit() const { return m_heightEdit; }
    double Scale() const { return m_scale; }
    const Rect& PictureRect() const { return m_pictureRect; }
    QSize CropSize() const { return {m_cropWidth, m_cropHeight}; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Initialise();
    QPoint ToPicture(QPoint preview) const;
    int ToPreview(int length) const;
    void WriteEdits();
    /// Checks the width (`width` true) or height edit after it was left; false after the range message.
    bool CheckEdit(bool width);
    void OnPreviewNotify(int code);

    QLineEdit* m_heightEdit = nullptr;
    QLineEdit* m_widthEdit = nullptr;
    CWndDibImg* m_imageView = nullptr;
    const basisel::CDib24* m_source = nullptr;
    basisel::CDib24 m_previewImage;
    Rect m_crop;
    int m_width = 0;
    int m_height = 0;
    double m_scale = 1.0;
    int m_cropWidth = 0;
    int m_cropHeight = 0;
    Rect m_pictureRect;
    bool m_initialised = false;
    bool m_previewOn = false;
    QWidget* m_cancelButton = nullptr;
};

} // namespace retouch
