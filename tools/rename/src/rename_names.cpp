#include "rename_names.h"

#include <cmlib/names.h>
#include <cmlib/profile.h>

#include <QByteArray>
#include <QFile>

#include <unistd.h>

#include <algorithm>

namespace {

const QString kNameMode = QStringLiteral("NameMode");
const QString kName = QStringLiteral("Name");
const QString kStart = QStringLiteral("Start");
const QString kLength = QStringLiteral("Length");
const QString kAugment = QStringLiteral("Augment");
const QString kOption = QStringLiteral("Option");
const QString kPosition = QStringLiteral("Position");

/// The option texts after "None".
constexpr const char16_t* kOptionTexts[] = {u"( )", u"[ ]", u"_ ", u"# ", u"~ ", u". ", u"- ", u"- -", u"' ",
                                            u"' '", u"{ }", u" %", u"= ", u"$ ", u"+ ", u"& ", u"@ ",  u"` "};
constexpr char16_t kJapaneseCornerBrackets[] = u"\uFF62 \uFF63";

int Clamped(uint32_t value, int low, int high)
{
    return int(std::clamp<int64_t>(int64_t(int32_t(value)), low, high));
}

} // namespace

RenameSettings LoadRenameSettings()
{
    RenameSettings settings;
    settings.ownNames = CMGetProfileInt(kRenameSection, kNameMode, 0) == 1;
    settings.text = CMGetProfileString(kRenameSection, kName, settings.text);
    settings.start = Clamped(CMGetProfileInt(kRenameSection, kStart, 1), kMinStart, kMaxStart);
    settings.digits = Clamped(CMGetProfileInt(kRenameSection, kLength, 4), kMinDigits, kMaxDigits);
    settings.increment = Clamped(CMGetProfileInt(kRenameSection, kAugment, 1), kMinIncrement, kMaxIncrement);
    settings.option = Clamped(CMGetProfileInt(kRenameSection, kOption, 0), 0, 0x7fff);
    settings.order =
        CMGetProfileInt(kRenameSection, kPosition, kStringFirst) == kNumberFirst ? kNumberFirst : kStringFirst;
    return settings;
}

void SaveRenameSettings(const RenameSettings& settings)
{
    CMWriteProfileInt(kRenameSection, kNameMode, settings.ownNames ? 1 : 0);
    CMWriteProfileString(kRenameSection, kName, settings.ownNames ? QString() : settings.text);
    CMWriteProfileInt(kRenameSection, kStart, settings.start);
    CMWriteProfileInt(kRenameSection, kLength, settings.digits);
    CMWriteProfileInt(kRenameSection, kAugment, settings.increment);
    CMWriteProfileInt(kRenameSection, kOption, settings.option);
    CMWriteProfileInt(kRenameSection, kPosition, settings.order);
}

QStringList RenameOptionTexts(bool japanese)
{
    QStringList texts{QString()};
    for (const char16_t* text : kOptionTexts)
        texts << QString::fromUtf16(text);
    if (japanese)
        texts << QString::fromUtf16(kJapaneseCornerBrackets);
    return texts;
}

NumberFrame FrameOf(const QString& optionText)
{
    const qsizetype blank = optionText.indexOf(u' ');
    if (blank < 0)
        return {optionText, {}};
    return {optionText.left(blank), optionText.mid(blank + 1)};
}

QString NumberText(const RenameSettings& settings, const NumberFrame& frame, int64_t r)
{
    const QString value = QString::number(int64_t(settings.start) + int64_t(settings.increment) * r);
    const QString zeros(std::max<qsizetype>(0, settings.digits - value.size()), u'0');
    if (settings.order == kNumberFirst && frame.suffix.isEmpty())
        return zeros + value + frame.prefix;
    return frame.prefix + zeros + value + frame.suffix;
}

QString NewName(const RenameSettings& settings, const NumberFrame& frame, const QString& ownName, int64_t r)
{
    const QString& base = settings.ownNames ? ownName : settings.text;
    const QString number = NumberText(settings, frame, r);
    return settings.order == kStringFirst ? base + number : number + base;
}

QString WithoutForbiddenCharacters(const QString& text, bool* removed)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar character : text)
        if (!kForbiddenInRenamedName.contains(character))
            clean += character;
    if (removed)
        *removed = clean.size() != text.size();
    return clean;
}

NameParts SplitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    NameParts parts;
    parts.folder = path.left(slash + 1);
    const QString fileName = path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    parts.name = dot < 0 ? fileName : fileName.left(dot);
    parts.extension = dot < 0 ? QString() : fileName.mid(dot);
    return parts;
}

int NameLimitOf(const QString& folder)
{
    constexpr int kUsualLimit = 255;
    const long limit =
        ::pathconf(QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? int(std::min<long>(limit, kUsualLimit)) : kUsualLimit;
}
