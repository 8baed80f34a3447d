#pragma once

#include <pagemodel/file_system.h>
#include <pagemodel/kinds.h>
#include <pagemodel/packed_dib.h>
#include <pagemodel/thumbnail_path.h>
#include <platform/export.h>
#include <platform/records.h>
#include <platform/result.h>

#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>

class CThumbnail;
using ThumbnailPtr = std::shared_ptr<CThumbnail>;

/// One file or folder of a page, with its kind, dates, flags and cached thumbnail. A folder is an entry named "." whose
/// folder node is that folder itself.
///
/// Pages hold entries by `ThumbnailPtr`; whoever keeps such a pointer may go on using the entry after the page has
/// been sorted, refilled or destroyed. Any thread may call. Only operations that read or write the file's content can
/// wait for one another; flags, names and cached values never wait for a decode.
///
/// An entry with an alias stands in for that entry: kind, dates, selection, angle, decode size and thumbnail are those
/// of the end of the alias chain. Results of type `int` are system error numbers (`ERROR_...`), 0 for success.
class PICTAVO_API CThumbnail
{
public:
    static constexpr uint32_t kNoUniqueID = 0xFFFFFFFF;
    /// How many calls of `DecrementClearImage` a thumbnail survives after its last use.
    static constexpr int kMaximumUseCount = 10;

    /// Asked between the files of a folder collage; false ends the search.
    using ContinueCallback = std::function<bool()>;

    CThumbnail();
    /// A copy has a serial ID of its own, no thumbnail and the default folder image type.
    CThumbnail(const CThumbnail& other);
    /// Copies everything but the thumbnail, the serial ID and the folder image type.
    CThumbnail& operator=(const CThumbnail& other);

    /// Whether the full paths are exactly equal.
    bool operator==(const CThumbnail& other) const;
    bool operator==(const QString& path) const;

    // Paths and names

    /// Makes this the entry `name` of `folder`. 87 for an empty name; 161 when, without `find`, nothing has that path.
    int SetPath(ThumbnailPathPtr folder, const QString& name, const FindRecord* find = nullptr);
    /// The same for a full path, which ends in "/." for a folder's entry. 87 without a "/" or with one at the end.
    int SetPath(const QString& path, const FindRecord* find = nullptr);
    /// Follows a rename on disk. A folder's new name reaches every entry that shares its node.
    bool SetFileName(const QString& name);
    /// The name inside the parent folder, also for a folder's entry.
    QString GetFileName() const;
    /// From the last dot on; empty for a folder and for a name without a dot.
    QString GetFileExt() const;
    /// The folder that holds the file or folder.
    QString GetParentPath() const;
    /// The path of the file, or of the folder itself.
    QString GetFullPath() const;
    /// The full path, or for a symbolic link its target; false for a link that leads nowhere.
    bool GetLinkedFilePath(QString& path, bool& isFolder) const;
    /// The name given by `SetDisplayName` since the last `ClearImage`, else the file name.
    QString GetDisplayName() const;
    void SetDisplayName(const QString& name);
    /// The folder node: the folder that holds the file, or the folder itself.
    ThumbnailPathPtr GetPathObject() const;
    /// Whether the file still exists; if not, the entry is marked as missing and is no focus picture any more.
    bool IsValidPath();
    /// Finds the movie "????NNNN.mov" that a camera stores beside the picture "XXXXNNNN.jpg".
    bool GetMusicJpegPath(QString& moviePath) const;
    /// Reads the size from the disk; false and 0 when the file is gone.
    bool GetFileSize(uint64_t& size) const;

    /// The `FileKind` of a path, 0 for an empty one. Without `find` the disk is asked whether it is a link or a folder.
    static uint32_t CheckExtension(const QString& path, const FindRecord* find = nullptr);
    /// Whether a directory entry is shown: neither hidden nor a FIFO, socket or device. Folders count.
    static bool IsFile(const FindRecord& find);

    // Kind

    /// The `FileKind`.
    uint32_t GetType() const;
    bool IsPicture() const;
    bool IsJpeg() const;
    bool IsTiff() const;
    bool IsBitmap() const;
    /// True for every "other" file and for shortcuts: GIF has no kind of its own.
    bool IsGif() const;
    bool IsMusicJpeg() const;
    bool IsQrt() const;
    bool IsMovie() const;
    bool IsShortcut() const;
    bool IsUrl() const;
    bool IsTtl() const;
    bool IsDvf() const;
    bool IsDirectory() const;
    /// Whether the focus view can show it: a picture, not empty, not a retouch document and not known to be unreadable.
    bool IsFocusPicture() const;

    // Identifiers and flags

    /// The serial number that the entry got at construction.
    uint32_t GetID() const { return m_serialID; }
    uint32_t GetUniqueID() const { return m_uniqueID; }
    /// Sets the caller's identifier here and along the alias chain.
    void SetUniqueID(uint32_t id);
    /// Makes this entry stand for `alias`, keeps that alive and hands it this entry's unique ID. A loop is ignored.
    void SetAlias(ThumbnailPtr alias);
    /// Null when the entry stands for itself.
    ThumbnailPtr GetAlias() const;
    bool IsSelect() const;
    void Select(bool select);
    bool IsCut() const;
    void Cut(bool cut);
    /// The rotation that has not reached the file yet, in hundredths of a degree.
    int GetAngle() const;
    void ResetAngle();

    // Dates, in local time

    /// Reads the last write again. When it changed, the thumbnail, the picture's facts and the shooting date are
    /// forgotten. False, with both dates zero, when the file is gone.
    bool UpdateModifyTime();
    /// Reads the shooting date; a file without one gets its modify date. Always true.
    bool UpdateRecTime();
    SYSTEMTIME GetModifyDate() const;
    /// All zero until `UpdateRecTime` has run.
    SYSTEMTIME GetRecDate() const;

    // The cached thumbnail

    /// Sets the thumbnail's size and drops one of another size. A side below 1 means the picture's full size, 0 x 0.
    void SetDecodeSize(QSize size);
    QSize GetDecodeSize() const;
    /// Makes the thumbnail unless it is held, and renews its use count.
    int DecodeThumbnail();
    /// The thumbnail, made first if need be; null when that fails. It stays valid for as long as the caller holds it.
    std::shared_ptr<const PackedDib> GetThumbnail();
    /// The bytes of the held thumbnail, header included; 0 without one. Never decodes.
    int GetThumbnailSize() const;
    /// How the held thumbnail was made.
    DecodeKind GetDecodeImageType() const;
    /// Drops this entry's own thumbnail, not its alias's.
    void ClearImage();
    /// Forgets this entry's own cached full size, Exif state and bit depth.
    void ClearImageInfo();
    /// Ages this entry's own thumbnail by one step and drops it when its use count runs out.
    void DecrementClearImage();
    /// Renews the use count here and along the alias chain.
    void SetMaximumRefCount();
    /// Takes over the thumbnail, the decode's kind and the picture's facts that `made`, another entry of the same file,
    /// has made of a picture, so that this entry need not decode it again. False, with nothing changed, unless both
    /// stand for themselves, share the path, the decode size and the modify date that their listings read, and
    /// `made` holds a decoded picture while this entry holds none.
    bool TakeOver(const CThumbnail& made);

    // Pictures for the caller. A `size` with a side of 0 means the picture's own size, or 32 x 32 for an icon.

    /// Decodes the file upright and stretched to `size`. A folder gives its collage, and any other file, or one that
    /// cannot be decoded, its icon. 3 when the file is gone.
    int DecodeImage(PackedDib& picture, QSize size, uint32_t* kind, bool useDatabase, DecodeKind* decodeKind,
                    const ContinueCallback& shouldContinue = {});
    /// `DecodeImage` through the database; the cached thumbnail is left alone.
    int DecodeThumbnail(PackedDib& picture, QSize size, uint32_t* kind, DecodeKind* decodeKind);
    /// The file's icon on black; for a folder the collage of the kinds in `folderImageType`, or with 0 its icon.
    int DecodeImageFromIcon(QSize size, PackedDib& picture, uint32_t folderImageType,
                            const ContinueCallback& shouldContinue = {}) const;
    /// `DecodeImage` with the automatic colour enhancement; 1 and the plain picture when the enhancement fails.
    int GetColorTransformImage(PackedDib& picture, QSize size, uint32_t* kind, bool useDatabase,
                               DecodeKind* decodeKind);
    /// Chooses the kinds in a folder's collage; false unless `type` admits pictures or movies.
    bool SetFolderImageType(uint32_t type);
    /// How many pictures the folder's last collage shows.
    int GetChildImageCount() const;

    // Facts about the picture, read once and cached

    /// The upright size of the picture; 32 x 32 for what is shown as an icon. 3 when the file is gone.
    int GetPropertySize(QSize& size);
    /// The same as `GetPropertySize`.
    int GetOriginalImageSize(QSize& size);
    /// Whether it is a JPEG or TIFF file with Exif data; if so the kind gets `FileKind::kExifBit`.
    bool IsExif();
    static bool IsExif(const QString& path);
    /// Bits per pixel; 0 when the header cannot be read.
    int GetBpp();

    // Changing the file. A failure leaves every file as it was.

    /// Replaces the file's picture, keeping its Exif data.
    int Save(const PackedDib& pixels);
    /// Writes `pixels` to `destination` with the Exif data of `source`. 1 when the destination is a folder.
    static int Save(const QString& source, const QString& destination, const PackedDib& pixels);
    /// Writes the picture in the format that the destination's extension names.
    int ExchangeFileFormat(const QString& destination) const;
    static int ExchangeFileFormat(const QString& source, const QString& destination);
    /// Turns the file by the rotation tool's settings, to the left for a negative `angle`, and keeps the database in
    /// step. `newPath` names the new file, or is empty after a turn in place. An entry with an alias does nothing.
    int Rotation(int angle, QString& newPath);

    // The media database

    /// Reads the file's comment; false when none is stored.
    bool GetComment(QString& comment) const;
    bool SetComment(const QString& comment) const;
    /// Gives a copied file the rows of its source.
    static int CopyFileFromDatabase(const QString& source, const QString& destination);
    /// Lets the rows follow a file, or a folder with all below it, that has already been moved on disk.
    static int MoveFileFromDatabase(const QString& oldPath, const QString& newPath);
    int MoveFileFromDatabase(const QString& newPath) const;
    /// Removes a file's rows; the file itself is not touched.
    static int DeleteFileFromDatabase(const QString& path);
    int DeleteFileFromDatabase() const;

private:
    friend class cubevault::PageIndex;

    /// Facts that cost a look into the file.
    struct ImageInfo
    {
        std::optional<QSize> fullSize;
        std::optional<bool> isExif;
        std::optional<int> bitsPerPixel;
    };

    /// What a copy takes over, apart from the atomic members.
    struct State
    {
        QString fileName;
        ThumbnailPathPtr folder;
        QString displayName;
        ThumbnailPtr alias;
        SYSTEMTIME modifyDate{};
        SYSTEMTIME recDate{};
        QSize decodeSize{0, 0};
        int useCount = 0;
        int childImageCount = 0;
        DecodeKind decodeKind = DecodeKind::None;
        ImageInfo info;
    };

    /// The entry that this one stands for, if any.
    ThumbnailPtr Alias() const;
    /// Calls `read` with the entry at the end of the alias chain.
    template <typename Read>
    decltype(auto) AtEnd(Read read) const;
    /// Calls `change` with the entry at the end of the alias chain.
    template <typename Change>
    void ChangeAtEnd(Change change);
    State Snapshot() const;
    bool IsFolderEntry() const;

    int MakeThumbnail(std::shared_ptr<const PackedDib>& thumbnail);
    template <typename Value, typename Read>
    Value CachedInfo(std::optional<Value> ImageInfo::*fact, Read read);
    int TurnFile(int angle, QString& newPath);
    void ForgetContent();
    void UpdateFocusPicture(const FindRecord* find);
    void SetFocusPicture(bool focus);
    void ShareFolder(ThumbnailPathPtr equalFolder);

    // These need `m_mutex`.
    void ResetLocked();
    void ClearImageLocked();
    void ClearImageInfoLocked();
    void SetModifyDateLocked(const FindRecord& find);

    /// Guards `m_state`, `m_thumbnail` and the versions. Never held across a disk access or together with another
    /// entry's.
    mutable std::mutex m_mutex;
    /// Shared while the file's content is read, exclusive while it is rewritten. Taken before `m_mutex`.
    mutable std::shared_mutex m_contentMutex;

    State m_state;
    std::shared_ptr<const PackedDib> m_thumbnail;
    /// Raised whenever the thumbnail or the facts are dropped, so that work begun before is not published.
    uint64_t m_thumbnailVersion = 0;
    uint64_t m_infoVersion = 0;

    const uint32_t m_serialID;
    std::atomic<uint32_t> m_uniqueID = kNoUniqueID;
    std::atomic<uint32_t> m_kind = 0;
    std::atomic<uint32_t> m_folderImageType = FileKind::kPicturesAndMovies;
    std::atomic<int> m_angle = 0;
    std::atomic<bool> m_selected = false;
    std::atomic<bool> m_cut = false;
    std::atomic<bool> m_focusPicture = false;
};
