#include "engine/tuning.h"

#include <cubelume/text_loader.h>

#include <platform/folders.h>

#include <QRegularExpression>

namespace cubelume {

namespace {

/// The leading number of a value, read in the C locale like every number in the suite's files.
std::optional<double> LeadingNumber(const QString& value, bool integer)
{
    static const QRegularExpression real(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    static const QRegularExpression whole(QStringLiteral("^\\s*[-+]?\\d+"));
    const auto match = (integer ? whole : real).match(value);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = match.captured(0).trimmed().toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

Tuning ReadTuning(const QString& path)
{
    Tuning tuning;
    CTextLoader loader;
    if (FAILED(loader.Open(path)))
        return tuning;
    auto read = [&](const char* key, bool integer) -> std::optional<double> {
        QString value;
        if (FAILED(loader.LoadToken(QString::fromLatin1(key), value)) || value.isEmpty())
            return std::nullopt;
        return LeadingNumber(value, integer);
    };
    if (const auto value = read("frame_font_weight", true))
        tuning.frameFontWeight = int(*value);
    if (const auto value = read("sheet_size_per_backbuffersize", true))
        tuning.sheetSizePerBackBuffer = float(int(*value)) * 0.01f;
    if (const auto value = read("sheet_frame_margin_w", false))
        tuning.sheetFrameMarginW = float(*value);
    if (const auto value = read("sheet_frame_margin_h", false))
        tuning.sheetFrameMarginH = float(*value);
    if (const auto value = read("sheet_frame_space_w", false))
        tuning.sheetFrameSpaceW = float(*value);
    if (const auto value = read("sheet_frame_space_h", false))
        tuning.sheetFrameSpaceH = float(*value);
    return tuning;
}

const Tuning& GetTuning()
{
    static const Tuning tuning = ReadTuning(platform::ConfigFolder() + QStringLiteral("/browser_edit.dat"));
    return tuning;
}

} // namespace cubelume
