#pragma once

// The favourite folders: symbolic links in `Favorites/<application name>` below the suite's data folder. The
// hard-disk tree adds them, the favourites tree shows and removes them. For the user-interface thread.

#include <platform/result.h>

#include <QList>
#include <QString>

class QWidget;

namespace sourcetree {

/// The most favourites there may be.
inline constexpr int kMaxFavourites = 256;

struct Favourite
{
    QString link;   ///< the link's own path
    QString target; ///< the folder it leads to, absolute; empty when it cannot be read
};

/// The favourites folder, made when it is missing.
QString FavouritesFolder();
/// The links of the favourites folder, in name order.
QList<Favourite> ReadFavourites();
/// Makes a favourite for `folder`, named `name` or, where that is taken, `name (2)` and so on. Tells the user why
/// it cannot be made. 0 also when `folder` is a favourite already; E_FAIL otherwise.
HRESULT AddFavourite(QWidget* owner, const QString& folder, const QString& name);
/// Whether the favourites tree has set itself up, which the Add Favourites command waits for.
bool FavouritesReady();

} // namespace sourcetree
