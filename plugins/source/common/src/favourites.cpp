#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>
#include <sourcecommon/favourites.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace sourcetree {
namespace {

/// The longest name that a folder entry may have, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

} // namespace

QString FavouritesFolder()
{
    const QString folder = platform::DataFolder() + QStringLiteral("/Favorites/") + CMTLGetAppName();
    QDir().mkpath(folder);
    return folder;
}

QList<Favourite> ReadFavourites()
{
    QList<Favourite> favourites;
    const QDir folder(FavouritesFolder());
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (!entry.isSymLink())
            continue;
        QString target = entry.symLinkTarget();
        favourites.append({entry.absoluteFilePath(), target.isEmpty() ? QString() : QDir::cleanPath(target)});
    }
    return favourites;
}

HRESULT AddFavourite(QWidget* owner, const QString& folder, const QString& name)
{
    const QList<Favourite> favourites = ReadFavourites();
    if (favourites.size() >= kMaxFavourites) {
        ShowMessage(owner,
                    QCoreApplication::translate(
                        "Favourites",
                        "The maximum number of folders registerable in Favourites is 256. \nRegistering more than "
                        "256 folders is not possible."),
                    CMTLGetAppName(), {QMessageBox::Critical});
        return E_FAIL;
    }
    const QString target = QDir::cleanPath(folder);
    for (const Favourite& favourite : favourites) {
        if (favourite.target == target)
            return S_OK;
    }
    const QString base = FavouritesFolder() + u'/';
    QString link;
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(number);
        if (candidate.toUtf8().size() > kMaxNameBytes) {
            ShowMessage(owner,
                        QCoreApplication::translate("Favourites",
                                                    "The folder name is too long to be registered in favourites."),
                        CMTLGetAppName(), {QMessageBox::Critical});
            return E_FAIL;
        }
        link = base + candidate;
        if (symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0)
            return S_OK;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    ShowMessage(owner, SystemErrorText(platform::ResultFromErrno(error)), CMTLGetAppName(), {QMessageBox::Critical});
    return E_FAIL;
}

bool FavouritesReady()
{
    return CMGetProfileInt(QStringLiteral("FavoPIN"), QStringLiteral("CreatedFavorite"), 0) == 1;
}

} // namespace sourcetree
