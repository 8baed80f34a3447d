#pragma once

// Copying one file from a card. The copy is written beside its target and takes its name only once it is whole and on
// disk, so a full disk, a pulled card or a stop never harms a file that was there. Any thread may call.

#include <platform/result.h>

#include <QString>

#include <atomic>

namespace cardvane {

/// Copies the regular file `source` to `target`, making the target's folder where it is missing. The copy gets the
/// source's time of last write and ordinary permissions; holes of a sparse file stay holes. An existing target is
/// replaced only with `replace`. E_ABORT, with nothing written, when `stop` is set meanwhile.
HRESULT CopyCardFile(const QString& source, const QString& target, bool replace, const std::atomic<bool>& stop);

} // namespace cardvane
