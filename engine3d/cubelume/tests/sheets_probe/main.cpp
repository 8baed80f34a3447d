// Shows a sheet and then a focus window in a window of its own, so that tests can try them at other scale factors.
// It prints the sheet's grid, the hit ids along a line, and whether a checkerboard in the focus window came out
// pixel for pixel, and saves both pictures.
//
//   sheets_probe SHEET.png FOCUS.png

#include <cubelume/gfx_manager.h>

#include <platform/application.h>
#include <platform/bitmap.h>

#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class Pane : public QWidget
{
public:
    CGFXManager* engine = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (engine)
            engine->Paint(painter);
    }
};

/// A picture as the thumbnail view hands it over: a header and 24-bit rows from the bottom up.
QByteArray Dib(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    BITMAPINFOHEADER header;
    header.biWidth = image.width();
    header.biHeight = image.height();
    header.biBitCount = 24;
    const int stride = (image.width() * 3 + 3) & ~3;
    header.biSizeImage = uint32_t(stride * image.height());
    QByteArray dib(qsizetype(sizeof header + header.biSizeImage), '\0');
    std::memcpy(dib.data(), &header, sizeof header);
    auto* pixels = reinterpret_cast<uint8_t*>(dib.data() + sizeof header);
    for (int row = 0; row < image.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(image.height() - 1 - row));
        uint8_t* out = pixels + row * stride;
        for (int x = 0; x < image.width(); ++x) {
            *out++ = uint8_t(qBlue(in[x]));
            *out++ = uint8_t(qGreen(in[x]));
            *out++ = uint8_t(qRed(in[x]));
        }
    }
    return dib;
}

QBIMAGE Image(const QByteArray& dib, QSize size, const QString& name)
{
    QBIMAGE image;
    image.pDib = std::span(reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size()));
    image.szDisplayName = name;
    image.nWidth = size.width();
    image.nHeight = size.height();
    image.dwFileSizeLow = 1000;
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    if (argc < 3)
        return 2;
    Pane pane;
    pane.resize(800, 600);
    pane.show();
    QCoreApplication::processEvents();

    CGFXManager engine;
    pane.engine = &engine;
    engine.Sheet_SetSize(0.8f);
    engine.Frame_SetSize(110);
    if (FAILED(engine.Create(&pane, pane.size())))
        return 1;
    uint32_t columns = 0, rows = 0;
    engine.Frame_GetCount(&columns, &rows);
    std::printf("grid %ux%u\n", columns, rows);

    uint32_t sheet = 0;
    engine.Sheet_Add(&sheet, 10, 10);
    engine.Sheet_Anim_SetPos(sheet, kPlaceNone, kPlaceCenter);
    QImage quarters(160, 120, QImage::Format_RGB32);
    quarters.fill(Qt::red);
    const QByteArray small = Dib(quarters);
    uint32_t frames[3] = {};
    for (uint32_t& frame : frames) {
        const QBIMAGE image = Image(small, quarters.size(), QStringLiteral("IMG_0001.JPG"));
        engine.FrameAdd(sheet, &frame, &image, false);
    }
    const Rect area{0, 0, 800, 600};
    engine.RenderBuffer(&area, &area, true);
    QCoreApplication::processEvents();
    pane.grab().save(QString::fromLocal8Bit(argv[1]));
    std::printf("hits");
    for (int x = 0; x < 800; x += 40) {
        const QPoint point(x, 70);
        uint32_t id = 0;
        engine.HitTest(&point, &id);
        std::printf(" %x", id);
    }
    std::printf("\n");

    // A checkerboard of one device pixel, at the size that the window asks for.
    engine.Focus_SetWindowCount(1);
    engine.SheetNaviDelImg();
    engine.FocusResize();
    QSize need(4000, 3000);
    engine.Focus_GetNeedImageSize(&need);
    QImage board(need, QImage::Format_RGB32);
    for (int y = 0; y < need.height(); ++y)
        for (int x = 0; x < need.width(); ++x)
            board.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    const QByteArray big = Dib(board);
    FOCUS_CREATE create;
    create.dwFrameID = frames[0];
    create.dwSlotCode = 0x10;
    create.image = Image(big, {4000, 3000}, QStringLiteral("board.png"));
    std::printf("image %08x\n", unsigned(engine.Focus_SetImage(create)));
    const HRESULT focus = engine.SetViewMode(CUBELUME_VIEWMODE_FOCUS, CUBELUME_THUMBNAILMODE_GRID);
    std::printf("focus %08x\n", unsigned(focus));
    QCoreApplication::processEvents();
    const QImage shown = pane.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.save(QString::fromLocal8Bit(argv[2]));

    // Find the board by its black and white pixels and compare it with the picture, pixel for pixel.
    int exact = 0, wrong = 0;
    QPoint corner(-1, -1);
    for (int y = 0; y < shown.height() && corner.x() < 0; ++y)
        for (int x = 0; x + 1 < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = shown.pixel(x + 1, y);
            if ((a == 0xFF000000 && b == 0xFFFFFFFF) || (a == 0xFFFFFFFF && b == 0xFF000000)) {
                corner = {x, y};
                break;
            }
        }
    if (corner.x() >= 0) {
        const QRgb first = shown.pixel(corner);
        for (int y = 0; y < need.height() / 2; ++y)
            for (int x = 0; x < need.width() / 2; ++x) {
                const QPoint at = corner + QPoint(x, y);
                if (!shown.rect().contains(at))
                    continue;
                const bool same = (x + y) % 2 == 0;
                const QRgb expected = same ? first : (first == 0xFF000000 ? 0xFFFFFFFF : 0xFF000000);
                (shown.pixel(at) == expected ? exact : wrong)++;
            }
    }
    std::printf("board %dx%d exact %d wrong %d\n", need.width(), need.height(), exact, wrong);
    engine.OnDestroy();
    return 0;
}
