#pragma once
// The state of one run of the site engine, shared by the page writer, the loops and the picture files.

#include "page_text.h"

#include <webalbum/page_generator.h>
#include <webalbum/utilities.h>

#include <QCoreApplication>

namespace pagorna {

class CPageGenerator::Run
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)

public:
    Run(Album album, RunObserver* observer);

    RunResult generate(OutputMode mode, bool writePictures);

    // The page writer
    /// Writes one page from a section; false when it was not written (the user has been told).
    bool writePage(const QString& path, const Pieces& section, int group, int page, bool index);
    Pieces expandItemLoop(const Pieces& block, int group, int page);
    Pieces expandGroupLoop(const Pieces& block);
    bool belongsToPage(int picture, int group, int page) const;
    QString pictureLink(int picture) const;
    QString thumbnailLink(int picture) const;
    QString shotTimeText(int picture);
    QString placeText(int picture) const;
    QString navigation(int page) const;
    QString background(bool index);
    QString cgiValue(Token token, int page, bool index) const;
    QString subTitle(int group, int page) const;
    QString fragment(int format, const QString& value) const;

    // The picture files
    /// Writes the picture and thumbnail files of one picture; the error when it failed.
    std::optional<RunError> writePictureFiles(int picture) const;

    void report(const RunError& error);

    Album album;
    RunObserver* observer;
    RunObserver fallback;
    OutputMode mode = OutputMode::Preview;
    QString top;           ///< the site's top folder, without a trailing slash
    QString pictureFolder; ///< where the pages below the top page and the pictures go, with a trailing slash
    QString linkPrefix;    ///< the same in links: "picture/", or empty in the flat layout
};

/// The user's short date format, with four-digit years.
QString ShortDateFormat();

/// "IMGA0003.jpg" and the like.
QString NumberedName(const char* stem, int number);

} // namespace pagorna
