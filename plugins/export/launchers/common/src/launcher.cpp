#include <launchers/launcher.h>

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>
#include <platform/field_escape.h>

#include <QPainter>

namespace launcher {

QString FileListText(const QStringList& paths)
{
    QString text = QStringLiteral("0|0|0|");
    for (const QString& path : paths)
        text += platform::EscapeField(path) + QStringLiteral("|1|0||");
    return text;
}

bool SendFileList(platform::PortHandle mainWindow, platform::PortHandle notify, const QString& list)
{
    // This block is not filled up to four bytes: the text and its NUL alone.
    const platform::Message block{platform::WM_COPYDATA, int64_t(notify), 0, OVCD_PLUGIN_FILE_LIST,
                                  list.toUtf8() + '\0'};
    return platform::SendMessage(mainWindow, block).has_value();
}

bool SendStartRequest(platform::PortHandle mainWindow, platform::PortHandle notify, const QString& program,
                      const QString& argument)
{
    const QString text = QStringLiteral("A|%1|2|%2").arg(program, argument);
    return platform::SendMessage(mainWindow, platform::TextBlock(notify, OVCD_START_PROGRAM, text)).has_value();
}

int32_t QuerySelectCount(platform::PortHandle mainWindow, platform::PortHandle notify)
{
    platform::SendMessage(mainWindow, {OVM_QUERY_SELECT_COUNT, int64_t(notify), 0});
    return int32_t(CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("SelectFileCount"), 0));
}

void PostCanceled(platform::PortHandle notify)
{
    platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
}

void FillInfo(EXPORTINFO* info, const QString& name, const QString& toolTip, const QString& drawing, int32_t priority)
{
    info->name = name;
    info->toolTip = toolTip;
    info->pictures = exportplugin::ButtonPictures(drawing);
    info->priority = priority;
}

void Warn(const QString& text, const QString& caption)
{
    ShowMessage(nullptr, text, caption, {QMessageBox::Warning});
}

QString SupportedExtensions()
{
    return CMTLxGetSupportString(SupportKind::Exportable);
}

} // namespace launcher
