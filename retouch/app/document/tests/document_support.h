#pragma once

// Stand-ins for the view and the main window, and small helpers shared by the document's tests.

#include <retouchdoc/photo_document.h>

#include <basisel/dib24.h>

#include <QImage>

#include <cstring>
#include <vector>

/// A view that maps as the real one does and records what the document asks of it.
class FakeView : public retouch::DocumentView
{
public:
    retouch::PageMapping mapping;
    int zoomBeforeExport = 0;
    bool exporting = false;
    int exportCalls = 0;
    QSize fittedTo;
    int highlighted = -5;
    int currentFrame = -1;
    int updates = 0;

    retouch::PageMapping Mapping() const override { return mapping; }
    void SetExportMode(bool on) override
    {
        ++exportCalls;
        if (on) {
            zoomBeforeExport = mapping.Zoom();
            savedOrigin = mapping.Origin();
            mapping = retouch::PageMapping();
        } else {
            mapping = retouch::PageMapping(savedOrigin, zoomBeforeExport);
        }
        exporting = on;
    }
    void FitZoomToSize(QSize page) override { fittedTo = page; }
    void DeselectAll() override {}
    int CurrentFrame() const override { return currentFrame; }
    void SetHighlightedFrame(int frame) override { highlighted = frame; }
    void AutoScrollToRect(const Rect&) override {}
    void UpdateAllViews() override { ++updates; }

private:
    QPoint savedOrigin;
};

/// A main window that answers every question as told and keeps what it was shown.
class FakeHost : public retouch::DocumentHost
{
public:
    bool answerOk = true;
    Choice answerYesNo = Choice::No;
    std::vector<QString> asked;
    std::vector<QString> shown;
    int stackingSteps = 0;
    std::optional<QString> templateName = QString();

    bool AskOkCancel(const QString& text) override
    {
        asked.push_back(text);
        return answerOk;
    }
    Choice AskYesNoCancel(const QString& text) override
    {
        asked.push_back(text);
        return answerYesNo;
    }
    void ShowMessage(const QString& text) override { shown.push_back(text); }
    bool ChooseLayout(retouch::LAYOUTDEF&, const QString&) override { return false; }
    bool SaveAs() override { return false; }
    void RecordStackingOrder(int, const retouch::CObjComm*, const std::vector<const retouch::CObjComm*>&) override
    {
        ++stackingSteps;
    }
    void SwitchToEditMode() override {}
    void SwitchToLayoutMode() override {}
    std::optional<QString> TemplateDocumentName() const override { return templateName; }
    bool HasActiveDocument() const override { return true; }
    void ResetTool() override {}
    void ShowBusy(bool) override {}
};

/// A photo of `size` with a pattern that shows every pixel's place.
inline std::unique_ptr<basisel::CDib24> PatternPhoto(QSize size, int seed = 0)
{
    auto photo = std::make_unique<basisel::CDib24>();
    photo->Create(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            photo->SetPixel(x, y, uint8_t(x * 7 + seed), uint8_t(y * 5 + seed), uint8_t((x ^ y) * 3));
    }
    return photo;
}

/// Whether the pixels inside `area` of both pictures are the same.
inline bool SamePixels(const basisel::CDib24& a, const basisel::CDib24& b, const Rect& area)
{
    for (int y = area.top; y < area.bottom; ++y) {
        if (std::memcmp(a.GetPixelPos(area.left, y), b.GetPixelPos(area.left, y), size_t(area.width()) * 3) != 0)
            return false;
    }
    return true;
}

inline bool SamePixels(const basisel::CDib24& a, const basisel::CDib24& b)
{
    return a.GetSize() == b.GetSize() && SamePixels(a, b, a.GetRect());
}

/// The page rendered into a picture of the client size, in square tiles of `tile` pixels or whole.
inline basisel::CDib24 RenderClient(const retouch::CPhotoDoc& document, QSize client, int tile)
{
    basisel::CDib24 image;
    image.Create(client, uint8_t(0x55));
    const int step = tile > 0 ? tile : std::max(client.width(), client.height());
    for (int y = 0; y < client.height(); y += step) {
        for (int x = 0; x < client.width(); x += step) {
            // Each tile goes into a fresh buffer, as a repaint does, and only its own area is kept.
            basisel::CDib24 buffer;
            buffer.Create(client, uint8_t(0x55));
            const Rect area = Rect{x, y, x + step, y + step}.intersected(image.GetRect());
            document.RenderBackground(&buffer, &area);
            for (int i = 0; i < document.FrameCount(); ++i)
                document.RenderFrame(&buffer, i, &area, nullptr);
            const QPoint at = area.topLeft();
            image.Blt(&at, &buffer, &area);
        }
    }
    return image;
}

/// The picture as an image, for a person to look at.
inline QImage ToImage(const basisel::CDib24& picture)
{
    QImage image(picture.GetSize(), QImage::Format_RGB32);
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const COLORREF c = picture.GetPixel(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    }
    return image;
}
