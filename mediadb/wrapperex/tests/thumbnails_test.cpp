#include <tablinkex/thumbnails.h>

#include <arcalog/facade.h>
#include <cmlib/dib.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <tablink/database_use.h>
#include <tablinkex/metadata.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <utime.h>

namespace {

void SetWriteTime(const QString& path, time_t time)
{
    const utimbuf times{time, time};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

ThumbnailSource SourceOf(const QString& path, QSize size, int flags = 0, CCMDIB* image = nullptr)
{
    ThumbnailSource source = ThumbnailSource::None;
    CCMDIB own;
    EXPECT_EQ(OvDBWxGetThumbnailEx(path, flags, &size, image ? image : &own, nullptr, nullptr, nullptr, &source), S_OK);
    return source;
}

TEST(Thumbnails, ComeFromTheDatabaseWhileTheyAreCurrentAndLargeEnough)
{
    const QString path = support::SavePicture(QStringLiteral("photos/a.png"), support::QuarterPicture({320, 240}));
    CCMDIB image;
    EXPECT_EQ(SourceOf(path, {160, 120}, 0, &image), ThumbnailSource::File);
    EXPECT_EQ(image.GetDimensions(), QSize(160, 120));
    _tagIMAGEDATA row;
    ASSERT_EQ(OvDBWReadImage(path, &row), S_OK);
    EXPECT_EQ(row.nThumbnailWidth, 160);
    EXPECT_EQ(row.nWidth, 320);

    EXPECT_EQ(SourceOf(path, {80, 60}, 0, &image), ThumbnailSource::Database);
    EXPECT_EQ(image.GetDimensions(), QSize(80, 60));
    EXPECT_TRUE(support::IsNear(image.ToImage().pixelColor(10, 10), Qt::red));
    EXPECT_TRUE(support::IsNear(image.ToImage().pixelColor(70, 50), Qt::yellow));

    // After an edit the row is stale; a larger request never touches it.
    SetWriteTime(path, 1'000'000'000);
    EXPECT_EQ(SourceOf(path, {80, 60}), ThumbnailSource::File);
    ASSERT_EQ(OvDBWReadImage(path, &row), S_OK);
    EXPECT_EQ(row.nThumbnailWidth, 80);
    EXPECT_EQ(SourceOf(path, {200, 150}), ThumbnailSource::File);
    ASSERT_EQ(OvDBWReadImage(path, &row), S_OK);
    EXPECT_EQ(row.nThumbnailWidth, 80);
    EXPECT_EQ(SourceOf(path, {80, 60}), ThumbnailSource::Database);

    // A null picture only brings the row up to date.
    SetWriteTime(path, 1'100'000'000);
    QSize size(160, 120);
    EXPECT_EQ(OvDBWxGetThumbnailEx(path, 0, &size, nullptr, nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(SourceOf(path, {160, 120}), ThumbnailSource::Database);
}

TEST(Thumbnails, NarrowTheRequestToThePictureInMode2)
{
    const QString path = support::SavePicture(QStringLiteral("portrait.png"), support::QuarterPicture({120, 240}));
    QSize size(160, 120);
    CCMDIB image;
    ASSERT_EQ(OvDBWxGetThumbnailEx(path, 2, &size, &image, nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(size, QSize(60, 120));
    EXPECT_EQ(image.GetDimensions(), size);
    time_t shot = -1;
    ASSERT_EQ(OvDBWxGetThumbnail(path, &image, &shot), S_OK);
    EXPECT_EQ(image.GetDimensions(), QSize(80, 60));
    EXPECT_GT(shot, 0);

    const QString wide = support::SavePicture(QStringLiteral("wide.png"), support::FlatPicture({2000, 10}, Qt::blue));
    EXPECT_EQ(SourceOf(wide, {80, 60}), ThumbnailSource::File);
    _tagIMAGEDATA row;
    EXPECT_EQ(OvDBWReadImage(wide, &row), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWxGetThumbnailEx(support::WriteFile(QStringLiteral("not.png"), "x"), 0, &size, &image, nullptr,
                                   nullptr, nullptr, nullptr),
              E_FAIL);
}

TEST(Thumbnails, RefreshKeepsTheRowsThatTheyWrote)
{
    QStringList paths;
    for (const char* name : {"unchanged.png", "changed.png", "missing.png"}) {
        paths.append(
            support::SavePicture(QStringLiteral("photos/") + QLatin1String(name), support::PhotoLikePicture({64, 48})));
        EXPECT_EQ(SourceOf(paths.back(), {80, 60}), ThumbnailSource::File);
    }
    SetWriteTime(paths[1], 1'000'000'000);
    ASSERT_TRUE(QFile::remove(paths[2]));
    const tablink::DatabaseUse use;
    ASSERT_EQ(OvDBSVRefreshFolder(support::TestPath(QStringLiteral("photos")), RefreshMode::DeleteRow), S_OK);
    _tagIMAGEDATA row;
    EXPECT_EQ(OvDBWReadImage(paths[0], &row), S_OK);
    EXPECT_EQ(OvDBWReadImage(paths[1], &row), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWReadImage(paths[2], &row), OVDB_E_NOT_FOUND);
}

TEST(Thumbnails, TakeTheEmbeddedPictureOfAnExifFileAndKeepNoRowOfIt)
{
    const QString small =
        support::SavePicture(QStringLiteral("embedded/small.jpg"), support::FlatPicture({160, 120}, Qt::blue));
    const QString embeds = QStringLiteral("ThumbnailImage<=") + small;
    const struct
    {
        const char* name;
        QStringList tags;
        bool embedded;
    } cases[] = {
        {"embedded/thumbnail.jpg", {QStringLiteral("Make=Maker"), embeds}, true},
        {"embedded/exif.jpg", {QStringLiteral("Make=Maker")}, false},
        {"embedded/plain.jpg", {}, false},
        {"embedded/plain.png", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            support::SavePicture(QString::fromLatin1(c.name), support::FlatPicture({320, 240}, Qt::red), c.tags);
        CCMDIB image;
        EXPECT_EQ(SourceOf(path, {160, 120}, 0, &image), ThumbnailSource::File);
        EXPECT_TRUE(support::IsNear(image.ToImage().pixelColor(80, 60), c.embedded ? Qt::blue : Qt::red));
        _tagIMAGEDATA row;
        EXPECT_EQ(OvDBWReadImage(path, &row), c.embedded ? OVDB_E_NOT_FOUND : S_OK);
        EXPECT_EQ(SourceOf(path, {160, 120}), c.embedded ? ThumbnailSource::File : ThumbnailSource::Database);
    }
}

TEST(Thumbnails, ServeManyFilesInTheirOrder)
{
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths.append(support::SavePicture(QStringLiteral("many/%1.png").arg(i), support::QuarterPicture({64, 48})));
    QSize size(32, 24);
    ThumbnailList images;
    ThumbnailSource source = ThumbnailSource::None;
    ASSERT_EQ(OvDBWxGetThumbnailExBatch(&paths, 0, &size, &images, &source), S_OK);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(source, ThumbnailSource::File);
    ASSERT_EQ(OvDBWxGetThumbnailExBatch(&paths, 0, &size, &images, &source), S_OK);
    EXPECT_EQ(source, ThumbnailSource::Database);
    EXPECT_EQ(images[5]->GetDimensions(), size);
    EXPECT_EQ(OvDBWxFreeThumbnailExBatch(&images), S_OK);
    EXPECT_TRUE(images.empty());

    QList<int> seen;
    EXPECT_EQ(OvDBWxGetThumbnailEx2(&paths, 0, &size,
                                    [&](CCMDIB* image, int32_t index) -> uint32_t {
                                        EXPECT_EQ(image->GetDimensions(), QSize(32, 24));
                                        seen.append(index);
                                        return index == 2 ? 7 : 0;
                                    }),
              7);
    EXPECT_EQ(seen, QList<int>({1, 2}));
}

TEST(Thumbnails, DatesOfWholeFoldersFollowTheirFiles)
{
    const QString folder = support::MakeFolder(QStringLiteral("card/DCIM"));
    const QString a = support::SavePicture(folder + QStringLiteral("/a.PNG"), support::QuarterPicture({64, 48}));
    const QString b = support::SavePicture(folder + QStringLiteral("/b.png"), support::QuarterPicture({64, 48}));
    support::WriteFile(folder + QStringLiteral("/notes.txt"), "x");
    SetWriteTime(a, 1'000'000'000);
    const QString list = QStringLiteral("1|0|0|%1|0|0||").arg(folder);
    ASSERT_EQ(OvDBWxEnrollFolders(list), S_OK);
    MetaDataList records;
    ASSERT_EQ(OvDBWReadFile(a, &records), S_OK);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].TagList[0].integer(), 1'000'000'000);
    EXPECT_EQ(OvDBWReadFile(b, &records), S_OK);
    EXPECT_EQ(OvDBWReadFile(folder + QStringLiteral("/notes.txt"), &records), OVDB_E_NOT_FOUND);

    // A stored thumbnail stays while the file does, and goes with a change.
    EXPECT_EQ(SourceOf(a, {80, 60}), ThumbnailSource::File);
    ASSERT_EQ(OvDBWxEnrollFolders(list), S_OK);
    EXPECT_EQ(SourceOf(a, {80, 60}), ThumbnailSource::Database);
    SetWriteTime(a, 1'100'000'000);
    ASSERT_EQ(OvDBWxEnrollFolders(list), S_OK);
    _tagIMAGEDATA row;
    ASSERT_EQ(OvDBWReadImage(a, &row), S_OK);
    EXPECT_FALSE(row.hasThumbnail());
}

} // namespace

TEST(Thumbnails, StoredThumbnailsOfMirroredPhotosAreMadeAgainUpright)
{
    // The database holds what the suite stored before it obeyed mirrored orientations: the photos of 2, 4, 5 and 7
    // as they are stored, the others upright.
    const QImage scene = support::UprightScene();
    const QSize size(96, 64);
    const QList<support::OrientedPicture> files = support::SaveOrientations(QStringLiteral("mirrors"), scene, false);
    for (const support::OrientedPicture& file : files) {
        const bool wrong = IsMirrored(file.orientation);
        CCMDIB thumbnail = CCMDIB::FromImage((wrong ? support::StoredPicture(scene, file.orientation) : scene)
                                                 .scaled(size)
                                                 .convertToFormat(QImage::Format_RGB888));
        ASSERT_EQ(thumbnail.RecolorFilter(24), S_OK);
        _tagIMAGEDATA row;
        const auto bits = thumbnail.GetBits();
        row.pThumbnail = QByteArray(reinterpret_cast<const char*>(bits.data()), qsizetype(bits.size()));
        row.nThumbnailWidth = size.width();
        row.nThumbnailHeight = size.height();
        row.nWidth = file.orientation >= 5 ? scene.height() : scene.width();
        row.nHeight = file.orientation >= 5 ? scene.width() : scene.height();
        row.nBitcount = _tagIMAGEDATA::kBitcount;
        row.stUpdateTM = SYSTEMTIME::FromDateTime(QFileInfo(file.path).lastModified().toLocalTime());
        ASSERT_EQ(OvDBWEnrollImage(file.path, &row), S_OK);
    }
    for (const support::OrientedPicture& file : files) {
        SCOPED_TRACE(file.orientation);
        CCMDIB image;
        EXPECT_EQ(SourceOf(file.path, size, 0, &image),
                  IsMirrored(file.orientation) ? ThumbnailSource::File : ThumbnailSource::Database);
        EXPECT_LT(support::MeanDifference(image.ToImage(), scene), 12);
        // What was made again is stored, and serves from then on.
        EXPECT_EQ(SourceOf(file.path, size, 0, &image), ThumbnailSource::Database);
        EXPECT_LT(support::MeanDifference(image.ToImage(), scene), 12);
    }
}
