#pragma once

// The preview of a 2D text: a private text object with the text "Sample" renders itself, on its background shape,
// into a picture of exactly the size it needs, which the control shows on light grey and scrolls when it is larger.
// The text-property and text-shape dialogs call the two setters whenever the user changes an attribute. For the
// user-interface thread.

#include <retouchdoc/text_object.h>

#include <basisel/dib24.h>

#include <QAbstractScrollArea>

namespace retouch {

class DocumentView;

class CWndTxt2DPrvw : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// The grey behind and around the preview.
    static constexpr uint8_t kBackground = 192;

    explicit CWndTxt2DPrvw(QWidget* parent = nullptr);
    ~CWndTxt2DPrvw() override;

    /// The sample takes these text attributes and keeps its shape; the preview is rebuilt. Without `redraw` the
    /// change shows at the next repaint.
    void SetTextAttr(const letterel::ATR_TXT_2D* attributes, bool redraw);
    /// The sample takes this shape and keeps its text attributes; the preview is rebuilt.
    void SetShape(const sketchel::VECSHAPE* shape, bool redraw);
    /// Sets both scroll bars for a picture of that size in pixels; a bar that is not needed is disabled, not hidden.
    void SetScrollSizes(int pictureWidth, int pictureHeight);
    /// The view whose export mode the sample renders in, so that it does not follow the document's zoom; without
    /// one the sample renders at 100 %.
    void SetView(DocumentView* view) { m_view = view; }

    const CObjText& Sample() const { return m_sample; }
    const basisel::CDib24& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Rebuild(bool redraw);
    void OnScrollAction(QScrollBar* bar, int action);

    CObjText m_sample;
    basisel::CDib24 m_image;
    DocumentView* m_view = nullptr;
};

} // namespace retouch
