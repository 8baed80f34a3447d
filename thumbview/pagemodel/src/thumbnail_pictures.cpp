// The pictures of an entry: decoded photos and movie frames, file icons and folder collages, the automatically
// corrected picture, and the operations that rewrite the file.

#include <pagemodel/thumbnail.h>

#include "decoded.h"
#include "entry_paths.h"

#include <pagemodel/image_decoder.h>

#include <autoenhance/auto_enhance.h>
#include <cmlib/dib.h>
#include <cubevaultgui/icon_picture.h>
#include <platform/module.h>

#include <QDebug>

#include <cstring>
#include <shared_mutex>

namespace {

/// What a file that is shown by its icon counts as, in pixels.
constexpr QSize kIconSize(32, 32);
/// The side of the pictures of a collage, and how many it shows.
constexpr int kCollageSide = 120;
constexpr int kCollagePictures = 5;

enum IconMode : uint32_t { kFolderMode = 0x100, kOtherMode = 0x2000, kLinkMode = 0x2010 };

bool ShowsCollage(uint32_t folderImageType)
{
    return ((folderImageType >> 8) & 0x12) != 0;
}

bool Admits(uint32_t filter, uint32_t kind)
{
    if ((filter & FileKind::kMovie) && (kind & FileKind::kMovie))
        return true;
    const uint32_t pictureBits = filter & 0x2FF;
    return (filter & FileKind::kPicture) && kind != FileKind::kOther && (kind & pictureBits) == pictureBits;
}

/// The area of a slot that a picture of `picture` fills: its shape, centred.
QRect Fitted(QRect slot, QSize picture)
{
    if (picture.isEmpty())
        return slot;
    if (picture.width() == picture.height()) {
        const int side = std::min(slot.width(), slot.height());
        return QRect(slot.x() + (slot.width() - side) / 2, slot.y() + (slot.height() - side) / 2, side, side);
    }
    if (picture.width() > picture.height()) {
        const int height = int(double(picture.height()) / picture.width() * slot.width());
        return QRect(slot.x(), slot.y() + (slot.height() - height) / 2, slot.width(), height);
    }
    const int width = int(double(picture.width()) / picture.height() * slot.height());
    return QRect(slot.x() + (slot.width() - width) / 2, slot.y(), width, slot.height());
}

/// Up to five pictures of `folder` for a collage in `area`: the later ones in the quarters, the first over the middle.
int CollagePictures(const QString& folder, QRect area, std::vector<std::pair<PackedDib, QRect>>& pictures,
                    uint32_t filter, const CThumbnail::ContinueCallback& shouldContinue)
{
    if (area.width() < 4 || area.height() < 4)
        return ERROR_INVALID_DATA;
    if (folder.isEmpty())
        return ERROR_PATH_NOT_FOUND;
    const int x = area.x(), y = area.y();
    const int w = area.width() / 2, h = area.height() / 2;
    const QRect areas[kCollagePictures] = {
        {x + w / 4, y + h / 4, w / 2 + w, h / 2 + h},
        {x, y, w, h},
        {x + w, y, w, h},
        {x, y + h, w, h},
        {x + w, y + h, w, h},
    };
    const std::optional<std::vector<FindRecord>> entries = ListFolderEntries(folder);
    if (!entries)
        return ERROR_PATH_NOT_FOUND;
    for (const FindRecord& entry : *entries) {
        if (!CThumbnail::IsFile(entry))
            continue;
        if (shouldContinue && !shouldContinue())
            break;
        const QString path = folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + entry.name;
        if (!Admits(filter, CThumbnail::CheckExtension(path, &entry)))
            continue;
        PackedDib picture;
        if (CImageDecoder::DecodeImage(path, picture, QSize(kCollageSide, kCollageSide), true, 0) != ERROR_SUCCESS)
            continue;
        QSize full;
        const QRect slot = areas[pictures.size()];
        const QRect target = CImageDecoder::GetImageSize(path, full) == ERROR_SUCCESS ? Fitted(slot, full) : slot;
        pictures.emplace_back(std::move(picture), target);
        if (int(pictures.size()) == kCollagePictures)
            break;
    }
    return ERROR_SUCCESS;
}

/// The drawing of icon pictures, from the library beside this one; null where it cannot be loaded, which the log
/// tells.
decltype(CVDrawIconPicture)* IconPainter()
{
    static decltype(CVDrawIconPicture)* const entry = [] {
        const platform::Module module = platform::Module::Beside(reinterpret_cast<const void*>(&CollagePictures),
                                                                 QStringLiteral("libCubevaultGui.so"));
        auto* const bound = PICTAVO_BIND(module, CVDrawIconPicture);
        if (!bound)
            qWarning().noquote() << "no icon pictures:" << (module ? QStringLiteral("no entry") : module.errorText());
        return bound;
    }();
    return entry;
}

cubevault::IconRole RoleOf(uint32_t kind)
{
    if (kind == FileKind::kFolder)
        return cubevault::IconRole::Folder;
    if (kind == FileKind::kMovie)
        return cubevault::IconRole::Movie;
    if (kind == FileKind::kProgram)
        return cubevault::IconRole::Program;
    return cubevault::IconRole::File;
}

/// The icon picture of a path on black, or for a folder its collage.
int IconPicture(const QString& path, QSize size, PackedDib& picture, uint32_t mode, int& childCount,
                uint32_t folderImageType, const CThumbnail::ContinueCallback& shouldContinue)
{
    picture = PackedDib();
    childCount = 0;
    if (size.width() < 1 || size.height() < 1)
        size = kIconSize;
    cubevault::IconDrawing drawing;
    if (mode == kFolderMode && ShowsCollage(folderImageType)) {
        drawing.collage = true;
        CollagePictures(path, QRect(QPoint(0, 0), size), drawing.pictures, folderImageType, shouldContinue);
        childCount = int(drawing.pictures.size());
    } else {
        drawing.path = path;
        uint32_t kind = mode == kFolderMode ? uint32_t(FileKind::kFolder) : CThumbnail::CheckExtension(path);
        drawing.link = mode == kLinkMode || kind == FileKind::kShortcut;
        if (drawing.link) {
            FindRecord target;
            if (GetTargetFileName(path, drawing.path, target))
                kind = CThumbnail::CheckExtension(drawing.path, &target);
            else
                drawing.path = path;
        }
        drawing.role = RoleOf(kind);
    }
    auto* const draw = IconPainter();
    return draw ? draw(drawing, size, picture) : ERROR_NOT_ENOUGH_MEMORY;
}

} // namespace

int CThumbnail::DecodeImage(PackedDib& picture, QSize size, uint32_t* kind, bool useDatabase, DecodeKind* decodeKind,
                            const ContinueCallback& shouldContinue)
{
    picture = PackedDib();
    if (decodeKind)
        *decodeKind = DecodeKind::None;
    const State state = Snapshot();
    {
        const std::lock_guard lock(m_mutex);
        m_state.childImageCount = 0;
    }
    const QString path = cubevault::FullPath(state.folder, state.fileName);
    const std::shared_lock content(m_contentMutex);
    FindRecord find;
    if (!::IsValidPath(path, &find)) {
        if (decodeKind)
            *decodeKind = DecodeKind::Missing;
        {
            const std::lock_guard lock(m_mutex);
            m_state.decodeKind = DecodeKind::Missing;
        }
        SetFocusPicture(false);
        return ERROR_PATH_NOT_FOUND;
    }
    UpdateFocusPicture(&find);
    const uint32_t pathKind = state.fileName == u"." ? uint32_t(FileKind::kFolder) : CheckExtension(path, &find);
    if (kind)
        *kind = pathKind;

    int result = ERROR_SUCCESS;
    if (pathKind & FileKind::kFolder) {
        int count = 0;
        result = IconPicture(path, size, picture, kFolderMode, count, m_folderImageType.load(), shouldContinue);
        const std::lock_guard lock(m_mutex);
        m_state.childImageCount = count;
    } else if (!(pathKind & (FileKind::kMovie | FileKind::kPicture))) {
        int count = 0;
        result = IconPicture(path, size, picture, pathKind == FileKind::kShortcut ? kLinkMode : kOtherMode, count, 0,
                             shouldContinue);
    } else {
        result = CImageDecoder::DecodeImage(path, picture, size, useDatabase, m_angle.load());
        if (result == ERROR_SUCCESS) {
            if (decodeKind)
                *decodeKind = DecodeKind::Picture;
            return ERROR_SUCCESS;
        }
        int count = 0;
        result = IconPicture(path, size, picture, kOtherMode, count, 0, shouldContinue);
        if (result != ERROR_SUCCESS)
            SetFocusPicture(false);
    }
    if (result == ERROR_SUCCESS && decodeKind)
        *decodeKind = DecodeKind::Icon;
    return result;
}

int CThumbnail::DecodeThumbnail(PackedDib& picture, QSize size, uint32_t* kind, DecodeKind* decodeKind)
{
    return DecodeImage(picture, size, kind, true, decodeKind);
}

int CThumbnail::DecodeImageFromIcon(QSize size, PackedDib& picture, uint32_t folderImageType,
                                    const ContinueCallback& shouldContinue) const
{
    const std::shared_lock content(m_contentMutex);
    const bool folder = IsFolderEntry();
    const uint32_t mode = folder ? kFolderMode : m_kind.load() == FileKind::kShortcut ? kLinkMode : kOtherMode;
    int count = 0;
    return IconPicture(GetFullPath(), size, picture, mode, count, folderImageType, shouldContinue);
}

int CThumbnail::GetColorTransformImage(PackedDib& picture, QSize size, uint32_t* kind, bool useDatabase,
                                       DecodeKind* decodeKind)
{
    QSize full;
    {
        const std::lock_guard lock(m_mutex);
        full = m_state.info.fullSize.value_or(QSize(0, 0));
    }
    const bool enlarge = size.width() > full.width() && size.height() > full.height();
    PackedDib decoded;
    if (const int result = DecodeImage(decoded, enlarge ? full : size, kind, useDatabase, decodeKind);
        result != ERROR_SUCCESS) {
        picture = std::move(decoded);
        return result;
    }
    PackedDib enhanced(decoded.size());
    if (enhanced.isNull()) {
        picture = std::move(decoded);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    const CAutoEnhance enhancement;
    if (FAILED(enhancement.Apply(decoded.header(), reinterpret_cast<BITMAPINFOHEADER*>(enhanced.bytes().data()),
                                 decoded.bytes().size()))) {
        picture = std::move(decoded);
        return 1;
    }
    if (!enlarge || size.isEmpty()) {
        picture = std::move(enhanced);
        return ERROR_SUCCESS;
    }
    // A picture smaller than the request is corrected at its own size and then scaled, which keeps its shape.
    CCMDIB scaled;
    constexpr int kKeepShape = 1;
    if (!scaled.AttachMemory(enhanced.bytes()) || FAILED(scaled.ResizeFilter(size, nullptr, kKeepShape)) ||
        cubevault::Packed(scaled, picture) != ERROR_SUCCESS) {
        picture = std::move(enhanced);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}

// Facts about the picture

template <typename Value, typename Read>
Value CThumbnail::CachedInfo(std::optional<Value> ImageInfo::*fact, Read read)
{
    uint64_t version = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (const std::optional<Value>& known = m_state.info.*fact)
            return *known;
        version = m_infoVersion;
    }
    const std::optional<Value> value = read();
    if (!value)
        return Value();
    const std::lock_guard lock(m_mutex);
    if (m_infoVersion == version)
        m_state.info.*fact = value;
    return *value;
}

int CThumbnail::GetPropertySize(QSize& size)
{
    int result = ERROR_SUCCESS;
    size = CachedInfo(&ImageInfo::fullSize, [this, &result]() -> std::optional<QSize> {
        const QString path = GetFullPath();
        if (!::IsValidPath(path)) {
            result = ERROR_PATH_NOT_FOUND;
            return std::nullopt;
        }
        const uint32_t kind = GetType();
        QSize read;
        if (!IsFolderEntry() && (kind == FileKind::kMovie || (kind & FileKind::kPicture))) {
            const std::shared_lock content(m_contentMutex);
            if (CImageDecoder::GetImageSize(path, read) == ERROR_SUCCESS)
                return read;
        }
        return kIconSize;
    });
    return result;
}

int CThumbnail::GetOriginalImageSize(QSize& size)
{
    return GetPropertySize(size);
}

bool CThumbnail::IsExif()
{
    if (const ThumbnailPtr alias = Alias())
        return alias->IsExif();
    const bool exif = CachedInfo(&ImageInfo::isExif, [this]() -> std::optional<bool> {
        const std::shared_lock content(m_contentMutex);
        return IsExif(GetFullPath());
    });
    if (exif)
        m_kind |= FileKind::kPicture | FileKind::kExifBit;
    return exif;
}

bool CThumbnail::IsExif(const QString& path)
{
    const uint32_t kind = CheckExtension(path);
    return (kind == FileKind::kJpeg || kind == FileKind::kTiff) && CImageDecoder::IsExif(path);
}

int CThumbnail::GetBpp()
{
    if (const ThumbnailPtr alias = Alias())
        return alias->GetBpp();
    return CachedInfo(&ImageInfo::bitsPerPixel, [this]() -> std::optional<int> {
        const std::shared_lock content(m_contentMutex);
        int bits = 0;
        CImageDecoder::GetBPP(GetFullPath(), bits);
        return bits;
    });
}

// Changing the file

int CThumbnail::Save(const PackedDib& pixels)
{
    if (const ThumbnailPtr alias = Alias())
        return alias->Save(pixels);
    const QString path = GetFullPath();
    int result = ERROR_SUCCESS;
    {
        const std::unique_lock content(m_contentMutex);
        result = Save(path, path, pixels);
    }
    if (result == ERROR_SUCCESS)
        ForgetContent();
    return result;
}

int CThumbnail::Save(const QString& source, const QString& destination, const PackedDib& pixels)
{
    FindRecord find;
    if (::IsValidPath(destination, &find) && find.type == FindRecord::Type::Folder)
        return 1;
    return CImageDecoder::Save(source, destination, pixels);
}

int CThumbnail::ExchangeFileFormat(const QString& destination) const
{
    if (const ThumbnailPtr alias = Alias())
        return alias->ExchangeFileFormat(destination);
    const std::shared_lock content(m_contentMutex);
    return ExchangeFileFormat(GetFullPath(), destination);
}

int CThumbnail::ExchangeFileFormat(const QString& source, const QString& destination)
{
    FindRecord find;
    if (::IsValidPath(source, &find) && find.type == FindRecord::Type::Folder)
        return 1;
    return CImageDecoder::ExchangeFileFormat(source, destination);
}

int CThumbnail::TurnFile(int angle, QString& newPath)
{
    const std::unique_lock content(m_contentMutex);
    return CImageDecoder::Pivotrix(GetFullPath(), angle, newPath);
}

int CThumbnail::Rotation(int angle, QString& newPath)
{
    if (Alias())
        return ERROR_SUCCESS;
    const int previous = m_angle.load();
    int total = previous + angle;
    if (total <= -36000)
        total %= 36000;
    m_angle = total;
    if (!::IsValidPath(GetFullPath())) {
        m_angle = previous;
        return ERROR_PATH_NOT_FOUND;
    }
    if (total == 0)
        return ERROR_SUCCESS;
    bool held = false;
    {
        const std::lock_guard lock(m_mutex);
        held = m_thumbnail != nullptr;
    }
    if (const int turned = TurnFile(total, newPath); turned != ERROR_SUCCESS) {
        ClearImage();
        m_angle = previous;
        DecodeThumbnail();
        return turned;
    }
    m_angle = 0;
    // The turned picture has other facts; the thumbnail was made before the turn.
    ForgetContent();
    return held ? DecodeThumbnail() : ERROR_SUCCESS;
}
