#pragma once

#include <QSize>
#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLExtraFunctions;

namespace cubelume {

/// Copies a colour texture into memory on a thread of its own, through a context that shares the pictures of another:
/// the renderer's frame of a motion is copied there while the next one is drawn. It also makes the storage of the
/// framebuffer that such a frame waits in, which the software renderer fills as it makes it.
class FrameCopier
{
public:
    /// A colour texture in the byte order of the frames that are copied, and a depth renderbuffer, of one size.
    struct Storage
    {
        QSize size;
        unsigned colour = 0, depth = 0;
    };

    /// Starts the thread, which makes a context that shares `shared`'s pictures, then a storage of that size.
    FrameCopier(QOpenGLContext& shared, QSize size);
    ~FrameCopier();
    Q_DISABLE_COPY_MOVE(FrameCopier)

    /// Takes the storage made last, without waiting; false while it is being made, or when it cannot be.
    bool takeStorage(Storage& storage);
    /// Has a storage of that size made, once the last is taken.
    void make(QSize size);
    /// Copies the colour texture `texture` of that size into `into` (four bytes a pixel in the order B, G, R, A, rows
    /// one after another). Whatever drew the texture must have been waited for.
    void copy(unsigned texture, QSize size, uchar* into);
    /// Waits for the work asked for last; false when a copy could not be made.
    bool wait();

private:
    struct Copy
    {
        unsigned texture = 0;
        QSize size;
        uchar* into = nullptr;
    };

    void run(QOpenGLContext& shared);
    void makeStorage(QOpenGLExtraFunctions& gl, QSize size);
    bool copyTexture(QOpenGLExtraFunctions& gl, const Copy& copy);

    std::unique_ptr<QOffscreenSurface> m_surface;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_busy = true;
    std::optional<QSize> m_making;
    std::optional<Copy> m_copy;
    std::optional<Storage> m_made;
    bool m_copied = false;
    bool m_stop = false;
};

} // namespace cubelume
