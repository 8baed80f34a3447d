// Fills a page from a folder and gets the thumbnail of every entry, as the sheet of a visit does, then prints
// "PICTURES ICONS SUM GUI": the entries shown by their picture and by an icon, a sum over the bytes of all thumbnails,
// and the libraries of Qt Gui that the process has mapped ("none" without any).

#include <pagemodel/cubevault.h>
#include <pagemodel/thumbnail_page.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2 || FAILED(CubevaultInitialize()))
        return 2;
    CThumbnailPage page;
    if (page.Add(QString::fromLocal8Bit(argv[1]), QStringLiteral("*.*"), false) != ERROR_SUCCESS)
        return 1;
    int pictures = 0;
    int icons = 0;
    uint64_t sum = 0;
    for (const ThumbnailPtr& entry : page.Entries()) {
        entry->SetDecodeSize(QSize(160, 120));
        const std::shared_ptr<const PackedDib> thumbnail = entry->GetThumbnail();
        if (!thumbnail)
            continue;
        ++(entry->GetDecodeImageType() == DecodeKind::Picture ? pictures : icons);
        for (const uint8_t byte : thumbnail->bytes())
            sum = sum * 31 + byte;
    }
    CubevaultFinalize();
    QStringList gui;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString file = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (line.contains("libQt6Gui") && !gui.contains(file))
                gui.append(file);
        }
    }
    std::printf("%d %d %llu %s\n", pictures, icons, static_cast<unsigned long long>(sum),
                gui.isEmpty() ? "none" : qPrintable(gui.join(u',')));
    return 0;
}
