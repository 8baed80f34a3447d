// An arrange plug-in for the tool bar's tests. Its copies under other names are further plug-ins; each reads its
// priority and result from "SampleArrange"/"<its name>.<what>" and writes the scope it was opened with to
// "SampleArrange\Calls". Its icon is a square in the colour "<its name>.Icon", or none.

#include <cmlib/profile.h>
#include <interfaces/arrange_plugin.h>
#include <platform/module.h>

#include <QColor>
#include <QFileInfo>
#include <QPixmap>

namespace {

const QString kSection = QStringLiteral("SampleArrange");

QString Name()
{
    static int anchor = 0;
    return QFileInfo(platform::ModulePathOf(&anchor)).completeBaseName();
}

} // namespace

HRESULT GetPriority(int32_t* priority)
{
    *priority = int32_t(CMGetProfileInt(kSection, Name() + QStringLiteral(".Priority"), 0));
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    *title = Name();
    if (const QColor colour(CMGetProfileString(kSection, Name() + QStringLiteral(".Icon"))); icon && colour.isValid()) {
        QPixmap square(32, 32);
        square.fill(colour);
        *icon = QIcon(square);
    }
    return S_OK;
}

HRESULT OpenWindow(int32_t position, QWidget*, uint32_t scope)
{
    const QString calls = QStringLiteral("SampleArrange\\Calls");
    CMWriteProfileString(calls, QStringLiteral("Plugin"), Name());
    CMWriteProfileInt(calls, QStringLiteral("Position"), position);
    CMWriteProfileInt(calls, QStringLiteral("Scope"), int32_t(scope));
    return HRESULT(CMGetProfileInt(kSection, Name() + QStringLiteral(".Result"), int32_t(E_FAIL)));
}
