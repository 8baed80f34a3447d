#pragma once

// A widget that shows what an engine presents, as the 3D view's pane does.

#include <cubelume/gfx_manager.h>

#include <QPainter>
#include <QWidget>

#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
// The OpenGL driver is unloaded when the X connection closes at exit, which leaves what it still held looking like
// leaks of an unknown module. Under the address sanitizer it stays loaded.
inline void* const kOpenGLDriver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif

#if defined(__SANITIZE_THREAD__)
// The software renderer's own threads hand work over in ways that the thread sanitizer cannot follow; under it,
// the renderer draws on the calling thread.
inline const bool kRendererOnCallingThread = qputenv("LP_NUM_THREADS", "0");
#endif

class EngineHost : public QWidget
{
public:
    explicit EngineHost(QSize size)
    {
        resize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    /// What the paint event draws.
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (paint)
            paint(painter);
    }
};

/// A clock that moves on by a fixed step at every frame, so that motions take a known number of frames.
class SteppingClock : public gfxm::FrameClock
{
public:
    explicit SteppingClock(Duration step) : m_step(step) {}

    Duration now() override { return m_now; }
    void waitUntil(Duration) override
    {
        m_now += m_step;
        ++frames;
    }

    int frames = 0;

private:
    Duration m_step;
    Duration m_now{};
};
