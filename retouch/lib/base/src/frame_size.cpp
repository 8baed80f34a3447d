#include "basisel/frame_size.h"

#include <platform/compound_file.h>

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace basisel {

namespace {

// The project signatures of the two file versions that the program reads.
constexpr char kSignatures[][49] = {"zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.00_aQHb7J",
                                    "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.10_aQHb7J"};
constexpr qsizetype kSignatureLength = 48;

/// The size behind a signature at the start of `head`; what cannot be read stays −1.
QSize SizeAfterSignature(const QByteArray& head)
{
    QSize size(-1, -1);
    if (head.size() < kSignatureLength)
        return size;
    bool known = false;
    for (const char* signature : kSignatures)
        known = known || std::memcmp(head.constData(), signature, kSignatureLength) == 0;
    if (!known)
        return size;
    if (head.size() >= kSignatureLength + 4)
        size.setWidth(qFromLittleEndian<int32_t>(head.constData() + kSignatureLength));
    if (head.size() >= kSignatureLength + 8)
        size.setHeight(qFromLittleEndian<int32_t>(head.constData() + kSignatureLength + 4));
    return size;
}

} // namespace

QSize QrtGetFrameSize(const QString& path)
{
    if (!platform::IsCompoundFile(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {-1, -1};
        return SizeAfterSignature(file.read(kSignatureLength + 8));
    }
    QByteArray contents;
    if (FAILED(platform::ReadCompoundStream(path, QStringLiteral("Contents"), contents)))
        return {-1, -1};
    return SizeAfterSignature(contents.left(kSignatureLength + 8));
}

} // namespace basisel
