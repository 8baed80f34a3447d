#include <webalbum/template_file.h>

#include <platform/files.h>

#include <QtEndian>

namespace pagorna {

namespace {

constexpr int kNameOffset = 8;
constexpr int kNameBytes = 4 * kWordHasBackground - kNameOffset; // the words up to the first one that is read

} // namespace

QString TemplateHeader::Name() const
{
    const QByteArray bytes = ToBytes().mid(kNameOffset, kNameBytes);
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QString TemplateHeader::BackgroundExtension() const
{
    if (words[kWordBackgroundSize] == 0)
        return {};
    QByteArray bytes = ToBytes().mid(4 * kWordBackgroundExtension, 4);
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes.truncate(end);
    if (bytes.startsWith('.'))
        bytes.remove(0, 1);
    // Only letters and digits: the extension becomes part of file names.
    for (const char c : bytes)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return {};
    return bytes.isEmpty() ? QString() : QLatin1Char('.') + QString::fromLatin1(bytes).toLower();
}

QByteArray TemplateHeader::ToBytes() const
{
    QByteArray bytes(kTemplateHeaderBytes, '\0');
    for (size_t i = 0; i < words.size(); ++i)
        qToLittleEndian(words[i], bytes.data() + 4 * i);
    return bytes;
}

TemplateHeader TemplateHeader::FromBytes(const QByteArray& bytes)
{
    TemplateHeader header;
    for (size_t i = 0; i < header.words.size() && qsizetype(4 * i + 4) <= bytes.size(); ++i)
        header.words[i] = qFromLittleEndian<uint32_t>(bytes.constData() + 4 * i);
    return header;
}

HRESULT TemplateFile::Read(const QString& path, TemplateFile& out)
{
    QByteArray bytes;
    if (const HRESULT hr = platform::ReadWholeFile(path, bytes); FAILED(hr))
        return hr;
    return Parse(bytes, out);
}

HRESULT TemplateFile::Parse(const QByteArray& bytes, TemplateFile& out)
{
    if (bytes.size() < kTemplateHeaderBytes + kTemplateTrailerBytes || !bytes.startsWith("HPT"))
        return kErrorBadTemplate;
    TemplateFile file;
    file.header = TemplateHeader::FromBytes(bytes.left(kTemplateHeaderBytes));
    const uint64_t size = uint64_t(bytes.size());
    const uint64_t previewAt = file.header[kWordPreviewOffset];
    const uint64_t previewSize = file.header[kWordPreviewSize];
    const uint64_t backgroundSize = file.header[kWordBackgroundSize];
    const uint64_t textAt = previewAt + previewSize;
    if (previewAt < uint64_t(kTemplateHeaderBytes) || textAt + backgroundSize + kTemplateTrailerBytes > size)
        return kErrorBadTemplate;
    const uint64_t backgroundAt = size - kTemplateTrailerBytes - backgroundSize;
    const QByteArray text = bytes.mid(qsizetype(textAt), qsizetype(backgroundAt - textAt));
    const qsizetype end = text.indexOf('\0');
    if (end < 0)
        return kErrorBadTemplate; // cut short: the text never ends
    const uint32_t kind = file.header[kWordKind];
    if (kind != kListTemplate && kind != kGroupTemplate)
        return kErrorBadTemplate;
    if (backgroundSize > 0 && file.header.BackgroundExtension().isEmpty())
        return kErrorBadTemplate;
    file.preview = bytes.mid(qsizetype(previewAt), qsizetype(previewSize));
    file.text = QString::fromUtf8(text.left(end));
    file.background = bytes.mid(qsizetype(backgroundAt), qsizetype(backgroundSize));
    out = std::move(file);
    return S_OK;
}

QByteArray TemplateFile::ToBytes() const
{
    TemplateHeader written = header;
    written.words[kWordPreviewOffset] = kTemplateHeaderBytes;
    written.words[kWordPreviewSize] = uint32_t(preview.size());
    written.words[kWordBackgroundSize] = uint32_t(background.size());
    written.words[kWordHasBackground] = background.isEmpty() ? 0 : 1;
    QByteArray bytes = written.ToBytes();
    bytes.replace(0, 3, "HPT");
    bytes += preview;
    bytes += text.toUtf8();
    bytes += '\0';
    bytes += background;
    bytes += QByteArray(kTemplateTrailerBytes, '\0');
    return bytes;
}

std::optional<QString> CutSection(const QString& text, const QString& marker)
{
    static const QString exit = QStringLiteral("0DEXIT");
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + marker.size();
    const qsizetype end = text.indexOf(exit, start);
    if (end < 0)
        return std::nullopt;
    return text.mid(start, end + exit.size() - start);
}

} // namespace pagorna
