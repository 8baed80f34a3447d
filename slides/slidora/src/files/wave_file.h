#pragma once

#include <QString>

namespace slidora {

/// Whether the file is a RIFF WAVE file whose format chunk says PCM. The chunks are walked within the file's length.
bool IsPcmWaveFile(const QString& path);

} // namespace slidora
