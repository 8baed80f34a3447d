#include "retouchdoc/layout_definition.h"

#include "ini_values.h"
#include "retouchdoc/settings.h"

#include <basisel/common_functions.h>

#include <platform/folders.h>
#include <platform/ini_file.h>

#include <QFileInfo>

namespace retouch {

namespace {

using namespace retouch::ini;

constexpr qsizetype kSectionNameLength = 31;
constexpr int kLastGradientDirection = basisel::kGradientMirroredRadial;

int16_t FrameShapeOf(int type)
{
    switch (type) {
    case 1:
        return sketchel::kShapeRoundRectangle;
    case 2:
        return sketchel::kShapeEllipse;
    case 3:
        return sketchel::kShapeHeart;
    default:
        return sketchel::kShapeRectangle;
    }
}

} // namespace

int ReadLayoutDefinition(const QString& path, LAYOUTDEF* layout)
{
    const platform::IniFile ini(path);
    const QString info = QStringLiteral("LayInfo");
    if (ReadString(ini, QStringLiteral("Header"), QStringLiteral("LayDefVer"))
            .compare(QLatin1String("V1.0"), Qt::CaseInsensitive) != 0)
        return 0;
    layout->kind = 10;

    const QString icon = ReadString(ini, info, QStringLiteral("Icon"));
    if (icon.isEmpty())
        return 0;
    layout->icon = QFileInfo(path).absolutePath() + u'/' + icon;

    const std::optional<std::vector<int>> size = ScanNumbers(ReadString(ini, info, QStringLiteral("Size")), 2);
    if (!size || (*size)[0] < 0 || (*size)[1] < 0 ||
        uint64_t((*size)[0]) * uint64_t((*size)[1]) > uint64_t(retouch::GetPixelLimit()))
        return 0;
    layout->width = (*size)[0];
    layout->height = (*size)[1];

    const QString background = ReadString(ini, info, QStringLiteral("BackColor")).left(kSectionNameLength);
    if (background.isEmpty())
        return 0;
    const int type = ReadInteger(ini, background, QStringLiteral("Type"), -1);
    if (type == kBackgroundSolid) {
        const std::optional<COLORREF> colour = ReadColour(ini, background, QStringLiteral("Color"));
        if (!colour)
            return 0;
        layout->backgroundColour = *colour;
    } else if (type == kBackgroundGradient) {
        const int space = ReadInteger(ini, background, QStringLiteral("ColorSpace"), -1);
        const int easing = ReadInteger(ini, background, QStringLiteral("Interpolation"), -1);
        const int direction = ReadInteger(ini, background, QStringLiteral("Direction"), -1);
        const std::optional<COLORREF> first = ReadColour(ini, background, QStringLiteral("Color1"));
        const std::optional<COLORREF> second = ReadColour(ini, background, QStringLiteral("Color2"));
        if (!first || !second || (space != 0 && space != 1) || (easing != 0 && easing != 1) || direction < 0 ||
            direction > kLastGradientDirection)
            return 0;
        layout->gradient.colourSpace = static_cast<int16_t>(space);
        layout->gradient.interpolation = static_cast<int16_t>(easing);
        layout->gradient.shadeDirection = static_cast<int16_t>(direction);
        layout->gradient.colour1 = *first;
        layout->gradient.colour2 = *second;
    } else {
        return 0;
    }
    layout->backgroundType = static_cast<int16_t>(type);

    const int count = ReadInteger(ini, info, QStringLiteral("FrameNum"), 0);
    // Each frame is a line of the section: a count beyond them cannot be right, and would only cost memory.
    if (count < 1 || count > ini.entries(info).size())
        return 0;
    layout->frameCount = count;
    layout->frameRects.assign(size_t(count), Rect{});
    layout->frameShapes.assign(size_t(count), DefaultFrameStyle());
    for (int i = 0; i < count; ++i) {
        const QString value = ReadString(ini, info, QStringLiteral("Frame_%1").arg(i, 2, 10, QLatin1Char('0')));
        const qsizetype comma = value.indexOf(u',');
        if (comma < 0)
            return 0;
        const std::optional<std::vector<int>> r = ScanNumbers(QStringView(value).mid(comma + 1), 4);
        if (!r)
            return 0;
        layout->frameRects[size_t(i)] = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
        const QString style = value.left(comma);
        sketchel::VECSHAPE& shape = layout->frameShapes[size_t(i)];
        shape.shape = FrameShapeOf(ReadInteger(ini, style, QStringLiteral("Type"), 0));
        shape.attributes.lineWidth = static_cast<int16_t>(ReadInteger(ini, style, QStringLiteral("LineWidth"), 0));
        shape.attributes.lineColour = ReadColour(ini, style, QStringLiteral("Color")).value_or(0);
    }

    if (count == 1)
        return layout->width == 0 && layout->height == 0 && layout->frameRects[0] == Rect{} ? 1 : 0;
    if (layout->width == 0 || layout->height == 0)
        return 0;
    const Rect page{0, 0, layout->width, layout->height};
    for (const Rect& frame : layout->frameRects) {
        if (frame.isEmpty() || frame.intersected(page) != frame)
            return 0;
    }
    return 1;
}

QString LayoutFolder()
{
    const QString folder = GetLayoutDir();
    return folder.isEmpty() ? platform::ProgramFolder() + QStringLiteral("/LayDef") : folder;
}

std::vector<LAYOUTDEF> ReadLayouts(const QString& folder)
{
    QStringList files;
    basisel::CCF::FindFile(folder, QStringLiteral("*.def"), &files);
    std::vector<LAYOUTDEF> layouts;
    for (const QString& file : files) {
        LAYOUTDEF layout;
        if (ReadLayoutDefinition(file, &layout))
            layouts.push_back(std::move(layout));
    }
    return layouts;
}

bool ChooseLayoutForPhotos(const std::vector<LAYOUTDEF>& layouts, int photos, LAYOUTDEF* chosen)
{
    if (layouts.empty())
        return false;
    for (const LAYOUTDEF& layout : layouts) {
        if (layout.frameCount >= photos) {
            *chosen = layout;
            return true;
        }
    }
    const LAYOUTDEF* largest = &layouts.front();
    for (const LAYOUTDEF& layout : layouts) {
        if (layout.frameCount >= largest->frameCount)
            largest = &layout;
    }
    *chosen = *largest;
    return true;
}

} // namespace retouch
