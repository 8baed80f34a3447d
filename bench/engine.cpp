// How fast the render engine turns pages: 13 full sheets in a pane of 1600 x 900 (or WIDTHxHEIGHT), each turn played
// to its end as fast as the renderer can draw, not paced by the screen. It needs an X server; it ends with the line
// "fps=...", followed by the times between frames as the engine's clock saw them at presentation: the 99th
// percentile and the longest. The first frame of a turn counts from the start of the turn.
// With --idle it instead shows the sheets standing still for SECONDS and prints the processor time the whole
// process used meanwhile, which should stay near nothing. With --stand the view stands still for SECONDS before each
// turn, as a person looks at a sheet before turning it, and the first frames of the turns are printed too.
//
//   bench_engine [TURNS] [WIDTHxHEIGHT]
//   bench_engine --stand SECONDS [TURNS] [WIDTHxHEIGHT]
//   bench_engine --idle [SECONDS]

#include <cubelume/gfx_manager.h>

#include <platform/application.h>
#include <platform/bitmap.h>

#include <QEventLoop>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

/// Follows the wall clock but never waits for the screen, and counts the frames shown and the time between them.
class UnpacedClock : public gfxm::FrameClock
{
public:
    Duration now() override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }
    void waitUntil(Duration) override
    {
        ++frames;
        const Duration shown = now();
        if (last)
            intervals.push_back(shown - *last);
        last = shown;
    }
    /// Starts a new run of frames: the next one counts from now.
    void mark() { last = now(); }

    long frames = 0;
    std::optional<Duration> last;
    std::vector<Duration> intervals;
};

class Pane : public QWidget
{
public:
    // The engine covers the whole pane each frame, as in the browser's view, whose pane is opaque too.
    Pane() { setAttribute(Qt::WA_OpaquePaintEvent); }

    CGFXManager* engine = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (engine)
            engine->Paint(painter);
    }
};

/// User and system time of every thread of the process so far, in seconds.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A bottom-up 24-bit DIB of a smooth picture, different for each seed.
QByteArray Picture(int width, int height, int seed)
{
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = 24;
    const auto stride = DibStride(width, 24);
    header.biSizeImage = uint32_t(stride * height);
    QByteArray dib(qsizetype(sizeof header + header.biSizeImage), '\0');
    std::memcpy(dib.data(), &header, sizeof header);
    auto* pixels = reinterpret_cast<uint8_t*>(dib.data() + sizeof header);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = pixels + y * stride + x * 3;
            pixel[0] = uint8_t((x * 255 / width + seed * 37) & 0xFF);
            pixel[1] = uint8_t((y * 255 / height + seed * 11) & 0xFF);
            pixel[2] = uint8_t(((x + y) * 127 / (width + height) + seed * 53) & 0xFF);
        }
    return dib;
}

/// The place of sheet `index` of 13 when page `page` is at the centre.
uint32_t PlaceOf(int index, int page)
{
    const int offset = index - page;
    if (offset == 0)
        return kPlaceCenter;
    return offset < 0 ? kPlaceLeft | uint32_t(-offset) : kPlaceRight | uint32_t(offset);
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    constexpr int kSheets = 13;
    double standSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--stand") == 0) {
        standSeconds = std::max(0.0, std::atof(argv[2]));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    const int idleSeconds = idle && argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int turns = !idle && argc > 1 ? std::max(1, std::atoi(argv[1])) : 24;
    QSize paneSize(1600, 900);
    if (!idle && argc > 2) {
        int width = 0, height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
            std::fprintf(stderr, "usage: bench_engine [TURNS] [WIDTHxHEIGHT]\n");
            return 2;
        }
        paneSize = QSize(width, height);
    }

    Pane pane;
    pane.resize(paneSize);
    pane.show();
    // The window manager shows the pane a little later. Until then it paints nothing, and each frame would go without
    // the paint that it costs in the browser.
    const auto shown = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pane.windowHandle() || !pane.windowHandle()->isExposed()) {
        if (std::chrono::steady_clock::now() > shown) {
            std::fprintf(stderr, "The pane is not shown on the screen\n");
            return 1;
        }
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }

    auto owned = std::make_unique<UnpacedClock>();
    UnpacedClock& clock = *owned;
    CGFXManager engine(std::move(owned));
    pane.engine = &engine;
    engine.Sheet_SetSize(0.8f);
    engine.Frame_SetSize(110);
    if (const HRESULT hr = engine.Create(&pane, paneSize); FAILED(hr)) {
        std::fprintf(stderr, "The engine cannot be made: %08x\n", unsigned(hr));
        return 1;
    }
    uint32_t columns = 0, rows = 0;
    engine.Frame_GetCount(&columns, &rows);

    std::vector<uint32_t> sheets(kSheets);
    std::vector<QByteArray> pictures;
    for (int seed = 0; seed < 16; ++seed)
        pictures.push_back(Picture(160, 120, seed));
    for (int s = 0; s < kSheets; ++s) {
        engine.Sheet_Add(&sheets[s], 10, 10);
        for (uint32_t f = 0; f < columns * rows; ++f) {
            const QByteArray& dib = pictures[(s + f) % pictures.size()];
            QBIMAGE image;
            image.pDib = {reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size())};
            image.szDisplayName = QStringLiteral("IMG_%1.JPG").arg(s * 1000 + f, 4, 10, QLatin1Char('0'));
            image.nWidth = 160;
            image.nHeight = 120;
            image.dwFileSizeLow = 40000;
            uint32_t frame = 0;
            engine.FrameAdd(sheets[s], &frame, &image, false);
        }
    }
    const Rect area = Rect::FromSize({}, paneSize);
    int page = kSheets / 2;
    engine.SheetSetAnimType(MOTIONMAKER_ANIMTYPE_SKIP);
    for (int s = 0; s < kSheets; ++s)
        engine.Sheet_Anim_SetPos(sheets[s], kPlaceNone, PlaceOf(s, page));
    engine.RenderBuffer(&area, &area, true);
    engine.SheetSetAnimType(MOTIONMAKER_ANIMTYPE_TURN);

    if (idle) {
        // Let the first frame and whatever it set going settle before counting.
        QCoreApplication::processEvents();
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();
        const double before = ProcessorSeconds();
        const long framesShown = clock.frames;
        const auto start = std::chrono::steady_clock::now();
        QEventLoop still;
        QTimer::singleShot(idleSeconds * 1000, Qt::PreciseTimer, &still, &QEventLoop::quit);
        still.exec();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double used = ProcessorSeconds() - before;
        std::printf("still: sheets=%d seconds=%.2f frames=%ld\n", kSheets, wall, clock.frames - framesShown);
        std::printf("idle_cpu_seconds=%.3f\n", used);
        engine.OnDestroy();
        return 0;
    }

    // Back and forth across the middle pages, so that every turn has sheets on both sides.
    const long framesBefore = clock.frames;
    clock.intervals.clear();
    const auto start = std::chrono::steady_clock::now();
    int step = 1;
    std::vector<UnpacedClock::Duration> firstFrames;
    std::chrono::steady_clock::duration stood{};
    for (int turn = 0; turn < turns; ++turn) {
        if (standSeconds > 0) {
            const auto standing = std::chrono::steady_clock::now();
            QEventLoop still;
            QTimer::singleShot(int(standSeconds * 1000), Qt::PreciseTimer, &still, &QEventLoop::quit);
            still.exec();
            stood += std::chrono::steady_clock::now() - standing;
        }
        if (page + step < 3 || page + step > kSheets - 4)
            step = -step;
        for (int s = 0; s < kSheets; ++s)
            engine.Sheet_Anim_SetPos(sheets[s], PlaceOf(s, page), PlaceOf(s, page + step));
        page += step;
        clock.mark();
        const size_t first = clock.intervals.size();
        engine.RenderBuffer(&area, &area, true);
        if (clock.intervals.size() > first)
            firstFrames.push_back(clock.intervals[first]);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start - stood).count();
    const long frames = clock.frames - framesBefore;
    std::printf("grid=%ux%u sheets=%d turns=%d frames=%ld seconds=%.2f\n", columns, rows, kSheets, turns, frames,
                seconds);
    std::printf("fps=%.1f\n", frames / seconds);
    std::vector<UnpacedClock::Duration> intervals = clock.intervals;
    if (!intervals.empty()) {
        std::sort(intervals.begin(), intervals.end());
        const size_t p99 = std::min(intervals.size() - 1, (intervals.size() * 99 + 99) / 100 - 1);
        std::printf("frame_ms_p99=%.2f frame_ms_max=%.2f\n", intervals[p99].count() / 1000.0,
                    intervals.back().count() / 1000.0);
    }
    if (standSeconds > 0 && !firstFrames.empty()) {
        std::printf("first_frames_ms=");
        for (size_t i = 0; i < firstFrames.size(); ++i)
            std::printf("%s%.1f", i ? " " : "", firstFrames[i].count() / 1000.0);
        std::sort(firstFrames.begin(), firstFrames.end());
        const size_t p99 = std::min(firstFrames.size() - 1, (firstFrames.size() * 99 + 99) / 100 - 1);
        std::printf("\nfirst_frame_ms_median=%.2f first_frame_ms_p99=%.2f\n",
                    firstFrames[firstFrames.size() / 2].count() / 1000.0, firstFrames[p99].count() / 1000.0);
    }
    engine.OnDestroy();
    return 0;
}
