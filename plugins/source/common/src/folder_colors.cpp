#include <cmlib/profile.h>
#include <platform/settings.h>
#include <sourcecommon/folder_colors.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>

namespace sourcetree {
namespace {

const QString kColorSection = QStringLiteral("HddPIN\\FolderIconColor");

// Setting names match in any case, but `Photos` and `photos` are two folders. So each capital is written after a
// "^" (and "^" itself twice); the names stay readable, and a folder's name is a prefix of its subfolders' names.
QString ColorName(const QString& path)
{
    QString name;
    name.reserve(path.size() + 8);
    for (const QChar character : path) {
        if (character == u'^' || character.toLower() != character)
            name += u'^';
        name += character;
    }
    return name;
}

QString PathOfName(const QString& name)
{
    QString path;
    path.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'^' && i + 1 < name.size())
            ++i;
        path += name[i];
    }
    return path;
}

QStringList ColoredPaths()
{
    QStringList paths;
    for (const QString& name : platform::settings::ValueNames(ProfileKeyPath(kColorSection)))
        paths.append(PathOfName(name));
    return paths;
}

bool IsWithin(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

std::optional<COLORREF> ReadFolderColor(const QString& path)
{
    const auto value = platform::settings::ReadNumber(ProfileKeyPath(kColorSection), ColorName(path));
    if (!value || *value == 0xFFFFFFFFu)
        return std::nullopt;
    return *value;
}

void WriteFolderColor(const QString& path, COLORREF color)
{
    CMWriteProfileInt(kColorSection, ColorName(path), static_cast<int32_t>(color));
}

void RemoveFolderColor(const QString& path)
{
    CMRemoveProfileKey(kColorSection, ColorName(path));
}

void RemoveFolderColors(const QString& path)
{
    for (const QString& colored : ColoredPaths()) {
        if (IsWithin(colored, path))
            RemoveFolderColor(colored);
    }
}

void MoveFolderColors(const QString& oldPath, const QString& newPath)
{
    for (const QString& colored : ColoredPaths()) {
        if (!IsWithin(colored, oldPath))
            continue;
        const std::optional<COLORREF> color = ReadFolderColor(colored);
        RemoveFolderColor(colored);
        if (color)
            WriteFolderColor(newPath + colored.mid(oldPath.size()), *color);
    }
}

QImage TintImage(QImage image, COLORREF color)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    const double red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            // Premultiplied pixels would darken with their alpha; the brightness is that of the pixel itself.
            const double light =
                (qBlue(pixel) / 255.0 * 0.114 + qGreen(pixel) / 255.0 * 0.587 + qRed(pixel) / 255.0 * 0.299);
            line[x] = qRgba(static_cast<int>(red * light), static_cast<int>(green * light),
                            static_cast<int>(blue * light), alpha);
        }
    }
    return image;
}

QIcon TintIcon(const QIcon& icon, COLORREF color)
{
    QIcon tinted;
    for (const int size : {16, 22, 24, 32, 48}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        if (!pixmap.isNull())
            tinted.addPixmap(QPixmap::fromImage(TintImage(pixmap.toImage(), color)));
    }
    return tinted;
}

std::optional<ColorChoice> AskFolderColor(QWidget* owner)
{
    // Qt's own dialog, not the desktop's, so that it can hold the button that gives the folder its own icons back.
    QColorDialog dialog(QColor(0, 0, 0), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QCoreApplication::translate("FolderColor", "Folder Icon Colour"));
    bool first = false;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* button =
            buttons->addButton(QCoreApplication::translate("FolderColor", "First Colour"), QDialogButtonBox::ResetRole);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
            first = true;
            dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.currentColor();
    return ColorChoice{static_cast<COLORREF>(chosen.red() | chosen.green() << 8 | chosen.blue() << 16), first};
}

} // namespace sourcetree
