// An export plug-in for the export pane's tests. Its copies under other names are further plug-ins; each reads how it
// behaves from "SampleExport"/"<its name>.<what>" and writes each call it gets to "SampleExport\Calls".

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <interfaces/export_plugin.h>
#include <platform/module.h>

#include <QFileInfo>
#include <QPainter>

namespace {

const QString kSection = QStringLiteral("SampleExport");
const QString kCalls = QStringLiteral("SampleExport\\Calls");

QString Name()
{
    static int anchor = 0;
    return QFileInfo(platform::ModulePathOf(&anchor)).completeBaseName();
}

int32_t Setting(const QString& what, int32_t fallback)
{
    return int32_t(CMGetProfileInt(kSection, Name() + u'.' + what, fallback));
}

} // namespace

HRESULT GetNumOfType(int32_t* count)
{
    *count = Setting(QStringLiteral("Types"), 1);
    return S_OK;
}

HRESULT GetInfo(int32_t type, EXPORTINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    if (Setting(QStringLiteral("FailInfo%1").arg(type), 0))
        return E_FAIL;
    info->name = type == 0 ? Name() : Name() + QString::number(type);
    info->toolTip = QStringLiteral("Export to ") + info->name;
    info->priority = Setting(QStringLiteral("Priority%1").arg(type), 0);
    // A sheet with the type's initial, in the suite's slate; lighter when the mouse is over it, grey when disabled.
    const QColor colours[] = {QColor(0x2C5767), QColor(0x1E3F4B), QColor(0xE8913A), QColor(0xA0A8AC)};
    for (int picture = 0; picture < exportplugin::kButtonPictureCount; ++picture) {
        QPixmap pixmap(40, 40);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours[picture], 2));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(5, 3, 30, 34), 3, 3);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, info->name.left(1));
        painter.end();
        info->pictures[size_t(picture)] = pixmap;
    }
    return S_OK;
}

HRESULT GetFileMode(int32_t, int32_t* mode)
{
    *mode = Setting(QStringLiteral("FileMode"), exportplugin::kNoFileChoice);
    return S_OK;
}

HRESULT SetPrintMode(int32_t, QPrinter* printer)
{
    CMWriteProfileInt(kCalls, QStringLiteral("Printer"), printer ? 1 : 0);
    return S_OK;
}

HRESULT OpenWindow(int32_t type, platform::PortHandle notify, platform::PortHandle, QList<CGFILEINFO>* files,
                   int32_t mode)
{
    QStringList paths;
    for (const CGFILEINFO& file : *files)
        paths << QStringLiteral("%1:%2").arg(file.path).arg(file.state);
    CMWriteProfileString(kCalls, QStringLiteral("Plugin"), Name());
    CMWriteProfileInt(kCalls, QStringLiteral("Type"), type);
    CMWriteProfileInt(kCalls, QStringLiteral("Mode"), mode);
    CMWriteProfileString(kCalls, QStringLiteral("Files"), paths.join(u'\n'));
    if (files->isEmpty()) {
        platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
        return E_FAIL;
    }
    const QString changed = CMGetProfileString(kSection, Name() + QStringLiteral(".UpdateFile"));
    if (!changed.isEmpty())
        CMWriteProfileString(QStringLiteral("OvExport\\SaveFile"), QStringLiteral("UpdateFile"), changed);
    return Setting(QStringLiteral("Result"), S_OK);
}
