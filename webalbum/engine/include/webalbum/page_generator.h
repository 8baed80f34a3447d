#pragma once
// The site engine: writes a web album from a template into a folder. One object serves one run, on the thread that
// calls it; it works on its own copy of the album. Pictures are read and written on several cores at once.

#include <webalbum/album.h>
#include <webalbum/run_observer.h>

#include <QString>

#include <memory>

namespace pagorna {

class CPageGenerator
{
public:
    /// `observer` hears of progress and errors; without one, errors show in message boxes.
    CPageGenerator(Album album, RunObserver* observer = nullptr);
    ~CPageGenerator();
    Q_DISABLE_COPY_MOVE(CPageGenerator)

    /// Writes the whole site for `mode` into its folder: `targetFolder` for File and CdR, the work folders for the
    /// others. Without `writePictures` the picture and thumbnail files are left as they are.
    RunResult Generate(OutputMode mode, bool writePictures = true);

    /// The album as the run left it: shooting times read from the files are filled in.
    const Album& GetAlbum() const;

    /// The run's own state, which the engine's parts share.
    class Run;

private:
    std::unique_ptr<Run> m_run;
};

/// The preview of an album in the main window: the same site with pages of the template's preview kind, the
/// pictures named by their own numbers and no picture files, which the intake has written already. One object serves
/// one preview on the thread that calls it.
class CPreviewPageGenerator
{
public:
    CPreviewPageGenerator(Album album, RunObserver* observer = nullptr);
    ~CPreviewPageGenerator();
    Q_DISABLE_COPY_MOVE(CPreviewPageGenerator)

    /// Writes every page of the preview into `folder`, also after a failure; cancelled when the observer says so.
    RunResult GeneratePreview(const QString& folder);
    /// Writes only the title page, or only the menu page.
    bool WritePreviewTitle(const QString& folder);
    bool WritePreviewMenu(const QString& folder);

private:
    std::unique_ptr<CPageGenerator::Run> m_run;
};

/// The text of a Date entry ("year/month/day") for a date unit: 0 day, 1 month, 2 year, 3 the month's name.
QString FormatDateText(int unit, const QString& entry);

} // namespace pagorna
