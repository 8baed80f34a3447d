#include <pagemodel/thumbnail.h>

#include "database_gate.h"
#include "entry_paths.h"

#include <pagemodel/cubevault.h>
#include <pagemodel/image_decoder.h>

#include <QFile>

#include <sys/stat.h>

namespace {

std::atomic<uint32_t> g_nextSerialID = 1;

/// How long an alias chain may be; SetAlias refuses loops, so this only guards against a chain built while another
/// thread changed it.
constexpr int kLongestChain = 64;

SYSTEMTIME LocalTime(std::chrono::system_clock::time_point moment)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    return SYSTEMTIME::FromMSecsSinceEpoch(ms);
}

/// A database use for the length of one operation.
class DatabaseUse
{
public:
    DatabaseUse() : m_result(CubevaultInitialize()) {}
    ~DatabaseUse()
    {
        if (SUCCEEDED(m_result))
            CubevaultFinalize();
    }
    Q_DISABLE_COPY_MOVE(DatabaseUse)

    bool ok() const { return SUCCEEDED(m_result); }

private:
    const HRESULT m_result;
};

constexpr int kDatabaseError = 1383;

} // namespace

namespace cubevault {

QString FullPath(const ThumbnailPathPtr& folder, const QString& name)
{
    if (!folder)
        return name == u"." ? QString() : name;
    if (name == u".")
        return folder->GetFullPath();
    QString path = folder->GetFullPath();
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + name;
}

} // namespace cubevault

using cubevault::FullPath;

CThumbnail::CThumbnail() : m_serialID(g_nextSerialID++) {}

CThumbnail::CThumbnail(const CThumbnail& other) : CThumbnail()
{
    *this = other;
}

CThumbnail& CThumbnail::operator=(const CThumbnail& other)
{
    if (this == &other)
        return *this;
    State copied = other.Snapshot();
    {
        const std::lock_guard lock(m_mutex);
        m_state = std::move(copied);
        m_thumbnail.reset();
        ++m_thumbnailVersion;
        ++m_infoVersion;
    }
    m_uniqueID = other.m_uniqueID.load();
    m_kind = other.m_kind.load();
    m_angle = other.m_angle.load();
    m_selected = other.m_selected.load();
    m_cut = other.m_cut.load();
    m_focusPicture = other.m_focusPicture.load();
    return *this;
}

bool CThumbnail::operator==(const CThumbnail& other) const
{
    return GetFullPath() == other.GetFullPath();
}

bool CThumbnail::operator==(const QString& path) const
{
    return !path.isEmpty() && GetFullPath() == path;
}

CThumbnail::State CThumbnail::Snapshot() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

ThumbnailPtr CThumbnail::Alias() const
{
    const std::lock_guard lock(m_mutex);
    return m_state.alias;
}

template <typename Read>
decltype(auto) CThumbnail::AtEnd(Read read) const
{
    ThumbnailPtr held;
    const CThumbnail* last = this;
    ThumbnailPtr next = Alias();
    for (int step = 0; next && step < kLongestChain; ++step) {
        held = std::move(next);
        last = held.get();
        next = last->Alias();
    }
    return read(*last);
}

template <typename Change>
void CThumbnail::ChangeAtEnd(Change change)
{
    ThumbnailPtr held;
    CThumbnail* last = this;
    ThumbnailPtr next = Alias();
    for (int step = 0; next && step < kLongestChain; ++step) {
        held = std::move(next);
        last = held.get();
        next = last->Alias();
    }
    change(*last);
}

bool CThumbnail::IsFolderEntry() const
{
    const std::lock_guard lock(m_mutex);
    return m_state.fileName == u".";
}

// Paths and names

void CThumbnail::ResetLocked()
{
    m_state.decodeSize = QSize(0, 0);
    m_selected = false;
    m_cut = false;
    m_state.useCount = 0;
    m_state.childImageCount = 0;
    m_state.decodeKind = DecodeKind::None;
    ClearImageLocked();
    m_state.folder.reset();
    m_state.fileName.clear();
    m_focusPicture = false;
    ClearImageInfoLocked();
}

int CThumbnail::SetPath(ThumbnailPathPtr folder, const QString& name, const FindRecord* find)
{
    {
        const std::lock_guard lock(m_mutex);
        ResetLocked();
        if (name.isEmpty())
            return ERROR_INVALID_PARAMETER;
        m_state.folder = folder;
        m_state.fileName = name;
        m_state.displayName.clear();
    }
    const QString path = FullPath(folder, name);
    FindRecord local;
    if (!find) {
        if (!::IsValidPath(path, &local))
            return ERROR_BAD_PATHNAME;
        find = &local;
    }
    m_kind = name == u"." ? FileKind::kFolder : CheckExtension(path, find);
    {
        const std::lock_guard lock(m_mutex);
        SetModifyDateLocked(*find);
    }
    UpdateFocusPicture(find);
    return ERROR_SUCCESS;
}

int CThumbnail::SetPath(const QString& path, const FindRecord* find)
{
    {
        const std::lock_guard lock(m_mutex);
        ResetLocked();
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    if (path.isEmpty() || slash < 0 || slash == path.size() - 1)
        return ERROR_INVALID_PARAMETER;
    const ThumbnailPathPtr folder = CThumbnailPath::SplitPath(path);
    if (!folder)
        return ERROR_BAD_PATHNAME;
    return SetPath(folder, path.mid(slash + 1), find);
}

bool CThumbnail::SetFileName(const QString& name)
{
    const State state = Snapshot();
    if (state.fileName == u".")
        return state.folder && state.folder->SetPath(name);
    if (name.isEmpty() || name.contains(u'/'))
        return false;
    {
        const std::lock_guard lock(m_mutex);
        m_state.fileName = name;
        m_state.displayName.clear();
    }
    m_kind = CheckExtension(FullPath(state.folder, name));
    UpdateFocusPicture(nullptr);
    return true;
}

QString CThumbnail::GetFileName() const
{
    const State state = Snapshot();
    if (state.fileName == u".")
        return state.folder ? state.folder->GetPath() : QString();
    return state.fileName;
}

QString CThumbnail::GetFileExt() const
{
    const State state = Snapshot();
    const qsizetype dot = state.fileName.lastIndexOf(u'.');
    if (state.fileName == u"." || dot < 0)
        return {};
    return state.fileName.mid(dot);
}

QString CThumbnail::GetParentPath() const
{
    const State state = Snapshot();
    if (!state.folder)
        return {};
    return state.fileName == u"." ? state.folder->GetParentPath() : state.folder->GetFullPath();
}

QString CThumbnail::GetFullPath() const
{
    const std::lock_guard lock(m_mutex);
    return FullPath(m_state.folder, m_state.fileName);
}

bool CThumbnail::GetLinkedFilePath(QString& path, bool& isFolder) const
{
    isFolder = false;
    path = GetFullPath();
    if (m_kind.load() != FileKind::kShortcut)
        return !path.isEmpty();
    QString target;
    FindRecord find;
    if (!GetTargetFileName(path, target, find))
        return false;
    path = target;
    isFolder = find.type == FindRecord::Type::Folder;
    return true;
}

QString CThumbnail::GetDisplayName() const
{
    if (const ThumbnailPtr alias = Alias())
        return alias->GetDisplayName();
    {
        const std::lock_guard lock(m_mutex);
        if (!m_state.displayName.isEmpty())
            return m_state.displayName;
    }
    return GetFileName();
}

void CThumbnail::SetDisplayName(const QString& name)
{
    const std::lock_guard lock(m_mutex);
    m_state.displayName = name;
}

ThumbnailPathPtr CThumbnail::GetPathObject() const
{
    const std::lock_guard lock(m_mutex);
    return m_state.folder;
}

bool CThumbnail::IsValidPath()
{
    if (::IsValidPath(GetFullPath()))
        return true;
    {
        const std::lock_guard lock(m_mutex);
        m_state.decodeKind = DecodeKind::Missing;
    }
    SetFocusPicture(false);
    return false;
}

bool CThumbnail::GetMusicJpegPath(QString& moviePath) const
{
    moviePath.clear();
    const State state = Snapshot();
    const QString& name = state.fileName;
    const QString lower = name.toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype extension = dot < 0 ? 0 : name.size() - dot;
    if ((name.size() != 12 && name.size() != 13) || (extension != 4 && extension != 5) ||
        !(lower.endsWith(QStringLiteral(".jpg")) || lower.endsWith(QStringLiteral(".jpeg"))))
        return false;
    for (int i = 0; i < 8; ++i) {
        const QChar c = lower.at(i);
        const bool letterOrDigit = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (i < 4 ? !letterOrDigit : !(c >= u'0' && c <= u'9'))
            return false;
    }
    const QString mask = QStringLiteral("????") + name.mid(4, 4) + QStringLiteral(".mov");
    const QString folder = state.folder ? state.folder->GetFullPath() : QString();
    const std::optional<std::vector<FindRecord>> entries = ListFolderEntries(folder);
    if (!entries)
        return false;
    for (const FindRecord& entry : *entries) {
        if (IsFile(entry) && entry.type != FindRecord::Type::Folder && MatchesWildcard(entry.name, mask)) {
            moviePath = FullPath(state.folder, entry.name);
            return true;
        }
    }
    return false;
}

bool CThumbnail::GetFileSize(uint64_t& size) const
{
    size = 0;
    struct stat facts
    {
    };
    if (::lstat(QFile::encodeName(GetFullPath()).constData(), &facts) != 0)
        return false;
    if (S_ISREG(facts.st_mode) || S_ISLNK(facts.st_mode))
        size = uint64_t(facts.st_size);
    return true;
}

uint32_t CThumbnail::CheckExtension(const QString& path, const FindRecord* find)
{
    if (path.isEmpty())
        return 0;
    FindRecord local;
    if (!find && ::IsValidPath(path, &local))
        find = &local;
    if (find && find->type == FindRecord::Type::Link)
        return FileKind::kShortcut;
    if (find && find->type == FindRecord::Type::Folder)
        return FileKind::kFolder;
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return FileKind::kOther;
    const QString extension = name.mid(dot + 1).toLower();
    static const std::pair<const char*, uint32_t> kinds[] = {
        {"url", FileKind::kUrl},     {"bmp", FileKind::kBitmap},  {"jpeg", FileKind::kJpeg},
        {"jpg", FileKind::kJpeg},    {"jpe", FileKind::kJpeg},    {"tif", FileKind::kTiff},
        {"tiff", FileKind::kTiff},   {"png", FileKind::kPng},     {"gif", FileKind::kOther},
        {"dvf", FileKind::kDvStill}, {"ttl", FileKind::kTitle},   {"qrt", FileKind::kRetouchDocument},
        {"mpg", FileKind::kMovie},   {"mpeg", FileKind::kMovie},  {"avi", FileKind::kMovie},
        {"3gp", FileKind::kMovie},   {"amc", FileKind::kMovie},   {"noa", FileKind::kMovie},
        {"asf", FileKind::kMovie},   {"wmv", FileKind::kMovie},   {"mov", FileKind::kMovie},
        {"dv", FileKind::kMovie},    {"exe", FileKind::kProgram}, {"com", FileKind::kProgram},
    };
    for (const auto& [known, kind] : kinds) {
        if (extension == QLatin1String(known))
            return kind;
    }
    return FileKind::kOther;
}

bool CThumbnail::IsFile(const FindRecord& find)
{
    return !find.name.isEmpty() && !find.name.startsWith(u'.') && find.type != FindRecord::Type::System;
}

// Kind

uint32_t CThumbnail::GetType() const
{
    return AtEnd([](const CThumbnail& last) { return last.m_kind.load(); });
}

bool CThumbnail::IsPicture() const
{
    return (GetType() & FileKind::kPicture) == FileKind::kPicture;
}

bool CThumbnail::IsJpeg() const
{
    return (GetType() & FileKind::kJpeg) == FileKind::kJpeg;
}

bool CThumbnail::IsTiff() const
{
    return (GetType() & FileKind::kTiff) == FileKind::kTiff;
}

bool CThumbnail::IsBitmap() const
{
    return (GetType() & FileKind::kBitmap) == FileKind::kBitmap;
}

bool CThumbnail::IsGif() const
{
    return (GetType() & FileKind::kOther) == FileKind::kOther;
}

bool CThumbnail::IsMusicJpeg() const
{
    constexpr uint32_t kMusicJpeg = FileKind::kJpeg | FileKind::kMusicBit;
    return (GetType() & kMusicJpeg) == kMusicJpeg;
}

bool CThumbnail::IsQrt() const
{
    return (GetType() & FileKind::kRetouchDocument) == FileKind::kRetouchDocument;
}

bool CThumbnail::IsMovie() const
{
    return m_kind.load() == FileKind::kMovie;
}

bool CThumbnail::IsShortcut() const
{
    return m_kind.load() == FileKind::kShortcut;
}

bool CThumbnail::IsUrl() const
{
    return m_kind.load() == FileKind::kUrl;
}

bool CThumbnail::IsTtl() const
{
    return m_kind.load() == FileKind::kTitle;
}

bool CThumbnail::IsDvf() const
{
    return m_kind.load() == FileKind::kDvStill;
}

bool CThumbnail::IsDirectory() const
{
    return IsFolderEntry();
}

bool CThumbnail::IsFocusPicture() const
{
    return AtEnd([](const CThumbnail& last) { return last.m_focusPicture.load(); });
}

void CThumbnail::UpdateFocusPicture(const FindRecord* find)
{
    const uint32_t kind = GetType();
    const uint32_t own = m_kind.load();
    DecodeKind decodeKind;
    {
        const std::lock_guard lock(m_mutex);
        decodeKind = m_state.decodeKind;
    }
    const bool focus = (kind & FileKind::kPicture) && !(kind & FileKind::kOther) &&
                       (kind & FileKind::kRetouchDocument) < FileKind::kRetouchDocument && own != FileKind::kMovie &&
                       !IsFolderEntry() && (decodeKind == DecodeKind::None || decodeKind == DecodeKind::Picture) &&
                       (!find || find->size != 0);
    SetFocusPicture(focus);
}

void CThumbnail::SetFocusPicture(bool focus)
{
    ChangeAtEnd([focus](CThumbnail& last) { last.m_focusPicture = focus; });
}

// Identifiers and flags

void CThumbnail::SetUniqueID(uint32_t id)
{
    m_uniqueID = id;
    if (const ThumbnailPtr alias = Alias())
        alias->SetUniqueID(id);
}

void CThumbnail::SetAlias(ThumbnailPtr alias)
{
    for (const CThumbnail* link = alias.get(); link; link = link->Alias().get()) {
        if (link == this)
            return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_state.alias = alias;
    }
    SetUniqueID(m_uniqueID.load());
}

ThumbnailPtr CThumbnail::GetAlias() const
{
    return Alias();
}

bool CThumbnail::IsSelect() const
{
    return AtEnd([](const CThumbnail& last) { return last.m_selected.load(); });
}

void CThumbnail::Select(bool select)
{
    ChangeAtEnd([select](CThumbnail& last) { last.m_selected = select; });
}

bool CThumbnail::IsCut() const
{
    return AtEnd([](const CThumbnail& last) { return last.m_cut.load(); });
}

void CThumbnail::Cut(bool cut)
{
    m_cut = cut;
    if (const ThumbnailPtr alias = Alias())
        alias->Cut(cut);
}

int CThumbnail::GetAngle() const
{
    return AtEnd([](const CThumbnail& last) { return last.m_angle.load(); });
}

void CThumbnail::ResetAngle()
{
    m_angle = 0;
    if (const ThumbnailPtr alias = Alias())
        alias->ResetAngle();
}

// Dates

void CThumbnail::SetModifyDateLocked(const FindRecord& find)
{
    const SYSTEMTIME date = LocalTime(find.lastWrite);
    if (date == m_state.modifyDate)
        return;
    m_state.modifyDate = date;
    m_state.recDate = SYSTEMTIME();
    ClearImageLocked();
    ClearImageInfoLocked();
}

bool CThumbnail::UpdateModifyTime()
{
    if (const ThumbnailPtr alias = Alias())
        return alias->UpdateModifyTime();
    FindRecord find;
    const bool exists = ::IsValidPath(GetFullPath(), &find);
    const std::lock_guard lock(m_mutex);
    if (!exists) {
        m_state.modifyDate = SYSTEMTIME();
        m_state.recDate = SYSTEMTIME();
        return false;
    }
    SetModifyDateLocked(find);
    return true;
}

bool CThumbnail::UpdateRecTime()
{
    if (const ThumbnailPtr alias = Alias())
        return alias->UpdateRecTime();
    const uint32_t kind = m_kind.load();
    SYSTEMTIME shot;
    const bool dated = (kind & (FileKind::kPicture | FileKind::kMovie)) &&
                       CImageDecoder::GetPictureTime(GetFullPath(), shot) == ERROR_SUCCESS;
    const std::lock_guard lock(m_mutex);
    m_state.recDate = dated ? shot : m_state.modifyDate;
    return true;
}

SYSTEMTIME CThumbnail::GetModifyDate() const
{
    return AtEnd([](const CThumbnail& last) { return last.Snapshot().modifyDate; });
}

SYSTEMTIME CThumbnail::GetRecDate() const
{
    return AtEnd([](const CThumbnail& last) { return last.Snapshot().recDate; });
}

// The cached thumbnail

void CThumbnail::SetDecodeSize(QSize size)
{
    if (const ThumbnailPtr alias = Alias())
        return alias->SetDecodeSize(size);
    if (size.width() < 1 || size.height() < 1)
        size = QSize(0, 0);
    const std::lock_guard lock(m_mutex);
    if (size == m_state.decodeSize)
        return;
    ClearImageLocked();
    m_state.decodeSize = size;
}

QSize CThumbnail::GetDecodeSize() const
{
    return AtEnd([](const CThumbnail& last) { return last.Snapshot().decodeSize; });
}

int CThumbnail::MakeThumbnail(std::shared_ptr<const PackedDib>& thumbnail)
{
    QSize size;
    uint64_t version = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_thumbnail) {
            m_state.useCount = kMaximumUseCount;
            thumbnail = m_thumbnail;
            return ERROR_SUCCESS;
        }
        size = m_state.decodeSize;
        version = m_thumbnailVersion;
    }
    // The decode runs without the entry's lock, so that flags and names never wait for it.
    auto picture = std::make_shared<PackedDib>();
    uint32_t kind = 0;
    DecodeKind decodeKind = DecodeKind::None;
    const int result = DecodeThumbnail(*picture, size, &kind, &decodeKind);
    if (result != ERROR_SUCCESS) {
        thumbnail.reset();
        return result;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (m_thumbnailVersion == version && !m_thumbnail) {
            m_thumbnail = std::move(picture);
            m_state.decodeKind = decodeKind;
        }
        m_state.useCount = kMaximumUseCount;
        thumbnail = m_thumbnail;
    }
    uint32_t unknown = 0;
    m_kind.compare_exchange_strong(unknown, kind);
    UpdateFocusPicture(nullptr);
    return ERROR_SUCCESS;
}

int CThumbnail::DecodeThumbnail()
{
    if (const ThumbnailPtr alias = Alias())
        return alias->DecodeThumbnail();
    std::shared_ptr<const PackedDib> thumbnail;
    return MakeThumbnail(thumbnail);
}

std::shared_ptr<const PackedDib> CThumbnail::GetThumbnail()
{
    if (const ThumbnailPtr alias = Alias())
        return alias->GetThumbnail();
    std::shared_ptr<const PackedDib> thumbnail;
    MakeThumbnail(thumbnail);
    return thumbnail;
}

int CThumbnail::GetThumbnailSize() const
{
    if (const ThumbnailPtr alias = Alias())
        return alias->GetThumbnailSize();
    const std::lock_guard lock(m_mutex);
    return m_thumbnail ? int(m_thumbnail->bytes().size()) : 0;
}

DecodeKind CThumbnail::GetDecodeImageType() const
{
    if (const ThumbnailPtr alias = Alias())
        return alias->GetDecodeImageType();
    const std::lock_guard lock(m_mutex);
    return m_state.decodeKind;
}

void CThumbnail::ClearImageLocked()
{
    m_thumbnail.reset();
    ++m_thumbnailVersion;
    m_state.useCount = 0;
    m_state.decodeKind = DecodeKind::None;
    m_state.displayName.clear();
}

void CThumbnail::ClearImageInfoLocked()
{
    m_state.info = ImageInfo();
    ++m_infoVersion;
}

void CThumbnail::ClearImage()
{
    const std::lock_guard lock(m_mutex);
    ClearImageLocked();
}

void CThumbnail::ClearImageInfo()
{
    const std::lock_guard lock(m_mutex);
    ClearImageInfoLocked();
}

void CThumbnail::ForgetContent()
{
    const std::lock_guard lock(m_mutex);
    ClearImageLocked();
    ClearImageInfoLocked();
}

void CThumbnail::DecrementClearImage()
{
    const std::lock_guard lock(m_mutex);
    if (--m_state.useCount < 1 && m_thumbnail)
        ClearImageLocked();
}

void CThumbnail::SetMaximumRefCount()
{
    {
        const std::lock_guard lock(m_mutex);
        m_state.useCount = kMaximumUseCount;
    }
    if (const ThumbnailPtr alias = Alias())
        alias->SetMaximumRefCount();
}

bool CThumbnail::TakeOver(const CThumbnail& made)
{
    if (&made == this)
        return false;
    // The two locks are taken one after the other, never together.
    State source;
    std::shared_ptr<const PackedDib> thumbnail;
    {
        const std::lock_guard lock(made.m_mutex);
        if (!made.m_thumbnail || made.m_state.alias || made.m_state.decodeKind != DecodeKind::Picture)
            return false;
        source = made.m_state;
        thumbnail = made.m_thumbnail;
    }
    if (cubevault::FullPath(source.folder, source.fileName) != GetFullPath())
        return false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_thumbnail || m_state.alias || m_state.decodeSize != source.decodeSize ||
            !(m_state.modifyDate == source.modifyDate))
            return false;
        m_thumbnail = std::move(thumbnail);
        m_state.decodeKind = source.decodeKind;
        m_state.useCount = kMaximumUseCount;
        m_state.childImageCount = source.childImageCount;
        const ImageInfo& facts = source.info;
        if (!m_state.info.fullSize)
            m_state.info.fullSize = facts.fullSize;
        if (!m_state.info.isExif)
            m_state.info.isExif = facts.isExif;
        if (!m_state.info.bitsPerPixel)
            m_state.info.bitsPerPixel = facts.bitsPerPixel;
    }
    uint32_t unknown = 0;
    const uint32_t kind = made.m_kind.load();
    if (!m_kind.compare_exchange_strong(unknown, kind) && (kind & FileKind::kExifBit))
        m_kind |= FileKind::kPicture | FileKind::kExifBit;
    SetFocusPicture(made.m_focusPicture.load());
    return true;
}

bool CThumbnail::SetFolderImageType(uint32_t type)
{
    if (((type >> 8) & 0x12) == 0)
        return false;
    m_folderImageType = type;
    if (const ThumbnailPtr alias = Alias())
        alias->SetFolderImageType(type);
    return true;
}

int CThumbnail::GetChildImageCount() const
{
    if (const ThumbnailPtr alias = Alias())
        return alias->Snapshot().childImageCount;
    const std::lock_guard lock(m_mutex);
    return m_state.childImageCount;
}

void CThumbnail::ShareFolder(ThumbnailPathPtr equalFolder)
{
    const std::lock_guard lock(m_mutex);
    m_state.folder = std::move(equalFolder);
}

// The media database

bool CThumbnail::GetComment(QString& comment) const
{
    comment.clear();
    const DatabaseUse use;
    return use.ok() && cubevault::gate::ReadComment(GetFullPath(), comment) == ERROR_SUCCESS;
}

bool CThumbnail::SetComment(const QString& comment) const
{
    const DatabaseUse use;
    return use.ok() && cubevault::gate::WriteComment(GetFullPath(), comment) == ERROR_SUCCESS;
}

int CThumbnail::CopyFileFromDatabase(const QString& source, const QString& destination)
{
    if (source.isEmpty() || destination.isEmpty())
        return ERROR_SUCCESS;
    const DatabaseUse use;
    return use.ok() ? cubevault::gate::Copy(source, destination) : kDatabaseError;
}

int CThumbnail::MoveFileFromDatabase(const QString& oldPath, const QString& newPath)
{
    if (oldPath.isEmpty() || newPath.isEmpty())
        return ERROR_SUCCESS;
    const DatabaseUse use;
    return use.ok() ? cubevault::gate::Move(oldPath, newPath) : kDatabaseError;
}

int CThumbnail::MoveFileFromDatabase(const QString& newPath) const
{
    return MoveFileFromDatabase(GetFullPath(), newPath);
}

int CThumbnail::DeleteFileFromDatabase(const QString& path)
{
    if (path.isEmpty())
        return ERROR_INVALID_PARAMETER;
    const DatabaseUse use;
    return use.ok() ? cubevault::gate::Delete(path) : kDatabaseError;
}

int CThumbnail::DeleteFileFromDatabase() const
{
    return DeleteFileFromDatabase(GetFullPath());
}
