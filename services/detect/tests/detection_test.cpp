// The detector with the installed engines, as an outside caller uses it.

#include <sensorix/engine.h>
#include <sensorix/sensorix.h>

#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int kRecords = 8;
/// The size argument that stands for the size of the data.
constexpr int32_t kWhole = std::numeric_limits<int32_t>::min();

/// A public-domain portrait of one person, which the build copies from Debian's python-matplotlib-data.
QImage Portrait()
{
    const QImage portrait(support::TestOnlyFile(QStringLiteral("sensorix/portrait.jpg")));
    EXPECT_FALSE(portrait.isNull());
    return portrait;
}

/// The portrait as large as it fits, in the middle of a grey picture of `size`.
QImage OnCanvas(const QImage& portrait, QSize size)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(QColor(128, 128, 128));
    const QImage fitted = portrait.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    return canvas;
}

QByteArray Encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format));
    return bytes;
}

/// Records that a failed call must leave as they are.
std::vector<DETECTtag> MarkedRecords()
{
    std::vector<DETECTtag> records(kRecords);
    for (DETECTtag& record : records)
        std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
    return records;
}

bool Untouched(const std::vector<DETECTtag>& records)
{
    const std::vector<DETECTtag> marked = MarkedRecords();
    return std::memcmp(records.data(), marked.data(), records.size() * sizeof(DETECTtag)) == 0;
}

struct Detection
{
    HRESULT result = E_FAIL;
    std::vector<DETECTtag> records = MarkedRecords();

    std::vector<DETECTtag> accepted() const
    {
        std::vector<DETECTtag> found;
        std::ranges::copy_if(records, std::back_inserter(found), [](const DETECTtag& r) { return r.judgement != 0; });
        return found;
    }
};

Detection Detect(int32_t flags, const QByteArray& data, const char* type = "", int32_t size = kWhole)
{
    Detection detection;
    int32_t initialised = E_FAIL;
    FacePartsDetection* context = InitFacePartsDetection(nullptr, flags, &initialised);
    EXPECT_NE(context, nullptr);
    EXPECT_EQ(initialised, S_OK);
    detection.result = DetectFaceParts(context, reinterpret_cast<const unsigned char*>(data.constData()), type,
                                       size == kWhole ? static_cast<int32_t>(data.size()) : size, 0, kRecords,
                                       detection.records.data());
    EXPECT_EQ(ExitDetection(context), S_OK);
    return detection;
}

Detection DetectFile(const QString& path)
{
    return Detect(DETECT_FROM_FILE, QFile::encodeName(path));
}

bool Contains(const DETECTRECT& outer, const DETECTRECT& inner)
{
    const int x = (inner.left + inner.right) / 2;
    const int y = (inner.top + inner.bottom) / 2;
    return inner.right > inner.left && x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom;
}

/// One accepted face, the best candidate, with an eye inside it.
void ExpectOneFace(const Detection& detection)
{
    ASSERT_EQ(detection.result, S_OK);
    const std::vector<DETECTtag> accepted = detection.accepted();
    ASSERT_EQ(accepted.size(), 1u);
    const DETECTtag& face = accepted[0];
    EXPECT_EQ(face.used, 1);
    EXPECT_EQ(face.judgement, 1u);
    EXPECT_TRUE(face.parts & DETECT_PART_FACE);
    EXPECT_TRUE(Contains(face.face, face.leftEye) || Contains(face.face, face.rightEye));
    EXPECT_EQ(detection.records[0].used, 1);
    for (const DETECTtag& record : detection.records)
        EXPECT_LE(record.score, detection.records[0].score);
}

/// What lies in the private temporary folder and beside it.
QStringList TemporaryFiles()
{
    const QString privateFolder = platform::PrivateTempFolder();
    QStringList files = support::ListFolder(privateFolder);
    for (const QString& name : support::ListFolder(QDir::tempPath())) {
        if (QDir::tempPath() + u'/' + name != privateFolder)
            files.append(QDir::tempPath() + u'/' + name);
    }
    return files;
}

} // namespace

TEST(Detection, FindsTheFaceOfAPortraitOnWideAndTallCanvases)
{
    const QImage portrait = Portrait();
    for (const QSize canvas : {QSize(900, 600), QSize(600, 900)}) {
        SCOPED_TRACE(canvas.width());
        const QString path =
            support::SavePicture(QStringLiteral("canvas-%1.jpg").arg(canvas.width()), OnCanvas(portrait, canvas));
        ExpectOneFace(DetectFile(path));
    }
}

TEST(Detection, TurnsThePictureUprightByItsOrientation)
{
    // Stored a quarter turn to the left, the face is found only when the orientation is obeyed.
    const QImage sideways = OnCanvas(Portrait(), QSize(900, 600)).transformed(QTransform().rotate(-90));
    ExpectOneFace(DetectFile(support::SavePicture(QStringLiteral("turned.jpg"), sideways, {"Orientation#=6"})));
    const Detection unturned = DetectFile(support::SavePicture(QStringLiteral("plain.jpg"), sideways));
    EXPECT_EQ(unturned.result, S_OK);
    EXPECT_TRUE(unturned.accepted().empty());
}

TEST(Detection, ReadsJpegAndBmpBytesInMemory)
{
    const QImage canvas = OnCanvas(Portrait(), QSize(900, 600));
    ExpectOneFace(Detect(DETECT_FROM_MEMORY, Encoded(canvas, "JPG"), "jpg"));
    ExpectOneFace(Detect(DETECT_FROM_MEMORY, Encoded(canvas, "BMP"), "bmp"));
    // Only "bmp" is attached as it is; any other type, "BMP" too, goes through a file.
    ExpectOneFace(Detect(DETECT_FROM_MEMORY, Encoded(canvas, "BMP"), "BMP"));
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

TEST(Detection, AcceptsNothingInAGradient)
{
    QImage gradient(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, 128));
    const Detection detection = DetectFile(support::SavePicture(QStringLiteral("gradient.png"), gradient));
    EXPECT_EQ(detection.result, S_OK);
    EXPECT_TRUE(detection.accepted().empty());
}

TEST(Detection, AcceptsNothingInLandscapesWhosePatternsLookLikeFaces)
{
    // Blinds, leaves and raindrops, in which one face cascade alone saw faces.
    for (const char* name : {"Blinds.jpg", "Garden.jpg", "RainDrops.jpg", "FreshFlower.jpg"}) {
        SCOPED_TRACE(name);
        const Detection detection =
            DetectFile(QStringLiteral("/usr/share/backgrounds/mate/nature/") + QLatin1String(name));
        EXPECT_EQ(detection.result, S_OK);
        EXPECT_TRUE(detection.accepted().empty());
    }
}

TEST(Detection, FindsTheSmallFacesOfAGroup)
{
    // Six copies of the portrait side by side, their faces some 30 pixels wide in the frame of 640 x 480, as at the
    // back of a group photo.
    const QImage portrait = Portrait();
    QImage group(1280, 960, QImage::Format_RGB32);
    group.fill(QColor(96, 120, 80));
    const QImage small = portrait.scaledToWidth(120, Qt::SmoothTransformation);
    QPainter painter(&group);
    std::vector<QRect> places;
    for (int i = 0; i < 6; ++i) {
        const QPoint at(60 + (i % 3) * 420, 180 + (i / 3) * 380);
        painter.drawImage(at, small);
        places.emplace_back(at, small.size());
    }
    painter.end();
    const Detection detection = DetectFile(support::SavePicture(QStringLiteral("group.jpg"), group));
    ASSERT_EQ(detection.result, S_OK);
    int found = 0;
    for (const QRect& place : places)
        found += std::ranges::any_of(detection.accepted(), [&](const DETECTtag& face) {
            // The records are in the frame of 640 x 480, half the picture's size.
            return place.contains(QPoint(face.face.left + face.face.right, face.face.top + face.face.bottom));
        });
    EXPECT_GE(found, 4);
}

TEST(Detection, RefusesBadPicturesAndArgumentsWithoutTouchingTheRecords)
{
    const QByteArray bmp = Encoded(QImage(support::QuarterPicture(QSize(64, 48))), "BMP");
    const QByteArray jpeg = Encoded(support::QuarterPicture(QSize(64, 48)), "JPG");
    struct Case
    {
        const char* what;
        int32_t flags;
        QByteArray data;
        const char* type;
        int32_t size;
    };
    const Case cases[] = {
        {"missing file", DETECT_FROM_FILE, QFile::encodeName(support::TestPath("missing.jpg")), "", kWhole},
        {"cut-off BMP", DETECT_FROM_MEMORY, bmp.left(bmp.size() / 2), "bmp", kWhole},
        {"BMP longer than its size", DETECT_FROM_MEMORY, bmp, "bmp", static_cast<int32_t>(bmp.size() - 1)},
        {"type with a path", DETECT_FROM_MEMORY, jpeg, "../x", kWhole},
        {"type with a dot", DETECT_FROM_MEMORY, jpeg, "x.jpg", kWhole},
        {"empty type", DETECT_FROM_MEMORY, jpeg, "", kWhole},
        {"undecodable bytes", DETECT_FROM_MEMORY, QByteArray(100, 'x'), "jpg", kWhole},
        {"negative size", DETECT_FROM_MEMORY, jpeg, "jpg", -5},
        {"neither flag", 0, jpeg, "jpg", kWhole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Detection detection = Detect(c.flags, c.data, c.type, c.size);
        EXPECT_LT(detection.result, 0);
        EXPECT_TRUE(Untouched(detection.records));
        EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(' ').toStdString();
    }
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({"*.x", "defcpt*"}, QDir::AllEntries).isEmpty());

    int32_t result = 0;
    FacePartsDetection* context = InitFacePartsDetection(nullptr, DETECT_FROM_MEMORY, &result);
    std::vector<DETECTtag> records = MarkedRecords();
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    EXPECT_EQ(DetectFaceParts(context, bytes, "jpg", jpeg.size(), 0, -1, records.data()), E_INVALIDARG);
    EXPECT_EQ(DetectFaceParts(context, bytes, "jpg", jpeg.size(), 0, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(DetectFaceParts(nullptr, bytes, "jpg", jpeg.size(), 0, 1, records.data()), E_INVALIDARG);
    EXPECT_TRUE(Untouched(records));
    EXPECT_EQ(ExitDetection(context), S_OK);
    EXPECT_EQ(ExitDetection(nullptr), E_INVALIDARG);
}

TEST(Detection, AMissingCascadeFailsTheInitialisation)
{
    int32_t result = S_OK;
    FacePartsDetection* context =
        InitFacePartsDetection(QFile::encodeName(support::MakeFolder("empty")).constData(), DETECT_FROM_FILE, &result);
    ASSERT_NE(context, nullptr);
    EXPECT_LT(result, 0);
    EXPECT_EQ(ExitDetection(context), S_OK);
}

TEST(Detection, StatesWhatTheEnginesCanDo)
{
    int32_t bits = 0;
    EXPECT_EQ(GetFacePartsDetectionCapability(&bits, nullptr, nullptr), S_OK);
    EXPECT_EQ(bits, FACEPARTS_FINDS_FACES | FACEPARTS_FINDS_EYES | FACEPARTS_FINDS_MOUTHS | FACEPARTS_CONFIRMS_FACES);
}

TEST(MainRegion, BoundsWhatStandsOutAndNothingInAPlainPicture)
{
    DETECTRECT region{1, 2, 3, 4};
    const QString plain = support::SavePicture(QStringLiteral("plain.png"), support::FlatPicture({400, 300}, Qt::gray));
    ASSERT_EQ(OvDetExtractRect(QFile::encodeName(plain).constData(), &region), S_OK);
    EXPECT_EQ(region, (DETECTRECT{640, 480, -2, -2}));

    // A red disc on grey, above and below the middle of a picture that is not 4:3; the region is told at 640 x 480.
    for (const int centreY : {150, 450}) {
        SCOPED_TRACE(centreY);
        QImage picture = support::FlatPicture({800, 600}, QColor(128, 128, 128));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(QPoint(400, centreY), 60, 60);
        painter.end();
        const QString path = support::SavePicture(QStringLiteral("disc-%1.png").arg(centreY), picture);
        ASSERT_EQ(OvDetExtractRect(QFile::encodeName(path).constData(), &region), S_OK);
        // The disc spans 272 to 368 across and 0.8 times its centre, plus or minus 48, down.
        const int discY = centreY * 480 / 600;
        EXPECT_LE(region.left, 272);
        EXPECT_GE(region.right, 368);
        EXPECT_LE(region.top, discY - 48);
        EXPECT_GE(region.bottom, discY + 48);
        EXPECT_EQ((region.top + region.bottom) / 2 < 240, centreY < 300);
        EXPECT_LT(region.right - region.left, 400);
    }

    EXPECT_EQ(OvDetExtractRect(QFile::encodeName(support::TestPath("missing.png")).constData(), &region) < 0, true);
}
