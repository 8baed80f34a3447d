#include "retouchui/font_combos.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace retouch {

namespace {

// What a family stands for in the text records: every face covers Unicode, and only the pitch tells faces apart.
constexpr uint32_t kUnicodeCharSet = 1;
constexpr uint32_t kFixedPitch = 1;
constexpr uint32_t kVariablePitch = 2;

bool IsSymbolFont(const QString& family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Symbol);
}

} // namespace

uint32_t FontItemData(const QString& family)
{
    const uint32_t pitch = QFontDatabase::isFixedPitch(family) ? kFixedPitch : kVariablePitch;
    return pitch << 8 | kUnicodeCharSet;
}

void FillFontNames(QComboBox& list)
{
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isScalable(family) || IsSymbolFont(family) || family.startsWith(u'@'))
            continue;
        if (list.findText(family, Qt::MatchFixedString) >= 0)
            continue;
        list.addItem(family, FontItemData(family));
    }
}

bool FillSizes(QComboBox& list)
{
    for (const int size : kFontSizes) {
        const int before = list.count();
        list.addItem(QString::number(size), size);
        if (list.count() == before)
            return false;
    }
    return true;
}

int InsertSize(QComboBox& list, int size)
{
    int index = 0;
    while (index < list.count() && list.itemData(index).toInt() <= size)
        ++index;
    list.insertItem(index, QString::number(size), size);
    return index;
}

int FindSize(const QComboBox& list, int size)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.itemData(i).toInt() == size)
            return i;
    return -1;
}

bool HasTrueBold(const QString& family)
{
    QString face = family;
    if (!QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        face = QGuiApplication::font().family();
    if (!QFontDatabase::isScalable(face))
        return false;
    for (const QString& style : QFontDatabase::styles(face))
        if (QFontDatabase::weight(face, style) >= QFont::Bold)
            return true;
    return false;
}

} // namespace retouch
