#pragma once
// Albums, templates and a real web browser for the tests of the site engine.

#include <webalbum/page_generator.h>
#include <webalbum/template_file.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace pagorna::test {

/// Remembers what a run reported, in place of the progress window and the message boxes.
class RecordingObserver : public RunObserver
{
public:
    void progressRange(int last) override { ranges.push_back(last); }
    void progressPosition(int position) override
    {
        positions.push_back(position);
        if (cancelAfter >= 0 && int(positions.size()) >= cancelAfter)
            cancel = true;
    }
    void runEnded(OutputMode, RunResult result) override { ended.push_back(result); }
    bool cancelRequested() override { return cancel; }
    void reportError(const RunError& error) override { errors.push_back(error); }

    std::vector<int> ranges;
    std::vector<int> positions;
    std::vector<RunResult> ended;
    std::vector<RunError> errors;
    bool cancel = false;
    int cancelAfter = -1;
};

/// The shipped template file of that name.
QString ShippedTemplate(const QString& name);
/// The names of all shipped templates.
QStringList ShippedTemplates();
/// A template file of the test's own, with `text` as its sections.
QString MakeTemplate(const QString& name, int kind, const QString& text, QSize thumbnailBox = {80, 60});

/// An album that writes into `target` with the File output, of `template` and the JPEG files `pictures`. Its page
/// kinds are built as the intake builds them, with dates by day and every kind but the place on.
Album MakeAlbum(const QString& templatePath, const QStringList& pictures, const QString& target);
/// Rebuilds the page kinds after pictures or their information changed, every kind but the place on.
void BuildGroups(Album& album);
/// Makes `count` small JPEG files in `folder`, each a different picture.
QStringList MakePictures(const QString& folder, int count, QSize size = {96, 72});

/// The site's pages that link or show files that are not there, and the tokens left in them.
QStringList BrokenLinks(const QString& site);
QStringList LeftTokens(const QString& site);

/// Runs headless Chromium on a page: its document after scripts ran, or a screenshot.
QString ChromiumDom(const QString& page);
QString ChromiumDom(const QUrl& page);
QImage ChromiumScreenshot(const QString& page, QSize window = {1280, 900});

} // namespace pagorna::test
