#pragma once

// PNG files cut short or damaged part of the way through, which Qt's reader gives up on: the rows before the damage,
// as other viewers show them.

#include <QByteArrayView>
#include <QImage>

namespace flatlode {

/// The rows of the PNG data that could be decoded, laid over white, with white below them; a null image when no row
/// could be. The caller has checked the claimed size against the decode budget.
QImage ReadPngRows(QByteArrayView bytes);

} // namespace flatlode
