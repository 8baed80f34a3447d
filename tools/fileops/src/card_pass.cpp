#include "card_pass.h"

#include "operation_run.h"
#include "questions.h"
#include "transfer.h"

#include <cmlib/dib.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlibex/cards.h>
#include <cmlibex/image_tools.h>
#include <cmlibex/new_names.h>
#include <cmlibex/support.h>
#include <fileops/dv_camera_jpeg.h>
#include <platform/files.h>
#include <platform/module.h>
#include <platform/replacing_file.h>

#include <QFile>

#include <cerrno>
#include <ctime>

namespace fileops {
namespace {

constexpr char kCardSection[] = "OvFolder\\CopyMemoryCard";
constexpr QSize kCameraThumbnail(160, 120);

bool IsRegularFile(const QString& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    return facts && facts->kind == platform::FileKind::Regular;
}

bool IsMovie(const QString& path)
{
    return path.endsWith(QLatin1String(".asf"), Qt::CaseInsensitive);
}

/// Whether the file holds JPEG data, whatever its name says.
bool IsJpegFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xFF\xD8\xFF", 3);
}

bool Takes(CardMode mode, const QString& path)
{
    if (!IsRegularFile(path))
        return false;
    return mode == CardMode::Pictures ? IsSupport(path) : IsMovie(path);
}

} // namespace

std::optional<CardMode> CardModeFor(const QString& folder, const QStringList& sources)
{
    const auto any = [&](CardMode mode) {
        return std::any_of(sources.begin(), sources.end(),
                           [mode](const QString& source) { return Takes(mode, WithoutFinalSlashes(source)); });
    };
    if (CMTLxIsCardFolder(folder) == S_OK)
        return any(CardMode::Pictures) ? std::optional(CardMode::Pictures) : std::nullopt;
    if (CMTLxIsSDVideoFolder(folder) == S_OK && any(CardMode::Movies))
        return CardMode::Movies;
    return std::nullopt;
}

std::pair<int32_t, int32_t> ConvertWithDvstillo(const QString& source, const QString& target)
{
    const platform::Module converter = platform::Module::Library(QStringLiteral("Dvstillo"));
    auto* const convert = converter ? PICTAVO_BIND(converter, ConvertToDVCJpeg) : nullptr;
    if (!convert)
        return {kDvFailed, ERROR_FILE_NOT_FOUND};
    if (auto* const filter = PICTAVO_BIND(converter, SetDvFilter))
        filter(1, 0, 5, 0, 5, 0);
    platform::SetLastError(ERROR_SUCCESS);
    const int32_t result = convert(source, target, 0);
    return {result, platform::LastError()};
}

CardPass::CardPass(Kind kind, CardMode mode, const QString& folder, QStringList sources, CardConversation& conversation)
    : m_kind(kind), m_mode(mode), m_folder(WithoutFinalSlashes(folder)), m_sources(std::move(sources)),
      m_conversation(conversation)
{}

bool CardPass::run()
{
    const std::optional<platform::FileFacts> folder = platform::Examine(m_folder);
    // What an earlier pass that was killed left half written goes first.
    platform::RemoveAbandonedWorkFiles(m_folder);
    bool finished = true;
    for (const QString& path : m_sources) {
        const QString source = WithoutFinalSlashes(path);
        const std::optional<platform::FileFacts> facts = platform::Examine(source, platform::Links::DoNotFollow);
        if (facts && folder && facts->identity == folder->identity) {
            m_conversation.tell(Texts::sameItem(m_kind, NameOf(source)), Texts::errorCaption(m_kind),
                                QMessageBox::Critical);
            continue;
        }
        if (Takes(m_mode, source)) {
            m_conversation.showFile(NameOf(source));
            const Handled handled = m_mode == CardMode::Pictures ? copyPicture(source) : copyMovie(source);
            if (handled == Handled::Cancelled) {
                finished = false;
                break;
            }
        } else {
            m_remaining.append(path);
        }
        if (m_state == kCancelled) {
            finished = false;
            break;
        }
    }
    // The copies are on the card before the pass ends, however it ends, so that the card may be pulled then.
    if (const TransferResult flushed = FlushVolumeOf(platform::NativePath(m_folder));
        flushed.outcome != Outcome::Done) {
        m_conversation.tell(SystemMessage(flushed), CMTLGetAppName(), QMessageBox::Information);
        finished = false;
    }
    if (!m_dropped.isEmpty())
        m_conversation.tell(Texts::notCardReady(m_dropped), Texts::cardCaption(), QMessageBox::Warning);
    return finished;
}

CardPass::Handled CardPass::copyPicture(const QString& source)
{
    if (CMGetProfileInt(QLatin1String(kCardSection), QStringLiteral("Convert DVCJPEG"), 0) != 0) {
        QString name;
        if (FAILED(CMTLxMakeDCFFileName(m_folder, name))) {
            m_conversation.tell(Texts::noCameraName(), Texts::cardCaption(), QMessageBox::Critical);
            return Handled::Cancelled;
        }
        const QString target = m_folder + u'/' + name + QStringLiteral(".JPG");
        const auto [result, error] = m_conversation.convert(source, target);
        switch (result) {
        case kDvConverted:
            m_done.add(source, target);
            return Handled::Done;
        case kDvCancelled:
            m_state = kCancelled;
            return Handled::Cancelled;
        case kDvSkipped:
            return Handled::Done;
        case kDvNotConverted:
            break;
        default:
            m_conversation.tell(SystemMessage({Outcome::Failed, ResultFromError(error), 0}), CMTLGetAppName(),
                                QMessageBox::Information);
            return Handled::Cancelled;
        }
    }

    const QString ready = cardReadyCopy(source);
    if (ready.isEmpty()) {
        m_dropped.append(NameOf(source));
        return Handled::Dropped;
    }
    const Handled handled =
        copyUnderCameraName(source, ready, QStringLiteral(".JPG"), [this](const QStringList& planned, QString& name) {
            return CMTLxMakeDCFFileName(m_folder, name, planned);
        });
    if (ready != source)
        QFile::remove(ready);
    return handled;
}

CardPass::Handled CardPass::copyMovie(const QString& source)
{
    return copyUnderCameraName(
        source, source, QStringLiteral(".ASF"),
        [this](const QStringList& planned, QString& name) { return CMTLxMakeMOLFileName(m_folder, name, planned); });
}

CardPass::Handled CardPass::copyUnderCameraName(const QString& source, const QString& file, const QString& extension,
                                                const std::function<HRESULT(const QStringList&, QString&)>& makeName)
{
    const StopRequest stop = [this] { return m_state == kCancelled; };
    QStringList planned;
    for (;;) {
        QString name;
        if (FAILED(makeName(planned, name))) {
            m_conversation.tell(Texts::noCameraName(), Texts::cardCaption(), QMessageBox::Critical);
            return Handled::Cancelled;
        }
        const QString target = m_folder + u'/' + name + extension;
        const TransferResult result = CopyToNewFile(file, target, stop);
        switch (result.outcome) {
        case Outcome::Done:
            m_done.add(source, target);
            return Handled::Done;
        case Outcome::Failed:
            // Taken meanwhile, perhaps in another letter case: the next number serves.
            if (result.error == EEXIST) {
                planned.append(target);
                continue;
            }
            m_conversation.tell(SystemMessage(result), CMTLGetAppName(), QMessageBox::Information);
            return Handled::Cancelled;
        default:
            return Handled::Cancelled;
        }
    }
}

QString CardPass::cardReadyCopy(const QString& source)
{
    // Only JPEG data may keep its own encoding: a TIFF with Exif data is encoded anew like any other picture.
    CCMDIB probe;
    bool exif = false;
    const bool exifJpeg = IsJpegFile(source) && SUCCEEDED(probe.IsExif(source, &exif)) && exif;
    if (exifJpeg) {
        CCMDIB embedded;
        if (SUCCEEDED(embedded.Load(source, kLoadEmbedded)) && embedded.GetDimensions() == kCameraThumbnail)
            return source;
    }

    if (!m_scratch)
        m_scratch = std::make_unique<platform::ScratchFolder>();
    if (FAILED(m_scratch->status()))
        return {};
    const QString ready = m_scratch->filePath(QStringLiteral("card.JPG"));
    QFile::remove(ready);

    CCMDIB picture;
    if (FAILED(picture.Load(source, kLoadMain)))
        return {};
    HRESULT written = S_OK;
    if (exifJpeg) {
        written = CMTLxChangeThumbSize(source, ready);
    } else {
        time_t shot = 0;
        int kind = 0;
        picture.GetTime(source, &shot, nullptr, nullptr, &kind);
        std::tm local{};
        const bool known = kind == kTimeFromPicture && localtime_r(&shot, &local);
        written = CMTLxCreateExif(&picture, ready, 100, known ? &local : nullptr);
    }
    if (FAILED(written)) {
        QFile::remove(ready);
        return {};
    }
    return ready;
}

} // namespace fileops
