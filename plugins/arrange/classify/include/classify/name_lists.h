#pragma once

// The names that a folder's name box offers: those stored in the media database and those of the list files beside
// the programs. Any thread may call; the database is the one that the browser keeps open.

#include <QString>
#include <QStringList>

namespace arrange {

/// The person list file that follows the suite's language, in the program folder.
QString PersonListFile();
/// The names "Person0", "Person1", … of the section "Person", up to the first that is missing or empty.
QStringList ReadPersonListFile(const QString& path);

/// The distinct names of one column of `KeywordsInfo` that are not in `exclude`, in the database's order; nothing
/// when the table cannot be counted or is empty.
QStringList ReadStoredNames(const QString& column, const QStringList& exclude = {});

/// The names of the person dialog: the stored ones that the list file lacks, `separator`, and the list file's. The
/// separator stands only between two parts that both hold names.
QStringList BuildPersonNames(const QString& listFile, const QString& separator);

/// The prefecture list file in the program folder.
QString PrefectureFile();

/// The 48 entries "Pref0" to "Pref47" of a prefecture list file, each empty when missing; entry 0 stands for no choice.
struct Prefectures
{
    static constexpr int kCount = 48;

    QStringList names;
    QStringList latitudes;
    QStringList longitudes;
};
Prefectures ReadPrefectures(const QString& path);

} // namespace arrange
