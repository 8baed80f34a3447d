// Classifies the chosen pictures by date: it lists each picture's shooting, modification and creation dates, and OK
// stores those of the checked pictures in the media database.

#include "date_dialog.h"

#include <interfaces/arrange_plugin.h>
#include <interfaces/cg_browser.h>
#include <platform/art.h>

#include <QCoreApplication>

namespace {

constexpr int32_t kPriority = 100;

} // namespace

HRESULT GetPriority(int32_t* priority)
{
    if (!priority)
        return E_INVALIDARG;
    *priority = kPriority;
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    if (title)
        *title = QCoreApplication::translate("Datepile", "By Date");
    if (icon)
        *icon = platform::ArtIcon(QStringLiteral(":/Datepile/by-date.svg"));
    return S_OK;
}

HRESULT OpenWindow(int32_t, QWidget* parent, uint32_t scope)
{
    QStringList paths;
    if (ICGBrowser* browser = GetCGBrowser()) {
        QList<CGFILEINFO> files;
        browser->GetFileData(&files, scope);
        for (const CGFILEINFO& file : files)
            paths.append(file.path);
    }
    datepile::DateDialog dialog(paths, parent);
    QMetaObject::invokeMethod(
        &dialog, [&dialog] { dialog.start(); }, Qt::QueuedConnection);
    return dialog.exec() == QDialog::Accepted ? S_OK : E_FAIL;
}
