// Shows an engine in a window of its own, as a program of the suite would, so that tests can try it on other
// screens and without OpenGL. It prints what it found, one line each, and saves what the window shows.
//
//   engine_probe PICTURE

#include <cubelume/gfx_manager.h>

#include <platform/application.h>

#include <QPainter>
#include <QWidget>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
// The OpenGL driver is unloaded when the X connection closes at exit, which leaves what it still held looking like
// leaks of an unknown module. Under the address sanitizer it stays loaded.
inline void* const kOpenGLDriver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif

#if defined(__SANITIZE_THREAD__)
// Qt and the software renderer are not built for the thread sanitizer, and hand data between their own threads in
// ways that it cannot follow. Races are looked for in the suite's own code.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
#endif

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

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    if (argc < 2)
        return 2;
    Pane pane;
    pane.resize(800, 600);
    pane.show();
    QCoreApplication::processEvents();

    CGFXManager engine;
    pane.engine = &engine;
    const HRESULT created = engine.Create(&pane, pane.size());
    std::printf("create %08x\n", unsigned(created));
    if (FAILED(created))
        return 0;
    const Rect area{0, 0, 800, 600};
    std::printf("render %08x\n", unsigned(engine.RenderBuffer(&area, &area, false)));
    const QImage shown = pane.grab().toImage();
    std::printf("shown %dx%d\n", shown.width(), shown.height());
    shown.save(QString::fromLocal8Bit(argv[1]));
    engine.OnDestroy();
    return 0;
}
