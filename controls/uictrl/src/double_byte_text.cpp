#include <uictrl/double_byte_text.h>

#include <platform/text_encoding.h>

#include <QFontMetrics>
#include <QtEndian>

namespace QMOT {

namespace {

bool IsLeadByte(uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(uint8_t byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The number of bytes that a character takes in code page 932.
int ShiftJisBytes(QStringView character)
{
    return static_cast<int>(platform::ToShiftJis(character).size());
}

} // namespace

QByteArray SJISFix(const QByteArray& text)
{
    qsizetype position = 0;
    while (position < text.size()) {
        position += IsLeadByte(static_cast<uint8_t>(text[position])) ? 2 : 1;
    }
    return position > text.size() ? text.left(text.size() - 1) : text;
}

QByteArray SJISFirstCut(const QByteArray& text, uint32_t count)
{
    qsizetype start = 0;
    while (count != 0 && count != UINT32_MAX && start < text.size()) {
        if (start + 1 < text.size() && IsLeadByte(static_cast<uint8_t>(text[start])) &&
            IsTrailByte(static_cast<uint8_t>(text[start + 1]))) {
            start += 2;
            count -= 2;
        } else {
            start += 1;
            count -= 1;
        }
    }
    return text.mid(start);
}

CSJISString CSJISString::Left(int count) const
{
    if (count <= 0) {
        return {};
    }
    return SJISFix(m_text.left(count));
}

CSJISString CSJISString::Right(int count) const
{
    if (count <= 0) {
        return {};
    }
    if (count >= m_text.size()) {
        return *this;
    }
    return SJISFirstCut(m_text, static_cast<uint32_t>(m_text.size() - count));
}

CSJISString CSJISString::Mid(int first, int count) const
{
    return Right(static_cast<int>(m_text.size()) - std::max(first, 0)).Left(count);
}

bool ConvertText(DRAWTEXTINFO& info)
{
    switch (info.mode) {
    case DRAWTEXTINFO::kFitWidth: {
        info.result = info.source;
        if (info.limit < 0) {
            return true;
        }
        const QFontMetrics metrics(info.font);
        while (!info.result.isEmpty() && metrics.horizontalAdvance(info.result) > info.limit) {
            info.result.chop(info.result.size() >= 2 && info.result.back().isLowSurrogate() ? 2 : 1);
        }
        return true;
    }
    case DRAWTEXTINFO::kFitBytes: {
        info.result.clear();
        int bytes = 0;
        for (qsizetype position = 0; position < info.source.size();) {
            const qsizetype length =
                info.source.at(position).isHighSurrogate() && position + 1 < info.source.size() ? 2 : 1;
            const QStringView character = QStringView(info.source).mid(position, length);
            bytes += ShiftJisBytes(character);
            if (info.limit >= 0 && bytes > info.limit) {
                break;
            }
            info.result.append(character);
            position += length;
        }
        return true;
    }
    case DRAWTEXTINFO::kLeave:
        return true;
    default:
        return false;
    }
}

bool DROPFILESCONVERT::GetList(QStringList& names) const
{
    if (block.size() < kHeaderSize) {
        return true;
    }
    const bool wide = qFromLittleEndian<uint32_t>(block.constData() + 16) != 0;
    qsizetype position = kHeaderSize;
    if (wide) {
        while (position + 1 < block.size()) {
            qsizetype end = position;
            while (end + 1 < block.size() && (block[end] != 0 || block[end + 1] != 0)) {
                end += 2;
            }
            if (end == position) {
                break;
            }
            QString name;
            for (qsizetype at = position; at < end; at += 2) {
                name.append(QChar(qFromLittleEndian<uint16_t>(block.constData() + at)));
            }
            names.append(name);
            position = end + 2;
        }
    } else {
        while (position < block.size()) {
            const qsizetype end = block.indexOf('\0', position);
            const qsizetype stop = end < 0 ? block.size() : end;
            if (stop == position) {
                break;
            }
            names.append(QString::fromLocal8Bit(block.mid(position, stop - position)));
            position = stop + 1;
        }
    }
    return true;
}

bool DROPFILESCONVERT::SetList(const QStringList&)
{
    return true;
}

} // namespace QMOT
