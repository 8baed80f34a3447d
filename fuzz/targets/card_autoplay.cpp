// A memory card's auto-play file, as the slide show reads a card's show back.

#include "autoplay_file.h"

#include <QBuffer>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    // Each picture is then looked for on the card, a folder that holds nothing but its own auto-play file.
    static QTemporaryDir card;
    // Qt's warnings about names that no file can have are dropped, since nearly every input gives some.
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    for (const slidora::AutoPlayEntry& entry : slidora::ReadAutoPlayJobs(file))
        (void)slidora::ResolveOnCard(card.path(), entry.cardPath);
    return 0;
}
