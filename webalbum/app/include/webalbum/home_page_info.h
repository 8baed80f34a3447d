#pragma once
// What the server's scripts collected for an uploaded album, read from the files that they write: the accesses to
// the top page, the views of each picture and the comments of each picture; and the check that an album on the server
// is still the one recorded. Plain functions of texts, any thread.

#include <webalbum/upload_record.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace pagorna {

/// The most pictures, and numbers of a count file, that the viewer takes.
inline constexpr int kMostViewedPictures = 10000;

/// The number of accesses in access.dat: its first word, "0" when there is none.
QString AccessCountText(const QByteArray& contents);
/// The views of the pictures in album order from count.dat; words that are no number count 0.
std::vector<int64_t> ViewCounts(const QByteArray& contents);
/// The comments of picture `index` (from 0) from comment.dat, newest first as the file keeps them, each as its name
/// and date line, its text and an empty line; "<br>" becomes a line break and the escaped brackets brackets again.
QString CommentsOf(const QByteArray& contents, int index);

/// Whether the readme.txt of an album on the server names the recorded album: its id and its name, which runs from
/// the first ":" of the second line to that line's last ",".
bool ReadmeMatches(const QByteArray& readme, const UploadRecord& record);

/// The page that lists the views of all pictures; names are escaped.
QString ViewListPage(const QStringList& names, const std::vector<int64_t>& views, int count,
                     const QString& imageNameLabel, const QString& countLabel);

} // namespace pagorna
