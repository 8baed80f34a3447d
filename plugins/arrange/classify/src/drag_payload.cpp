#include <classify/drag_payload.h>

#include <QtEndian>

namespace arrange {

namespace {

constexpr int kHeaderSize = 20;

void AppendWord(QByteArray* block, int32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    block->append(bytes, 4);
}

} // namespace

QByteArray EncodeDragPaths(const QStringList& paths, QPoint cursor)
{
    QByteArray block;
    AppendWord(&block, kHeaderSize);
    AppendWord(&block, cursor.x());
    AppendWord(&block, cursor.y());
    AppendWord(&block, 0);
    AppendWord(&block, 1);
    for (const QString& path : paths + QStringList{QString()}) {
        for (const QChar unit : path) {
            block.append(char(unit.unicode() & 0xFF));
            block.append(char(unit.unicode() >> 8));
        }
        block.append(2, '\0');
    }
    return block;
}

QStringList DecodeDragPaths(const QByteArray& block)
{
    if (block.size() < kHeaderSize)
        return {};
    const uint32_t first = qFromLittleEndian<uint32_t>(block.constData());
    if (first < uint32_t(kHeaderSize) || first > uint32_t(block.size()))
        return {};
    QStringList paths;
    QString path;
    for (qsizetype at = first; at + 1 < block.size(); at += 2) {
        const char16_t unit = char16_t(uchar(block[at]) | uchar(block[at + 1]) << 8);
        if (unit != 0) {
            path.append(QChar(unit));
            continue;
        }
        if (path.isEmpty())
            return paths;
        paths.append(path);
        path.clear();
    }
    // A block without its closing zero was cut short.
    return {};
}

} // namespace arrange
