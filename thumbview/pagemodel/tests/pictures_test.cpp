#include <pagemodel/cubevault.h>
#include <pagemodel/image_decoder.h>
#include <pagemodel/thumbnail_page.h>

#include "database_gate.h"

#include <cubevaultsvg/svg_drawing.h>
#include <platform/folders.h>
#include <platform/module.h>

#include <arcalog/facade.h>
#include <cmlib/profile.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <tablink/tablink.h>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

QColor At(const PackedDib& picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y);
}

ThumbnailPtr EntryOf(const QString& path)
{
    auto entry = std::make_shared<CThumbnail>();
    EXPECT_EQ(entry->SetPath(path), 0) << path.toStdString();
    return entry;
}

/// A photo of four quarters stored on its side: upright it is 240 x 320.
QString TurnedPhoto(const QString& name = QStringLiteral("turned.jpg"))
{
    return support::SavePicture(name, support::QuarterPicture({320, 240}), {QStringLiteral("Orientation#=6")});
}

void ExpectUprightQuarters(const PackedDib& picture, QSize size)
{
    ASSERT_EQ(picture.size(), size);
    const int w = size.width(), h = size.height();
    // Turned clockwise, the blue bottom left of the stored picture comes to the top left.
    EXPECT_TRUE(support::IsNear(At(picture, w / 4, h / 4), Qt::blue, 40));
    EXPECT_TRUE(support::IsNear(At(picture, 3 * w / 4, h / 4), Qt::red, 40));
    EXPECT_TRUE(support::IsNear(At(picture, w / 4, 3 * h / 4), Qt::yellow, 40));
    EXPECT_TRUE(support::IsNear(At(picture, 3 * w / 4, 3 * h / 4), Qt::green, 40));
}

TEST(Pictures, DecodesPhotosUprightFromTheFileAndFromTheDatabase)
{
    const QString path = TurnedPhoto();
    PackedDib picture;
    ASSERT_EQ(CImageDecoder::DecodeImage(path, picture, QSize(160, 120), false, 0), 0);
    ExpectUprightQuarters(picture, {160, 120});
    EXPECT_EQ(picture.header()->biSizeImage, uint32_t(picture.stride() * 120));

    const ThumbnailPtr entry = EntryOf(path);
    entry->SetDecodeSize(QSize(160, 120));
    for (int round = 0; round < 2; ++round) {
        entry->ClearImage();
        const std::shared_ptr<const PackedDib> thumbnail = entry->GetThumbnail();
        ASSERT_TRUE(thumbnail);
        ExpectUprightQuarters(*thumbnail, {160, 120});
        EXPECT_EQ(entry->GetDecodeImageType(), DecodeKind::Picture);
    }
    _tagIMAGEDATA row;
    EXPECT_EQ(OvDBWReadImage(path, &row), S_OK);
    EXPECT_EQ(row.nThumbnailWidth, 160);

    QSize size;
    EXPECT_EQ(CImageDecoder::GetImageSize(path, size), 0);
    EXPECT_EQ(size, QSize(240, 320));
    EXPECT_EQ(entry->GetPropertySize(size), 0);
    EXPECT_EQ(size, QSize(240, 320));

    // A pending turn only reaches a picture decoded in full.
    ASSERT_EQ(CImageDecoder::DecodeImage(path, picture, QSize(0, 0), true, 18000), 0);
    EXPECT_EQ(picture.size(), QSize(240, 320));
    EXPECT_TRUE(support::IsNear(At(picture, 60, 80), Qt::green, 40));
}

TEST(Pictures, EveryOrientationIsDecodedUpright)
{
    const QImage scene = support::UprightScene();
    for (const bool embedded : {true, false}) {
        const QString folder = embedded ? QStringLiteral("embedded") : QStringLiteral("plain");
        for (const support::OrientedPicture& file : support::SaveOrientations(folder, scene, embedded)) {
            SCOPED_TRACE(file.path.toStdString());
            QSize size;
            EXPECT_EQ(CImageDecoder::GetImageSize(file.path, size), 0);
            EXPECT_EQ(size, scene.size());
            PackedDib picture;
            for (const bool useDatabase : {false, true, true}) {
                ASSERT_EQ(CImageDecoder::DecodeImage(file.path, picture, QSize(96, 64), useDatabase, 0), 0);
                EXPECT_LT(support::MeanDifference(picture.toImage(), scene), 12) << useDatabase;
            }
            // A pending turn comes on top of the upright picture.
            ASSERT_EQ(CImageDecoder::DecodeImage(file.path, picture, QSize(0, 0), false, 9000), 0);
            EXPECT_LT(support::MeanDifference(picture.toImage(), scene.transformed(QTransform().rotate(90))), 10);
            ASSERT_EQ(CImageDecoder::DecodeImage(file.path, picture, QSize(64, 96), false, -9000), 0);
            EXPECT_LT(support::MeanDifference(picture.toImage(), scene.transformed(QTransform().rotate(-90))), 12);

            // The page model's thumbnail, which the views and the focus windows show.
            const ThumbnailPtr entry = EntryOf(file.path);
            entry->SetDecodeSize(QSize(96, 64));
            const std::shared_ptr<const PackedDib> thumbnail = entry->GetThumbnail();
            ASSERT_TRUE(thumbnail);
            EXPECT_LT(support::MeanDifference(thumbnail->toImage(), scene), 12);
        }
    }
}

TEST(Pictures, APackedPictureMadeFromRowsHoldsThemWithTheirPadding)
{
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(5, 4), QSize(160, 120)}) {
        PackedDib cleared(size);
        std::vector<uint8_t> rows(cleared.pixels().size());
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = uint8_t(i * 7 + 1);
        std::memcpy(cleared.pixels().data(), rows.data(), rows.size());
        EXPECT_EQ(PackedDib(size, rows), cleared) << size.width() << "x" << size.height();
        // Rows that do not fill the picture, or a picture without a side, make none.
        EXPECT_TRUE(PackedDib(size, std::span(rows).first(rows.size() - 1)).isNull());
    }
    EXPECT_TRUE(PackedDib(QSize(0, 3), {}).isNull());
}

TEST(Pictures, APackedPictureTakesOverAnArrayOfRowsAndACopyOwnsItsBytes)
{
    for (const QSize size : {QSize(1, 1), QSize(5, 4), QSize(160, 120)}) {
        PackedDib cleared(size);
        const qsizetype count = qsizetype(cleared.pixels().size());
        QByteArray rows(count + qsizetype(sizeof(BITMAPINFOHEADER)), Qt::Uninitialized);
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i] = char(i * 7 + 1);
        // As the media database hands them: room for the header in front, which is then used in place.
        rows.remove(0, qsizetype(sizeof(BITMAPINFOHEADER)));
        const uint8_t* first = reinterpret_cast<const uint8_t*>(rows.constData());
        const PackedDib copied(size, std::span(first, size_t(count)));
        const PackedDib taken = PackedDib::TakingOver(size, QByteArray(rows));
        EXPECT_EQ(taken, copied) << size.width() << "x" << size.height();
        PackedDib inPlace = PackedDib::TakingOver(size, std::move(rows));
        EXPECT_EQ(inPlace, copied);
        EXPECT_EQ(inPlace.pixels().data(), first);
        // A count of rows other than the picture's makes none, whether there is room or not.
        EXPECT_TRUE(PackedDib::TakingOver(size, QByteArray(count + 1, 'x')).isNull());
        EXPECT_TRUE(PackedDib::TakingOver(QSize(0, 3), QByteArray()).isNull());

        // Writing through the rows of a picture after copying it leaves the copy as it was.
        PackedDib copy = inPlace;
        std::span<uint8_t> written = inPlace.pixels();
        PackedDib assigned;
        assigned = inPlace;
        written[0] ^= 0xFF;
        EXPECT_EQ(copy, copied);
        EXPECT_EQ(assigned, copied);
        EXPECT_NE(inPlace, copied);
    }
}

TEST(Pictures, ShowsIconsForWhatIsNoPictureAndTellsOfMissingFiles)
{
    const QString text = support::WriteFile(QStringLiteral("x.jpg"), "not a picture");
    const ThumbnailPtr entry = EntryOf(text);
    PackedDib picture;
    DecodeKind decodeKind = DecodeKind::None;
    uint32_t kind = 0;
    ASSERT_EQ(entry->DecodeImage(picture, QSize(160, 120), &kind, true, &decodeKind), 0);
    EXPECT_EQ(decodeKind, DecodeKind::Icon);
    EXPECT_EQ(kind, FileKind::kJpeg);
    EXPECT_EQ(picture.size(), QSize(160, 120));
    const QImage shown = support::KeepScreenshot(picture.toImage(), QStringLiteral("cubevault-icon"));
    EXPECT_LT(support::CountPixelsNear(shown, Qt::black, 8), 160 * 120);
    EXPECT_EQ(support::CountPixelsNear(shown.copy(0, 0, 20, 120), Qt::black, 8), 20 * 120);

    // Without a size an icon is drawn at its own.
    ASSERT_EQ(entry->DecodeImage(picture, QSize(0, 0), nullptr, true, &decodeKind), 0);
    EXPECT_EQ(picture.size(), QSize(32, 32));

    QFile::remove(text);
    EXPECT_EQ(entry->DecodeImage(picture, QSize(160, 120), nullptr, true, &decodeKind), 3);
    EXPECT_EQ(decodeKind, DecodeKind::Missing);
    EXPECT_FALSE(entry->GetThumbnail());
    EXPECT_FALSE(entry->IsFocusPicture());
}

TEST(Pictures, TheSvgIconsAreDrawnByTheLibraryBesideThePageModel)
{
    const platform::Module module(platform::ProgramFolder() + QStringLiteral("/libCubevaultSvg.so"));
    auto* const draw = PICTAVO_BIND(module, CVDrawSvg);
    ASSERT_TRUE(draw) << module.errorText().toStdString();
    // Into a square and a wide area: the drawing keeps its shape, as Qt's renderer draws it straight.
    for (const QSize size : {QSize(48, 48), QSize(64, 30)}) {
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QImage expected = drawn;
        const QString file = QStringLiteral(":/Cubevault/icons/folder.svg");
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            ASSERT_TRUE(draw(painter, file, QRectF(QPointF(), size)));
        }
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer renderer(file);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(QPointF(), size));
        }
        EXPECT_EQ(drawn, expected);
        EXPECT_LT(support::CountPixelsNear(drawn, Qt::transparent, 0), size.width() * size.height());
    }
    QPainter painter;
    EXPECT_FALSE(draw(painter, support::WriteFile(QStringLiteral("bad.svg"), "<svg"), QRectF(0, 0, 8, 8)));
}

TEST(Pictures, DrawsAFolderAsACollageOfItsPictures)
{
    const QString folder = support::MakeFolder(QStringLiteral("two"));
    support::SavePicture(folder + QStringLiteral("/1.png"), support::FlatPicture({64, 48}, Qt::red));
    support::SavePicture(folder + QStringLiteral("/2.png"), support::FlatPicture({64, 48}, Qt::green));
    support::WriteFile(folder + QStringLiteral("/notes.txt"), "text");
    const ThumbnailPtr entry = EntryOf(folder + QStringLiteral("/."));
    PackedDib picture;
    DecodeKind decodeKind = DecodeKind::None;
    ASSERT_EQ(entry->DecodeImage(picture, QSize(160, 120), nullptr, true, &decodeKind), 0);
    EXPECT_EQ(decodeKind, DecodeKind::Icon);
    EXPECT_EQ(entry->GetChildImageCount(), 2);
    const QImage shown = support::KeepScreenshot(picture.toImage(), QStringLiteral("cubevault-collage"));
    EXPECT_TRUE(support::IsNear(shown.pixelColor(5, 5), Qt::green));
    EXPECT_TRUE(support::IsNear(shown.pixelColor(80, 60), Qt::red));
    EXPECT_TRUE(support::IsNear(shown.pixelColor(155, 115), Qt::black));

    const ThumbnailPtr empty = EntryOf(support::MakeFolder(QStringLiteral("empty")) + QStringLiteral("/."));
    ASSERT_EQ(empty->DecodeImage(picture, QSize(40, 30), nullptr, true, nullptr), 0);
    EXPECT_EQ(support::CountPixelsNear(picture.toImage(), Qt::black, 0), 40 * 30);
    EXPECT_EQ(empty->GetChildImageCount(), 0);
    // A folder type without pictures or movies shows the folder's icon.
    ASSERT_EQ(entry->DecodeImageFromIcon(QSize(40, 30), picture, 0), 0);
    EXPECT_LT(support::CountPixelsNear(picture.toImage(), Qt::black, 8), 40 * 30);
}

/// A dull photo: dark, with little contrast and a blue cast.
QImage DullPhoto(QSize size)
{
    QImage photo = support::PhotoLikePicture(size, 3).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = photo.pixel(x, y);
            photo.setPixel(x, y, qRgb(30 + qRed(p) / 5, 30 + qGreen(p) / 5, 55 + qBlue(p) / 5));
        }
    }
    return photo;
}

struct Spread
{
    int low = 255, high = 0;
    double means[3] = {};
    double castWidth() const
    {
        return std::max({means[0], means[1], means[2]}) - std::min({means[0], means[1], means[2]});
    }
};

Spread Measure(const QImage& image)
{
    Spread s;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            for (const int v : {c.red(), c.green(), c.blue()}) {
                s.low = std::min(s.low, v);
                s.high = std::max(s.high, v);
            }
            s.means[0] += c.red();
            s.means[1] += c.green();
            s.means[2] += c.blue();
        }
    }
    for (double& mean : s.means)
        mean /= double(image.width()) * image.height();
    return s;
}

TEST(Pictures, EnhancesADullPhotoAutomatically)
{
    const QString path = support::SavePicture(QStringLiteral("dull.png"), DullPhoto({333, 250}));
    const ThumbnailPtr entry = EntryOf(path);
    PackedDib plain, enhanced;
    ASSERT_EQ(entry->DecodeImage(plain, QSize(0, 0), nullptr, false, nullptr), 0);
    ASSERT_EQ(entry->GetColorTransformImage(enhanced, QSize(0, 0), nullptr, false, nullptr), 0);
    ASSERT_EQ(enhanced.size(), QSize(333, 250));
    const Spread before = Measure(plain.toImage());
    const Spread after = Measure(enhanced.toImage());
    EXPECT_GT(after.high - after.low, 2 * (before.high - before.low));
    // The correction of the cast is bounded, so that strong colours keep their hue: beside the photo's new range it
    // is weaker by more than a third all the same.
    EXPECT_LT(after.castWidth() / (after.high - after.low), 0.6 * before.castWidth() / (before.high - before.low));

    // A request larger than the picture is corrected at its size and then scaled.
    QSize full;
    ASSERT_EQ(entry->GetPropertySize(full), 0);
    ASSERT_EQ(entry->GetColorTransformImage(enhanced, QSize(666, 500), nullptr, false, nullptr), 0);
    EXPECT_EQ(enhanced.size(), QSize(666, 500));
}

TEST(Pictures, GivesThePlainPictureWithoutTheColourLibrary)
{
    // A colour library that an earlier case loaded stays loaded, so the case runs where none has been.
    if (support::RunInOwnProcess())
        return;
    support::UseProgramFolder(support::MakeProgramFolder({}, {QStringLiteral("libTintora.so")}));
    const QString path = support::SavePicture(QStringLiteral("dull.png"), DullPhoto({64, 48}));
    const ThumbnailPtr entry = EntryOf(path);
    PackedDib plain, picture;
    ASSERT_EQ(entry->DecodeImage(plain, QSize(64, 48), nullptr, false, nullptr), 0);
    EXPECT_EQ(entry->GetColorTransformImage(picture, QSize(64, 48), nullptr, false, nullptr), 1);
    EXPECT_EQ(picture, plain);
}

TEST(Pictures, TurnsFilesAsTheRotationSettingsSay)
{
    const QString folder = support::MakeFolder(QStringLiteral("turn"));
    const QString path = support::SavePicture(folder + QStringLiteral("/a.jpg"), support::QuarterPicture({320, 240}));
    ASSERT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    const ThumbnailPtr entry = EntryOf(path);
    ASSERT_TRUE(entry->SetComment(QStringLiteral("harbour")));
    const QByteArray original = support::ReadFile(path);

    // By default a turned copy is written beside the file, and takes its rows along.
    QString newPath;
    ASSERT_EQ(entry->Rotation(9000, newPath), 0);
    EXPECT_FALSE(newPath.isEmpty());
    EXPECT_EQ(newPath, folder + QStringLiteral("/a(1).jpg"));
    EXPECT_EQ(support::ReadFile(path), original);
    EXPECT_EQ(support::ExifTag(newPath, QStringLiteral("ImageWidth")), QStringLiteral("240"));
    QString comment;
    ASSERT_EQ(OvDBWReadComment(newPath, &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("harbour"));
    EXPECT_EQ(entry->GetAngle(), 0);

    // In place, the database gets an upright thumbnail of the turned file.
    ASSERT_TRUE(CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("SaveMode"), 0));
    entry->SetDecodeSize(QSize(160, 120));
    ASSERT_TRUE(entry->GetThumbnail());
    QSize size;
    ASSERT_EQ(entry->GetPropertySize(size), 0);
    ASSERT_EQ(entry->Rotation(9000, newPath), 0);
    EXPECT_TRUE(newPath.isEmpty());
    EXPECT_EQ(support::ExifTag(path, QStringLiteral("ImageWidth")), QStringLiteral("240"));
    ASSERT_EQ(entry->GetPropertySize(size), 0);
    EXPECT_EQ(size, QSize(240, 320));
    _tagIMAGEDATA row;
    ASSERT_EQ(OvDBWReadImage(path, &row), S_OK);
    EXPECT_LE(row.nThumbnailWidth, 160);
    EXPECT_LE(row.nThumbnailHeight, 120);
    EXPECT_EQ(row.nWidth, 240);

    // A write that fails leaves the file as it was.
    const QByteArray turned = support::ReadFile(path);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    const int failed = entry->Rotation(-9000, newPath);
    EXPECT_TRUE(failed == 29 || failed == 39) << failed;
    EXPECT_EQ(entry->GetAngle(), 0);
    PackedDib pixels(QSize(8, 8));
    EXPECT_EQ(entry->Save(pixels), 29);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    EXPECT_EQ(support::ReadFile(path), turned);
}

TEST(Pictures, SavesPixelsWithTheSourcesExifData)
{
    const QString source = support::SavePicture(QStringLiteral("exif.jpg"), support::QuarterPicture({320, 240}),
                                                {QStringLiteral("Make=Pictavo")});
    const ThumbnailPtr entry = EntryOf(source);
    EXPECT_TRUE(entry->IsExif());
    EXPECT_EQ(entry->GetType(), FileKind::kJpeg | FileKind::kExifBit);
    EXPECT_EQ(entry->GetBpp(), 24);
    QSize size;
    ASSERT_EQ(entry->GetPropertySize(size), 0);
    EXPECT_EQ(size, QSize(320, 240));

    const PackedDib pixels(support::QuarterPicture({100, 50}));
    const QString copy = support::TestPath(QStringLiteral("copy.jpe"));
    ASSERT_EQ(CThumbnail::Save(source, copy, pixels), 0);
    EXPECT_EQ(support::ExifTag(copy, QStringLiteral("Make")), QStringLiteral("Pictavo"));
    EXPECT_EQ(CThumbnail::Save(source, support::MakeFolder(QStringLiteral("folder")), pixels), 1);

    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0604), 0);
    ASSERT_EQ(entry->Save(pixels), 0);
    EXPECT_EQ(support::ExifTag(source, QStringLiteral("Make")), QStringLiteral("Pictavo"));
    struct stat facts
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0604u);
    ASSERT_EQ(entry->GetPropertySize(size), 0);
    EXPECT_EQ(size, QSize(100, 50));

    const QString bitmap = support::TestPath(QStringLiteral("copy.bmp"));
    ASSERT_EQ(entry->ExchangeFileFormat(bitmap), 0);
    QSize written;
    ASSERT_EQ(CImageDecoder::GetImageSize(bitmap, written), 0);
    EXPECT_EQ(written, QSize(100, 50));
}

TEST(Database, UsesThatThreadsBeginAndEndTogetherKeepItOpenUntilTheLastEnds)
{
    // Every thumbnail begins and ends a use of its own; the database closes only with the last one.
    std::atomic<bool> closedWithinAUse = false;
    const auto useTogether = [&] {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    if (FAILED(CubevaultInitialize()) || !cubevault::gate::InUse() || !OvDBSVIsOpen())
                        closedWithinAUse = true;
                    CubevaultFinalize();
                }
            });
        }
    };
    ASSERT_EQ(CubevaultInitialize(), S_OK);
    useTogether();
    EXPECT_TRUE(OvDBSVIsOpen());
    EXPECT_EQ(CubevaultFinalize(), S_OK);
    EXPECT_FALSE(cubevault::gate::InUse());
    EXPECT_FALSE(OvDBSVIsOpen());
    useTogether();
    EXPECT_FALSE(closedWithinAUse.load());
    EXPECT_FALSE(cubevault::gate::InUse());
    EXPECT_FALSE(OvDBSVIsOpen());
}

TEST(Database, CountsUsesAndFollowsFilesOnDisk)
{
    EXPECT_EQ(CubevaultFinalize(), S_OK);
    QString comment;
    EXPECT_EQ(cubevault::gate::ReadComment(QStringLiteral("/x.jpg"), comment), 6);
    ASSERT_EQ(CubevaultInitialize(), S_OK);
    ASSERT_EQ(CubevaultInitialize(), S_OK);
    EXPECT_EQ(CubevaultFinalize(), S_OK);
    EXPECT_TRUE(cubevault::gate::InUse());
    EXPECT_EQ(CubevaultFinalize(), S_OK);
    EXPECT_FALSE(cubevault::gate::InUse());

    const QString source = support::WriteFile(QStringLiteral("a/photo.jpg"), "x");
    ASSERT_EQ(OvDBWEnrollFile(source, nullptr), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(source, QStringLiteral("kept")), S_OK);
    const QString copy = support::WriteFile(QStringLiteral("b/photo.jpg"), "x");
    EXPECT_EQ(CubevaultUpdate(source, copy), S_OK);
    ASSERT_EQ(OvDBWReadComment(copy, &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("kept"));

    // A folder that was moved on disk takes the rows of everything below it along.
    const QString moved = support::TestPath(QStringLiteral("moved"));
    ASSERT_TRUE(QFile::rename(support::TestPath(QStringLiteral("a")), moved));
    EXPECT_EQ(CThumbnail::MoveFileFromDatabase(support::TestPath(QStringLiteral("a")), moved), 0);
    ASSERT_EQ(OvDBWReadComment(moved + QStringLiteral("/photo.jpg"), &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("kept"));

    const QString card = support::MakeCard();
    EXPECT_EQ(CubevaultUpdate(copy, card + QStringLiteral("/photo.jpg")), E_INVALIDARG);
    EXPECT_EQ(CubevaultUpdate(QString(), copy), E_INVALIDARG);
    EXPECT_EQ(CThumbnail::DeleteFileFromDatabase(copy), 0);
    EXPECT_EQ(OvDBWReadComment(copy, &comment), OVDB_E_NOT_FOUND);
}

} // namespace
