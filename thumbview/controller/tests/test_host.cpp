#include "test_host.h"

#include <cmlib/window_messages.h>
#include <cubelume/hit_ids.h>
#include <platform/field_escape.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
// The OpenGL driver is unloaded when the X connection closes at exit, which leaves what it still held looking like
// leaks of an unknown module. Under the address sanitizer it stays loaded.
[[maybe_unused]] static void* const kOpenGLDriver =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif

#if defined(__SANITIZE_THREAD__)
// The software renderer's own threads hand work over in ways that the thread sanitizer cannot follow; under it,
// the renderer draws on the calling thread.
[[maybe_unused]] static const bool kRendererOnCallingThread = qputenv("LP_NUM_THREADS", "0");
#endif

namespace trevant::test {

ViewHost::ViewHost(QSize size, int decodeThreads)
{
    m_mainPort = std::make_unique<platform::MessagePort>([this](const platform::Message& message) {
        received.push_back(message);
        return int64_t{1};
    });
    m_panePort = std::make_unique<platform::MessagePort>([this](const platform::Message& message) {
        int64_t result = 0;
        if (m_view)
            m_view->OnTransfer(message, &result);
        return result;
    });
    m_pane.resize(size);
    m_pane.setWindowTitle(QStringLiteral("Thumbnail view"));
    m_pane.show();
    (void)QTest::qWaitForWindowExposed(&m_pane);
    m_binding.pane = &m_pane;
    m_binding.port = m_panePort->handle();
    m_binding.manager = m_mainPort->handle();
    m_binding.host = &status;
    m_view = std::make_unique<View>(m_binding);
    if (decodeThreads > 0)
        m_view->SetDecodeThreads(decodeThreads);
    m_view->Initialize();
}

ViewHost::~ViewHost()
{
    m_view.reset();
}

void ViewHost::SendBlock(uint32_t code, const QString& text)
{
    platform::SendMessage(panePort(), platform::TextBlock(mainPort(), code, text));
}

bool ViewHost::WaitIdle()
{
    // The worker's thread ends before the frames that it delivered last are applied and drawn, so those count as
    // work too: a loaded machine may hold this thread in one drawing for longer than the quiet spell below. So does a
    // block that the view has not taken yet: until then the pane still shows the last folder, whole and quiet. The
    // spell lets what the view posts at the end of its work arrive as well.
    QElapsedTimer idle;
    return support::WaitFor([&] {
        const bool busy = m_view->HasBlocksWaiting() || m_view->IsChangingFolder() || m_view->IsDecoding() ||
                          m_view->IsDrawingPending() || m_view->IsCGLock() || !m_view->Device().Engine();
        if (busy || !idle.isValid())
            idle.start();
        return !busy && idle.elapsed() > 300;
    });
}

bool ViewHost::ShowFolder(const QString& folder)
{
    SendBlock(OVCD_CHANGE_FOLDER, QStringLiteral("0|Explorer|1|%1|1||").arg(platform::EscapeField(folder)));
    return support::WaitFor([this] { return m_view->Book().IsPageListEnabled(); }) && WaitIdle();
}

bool ViewHost::TakeKeyboard()
{
    m_pane.activateWindow();
    m_pane.setFocus();
    return support::WaitFor([this] {
        if (QApplication::activeWindow() != &m_pane)
            m_pane.activateWindow();
        return QApplication::activeWindow() == &m_pane && m_pane.hasFocus();
    });
}

std::vector<platform::Message> ViewHost::MessagesOf(uint32_t id) const
{
    std::vector<platform::Message> found;
    for (const platform::Message& message : received)
        if (message.id == id)
            found.push_back(message);
    return found;
}

QStringList ViewHost::BlocksOf(uint32_t code) const
{
    QStringList texts;
    for (const platform::Message& message : received)
        if (message.id == platform::WM_COPYDATA && message.code == code)
            texts << message.text();
    return texts;
}

QPoint ViewHost::FramePoint(const CThumbnail& copy)
{
    const uint32_t wanted = kHitFrame | (copy.GetUniqueID() & 0xFFFF);
    return PointWithHit(wanted);
}

QPoint ViewHost::PointWithHit(uint32_t hit)
{
    const Rect area = m_view->Device().ClientRect();
    CGFXManager* engine = m_view->Device().Engine();
    if (!engine)
        return {};
    const bool wholeId = HitIndex(hit) != 0;
    for (int y = area.top + 4; y < area.bottom; y += 6)
        for (int x = area.left + 4; x < area.right; x += 6) {
            QPoint cg(x - area.left, y - area.top);
            uint32_t found = kHitNothing;
            engine->HitTest(&cg, &found);
            if (wholeId ? found == hit : HitTag(found) == hit)
                return {x, y};
        }
    return {};
}

QColor PictureColour(int index)
{
    return QColor::fromHsv((index * 37) % 360, 200, 90 + (index * 53) % 160);
}

std::vector<QColor> MakeColouredPictures(const QString& folder, int count, QSize size)
{
    QDir().mkpath(folder);
    std::vector<QColor> colours;
    for (int i = 0; i < count; ++i) {
        colours.push_back(PictureColour(i));
        support::SavePicture(folder + QStringLiteral("/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                             support::FlatPicture(size, colours.back()));
    }
    return colours;
}

} // namespace trevant::test
