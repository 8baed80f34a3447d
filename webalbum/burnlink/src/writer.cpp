#include "libraries.h"
#include "recorders.h"
#include "texts.h"

#include <burnlink/burnlink.h>
#include <platform/text_encoding.h>

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdint>
#include <thread>

namespace burnlink {
using namespace burn;
namespace {

constexpr int kVolumeNameBytes = 32;
constexpr int kCdSpeedKilobytes = 177; // 1x CD is 176.4 kB/s; libburn wants it rounded up
constexpr int kIsoLevel = 3;           // files above 4 GB - 1 get several extents
constexpr auto kPollInterval = std::chrono::milliseconds(100);

/// How a recorder is taken: a real one with its tray loaded, a file as a blank disc that is cut where writing begins.
constexpr int kLoadTray = 1 << 0;
constexpr int kOverwritableAsBlank = 1 << 1;
constexpr int kTruncateFile = 1 << 2;

int AcquireFlags(bool file)
{
    return file ? kOverwritableAsBlank | kTruncateFile : kLoadTray;
}

/// Everything that one writing holds of the libraries, given back in reverse order.
struct Session
{
    burn_drive_info* drives = nullptr;
    burn_drive* drive = nullptr;
    isoburn_read_opts* readOptions = nullptr;
    IsoImage* image = nullptr;
    IsoWriteOpts* imageOptions = nullptr;
    /// The image as libisofs makes it; its thread starts at once and is cancelled unless the writing took it.
    burn::burn_source* source = nullptr;
    bool sourceTaken = false;
    burn::burn_track* track = nullptr;
    burn::burn_session* discSession = nullptr;
    burn_disc* disc = nullptr;
    burn_write_opts* writeOptions = nullptr;

    ~Session()
    {
        if (writeOptions)
            burn_write_opts_free(writeOptions);
        if (disc)
            burn_disc_free(disc);
        if (discSession)
            burn_session_free(discSession);
        if (track)
            burn_track_free(track);
        if (source) {
            if (!sourceTaken && source->version > 0 && source->cancel)
                source->cancel(source);
            burn_source_free(source);
        }
        if (imageOptions)
            iso_write_opts_free(imageOptions);
        if (readOptions)
            isoburn_ropt_destroy(&readOptions, 0);
        if (image)
            iso_image_unref(image);
        if (drive)
            isoburn_drive_release(drive, 0);
        if (drives)
            burn_drive_info_free(drives);
    }
};

class Writing
{
public:
    Writing(Report* report) : m_report(report) {}

    int32_t run(const QString& folder, const QString& volumeName);

private:
    int32_t fail(int32_t id, const QString& text = {})
    {
        say(id, text);
        return id;
    }
    void say(int32_t id, const QString& text = {})
    {
        if (m_report)
            m_report->text(id, text.isEmpty() ? Text(id) : text);
    }
    bool addFolder(IsoDir* into, const QString& path, int32_t& failure);
    int32_t write();

    Report* m_report;
    Session m_session;
};

bool Writing::addFolder(IsoDir* into, const QString& path, int32_t& failure)
{
    const QDir folder(path);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QByteArray name = entry.fileName().toUtf8();
        if (entry.isDir() && !entry.isSymLink()) {
            IsoDir* child = nullptr;
            if (iso_tree_add_new_dir(into, name.constData(), &child) < 0) {
                failure = kFolderFailed;
                return false;
            }
            if (!addFolder(child, entry.filePath(), failure))
                return false;
        } else if (entry.isFile() || entry.isSymLink()) {
            const QByteArray local = QFile::encodeName(entry.filePath());
            if (iso_tree_add_node(m_session.image, into, local.constData(), nullptr) < 0) {
                failure = kFileFailed;
                return false;
            }
        }
        // Pipes, sockets and devices are no part of a site.
    }
    return true;
}

int32_t Writing::run(const QString& folder, const QString& volumeName)
{
    say(kPreparing);
    if (m_report)
        m_report->range(0, 100);
    if (!StartLibrary())
        return fail(kNoRecorder);
    const QString address = ChosenRecorder(FindRecorders());
    if (address.isEmpty())
        return fail(kNoRecorder);

    // A file as recorder is written anew each time, as if it were a blank disc.
    const bool file = address.startsWith(QLatin1String("stdio:"));
    QByteArray addressBytes = QFile::encodeName(address);
    if (isoburn_drive_aquire(&m_session.drives, addressBytes.data(), AcquireFlags(file)) <= 0)
        return fail(kRecorderUnusable);
    m_session.drive = m_session.drives[0].drive;

    switch (isoburn_disc_get_status(m_session.drive)) {
    case BURN_DISC_BLANK:
        break;
    case BURN_DISC_EMPTY:
        return fail(kNoMedia);
    case BURN_DISC_UNREADY:
    case BURN_DISC_UNGRABBED:
        return fail(kNoDiscInformation);
    default:
        return fail(kNotRecordable);
    }

    if (isoburn_ropt_new(&m_session.readOptions, 0) <= 0 ||
        isoburn_read_image(m_session.drive, m_session.readOptions, &m_session.image) <= 0)
        return fail(kTreeFailed);
    const QByteArray name = platform::Utf8Prefix(volumeName, kVolumeNameBytes);
    iso_image_set_volume_id(m_session.image, name.constData());

    int32_t failure = 0;
    if (!QFileInfo(folder).isDir())
        return fail(kFolderFailed);
    if (!addFolder(iso_image_get_root(m_session.image), folder, failure))
        return fail(failure);
    return write();
}

int32_t Writing::write()
{
    Session& session = m_session;
    // The image is made here rather than by libisoburn, which would write the volume name unchanged into the
    // primary descriptor too: there ISO 9660 allows capitals, digits and "_" alone, while Joliet keeps the name.
    if (iso_write_opts_new(&session.imageOptions, 0) < 0 || iso_write_opts_set_rockridge(session.imageOptions, 1) < 0 ||
        iso_write_opts_set_joliet(session.imageOptions, 1) < 0 ||
        iso_write_opts_set_iso_level(session.imageOptions, kIsoLevel) < 0 ||
        iso_write_opts_set_relaxed_vol_atts(session.imageOptions, 0) < 0)
        return fail(kWritingInformationFailed);
    if (iso_image_create_burn_source(session.image, session.imageOptions,
                                     reinterpret_cast<::burn_source**>(&session.source)) < 0)
        return fail(kWritingInformationFailed);
    session.disc = burn_disc_create();
    session.discSession = burn_session_create();
    session.track = burn_track_create();
    if (!session.disc || !session.discSession || !session.track)
        return fail(kWritingInformationFailed);
    burn_track_define_data(session.track, 0, 0, 0, BURN_MODE1);
    if (burn_track_set_source(session.track, session.source) != BURN_SOURCE_OK ||
        burn_session_add_track(session.discSession, session.track, BURN_POS_END) <= 0 ||
        burn_disc_add_session(session.disc, session.discSession, BURN_POS_END) <= 0)
        return fail(kWritingInformationFailed);

    m_session.writeOptions = burn_write_opts_new(m_session.drive);
    if (!m_session.writeOptions)
        return fail(kWritingSetupFailed);
    burn_write_opts_set_perform_opc(m_session.writeOptions, 0);
    burn_write_opts_set_multi(m_session.writeOptions, 0);
    burn_write_opts_set_underrun_proof(m_session.writeOptions, 1);
    char reasons[BURN_REASONS_LEN];
    if (burn_write_opts_auto_write_type(m_session.writeOptions, m_session.disc, reasons, 0) == BURN_WRITE_NONE)
        return fail(kWritingSetupFailed);
    const int speed = ChosenSpeed();
    burn_drive_set_speed(m_session.drive, 0, speed * kCdSpeedKilobytes);

    const int64_t needed = int64_t(burn_disc_get_sectors(m_session.disc)) * 2048;
    const int64_t free = int64_t(isoburn_disc_available_space(m_session.drive, m_session.writeOptions));
    if (needed > 0 && free >= 0 && needed > free) {
        const qlonglong kilobytes = (needed + 1023) / 1024;
        return fail(kDiscTooSmall, Text(kDiscTooSmall).replace(QLatin1String("%d"), QString::number(kilobytes)));
    }

    say(kWriting);
    m_session.sourceTaken = true; // the writing reads the image to its end, or cancels it
    burn_disc_write(m_session.writeOptions, m_session.disc);
    burn_progress progress{};
    bool finalizing = false;
    int shown = -1;
    bool cancelled = false;
    for (;;) {
        const burn_drive_status status = burn_drive_get_status(m_session.drive, &progress);
        if (status == BURN_DRIVE_IDLE)
            break;
        if (status == BURN_DRIVE_CLOSING_TRACK || status == BURN_DRIVE_CLOSING_SESSION) {
            if (!finalizing)
                say(kFinalizing);
            finalizing = true;
        } else if (status == BURN_DRIVE_WRITING && progress.sectors > 0) {
            const int percent = int(std::min<int64_t>(99, int64_t(progress.sector) * 100 / progress.sectors));
            if (percent != shown && m_report)
                m_report->position(percent);
            shown = percent;
        }
        if (!cancelled && m_report && m_report->stopRequested()) {
            burn_drive_cancel(m_session.drive);
            cancelled = true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (cancelled || !burn_drive_wrote_well(m_session.drive))
        return fail(kWriteFailed);
    if (m_report)
        m_report->position(100);
    return kBurnlinkWritten;
}

} // namespace
} // namespace burnlink

int32_t CheckRecoder()
{
    const std::lock_guard lock(burnlink::LibraryLock());
    return burnlink::StartLibrary() && !burnlink::ChosenRecorder(burnlink::FindRecorders()).isEmpty() ? 1 : 0;
}

int64_t DiscUsedBytes()
{
    const std::lock_guard lock(burnlink::LibraryLock());
    if (!burnlink::StartLibrary())
        return -1;
    const QString address = burnlink::ChosenRecorder(burnlink::FindRecorders());
    if (address.isEmpty())
        return -1;
    burnlink::Session session;
    const bool file = address.startsWith(QLatin1String("stdio:"));
    QByteArray addressBytes = QFile::encodeName(address);
    if (isoburn_drive_aquire(&session.drives, addressBytes.data(), burnlink::AcquireFlags(file)) <= 0)
        return -1;
    session.drive = session.drives[0].drive;
    switch (isoburn_disc_get_status(session.drive)) {
    case burn::BURN_DISC_BLANK:
        return 0;
    case burn::BURN_DISC_APPENDABLE: {
        int start = 0, next = 0;
        if (burn::burn_disc_track_lba_nwa(session.drive, nullptr, 0, &start, &next) <= 0)
            return -1;
        return int64_t(next) * 2048;
    }
    default:
        return -1;
    }
}

int32_t CreateCDR(const QString& folder, const QString& volumeName, burnlink::Report* report)
{
    const std::lock_guard lock(burnlink::LibraryLock());
    burnlink::Writing writing(report);
    return writing.run(folder, volumeName);
}
