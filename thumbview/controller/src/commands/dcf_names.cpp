#include "commands/dcf_names.h"

#include <cmlib/paths.h>
#include <platform/files.h>

#include <QDir>

namespace trevant {
namespace {

constexpr int kLastNumber = 9999;
const QString kPrefix = QStringLiteral("IMGA");
const QString kExtension = QStringLiteral(".jpg");

QString NameWithNumber(int number)
{
    return kPrefix + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) + kExtension;
}

} // namespace

bool IsDcfFileName(const QString& name)
{
    if (name.size() != 12 || name[8] != u'.')
        return false;
    for (int i = 0; i < 4; ++i)
        if (!(name[i].isLetterOrNumber() && name[i].unicode() < 0x80) && name[i] != u'_')
            return false;
    for (int i = 4; i < 8; ++i)
        if (name[i] < u'0' || name[i] > u'9')
            return false;
    return true;
}

QString CreateDCFFileName(const QString& source)
{
    if (source.isEmpty())
        return {};
    const QString folder = CMTLGetDirectory(source);
    int highest = 0;
    const QStringList names = QDir(folder).entryList({kPrefix + QStringLiteral("????") + kExtension}, QDir::Files);
    for (const QString& name : names)
        if (name.startsWith(kPrefix) && IsDcfFileName(name))
            highest = std::max(highest, name.mid(4, 4).toInt());
    for (int number = highest < kLastNumber ? highest + 1 : 0; number <= kLastNumber; ++number) {
        const QString path = JoinPath(folder, NameWithNumber(number));
        if (!platform::IsNameTaken(path))
            return path;
    }
    return {};
}

} // namespace trevant
