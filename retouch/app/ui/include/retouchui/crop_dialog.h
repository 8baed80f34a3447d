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
    void SetSource(const CDib24* source) { m_pSrcDib = source; }
    /// The part of the photo to keep, in photo pixels: the size that the edits show, inside the photo; the whole
    /// photo when no preview could be made.
    void GetCropRect(Rect* rect) const;
    /// A new width and height to keep; the selection keeps its centre where the picture allows.
    void SetCropSize(int width, int height);

    CWndDibImg* Preview() const { return m_wndImg; }
    QLineEdit* WidthEdit() const { return m_edtWidth; }
    QLineEdit* HeightEdit() const { return m_edtHeight; }
    double Scale() const { return m_dScale; }
    const Rect& PictureRect() const { return m_rcPicture; }
    QSize CropSize() const { return {m_nCropWidth, m_nCropHeight}; }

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

    QLineEdit* m_edtHeight = nullptr;
    QLineEdit* m_edtWidth = nullptr;
    CWndDibImg* m_wndImg = nullptr;
    const CDib24* m_pSrcDib = nullptr;
    CDib24 m_dibPreview;
    Rect m_rcCrop;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_dScale = 1.0;
    int m_nCropWidth = 0;
    int m_nCropHeight = 0;
    Rect m_rcPicture;
    bool m_bInitialised = false;
    bool m_bPreview = false;
    QWidget* m_btnCancel = nullptr;
};

} // namespace retouch
