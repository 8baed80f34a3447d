// Writes the seed corpus of each fuzz target into FOLDER/<target>/, made with the suite's own encoders: small
// pictures in every form that the readers know, so that fuzzing starts from files that reach deep into them.

#include "accounts.h"
#include "autoplay_file.h"
#include "exif_io.h"
#include "jpeg_codec.h"
#include "tiff_codec.h"

#include <cmlib/dib.h>
#include <dvframes/dv_frames.h>
#include <platform/compound_file.h>
#include <platform/field_escape.h>
#include <retouchdoc/layout_definition.h>
#include <retouchdoc/photo_document.h>
#include <vexcodec/dvcodec.h>
#include <webalbum/upload_record.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cstdio>

namespace {

QDir g_root;

void Put(const char* target, const QString& name, const QByteArray& bytes)
{
    g_root.mkpath(QString::fromLatin1(target));
    QFile file(g_root.filePath(QString::fromLatin1(target) + u'/' + name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

/// A small picture with a gradient and a few flat areas, so that every coding has something to do.
CCMDIB Picture(QSize size)
{
    CCMDIB picture;
    picture.Create(size, 24);
    for (int y = 0; y < size.height(); ++y) {
        uint8_t* row = picture.GetLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const bool flat = x < size.width() / 3;
            row[3 * x] = uint8_t(flat ? 40 : x * 255 / size.width());
            row[3 * x + 1] = uint8_t(flat ? 90 : y * 255 / size.height());
            row[3 * x + 2] = uint8_t(flat ? 200 : (x + y) * 8);
        }
    }
    return picture;
}

/// A paletted picture of bands, with a grey ramp as its colour table.
CCMDIB Paletted(QSize size, int bits)
{
    CCMDIB picture;
    const std::vector<uint8_t> zeros(size_t((size.width() * bits + 31) / 32 * 4 * size.height()), 0);
    picture.Init(size, bits, zeros);
    const std::span<uint32_t> colors = picture.GetColorTable();
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = uint32_t(i * 255 / std::max<size_t>(1, colors.size() - 1)) * 0x010101u;
    const int levels = 1 << bits;
    for (int y = 0; y < size.height(); ++y) {
        uint8_t* row = picture.GetLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int value = (x / 3 + y) % levels;
            const int bit = x * bits;
            row[bit / 8] = uint8_t(row[bit / 8] | value << (8 - bits - bit % 8));
        }
    }
    return picture;
}

QByteArray Bmp(const CCMDIB& picture, bool rle)
{
    CCMDIB copy = picture;
    if (rle)
        copy.Compress(true);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    copy.Write(&buffer);
    return bytes;
}

QByteArray Jpeg(const CCMDIB& picture, framelode::Subsampling subsampling = framelode::Subsampling::Default)
{
    QByteArray bytes;
    framelode::EncodeJpeg(picture, 85, subsampling, bytes);
    return bytes;
}

/// A file with the Exif directories that the reader knows, and a thumbnail unless it is empty.
QByteArray WithExif(const QByteArray& file, const QByteArray& thumbnail)
{
    TiffInfo main;
    main.orientation = uint16_t(6);
    main.make = QStringLiteral("Maker");
    main.model = QStringLiteral("Model 1");
    main.xResolution = main.yResolution = ExifRational{72, 1};
    ExifInfo exif;
    exif.dateTimeOriginal = QStringLiteral("2024:05:06 07:08:09");
    exif.exposureTime = ExifRational{1, 125};
    GpsInfo gps;
    gps.latitudeRef = QStringLiteral("N");
    gps.latitude = std::array<ExifRational, 3>{ExifRational{35, 1}, ExifRational{40, 1}, ExifRational{0, 1}};
    const PictureInfoList records = {{kInfoMainIfd, main}, {kInfoExif, exif}, {kInfoGps, gps}};
    framelode::MetadataChange change;
    change.records = &records;
    change.thumbnail = thumbnail.isEmpty() ? nullptr : &thumbnail;
    change.pixelSize = QSize(48, 32);
    QByteArray out;
    FLXApplyMetadata(file, change, out);
    return out;
}

QByteArray Png(QSize size, QImage::Format format)
{
    QImage image = Picture(size).ToImage().convertToFormat(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ProjectHead(const char* version, int32_t width, int32_t height)
{
    QByteArray bytes = QByteArray("zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver") + version + "_aQHb7J";
    char size[8];
    qToLittleEndian(width, size);
    qToLittleEndian(height, size + 4);
    return bytes + QByteArray(size, 8) + QByteArray(24, '\0');
}

QByteArray ThumbnailRow(int32_t width, int32_t height, int32_t pictureWidth, int32_t pictureHeight)
{
    QByteArray bytes;
    for (const int32_t value : {width, height, pictureWidth, pictureHeight, int32_t(24)}) {
        char le[4];
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    }
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int i = 0; i < stride * height; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

/// A WAVE file of a short rising tone; `extra` goes in a chunk of its own before the sound.
QByteArray Wave(int channels, int rate, int bits, const QByteArray& extra = {})
{
    const int frames = 200;
    QByteArray sound;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const int32_t value = int32_t((f * 997 + c * 331) % 2000 - 1000) << 20;
            for (int b = 0; b < bits / 8; ++b)
                sound.append(char(bits == 8 ? ((value >> 24) + 128) : value >> (32 - bits + 8 * b)));
        }
    const auto word = [](QByteArray& to, uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b)
            to.append(char(value >> (8 * b)));
    };
    QByteArray body = "WAVEfmt ";
    word(body, 16, 4);
    word(body, 1, 2);
    word(body, uint32_t(channels), 2);
    word(body, uint32_t(rate), 4);
    word(body, uint32_t(rate * channels * bits / 8), 4);
    word(body, uint32_t(channels * bits / 8), 2);
    word(body, uint32_t(bits), 2);
    if (!extra.isEmpty()) {
        body += "LIST";
        word(body, uint32_t(extra.size()), 4);
        body += extra;
        if (extra.size() % 2)
            body.append('\0');
    }
    body += "data";
    word(body, uint32_t(sound.size()), 4);
    body += sound;
    QByteArray file = "RIFF";
    word(file, uint32_t(body.size()), 4);
    return file + body;
}

} // namespace

int main(int argc, char** argv)
{
    // The retouch program's pages are drawn for their previews.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    g_root.mkpath(QStringLiteral("."));

    const CCMDIB colour = Picture(QSize(48, 32));
    const QByteArray baseline = Jpeg(colour);
    const QByteArray thumbnail = Jpeg(Picture(QSize(16, 12)));
    Put("jpeg", QStringLiteral("baseline.jpg"), baseline);
    Put("jpeg", QStringLiteral("horizontal.jpg"), Jpeg(colour, framelode::Subsampling::Horizontal));
    Put("jpeg", QStringLiteral("cut.jpg"), baseline.left(baseline.size() * 2 / 3));
    Put("jpeg_eighth", QStringLiteral("baseline.jpg"), baseline);
    Put("jpeg_eighth", QStringLiteral("horizontal.jpg"), Jpeg(colour, framelode::Subsampling::Horizontal));
    Put("jpeg_eighth", QStringLiteral("cut.jpg"), baseline.left(baseline.size() * 2 / 3));

    QByteArray tiff;
    framelode::EncodeTiff(colour, tiff);
    Put("tiff", QStringLiteral("lzw.tif"), tiff);

    Put("exif", QStringLiteral("exif.jpg"), WithExif(baseline, thumbnail));
    Put("exif", QStringLiteral("exif.tif"), WithExif(tiff, thumbnail));
    Put("exif", QStringLiteral("plain.jpg"), baseline);
    Put("exif_thumbnail", QStringLiteral("exif.jpg"), WithExif(baseline, thumbnail));
    Put("exif_thumbnail", QStringLiteral("no-thumbnail.jpg"), WithExif(baseline, QByteArray()));
    Put("exif_thumbnail", QStringLiteral("plain.jpg"), baseline);
    Put("pixtell", QStringLiteral("exif.jpg"), WithExif(baseline, thumbnail));
    Put("pixtell", QStringLiteral("plain.jpg"), baseline);
    Put("pixtell", QStringLiteral("lzw.tif"), tiff);
    Put("dpof", QStringLiteral("exif.jpg"), WithExif(baseline, thumbnail));
    Put("dpof", QStringLiteral("AUTPRINT.MRK"),
        "[HDR]\r\nGEN REV = 01.10\r\nGEN CRT = \"Camera\" -01.00\r\nUSR NAM = \"\x93\x8C\"\r\n\r\n"
        "[JOB]\r\nPRT PID = 001\r\nPRT TYP = STD\r\nPRT QTY = 002\r\nIMG FMT = EXIF2 -J\r\n"
        "<IMG SRC = \"../DCIM/100SHOTS/SHOT0001.JPG\">\r\nCFG DSC = \"DATE\"\r\nVUQ RGN = BGN\r\n"
        "VUQ VNM = \"VENDOR\"\r\nVUQ RGN = END\r\n\r\n[JOB]\r\nPRT PID = 002\r\nPRT TYP = IDX\r\n"
        "IMG FMT = EXIF2 -J\r\n<IMG SRC = \"../DCIM/100SHOTS/SHOT0001.JPG\">\r\nIMG SRC = \"../X/Y.JPG\"\r\n");

    Put("png", QStringLiteral("rgb.png"), Png(QSize(24, 16), QImage::Format_RGB888));
    Put("png", QStringLiteral("alpha.png"), Png(QSize(24, 16), QImage::Format_ARGB32));
    Put("png", QStringLiteral("grey.png"), Png(QSize(24, 16), QImage::Format_Grayscale8));
    Put("png", QStringLiteral("indexed.png"), Png(QSize(24, 16), QImage::Format_Indexed8));

    const std::pair<const char*, QByteArray> bitmaps[] = {
        {"24.bmp", Bmp(colour, false)},
        {"8.bmp", Bmp(Paletted(QSize(20, 10), 8), false)},
        {"4.bmp", Bmp(Paletted(QSize(20, 10), 4), false)},
        {"1.bmp", Bmp(Paletted(QSize(20, 10), 1), false)},
        {"rle8.bmp", Bmp(Paletted(QSize(20, 10), 8), true)},
        {"rle4.bmp", Bmp(Paletted(QSize(20, 10), 4), true)},
    };
    for (const auto& [name, bytes] : bitmaps) {
        Put("bmp", QString::fromLatin1(name), bytes);
        Put("retouch_bmp", QString::fromLatin1(name), bytes);
        Put("pixtell", QString::fromLatin1(name), bytes);
        Put("dvstillo_bmp", QString::fromLatin1(name), bytes);
    }

    for (const bool pal : {false, true}) {
        std::vector<uint8_t> frame;
        dvframes::EncodeFrame(colour, pal, frame);
        const QByteArray bytes(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
        Put("dv_frame", pal ? QStringLiteral("pal.dvf") : QStringLiteral("ntsc.dvf"), bytes);
        if (pal)
            Put("pixtell", QStringLiteral("pal.dvf"), bytes);
        // The converter's own choices: both fields of a 4:3 frame with five pixels cut at the left and right, and the
        // first field stretched to square pixels.
        for (const auto& [name, choices] : {std::pair{"cut", QByteArray("\x11\x01\x02\0\5\0\0\0\5\0\0\0", 12)},
                                            std::pair{"square", QByteArray("\x21\x01\x08\0\0\0\0\0\0\0\0\0", 12)}})
            Put("decorvex", QStringLiteral("%1-%2.dvf").arg(QLatin1String(name), pal ? u"pal" : u"ntsc"),
                choices + bytes);
        // The codec's own requests: each size and layout once, with the vector walk, the field options, the
        // adjustment and a bitmap stored bottom-up among them.
        using namespace dvvideo;
        const uint32_t system = pal ? k625 | kSampling420 : k525 | kSampling411;
        struct Request
        {
            const char* name;
            uint32_t bits;
            uint8_t pitch, adjust;
        };
        const Request requests[] = {
            {"full-bgr24-simd", kFullSize | kBgr24 | kSimd, 0, 0},
            {"full-bgra32-up", kFullSize | kBgra32, 0x80, 0},
            {"half-yuy2", kHalfSize | kYuy2, 0, 0},
            {"half-second-uyvy", kHalfSizeSecondMethod | kUyvy, 4, 0},
            {"quarter-565-simd", kQuarterSize | kRgb565 | kSimd, 0, 0},
            {"eighth-planar", kEighthSize | kPlanarYuv, 0, 0},
            {"field-yvu-exact", kFullSize | kPlanarYvu | kFieldPicture | kExactConversion, 0x82, 0},
            {"blended-555-adjusted", kFullSize | kRgb555 | kBlendedFields, 0, 0x41},
        };
        for (const Request& request : requests) {
            QByteArray choices(8, 0);
            qToLittleEndian(request.bits | system, choices.data());
            choices[4] = char(request.pitch);
            choices[5] = char(request.adjust);
            choices[6] = 9;
            Put("dv_codec", QStringLiteral("%1-%2.dvf").arg(QLatin1String(request.name), pal ? u"pal" : u"ntsc"),
                choices + bytes);
        }
    }

    Put("thumbnail_row", QStringLiteral("fit.row"), ThumbnailRow(16, 12, 1600, 900));
    Put("thumbnail_row", QStringLiteral("exact.row"), ThumbnailRow(16, 12, 160, 120));

    Put("retouch_project", QStringLiteral("plain.qrt"), ProjectHead("1.10", 1800, 1200));
    platform::Storage root;
    root.streams[QStringLiteral("Contents")] = ProjectHead("1.00", 640, 480);
    const QString compound = g_root.filePath(QStringLiteral("compound.qrt"));
    if (SUCCEEDED(platform::WriteCompoundFile(compound, root))) {
        QFile file(compound);
        file.open(QIODevice::ReadOnly);
        Put("retouch_project", QStringLiteral("compound.qrt"), file.readAll());
        file.remove();
    }

    Put("retouch_text_style", QStringLiteral("band.txa"),
        "[Header]\r\nVersion=TEXTATTR_DEF_V1.0\r\n[Item]\r\nLICON=band.png\r\n[Font]\r\nFaceName=DejaVu Sans\r\n"
        "Width=36\r\nHeight=36\r\n[Text]\r\nFillMode=1\r\nGradColor=1, 0, (255, 0, 0), (0, 0, 255), 2\r\n"
        "[Shadow]\r\nShadowOn=1\r\nSoftness=10\r\n[Edge]\r\nEdgeOn=1\r\nWidth=3\r\n[Style]\r\nType=3\r\n"
        "LineThickness=6\r\nLinePattern=4\r\nColor=232, 145, 58\r\n[Orientation]\r\nVertText=1\r\n");
    Put("retouch_text_style", QStringLiteral("texture.txa"),
        "[header]\nversion=textattr_def_v1.0\n[Text]\nFillMode=2\nTexture=WOOD.JPG\n[Style]\nType=4\n");

    Put("wave", QStringLiteral("mono8.wav"), Wave(1, 11025, 8));
    Put("wave", QStringLiteral("stereo16.wav"), Wave(2, 44100, 16, "INFOISFT\x03\0\0\0abc"));
    Put("wave", QStringLiteral("mono24.wav"), Wave(1, 48000, 24));
    Put("wave", QStringLiteral("six32.wav"), Wave(6, 22050, 32));

    // The retouch program's own layouts, and a project on each of a few of them.
    const QDir layouts(QStringLiteral(PICTAVO_LAYOUT_FOLDER));
    int projects = 0;
    for (const QString& name : layouts.entryList({QStringLiteral("*.def")}, QDir::Files, QDir::Name)) {
        QFile file(layouts.filePath(name));
        file.open(QIODevice::ReadOnly);
        Put("retouch_layout", name, file.readAll());
        retouch::LAYOUTDEF layout;
        if (projects >= 4 || retouch::ReadLayoutDefinition(layouts.filePath(name), &layout) == 0)
            continue;
        retouch::CPhotoDoc document;
        document.ChangeLayout(layout);
        const QString project = g_root.filePath(QStringLiteral("page.qrt"));
        if (SUCCEEDED(document.WriteProject(project))) {
            QFile written(project);
            written.open(QIODevice::ReadOnly);
            Put("retouch_document", QStringLiteral("page-%1.qrt").arg(projects), written.readAll());
            written.remove();
            Put("retouch_document", QStringLiteral("contents-%1").arg(projects), document.StoreContents());
            ++projects;
        }
    }

    // The homepage creator's templates as the build packed them, its record of uploads and the uploader's accounts.
    const QDir templates(QStringLiteral(PICTAVO_TEMPLATE_FOLDER));
    for (const QString& name : templates.entryList({QStringLiteral("*.hpt")}, QDir::Files, QDir::Name)) {
        QFile file(templates.filePath(name));
        file.open(QIODevice::ReadOnly);
        Put("homepage_template", name, file.readAll());
    }
    pagorna::UploadRecord upload;
    upload.albumId = QStringLiteral("20261230101500123");
    upload.name = QStringLiteral("Trip");
    upload.server = QStringLiteral("ftp.example.org");
    upload.user = QStringLiteral("album");
    upload.albumFolder = QStringLiteral("/www/trip");
    upload.scriptFolder = QStringLiteral("/www/cgi-bin");
    upload.pictureCount = 12;
    pagorna::UploadRecord second = upload;
    second.name = QStringLiteral("Trip(2)");
    second.passive = 1;
    second.cgiFlags = 7;
    const QString records = g_root.filePath(QStringLiteral("HPInfo.dat"));
    if (pagorna::WriteUploadRecords({upload, second}, records)) {
        QFile file(records);
        file.open(QIODevice::ReadOnly);
        Put("homepage_uploads", QStringLiteral("HPInfo.dat"), file.readAll());
        file.remove();
    }
    uplinkra::Account account;
    account.albumAddress = QStringLiteral("http://www.example.org/trip/");
    account.server = QStringLiteral("ftp.example.org");
    account.user = QStringLiteral("album");
    account.albumFolder = QStringLiteral("/www/trip");
    account.scriptFolder = QStringLiteral("/www/cgi-bin");
    account.scriptAddress = QStringLiteral("http://www.example.org/cgi-bin/");
    account.passwordField = "keyring:0123456789abcdef";
    const QString accounts = g_root.filePath(QStringLiteral("FtpSetting.dat"));
    if (uplinkra::WriteAccounts({account, account}, accounts)) {
        QFile file(accounts);
        file.open(QIODevice::ReadOnly);
        Put("ftp_accounts", QStringLiteral("FtpSetting.dat"), file.readAll());
        file.remove();
    }

    // The browser's file lists for the slide show, as their blocks arrive: the text and its NUL.
    QString list = QStringLiteral("0|0|0|");
    for (const QString& path : {QStringLiteral("/home/user/photos/a.jpg"), QStringLiteral("/home/user/a|b\\c\nd.JPG"),
                                QStringLiteral("/home/user/\u5199\u771f.png")})
        list += platform::EscapeField(path) + QStringLiteral("|3|0||");
    Put("slide_file_list", QStringLiteral("three.txt"), list.toUtf8() + '\0');

    // A card's auto-play file of three jobs.
    QByteArray autoplay = slidora::AutoPlayHeader();
    autoplay += slidora::AutoPlayJob(1, 5, 0, QStringLiteral("/PRIVATE/TESS_DSC/SLIDE1/IMAGE001.JPG"));
    autoplay += slidora::AutoPlayJob(2, 10, 1, QStringLiteral("/PRIVATE/TESS_DSC/SLIDE1/IMAGE002.JPG"));
    autoplay += slidora::AutoPlayJob(3, 3, 2, QStringLiteral("/DCIM/100TESS/DSC00003.JPG"));
    Put("card_autoplay", QStringLiteral("AUTPLAY1.MRK"), autoplay);

    // The sound files come from FFmpeg's own encoder, where the program is there.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    g_root.mkpath(QStringLiteral("music_asf"));
    if (!ffmpeg.isEmpty()) {
        for (const char* channels : {"1", "2"}) {
            const QString out = g_root.filePath(QStringLiteral("music_asf/sine-%1.wma").arg(QLatin1String(channels)));
            QProcess::execute(ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("sine=frequency=440:duration=0.3"), QStringLiteral("-ac"),
                                       QLatin1String(channels), QStringLiteral("-c:a"), QStringLiteral("wmav2"),
                                       QStringLiteral("-b:a"), QStringLiteral("32k"), out});
        }
    }
    return 0;
}
