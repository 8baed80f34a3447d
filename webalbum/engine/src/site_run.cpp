#include "engine_run.h"

#include "calendar_writer.h"
#include "cgi_writer.h"
#include "map_writer.h"

#include <cmlib/paths.h>

#include <QDir>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pagorna {

namespace {

/// The frameset of a page-group template: the title frame above, the menu on the left and the main pages.
QString FramesetText(const QString& prefix, int firstGroup, int menuWidth = 180, const QString& generator = {})
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\r\n<html>\r\n<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\r\n"
                          "<title>0DHPMN</title>\r\n<meta name=\"GENERATOR\" content=\"Tessavo %2\">\r\n</head>\r\n"
                          "<frameset rows=\"0DTTLH,*\" frameborder=\"0\" border=\"0\" framespacing=\"0\">\r\n"
                          "<frame name=\"title\" scrolling=\"no\" src=\"%3title.html\">\r\n"
                          "<frameset cols=\"%5,*\" frameborder=\"0\" border=\"0\" framespacing=\"0\">\r\n"
                          "<frame name=\"menu\"  scrolling=\"auto\" src=\"%3menu.html\">\r\n"
                          "<frame name=\"main\"  scrolling=\"auto\" src=\"%3main%4-0.html\">\r\n</frameset>\r\n"
                          "<noframes>\r\n</noframes>\r\n</frameset>\r\n</html>\r\n 0DEXIT")
        .arg(DefaultCharsetName(), EscapeHtml(generator.isEmpty() ? CMTLGetAppName() : generator), prefix)
        .arg(firstGroup)
        .arg(menuWidth);
}

/// Whether the blocks of a section stand in pairs, and not both kinds in one section.
bool HasSoundBlocks(const Pieces& section)
{
    const int groups = CountToken(section, Token::GPLP), items = CountToken(section, Token::LOOP);
    if (groups != 0 && groups != 2)
        return false;
    if (items != 0 && items != 2)
        return false;
    if (groups == 2 && items == 2) {
        // Only as the group block's own entry list.
        const int first = FindToken(section, Token::GPLP), last = FindToken(section, Token::GPLP, first + 1);
        const int loop = FindToken(section, Token::LOOP), end = FindToken(section, Token::LOOP, loop + 1);
        return first < loop && end < last;
    }
    return true;
}

/// Writes the picture files of a run on several threads, in order of the pictures, and hands out the results in
/// that order. A worker runs at most a few pictures ahead of the one whose result is awaited.
class PictureWriters
{
public:
    PictureWriters(const CPageGenerator::Run& run, int count) : m_run(run), m_results(size_t(count))
    {
        const int threads = std::clamp(QThread::idealThreadCount(), 1, 6);
        m_window = 2 * threads;
        for (int i = 0; i < std::min(threads, count); ++i)
            m_threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    ~PictureWriters()
    {
        {
            const std::lock_guard lock(m_mutex);
            for (std::jthread& thread : m_threads)
                thread.request_stop();
        }
        m_changed.notify_all();
    }

    /// The result of picture `index`, once it is written.
    std::optional<RunError> take(int index)
    {
        std::unique_lock lock(m_mutex);
        m_awaited = index;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_results[size_t(index)].has_value(); });
        return *m_results[size_t(index)];
    }

private:
    void work(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] {
                return stop.stop_requested() || (m_next < int(m_results.size()) && m_next < m_awaited + m_window);
            });
            if (stop.stop_requested())
                return;
            const int index = m_next++;
            lock.unlock();
            std::optional<RunError> result = m_run.writePictureFiles(index);
            lock.lock();
            m_results[size_t(index)] = std::move(result);
            m_changed.notify_all();
        }
    }

    const CPageGenerator::Run& m_run;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<std::optional<std::optional<RunError>>> m_results;
    int m_next = 0;
    int m_awaited = 0;
    int m_window = 2;
    std::vector<std::jthread> m_threads; ///< last, so that they end before the rest goes
};

} // namespace

void CPageGenerator::Run::setFolders(const QString& folder)
{
    top = folder;
    while (top.size() > 1 && top.endsWith(u'/'))
        top.chop(1);
    pictureFolder = album.settings.flatLayout ? top + u'/' : top + QStringLiteral("/picture/");
    linkPrefix = album.settings.flatLayout ? QString() : QStringLiteral("picture/");
}

RunResult CPageGenerator::Run::generate(OutputMode runMode, bool writePictures)
{
    mode = runMode;
    AlbumSettings& s = album.settings;
    setFolders(mode == OutputMode::File || mode == OutputMode::CdR ? s.targetFolder
               : mode == OutputMode::Web                           ? s.webWorkFolder
                                                                   : s.outputWorkFolder);

    RunResult result = RunResult::Complete;
    const auto finish = [&](RunResult end) {
        observer->runEnded(mode, end);
        return end;
    };
    const auto cancelled = [&] {
        if (result != RunResult::Cancelled && observer->cancelRequested())
            result = RunResult::Cancelled;
        return result == RunResult::Cancelled;
    };

    const std::optional<std::vector<Pieces>> loaded =
        loadSections({"0DHTML0D", "0DSUBHTML0D", "0DMENU0D", "0DTITLE0D"});
    if (!loaded)
        return finish(RunResult::Failed);
    const std::vector<Pieces>& sections = *loaded;
    const bool groupKind = s.templateKind == kGroupTemplate;
    const Pieces& mainSection = sections[0];
    const Pieces& pictureSection = sections[1];

    if (!QDir().mkpath(top) || !QDir().mkpath(pictureFolder)) {
        report({platform::ResultFromErrno(), pictureFolder, true});
        return finish(RunResult::Failed);
    }

    const int count = album.GetPictureCount();
    int position = 0;
    const auto [pages, firstGroup] = pageCount();
    if (!groupKind) {
        observer->progressRange(count);
        if (!writePage(top + QStringLiteral("/index.html"), mainSection, 0, 0, true))
            return finish(RunResult::Failed);
        observer->progressPosition(position = 1);
    } else {
        observer->progressRange(count + pages);
        if (!writePage(top + QStringLiteral("/index.html"), ParsePieces(FramesetText(linkPrefix, firstGroup)), 0, 0,
                       true) ||
            !writePage(pictureFolder + QStringLiteral("title.html"), sections[3], 0, 0, false) ||
            !writePage(pictureFolder + QStringLiteral("menu.html"), sections[2], 0, 0, false))
            return finish(RunResult::Failed);
        if (count == 0) {
            if (!writePage(pictureFolder + QStringLiteral("main0-0.html"), mainSection, 0, 0, false))
                return finish(RunResult::Failed);
        }
        for (int n = 0; count > 0 && n < std::min(s.groupCount, kGroupSlots) && !cancelled(); ++n) {
            const PageGroup& group = album.groups[size_t(n)];
            if (!group.enabled)
                continue;
            for (int k = 0; k < group.items.size() && !cancelled(); ++k) {
                if (!writePage(pictureFolder + QStringLiteral("main%1-%2.html").arg(n).arg(k), mainSection, n, k,
                               false))
                    return finish(RunResult::Failed);
                observer->progressPosition(position++);
            }
        }
        if (count > 0 && !cancelled() && !writeMapAndCalendars(cancelled))
            result = RunResult::Failed;
    }

    if (!cancelled()) {
        std::optional<PictureWriters> writers;
        if (writePictures && count > 0)
            writers.emplace(*this, count);
        for (int i = 0; i < count; ++i) {
            if (s.linkType != kLinkPictureFile &&
                !writePage(pictureFolder + QStringLiteral("%1.html").arg(i + 1), pictureSection, 0, i, false))
                return finish(RunResult::Failed);
            if (writers)
                if (const std::optional<RunError> error = writers->take(i)) {
                    writers.reset();
                    report(*error);
                    return finish(RunResult::Failed);
                }
            if (cancelled())
                break;
            observer->progressPosition(groupKind ? position++ : i + 2);
        }
    }
    // A cancelled run still leaves a site that works: its readme, its autorun and the scripts that its pages call.
    if (!writeExtras())
        return finish(RunResult::Failed);
    QString perl = album.perlPath;
    while (!perl.isEmpty() && perl.back().isSpace())
        perl.chop(1);
    const QByteArray firstLine = "#!" + perl.toUtf8() + "\n";
    for (const int kind : {kCgiCounter, kCgiPictureCounter, kCgiComment})
        if ((album.cgiBits & kind) && !CCgiWriter(*this).WriteScripts(pictureFolder, firstLine, kind))
            return finish(RunResult::Failed);
    return finish(result);
}

std::pair<int, int> CPageGenerator::Run::pageCount() const
{
    const AlbumSettings& s = album.settings;
    int pages = 0, firstGroup = album.GetPictureCount() > 0 ? s.groupCount : 0;
    for (int n = std::min(s.groupCount, kGroupSlots) - 1; n >= 0; --n)
        if (album.groups[size_t(n)].enabled && !album.groups[size_t(n)].items.isEmpty()) {
            pages += int(album.groups[size_t(n)].items.size());
            if (album.GetPictureCount() > 0)
                firstGroup = n;
        }
    return {std::max(pages, 1), firstGroup};
}

std::optional<std::vector<Pieces>> CPageGenerator::Run::loadSections(std::initializer_list<const char*> markers)
{
    const AlbumSettings& s = album.settings;
    TemplateFile file;
    if (const HRESULT hr = TemplateFile::Read(s.templateFile, file); FAILED(hr)) {
        report({hr, s.templateFile, hr != kErrorBadTemplate});
        return std::nullopt;
    }
    album.settings.templateKind = int(file.header[kWordKind]);
    std::vector<Pieces> sections;
    for (const char* marker : markers) {
        if (sections.size() == 2 && album.settings.templateKind != kGroupTemplate)
            break;
        const std::optional<QString> text = CutSection(file.text, QLatin1String(marker));
        if (!text || !HasSoundBlocks(sections.emplace_back(ParsePieces(*text)))) {
            report({kErrorBadTemplate, s.templateFile});
            return std::nullopt;
        }
    }
    return sections;
}

RunResult CPageGenerator::Run::generatePreview(const QString& folder)
{
    preview = true;
    mode = OutputMode::Preview;
    setFolders(folder);
    const AlbumSettings& s = album.settings;
    const auto finish = [&](RunResult end) {
        observer->runEnded(mode, end);
        return end;
    };
    bool failed = false;
    // Every page is tried; the first failure alone is told, so that a full disk does not ask once a page.
    RunObserver* const owner = observer;
    struct OnceObserver : RunObserver
    {
        RunObserver* owner;
        bool* failed;
        void reportError(const RunError& error) override
        {
            if (!std::exchange(*failed, true))
                owner->reportError(error);
        }
    } once;
    once.owner = owner;
    once.failed = &failed;
    const auto write = [&](const QString& path, const Pieces& section, int group, int page, bool index, bool ownKind) {
        previewPages = ownKind;
        observer = &once;
        writePage(path, section, group, page, index);
        observer = owner;
        previewPages = false;
    };
    const std::optional<std::vector<Pieces>> sections =
        loadSections({"0DPREVIEWMAIN0D", "0DSUBPREVIEW0D", "0DMENUPREVIEW0D", "0DTITLEPREVIEW0D"});
    if (!sections)
        return finish(RunResult::Failed);
    if (!QDir().mkpath(top + QStringLiteral("/picture")) || !QDir().mkpath(pictureFolder)) {
        report({platform::ResultFromErrno(), pictureFolder, true});
        return finish(RunResult::Failed);
    }
    const Pieces& mainSection = (*sections)[0];
    const Pieces& pictureSection = (*sections)[1];
    const int count = album.GetPictureCount();
    const auto picturePages = [&] {
        for (int i = 0; i < count && s.linkType != kLinkPictureFile; ++i) {
            write(pictureFolder + QStringLiteral("%1.html").arg(numberOf(i)), pictureSection, 0, i, false, true);
            if (observer->cancelRequested())
                return false;
        }
        return true;
    };

    if (s.templateKind != kGroupTemplate) {
        observer->progressRange(3);
        observer->progressPosition(1);
        write(top + QStringLiteral("/index.html"), mainSection, 0, 0, true, true);
        observer->progressPosition(2);
        const bool complete = picturePages();
        observer->progressPosition(3);
        return finish(complete ? (failed ? RunResult::Failed : RunResult::Complete) : RunResult::Cancelled);
    }

    const auto [pages, firstGroup] = pageCount();
    observer->progressRange(pages);
    write(top + QStringLiteral("/index.html"),
          ParsePieces(FramesetText(linkPrefix, firstGroup, int(s.previewScale * 180), QStringLiteral("Ovidra"))), 0, 0,
          true, true);
    write(pictureFolder + QStringLiteral("title.html"), (*sections)[3], 0, 0, false, false);
    write(pictureFolder + QStringLiteral("menu.html"), (*sections)[2], 0, 0, false, false);
    if (observer->cancelRequested())
        return finish(RunResult::Cancelled);
    if (count == 0) {
        write(pictureFolder + QStringLiteral("main0-0.html"), mainSection, 0, 0, false, true);
        observer->progressPosition(0);
        return finish(failed ? RunResult::Failed : RunResult::Complete);
    }
    int position = 0;
    for (int n = 0; n < std::min(s.groupCount, kGroupSlots); ++n) {
        const PageGroup& group = album.groups[size_t(n)];
        if (!group.enabled)
            continue;
        for (int k = 0; k < group.items.size(); ++k) {
            write(pictureFolder + QStringLiteral("main%1-%2.html").arg(n).arg(k), mainSection, n, k, false, true);
            observer->progressPosition(position++);
            if (observer->cancelRequested())
                return finish(RunResult::Cancelled);
        }
    }
    if (!picturePages())
        return finish(RunResult::Cancelled);
    observer = &once;
    bool stopped = false;
    writeMapAndCalendars([&] { return stopped = stopped || owner->cancelRequested(); });
    observer = owner;
    if (stopped)
        return finish(RunResult::Cancelled);
    return finish(failed ? RunResult::Failed : RunResult::Complete);
}

bool CPageGenerator::Run::writeMapAndCalendars(const std::function<bool()>& cancelled)
{
    const AlbumSettings& s = album.settings;
    bool complete = true;
    // The map leads to the Place pages, which a site has only while their kind is on.
    const PageGroup& places = album.groups[kGroupPlace];
    if (s.mapSelect == kPlaceMap && places.enabled && !places.items.isEmpty())
        complete = CMapWriter(*this).WriteMapPage();
    if (cancelled())
        return complete;
    // A page for each month of the Date entries that name a day.
    CCalendarWriter calendar(*this);
    QString previous;
    for (const QString& item : album.groups[kGroupDate].items) {
        const qsizetype first = item.indexOf(u'/');
        const qsizetype second = first >= 0 ? item.indexOf(u'/', first + 1) : -1;
        const QString month = second >= 0 ? item.left(second) : QString();
        if (month == previous)
            continue;
        previous = month;
        if (month.isEmpty())
            continue;
        if (!calendar.WriteMonth(item.left(first).toInt(), item.mid(first + 1, second - first - 1).toInt()))
            complete = false;
        if (cancelled())
            break;
    }
    return complete;
}

bool CPageGenerator::Run::writePreviewSection(const QString& folder, const char* marker, const QString& name)
{
    preview = true;
    mode = OutputMode::Preview;
    setFolders(folder);
    TemplateFile file;
    if (const HRESULT hr = TemplateFile::Read(album.settings.templateFile, file); FAILED(hr)) {
        report({hr, album.settings.templateFile, hr != kErrorBadTemplate});
        return false;
    }
    album.settings.templateKind = int(file.header[kWordKind]);
    const std::optional<QString> text = CutSection(file.text, QLatin1String(marker));
    if (!text) {
        report({kErrorBadTemplate, album.settings.templateFile});
        return false;
    }
    const Pieces section = ParsePieces(*text);
    if (!HasSoundBlocks(section)) {
        report({kErrorBadTemplate, album.settings.templateFile});
        return false;
    }
    return writePage(pictureFolder + name, section, 0, 0, false);
}

CPreviewPageGenerator::CPreviewPageGenerator(Album album, RunObserver* observer)
    : m_run(std::make_unique<CPageGenerator::Run>(std::move(album), observer))
{}

CPreviewPageGenerator::~CPreviewPageGenerator() = default;

RunResult CPreviewPageGenerator::GeneratePreview(const QString& folder)
{
    return m_run->generatePreview(folder);
}

bool CPreviewPageGenerator::WritePreviewTitle(const QString& folder)
{
    return m_run->writePreviewSection(folder, "0DTITLEPREVIEW0D", QStringLiteral("title.html"));
}

bool CPreviewPageGenerator::WritePreviewMenu(const QString& folder)
{
    return m_run->writePreviewSection(folder, "0DMENUPREVIEW0D", QStringLiteral("menu.html"));
}

CPageGenerator::CPageGenerator(Album album, RunObserver* observer)
    : m_run(std::make_unique<Run>(std::move(album), observer))
{}

CPageGenerator::~CPageGenerator() = default;

RunResult CPageGenerator::Generate(OutputMode mode, bool writePictures)
{
    return m_run->generate(mode, writePictures);
}

const Album& CPageGenerator::GetAlbum() const
{
    return m_run->album;
}

} // namespace pagorna
