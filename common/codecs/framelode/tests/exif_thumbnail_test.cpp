// The quick look for an embedded picture against Exiv2's full reading: where the look is sure that a JPEG file has
// none, Exiv2 finds none, and the embedded picture read from a file is Exiv2's in every case.

#include "exif_io.h"
#include "jpeg_codec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <string>
#include <vector>

namespace {

/// Exiv2's embedded picture of the bytes as a JPEG file; empty when it finds none or cannot read them.
QByteArray Exiv2Thumbnail(const QByteArray& bytes)
{
    try {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        auto* data = reinterpret_cast<const Exiv2::byte*>(bytes.constData());
        Exiv2::JpegImage image(Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(data, long(bytes.size()))), false);
        image.readMetadata();
        const Exiv2::DataBuf copy = Exiv2::ExifThumbC(image.exifData()).copy();
        return QByteArray(reinterpret_cast<const char*>(copy.pData_), qsizetype(copy.size_));
    } catch (...) {
        return {};
    }
}

QByteArray Segment(uint8_t marker, const QByteArray& body)
{
    QByteArray out("\xFF");
    out += char(marker);
    const int length = int(body.size()) + 2;
    out += char(length >> 8);
    out += char(length & 0xFF);
    return out + body;
}

/// A JPEG file of the segments, then a scan that nobody here decodes.
QByteArray Jpeg(const std::vector<QByteArray>& segments)
{
    QByteArray out("\xFF\xD8", 2);
    for (const QByteArray& segment : segments)
        out += segment;
    out += Segment(0xDB, QByteArray(65, '\1'));
    out += Segment(0xC0, QByteArray("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9));
    out += Segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    return out + QByteArray(64, '\x55') + QByteArray("\xFF\xD9", 2);
}

const QByteArray kSmallJpeg("\xFF\xD8\xFF\xDB\x00\x04\x01\x02\xFF\xD9", 10);

enum class Second { None, Jpeg, Strips, PastEnd, Loop };

/// The TIFF structure of an Exif segment: a first directory of `entries` short values, linked to a second one of
/// the kind asked for.
struct Tiff
{
    bool big = false;
    int entries = 2;
    int claimedEntries = -1; ///< what the directory says, where it lies
    int64_t firstAt = 8;
    Second second = Second::None;

    QByteArray bytes() const
    {
        QByteArray out;
        const auto put = [&](uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                out += char(big ? value >> (8 * (size - 1 - i)) : value >> (8 * i));
        };
        const auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
            put(tag, 2);
            put(type, 2);
            put(1, 4);
            put(value, type == 3 ? 2 : 4);
            if (type == 3)
                put(0, 2);
        };
        out += big ? "MM" : "II";
        put(42, 2);
        put(uint32_t(firstAt), 4);
        put(uint32_t(claimedEntries >= 0 ? claimedEntries : entries), 2);
        for (int i = 0; i < entries; ++i)
            entry(uint16_t(0x0112 + i), 3, 1); // Orientation and the like
        const int64_t secondAt = out.size() + 4;
        switch (second) {
        case Second::None:
            put(0, 4);
            break;
        case Second::PastEnd:
            put(0x10000, 4);
            break;
        case Second::Loop:
            put(uint32_t(firstAt), 4);
            break;
        case Second::Jpeg:
        case Second::Strips: {
            put(uint32_t(secondAt), 4);
            const bool jpeg = second == Second::Jpeg;
            const uint32_t dataAt = uint32_t(secondAt + 2 + 3 * 12 + 4);
            put(3, 2);
            entry(0x0103, 3, jpeg ? 6 : 1);
            entry(jpeg ? 0x0201 : 0x0111, 4, dataAt);
            entry(jpeg ? 0x0202 : 0x0117, 4, uint32_t(kSmallJpeg.size()));
            put(0, 4);
            out += kSmallJpeg;
            break;
        }
        }
        return out;
    }
};

QByteArray Exif(const QByteArray& tiff)
{
    return Segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

const QByteArray kJfif = Segment(0xE0, QByteArray("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14));
const QByteArray kXmp = Segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 42));

/// A real file as the suite writes it: a small photo with Exif directories, with or without a thumbnail.
QByteArray Written(bool withThumbnail)
{
    CCMDIB picture;
    picture.Create(QSize(48, 32), 24);
    QByteArray plain;
    framelode::EncodeJpeg(picture, 80, framelode::Subsampling::Default, plain);
    TiffInfo main;
    main.orientation = uint16_t(6);
    main.make = QStringLiteral("Maker");
    ExifInfo exif;
    exif.dateTimeOriginal = QStringLiteral("2024:05:06 07:08:09");
    const PictureInfoList records = {{kInfoMainIfd, main}, {kInfoExif, exif}};
    framelode::MetadataChange change;
    change.records = &records;
    QByteArray small;
    framelode::EncodeJpeg(picture, 60, framelode::Subsampling::Default, small);
    if (withThumbnail)
        change.thumbnail = &small;
    QByteArray out;
    EXPECT_EQ(framelode::ApplyMetadata(plain, change, out), S_OK);
    return out;
}

struct Case
{
    const char* name;
    QByteArray bytes;
    bool sure;      ///< the quick look decides
    bool thumbnail; ///< Exiv2 finds an embedded picture
};

std::vector<Case> Cases()
{
    const auto tiff = [](auto change) {
        Tiff t;
        change(t);
        return t.bytes();
    };
    const QByteArray little = Tiff().bytes();
    const QByteArray withJpeg = tiff([](Tiff& t) { t.second = Second::Jpeg; });
    QByteArray stray = Jpeg({kJfif, Exif(little)});
    stray.insert(2 + kJfif.size(), '\0');
    QByteArray noStart = Jpeg({Exif(little)});
    noStart[1] = '\xD7';
    const QByteArray cut = Jpeg({Exif(withJpeg)}).left(2 + 4 + 6 + 20);
    return {
        {"no metadata", Jpeg({kJfif}), true, false},
        {"written without thumbnail", Written(false), true, false},
        {"written with thumbnail", Written(true), false, true},
        {"little endian, one directory", Jpeg({kJfif, Exif(little)}), true, false},
        {"big endian, one directory", Jpeg({Exif(tiff([](Tiff& t) { t.big = true; }))}), true, false},
        {"big endian, thumbnail", Jpeg({Exif(tiff([](Tiff& t) {
             t.big = true;
             t.second = Second::Jpeg;
         }))}),
         false, true},
        {"thumbnail that is no JPEG stream", Jpeg({Exif(tiff([](Tiff& t) { t.second = Second::Strips; }))}), false,
         true},
        {"Exif after XMP", Jpeg({kXmp, Exif(withJpeg)}), false, true},
        {"Exif after XMP, one directory", Jpeg({kXmp, Exif(little)}), true, false},
        {"second Exif segment has the thumbnail", Jpeg({Exif(little), Exif(withJpeg)}), true, false},
        {"link past the end", Jpeg({Exif(tiff([](Tiff& t) { t.second = Second::PastEnd; }))}), false, false},
        {"link back to the first directory", Jpeg({Exif(tiff([](Tiff& t) { t.second = Second::Loop; }))}), false,
         false},
        {"first directory past the end", Jpeg({Exif(tiff([](Tiff& t) { t.firstAt = 4000; }))}), false, false},
        {"entries past the end", Jpeg({Exif(tiff([](Tiff& t) { t.claimedEntries = 40; }))}), false, false},
        {"too many entries", Jpeg({Exif(tiff([](Tiff& t) {
             t.entries = 300;
             t.second = Second::Jpeg;
         }))}),
         false, false},
        {"no directory at all", Jpeg({Exif(QByteArray("II*\0", 4))}), false, false},
        {"unknown byte order", Jpeg({Exif("XX" + little.mid(2))}), false, false},
        {"stray byte between segments", stray, false, false},
        {"no start of image", noStart, false, false},
        {"cut inside the Exif segment", cut, false, false},
        {"segment too short for the Exif name", Jpeg({Segment(0xE1, "Exif")}), true, false},
        {"Exif name running out of its segment", Jpeg({Segment(0xE1, "Exif") + QByteArray("\0\0", 2)}), false, false},
        {"empty", QByteArray(), false, false},
    };
}

TEST(ExifThumbnail, TheQuickLookDecidesOnlyWhereExiv2FindsNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const QByteArray expected = Exiv2Thumbnail(c.bytes);
        EXPECT_EQ(!expected.isEmpty(), c.thumbnail);
        EXPECT_EQ(framelode::ShowsNoThumbnail(c.bytes), c.sure);
        if (framelode::ShowsNoThumbnail(c.bytes)) {
            EXPECT_TRUE(expected.isEmpty());
        }
        const QString path = folder.filePath(QStringLiteral("photo.jpg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(framelode::ReadThumbnail(path), expected);
    }
}

TEST(ExifThumbnail, AStartJustReadAnswersOnlyForTheSameFileUnchanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    };
    // As the size of a picture is read: its first bytes, with the facts of the open file from before the reading.
    const auto keep = [](const QString& path, qint64 limit) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        struct stat before
        {
        };
        ASSERT_EQ(::fstat(file.handle(), &before), 0);
        const QByteArray start = file.read(limit);
        framelode::KeepStart(path, start, start.size() == file.size(), before);
    };

    // Whether the start holds the whole head or too little of it, every case gives Exiv2's embedded picture.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const qint64 limit : {qint64(32 * 1024), qint64(16)}) {
            const QString path = write("photo.jpg", c.bytes);
            keep(path, limit);
            EXPECT_EQ(framelode::ReadThumbnail(path), Exiv2Thumbnail(c.bytes)) << limit;
        }
    }

    // The start of a photo without one says nothing of a photo with one that has taken its place, nor of another
    // path, nor a second time.
    const QByteArray without = Written(false);
    const QByteArray with = Written(true);
    const QByteArray picture = Exiv2Thumbnail(with);
    ASSERT_FALSE(picture.isEmpty());
    const QString path = write("photo.jpg", without);
    keep(path, 32 * 1024);
    const QString replacement = write("replacement.jpg", with);
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(framelode::ReadThumbnail(path), picture);

    write("photo.jpg", without);
    keep(path, 32 * 1024);
    const QString other = write("other.jpg", with);
    EXPECT_EQ(framelode::ReadThumbnail(other), picture);
    EXPECT_EQ(framelode::ReadThumbnail(path), QByteArray());
}

/// Whether this process has loaded the library that reads Exif data through Exiv2.
bool ExifLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libFramelodeExif.so");
}

TEST(ExifThumbnail, OnlyAFileThatMayHoldOneLoadsTheExifLibrary)
{
    // In a process of its own, which has loaded nothing yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto look = [] {
        QTemporaryDir folder;
        const auto write = [&](const char* name, const QByteArray& bytes) {
            const QString path = folder.filePath(QString::fromLatin1(name));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                std::_Exit(2);
            file.write(bytes);
            return path;
        };
        for (const QByteArray& bytes : {Jpeg({kJfif}), Jpeg({kJfif, Exif(Tiff().bytes())}), QByteArray("text")}) {
            if (!framelode::ReadThumbnail(write("none.jpg", bytes)).isEmpty() || ExifLibraryLoaded())
                std::_Exit(3);
        }
        Tiff withJpeg;
        withJpeg.second = Second::Jpeg;
        const QByteArray camera = Jpeg({kJfif, Exif(withJpeg.bytes())});
        if (framelode::ReadThumbnail(write("camera.jpg", camera)) != Exiv2Thumbnail(camera) || !ExifLibraryLoaded())
            std::_Exit(4);
        std::_Exit(0);
    };
    EXPECT_EXIT(look(), testing::ExitedWithCode(0), "");
}

} // namespace

#pragma GCC diagnostic pop
