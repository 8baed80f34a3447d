#pragma once
// The state of one run of the site engine, shared by the page writer, the loops and the picture files.

#include "page_text.h"

#include <webalbum/page_generator.h>
#include <webalbum/utilities.h>

#include <QCoreApplication>

#include <functional>

namespace pagorna {

class CPageGenerator::Run
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)

public:
    Run(Album album, RunObserver* observer);

    RunResult generate(OutputMode mode, bool writePictures);
    RunResult generatePreview(const QString& folder);
    /// Writes one page of the preview's title or menu, as a site run of the Preview mode would.
    bool writePreviewSection(const QString& folder, const char* marker, const QString& name);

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

    /// The template's sections of these markers, checked; nothing when the template is unsound (the user is told).
    std::optional<std::vector<Pieces>> loadSections(std::initializer_list<const char*> markers);
    /// The main pages of the enabled kinds (at least 1), and the first kind that has any.
    std::pair<int, int> pageCount() const;
    /// The map page and the calendar pages of a page-group site; false when one of them was not written.
    bool writeMapAndCalendars(const std::function<bool()>& cancelled);
    /// The number that names a picture's files and page: its position in a site, its own number in the preview.
    int numberOf(int picture) const;
    /// Points the run at its top folder; the preview always has a picture folder.
    void setFolders(const QString& folder);

    // The files beside the pages
    /// readme.txt and autorun.inf as the run needs them; false when one was not written (the user has been told).
    bool writeExtras();
    bool writeReadme();
    bool writeAutorun();
    /// Writes a whole file, or tells the user why not.
    bool writeFile(const QString& path, const QByteArray& contents);

    // The picture files
    /// Writes the picture and thumbnail files of one picture; the error when it failed.
    std::optional<RunError> writePictureFiles(int picture) const;

    void report(const RunError& error);
    /// Tells of a file that could not be made or written: `hr`, or a full disk where the disk is full.
    void reportWriteFailure(HRESULT hr, const QString& path);

    Album album;
    RunObserver* observer;
    RunObserver fallback;
    OutputMode mode = OutputMode::Preview;
    QString top;               ///< the site's top folder, without a trailing slash
    QString pictureFolder;     ///< where the pages below the top page and the pictures go, with a trailing slash
    QString linkPrefix;        ///< the same in links: "picture/", or empty in the flat layout
    bool preview = false;      ///< the run writes the preview, which names pictures by their own number
    bool previewPages = false; ///< the page being written is one of the preview's own kind
};

/// The user's short date format, with four-digit years.
QString ShortDateFormat();

/// "IMGA0003.jpg" and the like.
QString NumberedName(const char* stem, int number);

} // namespace pagorna
