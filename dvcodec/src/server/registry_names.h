#pragma once

#include <vexcodec/create.h>

#include <QString>

namespace vexcodec {

inline const QString kCommonOptionsKey = QStringLiteral("SOFTWARE\\Tessavo\\Domilux\\Common");
inline const QString kDecoderOptionsKey = QStringLiteral("SOFTWARE\\Tessavo\\DvCodec\\DvVideoDecoder");
inline const QString kEncoderOptionsKey = QStringLiteral("SOFTWARE\\Tessavo\\DvCodec\\DvVideoEncoder");
inline const QString kBt601Value = QStringLiteral("ITU-R BT601");
inline const QString kRequestValue = QStringLiteral("dwReq");

/// "{0F1AAC3A-124E-4C4A-A05E-DEB8742761C6}"
QString GuidText(const GUID& guid);

} // namespace vexcodec
