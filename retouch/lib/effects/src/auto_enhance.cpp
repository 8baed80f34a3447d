#include "effectel/auto_enhance.h"

#include "enhance_steps.h"

#include <autoenhance/auto_enhance.h>
#include <tintora/tintora.h>

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <new>
#include <vector>

namespace effectel {

namespace {

// Each buffer holds the picture and this much slack behind it.
constexpr int64_t kBufferSlack = 1040;

QString MissingEntry(const char* name)
{
    return QStringLiteral("Not exist %1 Function").arg(QLatin1String(name));
}

void Tell(const QString& message)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(application)) {
        qWarning("%s", qPrintable(message));
    } else if (QThread::currentThread() != application->thread()) {
        // A message box belongs to the user-interface thread: an enhancement on a worker shows it there.
        QMetaObject::invokeMethod(
            application, [message] { QMessageBox::warning(QApplication::activeWindow(), QString(), message); },
            Qt::QueuedConnection);
    } else {
        QMessageBox::warning(QApplication::activeWindow(), QString(), message);
    }
}

} // namespace

bool EnhanceThrough(const CAutoEnhanceLib& library, basisel::CDib24* dib, QString* message)
{
    message->clear();
    if (dib->IsEmpty())
        return false;
    if (!library.IsLoaded()) {
        *message = QStringLiteral("Not exist libTintora.so");
        return false;
    }
    const int64_t bitsLength = dib->GetBitsLen();
    const size_t size = static_cast<size_t>(bitsLength + kBufferSlack);
    std::vector<uint8_t> a, b, c;
    try {
        a.assign(size, 0);
        b.assign(size, 0);
        c.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::memcpy(a.data(), &dib->GetDibInfo(), sizeof(BITMAPINFOHEADER));
    std::memcpy(a.data() + sizeof(BITMAPINFOHEADER), dib->GetDibBits(), static_cast<size_t>(bitsLength));

    const TintoraToneParameters parameters;
    // Each step runs only when the one before succeeded.
    const auto check = [&](const char* name, HRESULT result) {
        if (result == E_PENDING)
            *message = MissingEntry(name);
        return SUCCEEDED(result);
    };
    if (!check("AutoGainControl", library.AutoGainControl(a.data(), c.data(), size)) ||
        !check("AutoContrastTrans", library.AutoContrastTrans(c.data(), b.data(), size, parameters)) ||
        !check("RegulateColor", library.RegulateColor(b.data(), c.data(), size)) ||
        !check("Sharpness", library.Sharpness(c.data(), b.data(), size)))
        return false;

    basisel::CDib24 result;
    if (!result.Create(dib->GetSize(), b.data() + sizeof(BITMAPINFOHEADER)))
        return false;
    *dib = std::move(result);
    return true;
}

bool CEftAutoEnhance::Apply(basisel::CDib24* dib) const
{
    const CAutoEnhanceLib library;
    QString message;
    if (EnhanceThrough(library, dib, &message))
        return true;
    if (!message.isEmpty())
        Tell(message);
    return false;
}

} // namespace effectel
