#pragma once

#include <cmlib/picture_info.h>
#include <platform/export.h>
#include <platform/records.h>
#include <platform/result.h>

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <vector>

class QIODevice;
class QPainter;
class QPixmap;

namespace platform {
class Archive;
class Storage;
} // namespace platform

/// TrimmingFilter was called on an empty picture.
inline constexpr HRESULT kErrorNoPicture = static_cast<HRESULT>(0x81000003);
/// A codec's verdict on an embedded picture after which LoadEx does not try the main picture.
inline constexpr HRESULT kErrorCodecRefused = static_cast<HRESULT>(0x81000007);

/// Which picture of a file CCMDIB::Load decodes.
enum LoadMode : int { kLoadMain = 0, kLoadEmbedded = 1 };

/// The flags of CCMDIB::LoadEx and CCMDIB::ResizeAndRotate: one of the first four, and perhaps the last.
enum ThumbnailFlags : int {
    kThumbStretch = 0,    ///< exactly the size
    kThumbFit = 1,        ///< inside the size, between black bars
    kThumbFitHeight = 2,  ///< the size's height, and no wider than the picture's shape needs
    kThumbUntouched = 3,  ///< neither trimmed, turned nor scaled
    kThumbUnturned = 0x20 ///< ignores the Exif orientation
};

/// The mode bits of CCMDIB::ResizeFilter.
enum ScaleMode : int {
    kScaleStretch = 0,
    kScaleFit = 1,             ///< keeps the shape, between black bars
    kScaleFitWidePixels = 2,   ///< as kScaleFit; the portable scaler counts the width 1.125 times
    kScaleFitNarrowPixels = 3, ///< as kScaleFit; the portable scaler counts the width 0.9375 times
    kScaleNearest = 0x10,
    kScalePortable = 0x40, ///< the integer box scaler in place of the cubic one
};

/// The format words of CCMDIB::Save. The extension picks the file format; only kSaveForDvCamera changes anything.
enum SaveFormat : int {
    kSavePlain = 0,
    kSaveWallpaper = 2,
    kSaveForDvCamera = 32, ///< a baseline 4:2:2 JPEG with an Exif header and a thumbnail
    kSaveEdited = 0x8000,
    kSaveDefault = 0x18000,
};

/// What CCMDIB::ReplaceExifImage does with the orientation tag.
enum ReplaceOption : int { kKeepOrientation = 0, kResetOrientation = 1 };

/// Where the shooting time of CCMDIB::GetTime comes from.
enum TimeSource : int { kTimeFromPicture = 16, kTimeFromFile = 32 };

/// The bits of CCMDIB::SetPluginLevel: which codec plug-ins an object asks.
enum PluginLevel : int {
    kPluginsEditable = 1, ///< *.kxc
    kPluginsPreview = 2,  ///< *.kxd, then *.vcp
    kPluginsVideo = 4,    ///< *.vcp
};

/// What CCMDIB::GetIconFromBinary extracts.
enum IconOption : int { kIconColors = 0, kIconMask = 1 };

/// The size of the thumbnail that an Exif file carries.
inline constexpr QSize kExifThumbnailSize(160, 120);

/// The suite's picture: a bitmap header, a colour table, and rows of blue, green and red that are stored bottom-up
/// and padded to four bytes. Coordinates count from the top left. Files are read and written through the codec
/// plug-ins of the program folder; a failed save leaves the destination as it was.
///
/// A picture owns its memory: copying copies the pixels, moving is free. One thread at a time may change an object.
/// Different objects work side by side on any threads.
class PICTAVO_API CCMDIB
{
public:
    /// An empty picture that asks every codec plug-in.
    CCMDIB();
    /// As Init without pixels. The object asks the `.kxc` plug-ins only.
    CCMDIB(QSize size, int bits);
    /// A copy that asks the `.kxc` plug-ins only. Assignment leaves the target's plug-in level alone.
    CCMDIB(const CCMDIB& source);
    CCMDIB(CCMDIB&& source) noexcept;
    CCMDIB& operator=(const CCMDIB& source);
    CCMDIB& operator=(CCMDIB&& source) noexcept;
    virtual ~CCMDIB();

    // Making a picture

    /// Drops the picture.
    void Empty();
    /// A black picture of 1, 4, 8, 16, 24 or 32 bits, ready to be written to.
    HRESULT Create(QSize size, int bits = 24);
    /// A picture with a copy of `pixels`. Without them it has a header only, until CreateSection or SetExternalDIB.
    HRESULT Init(QSize size, int bits, std::span<const uint8_t> pixels = {});
    /// As Init with pixels, but the picture takes over the bytes of `pixels` instead of copying them.
    HRESULT Init(QSize size, int bits, QByteArray&& pixels);
    /// Gives back the array that Init took over, cut to the picture's bytes, and leaves the picture empty; a null
    /// array, and no change, when the pixels lie elsewhere by now.
    QByteArray TakePixelArray();
    /// Gives black pixels to a picture that has a header only, and returns them; null for any other picture.
    uint8_t* CreateSection();
    /// Takes a copy of `header` and of `pixels`, as far as they are given. False when they do not match.
    bool SetExternalDIB(std::span<const uint8_t> pixels, const BITMAPINFOHEADER* header = nullptr);
    /// Takes a copy of a packed bitmap (header, colour table, pixels). False when it is malformed.
    bool AttachMemory(std::span<const uint8_t> packed);
    /// Becomes a copy of `source`. E_FAIL, and no change, when that has no pixels.
    HRESULT Copy(const CCMDIB& source);
    /// The picture as one packed block; empty without pixels.
    std::vector<uint8_t> RemapToGlobalMemoryAddress() const;
    /// Writes the packed block into `memory`, which needs GetSizeHeader() + GetSizeImage() bytes.
    HRESULT RemapToContinousMemoryAddress(std::span<uint8_t> memory) const;
    /// Maps a BMP file in place of reading it. Changes to the picture do not reach the file.
    bool AttachMapFile(const QString& path);
    /// Writes a BMP file and maps it, so that changes to the pixels go to the file.
    bool CopyToMapFile(const QString& path);

    // Qt's pictures

    /// A 24-bit picture of `image`, with transparency laid over white. One pass over the pixels.
    static CCMDIB FromImage(const QImage& image);
    /// The picture as a QImage::Format_RGB32 image; null without pixels. One pass over the pixels.
    QImage ToImage() const;
    /// The picture as a pixmap. For the user-interface thread.
    QPixmap CreateBitmap() const;

    // Queries

    /// Whether there are no pixels.
    bool IsEmpty() const { return !m_pixels; }
    /// 0 without a header, -1 when the header says 0.
    int GetWidth() const;
    /// 0 without a header, -1 when the header says 0.
    int GetHeight() const;
    /// 0 without a header, -1 when the header says 0.
    int GetBitCount() const;
    /// Width and height; (0, 0) without a header.
    QSize GetDimensions() const { return {m_header.biWidth, m_header.biHeight}; }
    /// The bytes of pixel data.
    int64_t GetSizeImage() const { return m_header.biSizeImage; }
    /// The bytes of header and colour table.
    int GetSizeHeader() const;
    /// The size of a BMP file of `size` at this picture's depth.
    int64_t GetBmpFileSize(QSize size) const;
    /// The bytes of one padded row.
    static int64_t GetLineBytes(int width, int bits);
    int64_t GetLineBytes() const;
    /// The header; null when there is none.
    const BITMAPINFOHEADER* GetBitmapInfoAddress() const;
    /// The first byte of the bottom row; null without pixels.
    uint8_t* GetBitsAddress() { return m_pixels.get(); }
    const uint8_t* GetBitsAddress() const { return m_pixels.get(); }
    /// All pixel bytes.
    std::span<uint8_t> GetBits();
    std::span<const uint8_t> GetBits() const;
    /// The row of line `y`, counted from the top. The line must exist, in an uncompressed picture.
    uint8_t* GetLine(int y);
    const uint8_t* GetLine(int y) const;
    /// The colour table as 0x00RRGGBB words, or the three masks of a BI_BITFIELDS picture.
    std::span<uint32_t> GetColorTable() { return m_colors; }
    std::span<const uint32_t> GetColorTable() const { return m_colors; }
    /// The colour of a pixel; 0 outside the picture and in a compressed one.
    COLORREF GetPixel(int x, int y) const;
    /// Sets a pixel of a 24-bit picture. False for other depths and outside the picture.
    bool SetPixel(int x, int y, COLORREF color);

    // Drawing. Each gives false for an empty picture.

    /// Stretches the picture into a rectangle.
    bool Draw(QPainter* painter, QPoint position, QSize size) const;
    bool Draw(QPainter* painter, int x, int y, int width, int height) const;
    /// Draws the picture unscaled.
    bool Draw(QPainter* painter, QPoint position) const;
    bool Draw(QPainter* painter, int x, int y) const;
    /// Has the first plug-in that can do so draw the picture into `target`; E_FAIL when none can.
    HRESULT Draw(QPainter* painter, const Rect& target) const;
    /// Draws a BMP file unscaled, at the top left of `area` or in its centre. With `transparent`, the colour of its
    /// first pixel is left out.
    static bool Draw(QPainter* painter, const Rect& area, const QString& bmpPath, bool transparent, bool centre);
    /// Draws a BMP file transparently in the centre of `area`.
    static bool DrawFile(QPainter* painter, const Rect& area, const QString& bmpPath);
    /// Has the file's plug-in draw the part `source` of its picture into `target`.
    HRESULT DrawImage(const QString& path, QPainter* painter, const Rect& source, const Rect& target) const;

    // BMP data

    /// Reads one BMP file from the device's position and stops at its end. A failure leaves the picture empty.
    bool Read(QIODevice* file);
    bool Load(QIODevice* file) { return Read(file); }
    /// Writes the picture as a BMP file.
    bool Write(QIODevice* file) const;
    bool Save(QIODevice* file) const { return Write(file); }
    /// Writes a BMP file, whatever the extension. Tells the user when the file cannot be created.
    bool Save(const QString& path) const;
    /// Stores or loads the picture as a BMP file.
    void Serialize(platform::Archive& archive);
    /// Run-length encodes a picture of 4 or 8 bits, or with `rle` false expands it again.
    bool Compress(bool rle);
    /// Stores the picture and `time` as the sub-storage `name`. Without `replace`, E_FAIL when that exists.
    HRESULT WriteToStg(platform::Storage* storage, const QString& name, time_t time, bool replace) const;
    /// Reads the picture that WriteToStg stored.
    HRESULT ReadFromStg(const platform::Storage* storage, const QString& name);
    /// Reads the time that WriteToStg stored.
    static HRESULT ReadFileTimeFromStg(const platform::Storage* storage, const QString& name, time_t* time);

    // Icons

    /// Becomes the desktop's icon for the file, centred on black; 32 x 32 when a side is 0.
    HRESULT GetIconFromFile(const QString& path, int width, int height);
    /// Becomes the largest picture of an `.ico` file, or its mask (an IconOption). False when it has none.
    bool GetIconFromBinary(const QString& icoPath, int option);
    /// The data of the picture numbered `iconId`, from 1, in an `.ico` file. Empty, and E_FAIL, when it is missing.
    static QByteArray StoreIconData(const QString& icoPath, int iconId, HRESULT* result = nullptr);
    /// Stores the result of the last icon extraction, and returns it.
    bool SetIconRet(bool result) { return m_iconResult = result; }
    /// The option of the last icon extraction.
    int GetOptionFlag() const { return m_iconOption; }

    // Picture files

    /// Decodes a file into 24 bits; `mode` is a LoadMode. 0x80070032 when no plug-in takes the file, 0x8007000E when
    /// its picture is too large, E_FAIL when it cannot be decoded. A failure keeps the previous picture.
    HRESULT Load(const QString& path, int mode);
    /// As Load of the main picture, but may decode it smaller, down to `atLeast` (of the picture as it is stored).
    /// Much faster for JPEG files: use it whenever the picture is going to be scaled down.
    HRESULT LoadReduced(const QString& path, QSize atLeast);
    /// Makes an upright thumbnail, from the embedded picture when there is one. `flags` are ThumbnailFlags.
    HRESULT LoadEx(const QString& path, QSize size, int flags);
    /// Trims the picture to the shape of the file's main picture, turns it upright and scales it.
    HRESULT ResizeAndRotate(const QString& path, QSize size, int flags);
    /// Writes the format that the extension names. `format` is a SaveFormat; `extra` is written as Exif data.
    /// 0x80070070 for a full disk, 0x80070013 for a read-only volume.
    HRESULT Save(const QString& path, int format, int quality, const PictureInfoList* extra) const;
    HRESULT Save(const QString& path, int quality, const PictureInfoList* extra) const;
    /// Whether the file that the picture was last read from ended before its picture did, or was damaged part of the
    /// way through: the picture holds what came before, and the rest is filled in. Tools that write or print from
    /// such a picture say so. Load and LoadReduced set it; the codec plug-ins mark what they read.
    bool IsCutShort() const { return m_cutShort; }
    void SetCutShort(bool cutShort) { m_cutShort = cutShort; }
    /// Whether the picture file is such a file: it is decoded at a small size to tell. False when it cannot be read.
    static bool IsCutShortFile(const QString& path);
    /// Whether the file really decodes.
    bool Investigate(const QString& path) const;
    /// Whether a codec claims the file, which need not exist yet.
    bool IsSupported(const QString& path) const;

    // Writing Exif data. The two paths may be equal, and an existing destination is replaced.

    /// Writes `source` with the fields of `data` set. The main picture is not encoded again.
    HRESULT AppendExif(const QString& destination, const QString& source, const PictureInfoList* data,
                       int option = 0) const;
    /// Writes this picture with the metadata of `source`, and a new thumbnail. `option` is a ReplaceOption.
    HRESULT ReplaceExifImage(const QString& destination, const QString& source, int quality, int option) const;
    /// Writes `source` with a thumbnail of this picture. The main picture is not encoded again.
    HRESULT ReplaceThumbImage(const QString& destination, const QString& source, int quality, int option = 0) const;

    // Information about a file, without decoding it

    /// The size and depth of the main picture, and a description of its format.
    HRESULT GetInfo(const QString& path, BITMAPINFOHEADER* header, QString& description, int* ratio = nullptr) const;
    /// The record of one PictureInfoKind; 0x80070032 when the file has none.
    HRESULT GetInfo(const QString& path, tagPICTINFO* info, uint32_t kind, int* count = nullptr) const;
    /// Appends the records of all `kinds` that the file has; 0x80070032 when it has none of them.
    HRESULT GetInfo(const QString& path, PictureInfoList* list, uint32_t kinds, int* count = nullptr) const;
    /// Releases a record early. E_FAIL for a kind that is not one of kInfoAllStill.
    static HRESULT DeletePCINFO(tagPICTINFO* info);
    /// DeletePCINFO for each record.
    static HRESULT DeleteInfo(PictureInfoList* list);
    /// Whether the file carries Exif data. E_FAIL, with `*isExif` false, when no plug-in can tell.
    HRESULT IsExif(const QString& path, bool* isExif) const;
    /// The Exif orientation from 1 to 8, or 0 when none is known.
    int GetOrientationInfo(const QString& path, HRESULT* result = nullptr) const;
    /// The file's times and a TimeSource; any may be null. S_FALSE when the last write stands in for `shooting`.
    HRESULT GetTime(const QString& path, time_t* shooting, time_t* written = nullptr, time_t* created = nullptr,
                    int* source = nullptr) const;
    /// The file's last-write time; 0 when it cannot be read.
    static time_t GetUpdateTime(const QString& path);
    /// From now on the calling thread asks the disk only once for the time of the file that it is working on.
    static void LockUpdateTime();
    /// Ends LockUpdateTime.
    static void UnlockUpdateTime();

    // Codec plug-ins

    /// Begins loading the codec plug-ins on a thread of its own, so that the first picture waits less for them; later
    /// calls do nothing. Any picture that needs them before they are loaded waits as it always has.
    static void LoadCodecsAhead();
    /// Sets the PluginLevel bits. Has no effect once the object has used a plug-in.
    HRESULT SetPluginLevel(int level);
    /// The number of the object's plug-ins, plus one for the built-in BMP reader.
    int GetNumOfPlugin() const;
    /// Appends the extensions, without dots, of plug-in `index`; 0 is the built-in BMP reader.
    HRESULT GetAvailableExtentions(int index, QStringList& list) const;
    /// Appends the extensions of all plug-ins, with repeats.
    HRESULT GetAllAvailableExtentions(QStringList& list) const;
    /// Binds the object to its plug-ins, none of which has a notice to show.
    HRESULT GetCopyrigth(int index, const QString& text) const;

    // Filters. The result goes to `dest`, or without one replaces this picture.

    /// Converts to `bits`, which must be 24.
    HRESULT RecolorFilter(int bits, CCMDIB* dest = nullptr);
    /// Scales to `size`; `mode` has ScaleMode bits. This picture becomes 24 bits deep even when `dest` is given.
    HRESULT ResizeFilter(QSize size, CCMDIB* dest, int mode);
    /// Scales into the pixels that `target` already has.
    HRESULT ResizeFilter2(CCMDIB* target, int mode) const;
    /// Modes 1 and 2 (and 17 and 18) replace each odd line of a video still by the mean of its neighbours.
    HRESULT StillFilter(uint32_t mode, CCMDIB* dest = nullptr);
    /// Makes a 24-bit picture grey.
    HRESULT GrayFilter();
    /// Lightens a 24-bit picture by `percent` toward white.
    HRESULT DensityFilter(int percent);
    /// Crops to `bounds`, whose right and bottom are INCLUSIVE here, unlike those of any other Rect.
    HRESULT TrimmingFilter(const Rect& bounds, CCMDIB* dest = nullptr);
    /// Turns clockwise by 0, 90, 180, 270 or -90 degrees.
    HRESULT RotationFilter(int degrees, uint32_t reserved = 0, CCMDIB* dest = nullptr);
    /// Turns and mirrors upright from Exif orientation 2 to 8. Does nothing for 1 (S_FALSE) or a code that is not an
    /// orientation (E_INVALIDARG).
    HRESULT RotationFilter2(int exifOrientation, CCMDIB* dest = nullptr);

    /// Shows the system's text for `code` in a message box.
    static HRESULT ErrorMessageBox(HRESULT code);

protected:
    /// Whether the file is an uncompressed BMP.
    virtual bool IsLocalSupported(const QString& path) const;
    /// Whether one of the object's plug-ins claims the file.
    virtual bool IsPluginSupported(const QString& path) const;

private:
    HRESULT adopt(const BITMAPINFOHEADER& header, std::vector<uint32_t> colors, std::span<const uint8_t> pixels);
    /// The header and colour table of a new picture; E_INVALIDARG when `given` bytes of pixels fall short of it.
    static HRESULT headerFor(QSize size, int bits, size_t given, BITMAPINFOHEADER* header,
                             std::vector<uint32_t>* colors);
    bool readBitmap(std::span<const uint8_t> data, bool hasFileHeader);
    bool mapFile(const QString& path, bool writeThrough);
    /// The plug-in level, which is fixed from the first call on.
    int usePlugins() const;

    BITMAPINFOHEADER m_header{};
    std::vector<uint32_t> m_colors;
    std::shared_ptr<uint8_t> m_pixels; ///< never shared; the deleter frees or unmaps them
    int m_pluginLevel = kPluginsEditable | kPluginsPreview;
    mutable std::atomic<bool> m_pluginsUsed = false;
    int m_iconOption = kIconColors;
    bool m_iconResult = false;
    bool m_cutShort = false;
};

/// Whether the processor has the MMX instructions.
PICTAVO_API bool CMTLIsMMX();
