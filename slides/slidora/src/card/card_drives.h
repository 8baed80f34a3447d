#pragma once

// Which volumes hold a camera's memory card: a "MISC" entry at the root together with a DCF picture folder below
// "DCIM" or an "IM" picture folder at the root. The volumes are taken in mount point order, fixed ones too, but never
// the root file system. No widgets; any thread may call.

#include <platform/volumes.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace slidora {

/// The card's picture folder below `root`, with a final "/", or none when `root` holds no card.
std::optional<QString> FindCardFolder(const QString& root);

/// The mount points of the volumes that hold a card, each once, in mount point order.
QStringList CardDrives(const QList<platform::Volume>& volumes = platform::MountedVolumes());

/// The card among `cards` that holds `path`, the longest mount point first; empty for none.
QString CardOf(const QString& path, const QStringList& cards);

/// The part of `path` below the card's mount point, from its "/" on.
QString CardPath(const QString& cardMount, const QString& path);

} // namespace slidora
