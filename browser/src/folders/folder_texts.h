#pragma once

#include <QCoreApplication>
#include <QString>

namespace ovidra {

/// Texts of the folder pane that must equal what the source plug-ins and the media database call things.
class FolderTexts
{
    Q_DECLARE_TR_FUNCTIONS(FolderTexts)

public:
    /// The titles of the memory card's, the classifications' and the favourites' trees.
    static QString memoryCard() { return tr("Memory Card"); }
    static QString category() { return tr("Category"); }
    static QString favourite() { return tr("Favourite"); }
    /// The classification node under which the places lie.
    static QString location() { return tr("Location"); }
    static QString noCityName() { return tr("No city name"); }
};

} // namespace ovidra
