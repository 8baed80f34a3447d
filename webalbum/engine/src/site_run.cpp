#include "engine_run.h"

#include <cmlib/paths.h>

#include <QDir>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pagorna {

namespace {

/// The frameset of a page-group template: the title frame above, the menu on the left and the main pages.
QString FramesetText(const QString& prefix, int firstGroup)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\r\n<html>\r\n<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\r\n"
                          "<title>0DHPMN</title>\r\n<meta name=\"GENERATOR\" content=\"Tessavo %2\">\r\n</head>\r\n"
                          "<frameset rows=\"0DTTLH,*\" frameborder=\"0\" border=\"0\" framespacing=\"0\">\r\n"
                          "<frame name=\"title\" scrolling=\"no\" src=\"%3title.html\">\r\n"
                          "<frameset cols=\"180,*\" frameborder=\"0\" border=\"0\" framespacing=\"0\">\r\n"
                          "<frame name=\"menu\"  scrolling=\"auto\" src=\"%3menu.html\">\r\n"
                          "<frame name=\"main\"  scrolling=\"auto\" src=\"%3main%4-0.html\">\r\n</frameset>\r\n"
                          "<noframes>\r\n</noframes>\r\n</frameset>\r\n</html>\r\n 0DEXIT")
        .arg(DefaultCharsetName(), EscapeHtml(CMTLGetAppName()), prefix)
        .arg(firstGroup);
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

RunResult CPageGenerator::Run::generate(OutputMode runMode, bool writePictures)
{
    mode = runMode;
    AlbumSettings& s = album.settings;
    top = mode == OutputMode::File || mode == OutputMode::CdR ? s.strTargetDir
          : mode == OutputMode::Web                           ? s.strWebWorkDir
                                                              : s.strOutputWorkDir;
    while (top.size() > 1 && top.endsWith(u'/'))
        top.chop(1);
    pictureFolder = s.bFlatLayout ? top + u'/' : top + QStringLiteral("/picture/");
    linkPrefix = s.bFlatLayout ? QString() : QStringLiteral("picture/");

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

    TemplateFile file;
    if (const HRESULT hr = TemplateFile::Read(s.strTemplateDir, file); FAILED(hr)) {
        report({hr, s.strTemplateDir, hr != kErrorBadTemplate});
        return finish(RunResult::Failed);
    }
    s.nTemplateKind = int(file.header[kWordKind]);
    const bool groupKind = s.nTemplateKind == kGroupTemplate;
    std::vector<Pieces> sections;
    for (const char* marker : {"0DHTML0D", "0DSUBHTML0D", "0DMENU0D", "0DTITLE0D"}) {
        if (sections.size() == 2 && !groupKind)
            break;
        const std::optional<QString> text = CutSection(file.text, QLatin1String(marker));
        if (!text || !HasSoundBlocks(sections.emplace_back(ParsePieces(*text)))) {
            report({kErrorBadTemplate, s.strTemplateDir});
            return finish(RunResult::Failed);
        }
    }
    const Pieces& mainSection = sections[0];
    const Pieces& pictureSection = sections[1];

    if (!QDir().mkpath(top) || !QDir().mkpath(pictureFolder)) {
        report({platform::ResultFromErrno(), pictureFolder, true});
        return finish(RunResult::Failed);
    }

    const int count = album.pictureCount();
    int position = 0;
    if (!groupKind) {
        observer->progressRange(count);
        if (!writePage(top + QStringLiteral("/index.html"), mainSection, 0, 0, true))
            return finish(RunResult::Failed);
        observer->progressPosition(position = 1);
    } else {
        int pages = 0, firstGroup = count > 0 ? s.nGroupCount : 0;
        for (int n = std::min(s.nGroupCount, kGroupSlots) - 1; n >= 0; --n)
            if (album.groups[size_t(n)].bEnabled && !album.groups[size_t(n)].astrItems.isEmpty()) {
                pages += int(album.groups[size_t(n)].astrItems.size());
                if (count > 0)
                    firstGroup = n;
            }
        observer->progressRange(count + std::max(pages, 1));
        if (!writePage(top + QStringLiteral("/index.html"), ParsePieces(FramesetText(linkPrefix, firstGroup)), 0, 0,
                       true) ||
            !writePage(pictureFolder + QStringLiteral("title.html"), sections[3], 0, 0, false) ||
            !writePage(pictureFolder + QStringLiteral("menu.html"), sections[2], 0, 0, false))
            return finish(RunResult::Failed);
        if (count == 0) {
            if (!writePage(pictureFolder + QStringLiteral("main0-0.html"), mainSection, 0, 0, false))
                return finish(RunResult::Failed);
        }
        for (int n = 0; count > 0 && n < std::min(s.nGroupCount, kGroupSlots) && !cancelled(); ++n) {
            const PageGroup& group = album.groups[size_t(n)];
            if (!group.bEnabled)
                continue;
            for (int k = 0; k < group.astrItems.size() && !cancelled(); ++k) {
                if (!writePage(pictureFolder + QStringLiteral("main%1-%2.html").arg(n).arg(k), mainSection, n, k,
                               false))
                    return finish(RunResult::Failed);
                observer->progressPosition(position++);
            }
        }
    }

    if (!cancelled()) {
        std::optional<PictureWriters> writers;
        if (writePictures && count > 0)
            writers.emplace(*this, count);
        for (int i = 0; i < count; ++i) {
            if (s.nLinkType != 0 &&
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
    return finish(result);
}

CPageGenerator::CPageGenerator(Album album, RunObserver* observer)
    : m_run(std::make_unique<Run>(std::move(album), observer))
{}

CPageGenerator::~CPageGenerator() = default;

RunResult CPageGenerator::Generate(OutputMode mode, bool writePictures)
{
    return m_run->generate(mode, writePictures);
}

const Album& CPageGenerator::album() const
{
    return m_run->album;
}

} // namespace pagorna
