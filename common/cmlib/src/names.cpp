#include <cmlib/files.h>
#include <cmlib/messages.h>
#include <cmlib/names.h>
#include <cmlib/paths.h>
#include <platform/text_encoding.h>

#include <QFileInfo>

namespace {

NameCheck Report(NameCheck check, int message, bool showMessage)
{
    if (showMessage)
        CMTLMessageBox(CMTLGetInstance(), message);
    return check;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool HoldsAnyOf(QStringView text, QStringView characters)
{
    return std::any_of(text.begin(), text.end(), [&](QChar c) { return characters.contains(c); });
}

NameCheck CMTLIsValidFileName(const QString& path, bool absolute, bool showMessage, const QString& extension)
{
    if (absolute && path.isEmpty())
        return Report(NameCheck::Missing, kStringNoFileName, showMessage);
    const QStringView tested = absolute ? QStringView(path).mid(1) : QStringView(path);
    if (absolute && HoldsAnyOf(tested, kForbiddenInPath))
        return Report(NameCheck::ForbiddenCharacter, kStringForbiddenInPath, showMessage);
    if (!absolute && HoldsAnyOf(tested, kForbiddenInFileName))
        return Report(NameCheck::ForbiddenCharacter, kStringForbiddenInFileName, showMessage);

    if (!extension.isEmpty()) {
        if (CMTLGetFileName(path).size() < 5)
            return Report(NameCheck::Missing, kStringNoFileName, showMessage);
        const QStringView tail = tested.right(extension.size() + 1);
        if (!tail.startsWith(u'.') || tail.mid(1).compare(extension, Qt::CaseInsensitive) != 0)
            return Report(NameCheck::WrongExtension, kStringBadExtension, showMessage);
    }
    if (!absolute)
        return NameCheck::Valid;
    if (!path.startsWith(u'/'))
        return Report(NameCheck::NotAbsolute, kStringNotAbsolute, showMessage);
    if (QFileInfo(path).isDir())
        return Report(NameCheck::WrongKind, kStringNameIsFolder, showMessage);
    return NameCheck::Valid;
}

NameCheck CMTLIsValidFolderName(const QString& path, bool absolute, bool showMessage)
{
    if (absolute && path.isEmpty())
        return NameCheck::Missing;
    const bool rooted = path.startsWith(u'/');
    const QStringView tested = absolute || rooted ? QStringView(path).mid(1) : QStringView(path);
    if (HoldsAnyOf(tested, kForbiddenInPath))
        return Report(NameCheck::ForbiddenCharacter, kStringForbiddenInPath, showMessage);
    if (!rooted)
        return Report(NameCheck::NotAbsolute, kStringNotAbsolute, showMessage);
    if (absolute) {
        const QFileInfo file(path);
        if (file.exists() && !file.isDir())
            return NameCheck::WrongKind;
    }
    return NameCheck::Valid;
}

int CMTLStringNmaeDuplicateCHeck(const QString& text, const QStringList& names, int skip)
{
    if (names.isEmpty())
        return -1;
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (index != skip && names[index] == text)
            return static_cast<int>(index) + 1;
    }
    return 0;
}

void CMTLIncName(QString& text, int first, int last)
{
    if (first < 0 || last >= text.size() || first > last)
        return;
    if (text[last] < u'9') {
        text[last] = QChar(text[last].unicode() + 1);
        return;
    }
    for (int index = last; index >= first; --index) {
        if (text[index] != u'9') {
            text[index] = QChar(text[index].unicode() + 1);
            return;
        }
        text[index] = u'0';
    }
    // All nines: one more digit.
    text[first] = u'1';
    text.insert(last + 1, u'0');
}

QString CMTLCreateFileName(const QString& folder, const QString& name)
{
    QString numbered = name;
    while (true) {
        qsizetype digits = numbered.size();
        while (digits > 0 && IsAsciiDigit(numbered[digits - 1]))
            --digits;
        if (digits < numbered.size())
            CMTLIncName(numbered, static_cast<int>(digits), static_cast<int>(numbered.size() - 1));
        else
            numbered += u'1';
        const QString path = JoinPath(folder, numbered + QStringLiteral(".avi"));
        if (!IsNameTaken(path))
            return path;
    }
}

QString CMTLCreateFileName2(const QString& folder, const QString& base, const QString& extension, int maxLength,
                            int digits)
{
    for (digits = std::clamp(digits, 1, 9); digits < 10; ++digits) {
        const int room = maxLength - platform::TextWidth(extension) - 1 - digits;
        const QString stem = platform::LeftByWidth(base, std::max(room, 0));
        int64_t last = 1;
        for (int power = 0; power < digits; ++power)
            last *= 10;
        for (int64_t number = 1; number <= last; ++number) {
            const QString path =
                JoinPath(folder, stem + QString::number(number).rightJustified(digits, u'0') + u'.' + extension);
            if (!IsNameTaken(path))
                return path;
        }
    }
    return {};
}
