#include "card_writer.h"

#include "card_drives.h"
#include "show_placement.h"

#include "dialogs/card_dialogs.h"
#include "dialogs/progress_dialogs.h"
#include "files/image_files.h"
#include "files/resource_files.h"
#include "files/run_aside.h"

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlibex/image_tools.h>
#include <cmlibex/support.h>
#include <pixtell/pixtell.h>
#include <platform/module.h>
#include <platform/replacing_file.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <unistd.h>

namespace slidora {
namespace {

constexpr QSize kCardPictureSize(640, 480);
constexpr int kCardQuality = 75;
constexpr int kCloseDelayMs = 500;
/// Where the answers "for all" about damaged pictures hold for one write.
const QString kDamagedSection = QStringLiteral("Slidora");

void CardWarning(QWidget* owner, const QString& text)
{
    ShowMessage(owner, text, Text(kMemoryCardCaption), {QMessageBox::Warning});
}

bool CardQuestion(QWidget* owner, const QString& text, const QString& caption)
{
    return ShowMessage(owner, text, caption, {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}) ==
           QMessageBox::Yes;
}

/// The message of a failed write to the card.
QString WriteFailure(HRESULT result)
{
    if (result == E_WRITE_PROTECT || result == E_ACCESSDENIED)
        return Text(kCardWriteProtected);
    if (result == E_DISK_FULL)
        return Text(kCardFull);
    return Text(kFileNotWritten);
}

/// The card's folder `path` (from "/" on) with each of its names in the case that the card has; made where missing.
QString MakeOnCard(const QString& card, const QString& path)
{
    const QString full = ResolveOnCard(card, path);
    QDir().mkpath(full);
    return full + u'/';
}

/// The image checker's entry, from the library loaded for this one call; null, after its message, when it is missing.
struct ImageChecker
{
    ImageChecker() : library(platform::Module::Library(QStringLiteral("Pixtell")))
    {
        tell = library ? PICTAVO_BIND(library, _GetImageFormat) : nullptr;
        if (!tell)
            ShowMessage(nullptr,
                        Text(library ? kLibraryLacksFunction : kLibraryNotLoaded).arg(QStringLiteral("libPixtell.so")),
                        Text(kLibraryCaption), {QMessageBox::Warning});
    }

    platform::Module library;
    decltype(&_GetImageFormat) tell = nullptr;
};

/// Writes what the card holds through to it before success is reported.
void SyncCard(const QString& card)
{
    const int folder = ::open(QFile::encodeName(card).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::syncfs(folder);
        ::close(folder);
    }
}

bool IsNameCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

} // namespace

CardWriter::CardWriter(QWidget* owner, SlideList& slides, QString sound, int nameType)
    : m_owner(owner), m_slides(slides), m_sound(std::move(sound)), m_autoPlayName(AutoPlayName(nameType))
{}

QString CardWriter::ChooseCard(QWidget* owner, const QString& title, const QString& prompt)
{
    const QStringList cards = CardDrives();
    if (cards.isEmpty()) {
        CardWarning(owner, Text(kNoCardFound));
        return {};
    }
    if (cards.size() == 1)
        return cards.front();
    CardChoiceDialog dialog(cards, owner);
    if (!title.isEmpty())
        dialog.setTexts(title, prompt);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : QString();
}

bool CardWriter::askAboutLength()
{
    return m_slides.count() <= kMaxAutoPlayJobs ||
           CardQuestion(m_owner, Text(kAutoPlaySlideLimit), Text(kMemoryCardCaption));
}

bool CardWriter::confirmOverwrite(const QString& card)
{
    const QString file = ResolveOnCard(card, QLatin1String(kMiscFolder) + m_autoPlayName);
    return !QFileInfo::exists(file) || CardQuestion(m_owner, Text(kCardHoldsShow), Text(kProgramCaption));
}

void CardWriter::clearCopies()
{
    m_copies.assign(size_t(m_slides.count()), QString());
}

bool CardWriter::writeShow()
{
    if (CardDrives().isEmpty()) {
        CardWarning(m_owner, Text(kNoCardFound));
        return false;
    }
    if (!askAboutLength())
        return false;
    const QString card = ChooseCard(m_owner, Text(kChooseCardTitle), Text(kChooseCardPrompt));
    if (card.isEmpty() || !finishEarlierWrite(card))
        return false;
    if (!m_sound.isEmpty())
        Warn(m_owner, Text(kSoundNotOnCard));
    if (!confirmOverwrite(card))
        return false;
    for (int i = 0; i < m_slides.count(); ++i)
        if (!IsSupportExport(m_slides.at(i).path)) {
            CardWarning(m_owner, FileMessage(m_slides.at(i).path, kCannotGoOnCard));
            return false;
        }

    // Until the new show is whole, the card keeps its earlier one as it is.
    bool exifFailed = false;
    if (!writeCardImages(card, &exifFailed)) {
        ClearWorkFolder(card);
        return false;
    }
    // Without copies the pictures must already lie on this card, as the reference mode wants them.
    if (std::all_of(m_copies.begin(), m_copies.end(), [](const QString& copy) { return copy.isEmpty(); })) {
        if (findCommonCard({card}).isEmpty() || !validateCardPictures(card)) {
            ClearWorkFolder(card);
            return false;
        }
    }
    const bool written = writeAutoPlayFile(card);
    clearCopies();
    if (!written) {
        // A show that has not taken the earlier one's place leaves nothing behind; one that has stays whole, and the
        // next write finishes its placing where this one could not.
        FinishPlacing(card);
        return false;
    }
    SyncCard(card);
    return true;
}

bool CardWriter::writeAutoPlayOnly()
{
    const QStringList cards = CardDrives();
    if (cards.isEmpty()) {
        CardWarning(m_owner, Text(kNoCardFound));
        return false;
    }
    if (!askAboutLength())
        return false;
    const QString card = findCommonCard(cards);
    if (card.isEmpty() || !finishEarlierWrite(card) || !validateCardPictures(card))
        return false;
    if (!m_sound.isEmpty())
        Warn(m_owner, Text(kSoundNotOnCard));
    if (!confirmOverwrite(card))
        return false;
    // The new auto-play file takes the earlier one's place first; only then do the slide folder's pictures that the
    // show does not list go.
    clearCopies();
    if (!writeAutoPlayFile(card))
        return false;
    SyncCard(card);
    return true;
}

bool CardWriter::finishEarlierWrite(const QString& card)
{
    if (const HRESULT finished = FinishPlacing(card); FAILED(finished)) {
        CardWarning(m_owner, WriteFailure(finished));
        return false;
    }
    return true;
}

bool CardWriter::writeCardImages(const QString& card, bool* exifFailed)
{
    // The pictures are written into the work folder; each is named for its place in the slide folder.
    const QString slideFolder = MakeOnCard(card, QLatin1String(kSlideFolder));
    QString workFolder;
    if (const HRESULT made = MakeWorkFolder(card, &workFolder); FAILED(made)) {
        CardWarning(m_owner, WriteFailure(made));
        return false;
    }
    const int count = std::min(m_slides.count(), kMaxAutoPlayJobs);
    clearCopies();
    ResetDamagedQuestion(kDamagedSection);
    ProgressBarDialog progress(m_owner);
    progress.setText(kWritingCardPictures);
    progress.setPos(0, count);
    progress.start();

    bool result = false;
    bool stopped = false;
    for (int i = 0; i < count && !stopped && !progress.isCancelled(); ++i) {
        const QString source = m_slides.at(i).path;
        const QString fileName = QStringLiteral("IMAGE%1.JPG").arg(i + 1, 3, 10, QChar(u'0'));
        const QString name = workFolder + fileName;
        // A picture of the card's earlier show is already a card picture: it is copied as it is.
        if (QFileInfo(source).absolutePath().compare(QDir::cleanPath(slideFolder), Qt::CaseInsensitive) == 0) {
            const HRESULT copied = !QFileInfo(source).isFile()
                                       ? E_FILE_NOT_FOUND
                                       : RunAside([&] { return platform::CopyWholeFile(source, name); });
            if (FAILED(copied)) {
                CardWarning(m_owner, copied == E_FILE_NOT_FOUND ? FileMessage(source, kFileMissingLeftOut)
                                                                : FileMessage(name, kNotWrittenToCard));
                stopped = true;
                break;
            }
            m_copies[size_t(i)] = slideFolder + fileName;
            result = true;
            progress.setPos(i + 1, count);
            continue;
        }
        if (!QFileInfo::exists(source)) {
            Warn(m_owner, FileMessage(source, kFileMissingLeftOut));
            progress.setPos(i + 1, count);
            continue;
        }
        enum class Step { Done, Unreadable, NoCardFile, NoExif };
        HRESULT failure = S_OK;
        CCMDIB picture;
        bool damaged = false;
        Step step = RunAside([&] {
            if (FAILED(picture.LoadReduced(source, kCardPictureSize)))
                return Step::Unreadable;
            damaged = picture.IsCutShort();
            if (FAILED(picture.RecolorFilter(24)) ||
                FAILED(picture.ResizeAndRotate(source, kCardPictureSize, kThumbFit)) || picture.IsEmpty())
                return Step::Unreadable;
            return Step::Done;
        });
        // A damaged picture would go on the card grey where its data are missing.
        if (step == Step::Done && damaged) {
            const DamagedAnswer answer =
                AskAboutDamagedPicture(m_owner, kDamagedSection, source, false, Text(kMemoryCardCaption));
            if (answer == DamagedAnswer::Cancel) {
                stopped = true;
                break;
            }
            if (answer == DamagedAnswer::Skip) {
                progress.setPos(i + 1, count);
                continue;
            }
        }
        if (step == Step::Done)
            step = RunAside([&] {
                QFile probe(name);
                if (!probe.open(QIODevice::WriteOnly)) {
                    failure = platform::ResultFromErrno(errno != 0 ? errno : EACCES);
                    return Step::NoCardFile;
                }
                probe.close();
                probe.remove();
                failure = CMTLxCreateExif(&picture, name, kCardQuality, nullptr);
                return FAILED(failure) ? Step::NoExif : Step::Done;
            });
        if (step == Step::Unreadable) {
            Warn(m_owner, FileMessage(source, kPictureUnreadable));
            continue;
        }
        if (step == Step::NoCardFile) {
            CardWarning(m_owner,
                        failure == E_WRITE_PROTECT ? Text(kCardWriteProtected) : FileMessage(name, kNotWrittenToCard));
            stopped = true;
            break;
        }
        if (step == Step::NoExif) {
            CardWarning(m_owner, failure == E_DISK_FULL ? Text(kCardFull) : Text(kCardPictureNotWritten));
            DeleteJpegFiles(workFolder);
            // A full card ends the write; another failure goes on in the reference form.
            *exifFailed = failure != E_DISK_FULL;
            stopped = true;
            break;
        }
        m_copies[size_t(i)] = slideFolder + fileName;
        result = true;
        progress.setPos(i + 1, count);
    }
    if (progress.isCancelled())
        stopped = true;
    Pause(kCloseDelayMs);
    progress.close();
    if (stopped || !result) {
        clearCopies();
        return *exifFailed;
    }
    return true;
}

QString CardWriter::findCommonCard(const QStringList& cards)
{
    QString common;
    for (int i = 0; i < m_slides.count(); ++i) {
        const QString card = CardOf(m_slides.at(i).path, cards);
        if (card.isEmpty() || (i > 0 && card != common)) {
            CardWarning(m_owner, Text(kPicturesOnSeveralCards));
            return {};
        }
        common = card;
    }
    return common;
}

bool CardWriter::validateCardPictures(const QString& card)
{
    const auto fail = [&](const QString& shown, TextId id) {
        CardWarning(m_owner, FileMessage(shown, id));
        return false;
    };
    for (int i = 0; i < m_slides.count(); ++i) {
        const QString path = m_slides.at(i).path;
        const QString onCard = CardPath(card, path);
        const QFileInfo file(path);
        if (!path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            return fail(path, kNotJpegPicture);
        if (file.completeBaseName().size() > 8)
            return fail(path, kNameTooLong);
        // The drive of a card path counts two characters, as "E:" does.
        if (2 + onCard.size() >= 64 ||
            !std::all_of(onCard.begin(), onCard.end(), [](QChar c) { return c >= u'!' && c <= u'~'; }))
            return fail(path, kNameUnreadableByCamera);
        for (int j = 0; j < m_slides.count(); ++j) {
            const QFileInfo other(m_slides.at(j).path);
            if (j != i && other.absolutePath() == file.absolutePath() && other.fileName() != file.fileName() &&
                other.fileName().mid(4, 4) == file.fileName().mid(4, 4))
                return fail(path, kSamePictureNumber);
        }
        const QString name = file.fileName();
        if (name.size() != 12 || !std::all_of(name.begin(), name.begin() + 4, IsNameCharacter) ||
            !std::all_of(name.begin() + 4, name.begin() + 8, [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return fail(name, kNotCameraName);
        const QStringList folders = onCard.split(u'/', Qt::SkipEmptyParts);
        const QString first = folders.value(0);
        if (first.compare(QStringLiteral("DCIM"), Qt::CaseInsensitive) == 0) {
            if (folders.size() < 3 || !IsDcfFolderName(folders[1]))
                return fail(folders.value(1), kNotCameraFolder);
        } else if (folders.size() < 2 || !IsPictureFolderName(first)) {
            return fail(first, kNotCameraName);
        }
    }
    return true;
}

bool CardWriter::writeAutoPlayFile(const QString& card)
{
    MakeOnCard(card, QLatin1String(kMiscFolder));
    QByteArray list = AutoPlayHeader();
    const int count = std::min(m_slides.count(), kMaxAutoPlayJobs);
    const bool copied =
        std::any_of(m_copies.begin(), m_copies.end(), [](const QString& copy) { return !copy.isEmpty(); });
    ProgressBarDialog progress(m_owner);
    progress.setText(kWritingAutoPlayFile);
    progress.setPos(0, count);
    progress.start();
    int number = 0;
    for (int i = 0; i < count && !progress.isCancelled(); ++i) {
        const QString copy = size_t(i) < m_copies.size() ? m_copies[size_t(i)] : QString();
        // Once pictures were copied, a slide that was not has no picture on the card, and so no job.
        if (copied && copy.isEmpty())
            continue;
        // A copy is told by the picture that the work folder holds for it.
        const QString picture =
            copy.isEmpty() ? m_slides.at(i).path
                           : ResolveOnCard(card, QLatin1String(kSlideWorkFolder)) + u'/' + QFileInfo(copy).fileName();
        const ImageChecker checker;
        const uint16_t kind = !checker.tell ? 0 : RunAside([&] {
            uint16_t format = 0;
            return checker.tell(picture, &format) == kPixtellKnown ? format : uint16_t(0);
        });
        list += AutoPlayJob(++number, m_slides.at(i).time, kind, CardPath(card, copy.isEmpty() ? picture : copy));
        progress.setPos(i + 1, count);
    }
    const bool cancelled = progress.isCancelled();
    Pause(kCloseDelayMs);
    progress.close();
    if (cancelled)
        return false;
    if (const HRESULT placed = RunAside([&] { return PlaceShow(card, m_autoPlayName, list); }); FAILED(placed)) {
        Warn(m_owner, WriteFailure(placed));
        return false;
    }
    return true;
}

std::optional<std::vector<AutoPlayEntry>> CardWriter::ReadShow(QWidget* owner, const QString& card, const QString& name)
{
    QFile file(ResolveOnCard(card, QLatin1String(kMiscFolder) + name));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(owner, Text(name.at(name.size() - 5) == u'0' ? kNoShowInAutoPlay0 : kNoShowInAutoPlay1),
                    Text(kCardShowCaption), {QMessageBox::Warning});
        return std::nullopt;
    }
    std::vector<AutoPlayEntry> entries = ReadAutoPlayJobs(file);
    // A file that names no picture, or that breaks off in a read error, holds no show that could take the place of
    // the slides.
    if (entries.empty() || file.error() != QFileDevice::NoError) {
        ShowMessage(owner, tr("The slide show of the memory card cannot be read. The slides stay as they were."),
                    Text(kCardShowCaption), {QMessageBox::Warning});
        return std::nullopt;
    }
    for (AutoPlayEntry& entry : entries)
        entry.cardPath = ResolveOnCard(card, entry.cardPath);
    return entries;
}

} // namespace slidora
