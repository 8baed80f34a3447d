#include "resource_files.h"

#include <resource/resource.h>
#include <resvora/resvora.h>

#include <cmlib/messages.h>
#include <platform/module.h>

#include <QAction>
#include <QCoreApplication>
#include <QMap>
#include <QMenu>
#include <QtEndian>

namespace slidora {
namespace {

struct Loaded
{
    decltype(&ResvoraLoadString) loadString = nullptr;
    decltype(&ResvoraBuildDialog) buildDialog = nullptr;
    decltype(&ResvoraBuildMenu) buildMenu = nullptr;
    decltype(&ResvoraLoadIcon) loadIcon = nullptr;
    decltype(&ResvoraLoadCursor) loadCursor = nullptr;
    decltype(&ResourceLoadBitmap) loadBitmap = nullptr;
    QMap<uint32_t, QByteArray> layouts;
};

Loaded& Files()
{
    static Loaded loaded;
    return loaded;
}

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Slidora)

public:
    static QString NotFound(const char* file) { return tr("Not Found %1").arg(QLatin1String(file)); }
};

} // namespace

bool ResourceFiles::Load()
{
    Loaded& loaded = Files();
    const platform::Module texts{QString::fromLatin1(kResvoraFileName)};
    if (texts) {
        loaded.loadString = PICTAVO_BIND(texts, ResvoraLoadString);
        loaded.buildDialog = PICTAVO_BIND(texts, ResvoraBuildDialog);
        loaded.buildMenu = PICTAVO_BIND(texts, ResvoraBuildMenu);
        loaded.loadIcon = PICTAVO_BIND(texts, ResvoraLoadIcon);
        loaded.loadCursor = PICTAVO_BIND(texts, ResvoraLoadCursor);
    }
    if (!loaded.loadString || !loaded.buildDialog || !loaded.buildMenu) {
        ShowMessage(nullptr, Texts::NotFound(kResvoraFileName), QStringLiteral("Slidora"), {QMessageBox::Critical});
        return false;
    }
    const platform::Module layouts{QString::fromLatin1(kResourceFileName)};
    const auto loadData = layouts ? PICTAVO_BIND(layouts, ResourceLoadData) : nullptr;
    if (!loadData) {
        ShowMessage(nullptr, Texts::NotFound(kResourceFileName), QStringLiteral("Slidora"), {QMessageBox::Critical});
        return false;
    }
    loaded.loadBitmap = PICTAVO_BIND(layouts, ResourceLoadBitmap);
    for (const LayoutTableId table : {kCaptionLayout, kMenuPanelLayout, kViewLayout, kSpareLayout})
        if (QByteArray data; loadData(kLayoutDataType, table, &data))
            loaded.layouts.insert(table, data);
    return true;
}

QString ResourceFiles::Text(TextId id)
{
    QString text;
    if (Files().loadString)
        Files().loadString(id, &text);
    return text;
}

bool ResourceFiles::BuildDialog(DialogId id, QDialog* dialog)
{
    return Files().buildDialog && Files().buildDialog(id, dialog);
}

bool ResourceFiles::BuildMenu(uint32_t id, int position, QMenu* menu)
{
    return Files().buildMenu && Files().buildMenu(id, position, menu);
}

QString ResourceFiles::MenuItemText(uint32_t id, int command)
{
    for (int position = 0;; ++position) {
        QMenu menu;
        if (!BuildMenu(id, position, &menu))
            return {};
        if (const auto* item = menu.findChild<QAction*>(QString::number(command)))
            return item->text();
    }
}

QIcon ResourceFiles::Icon(uint32_t id)
{
    QIcon icon;
    if (Files().loadIcon)
        Files().loadIcon(id, &icon);
    return icon;
}

QCursor ResourceFiles::Cursor(uint32_t id, Qt::CursorShape fallback)
{
    QCursor cursor(fallback);
    if (Files().loadCursor)
        Files().loadCursor(id, &cursor);
    return cursor;
}

QImage ResourceFiles::Bitmap(BitmapId id, qreal scale)
{
    QImage picture;
    if (Files().loadBitmap)
        Files().loadBitmap(id, scale, &picture);
    return picture;
}

Rect ResourceFiles::LayoutRect(LayoutTableId table, int index)
{
    constexpr qsizetype kRectBytes = 4 * sizeof(int32_t);
    const QByteArray data = Files().layouts.value(table);
    if (index < 0 || (index + 1) * kRectBytes > data.size())
        return {};
    const auto* values = reinterpret_cast<const uchar*>(data.constData()) + index * kRectBytes;
    return {qFromLittleEndian<int32_t>(values), qFromLittleEndian<int32_t>(values + 4),
            qFromLittleEndian<int32_t>(values + 8), qFromLittleEndian<int32_t>(values + 12)};
}

QString FileMessage(const QString& path, TextId id)
{
    return QStringLiteral("[ %1 ]%2").arg(path, Text(id));
}

QString TextWithPath(TextId id, const QString& path)
{
    return Text(id) + QStringLiteral("\n[ ") + path + QStringLiteral(" ]");
}

void Warn(QWidget* owner, const QString& text)
{
    ShowMessage(owner, text, Text(kProgramCaption));
}

bool Ask(QWidget* owner, const QString& text)
{
    return ShowMessage(owner, text, Text(kProgramCaption),
                       {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace slidora
