// The image information dialog on an album that was read as the browser's list is: names and comments go to the
// album and comments to the media database, and the order and the set of pictures change so that the preview still
// leads from each picture to its neighbours.

#include <webalbum/image_info_dialog.h>

#include <webalbum/page_generator.h>

#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace pagorna;

namespace {

/// An album of `count` pictures, read into a preview folder as the intake reads them.
Album ReadAlbum(int count, PreviewFiles* files, const QString& longComment = {})
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << support::SavePicture(QStringLiteral("photos/p%1.jpg").arg(i + 1),
                                      support::PhotoLikePicture({96, 72}, i));
        EXPECT_EQ(OvDBWEnrollFile(paths.back(), nullptr), S_OK);
    }
    if (!longComment.isEmpty()) {
        EXPECT_EQ(OvDBWUpdateComment(paths[1], longComment), S_OK);
    }
    files->folder = support::MakeFolder("preview") + "/";
    QDir().mkpath(files->folder + "picture");
    Album album;
    album.pictures = ReadPictures(RecordsFor(paths, 1), *files, std::stop_token()).pictures;
    return album;
}

QString StoredComment(const QString& path)
{
    QString comment;
    OvDBWReadComment(path, &comment);
    return comment;
}

} // namespace

TEST(ImageInfo, EditedCommentsReachTheDatabaseAndOthersStayWhole)
{
    const QString longComment = QString(2000, u'w') + QStringLiteral("end");
    PreviewFiles files;
    Album album = ReadAlbum(3, &files, longComment);
    ASSERT_EQ(album.pictures[1].comment, longComment);
    CImageInfoDlg dialog(album, files);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>("name");
    auto* comment = dialog.findChild<QPlainTextEdit*>("comment");
    ASSERT_TRUE(name && comment);
    support::DialogScript script;

    // A name loses "<" and ">", with one message; a new comment is stored.
    script.answer();
    name->setText("<b>Beach");
    emit name->textEdited(name->text());
    EXPECT_EQ(name->text(), "bBeach");
    EXPECT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(dialog.windowTitle().endsWith("*"));
    comment->setPlainText("At the sea, 'with' \"quotes\"; DROP TABLE x;");
    EXPECT_TRUE(dialog.Save());
    EXPECT_FALSE(dialog.windowTitle().endsWith("*"));
    EXPECT_EQ(album.pictures[0].title, "bBeach");
    EXPECT_EQ(StoredComment(album.pictures[0].path), "At the sea, 'with' \"quotes\"; DROP TABLE x;");

    // The next picture's long comment is kept whole when only its name changes.
    dialog.Step(1);
    EXPECT_EQ(comment->toPlainText(), longComment);
    name->setText("Harbour");
    emit name->textEdited(name->text());
    EXPECT_TRUE(dialog.Save());
    EXPECT_EQ(StoredComment(album.pictures[1].path), longComment);
    EXPECT_EQ(album.pictures[1].comment, longComment);

    // Edits are asked about before the next picture: Cancel stays, No drops them.
    name->setText("Unsaved");
    emit name->textEdited(name->text());
    script.answer(QMessageBox::Cancel);
    dialog.Step(1);
    EXPECT_EQ(dialog.GetCurrent(), 1);
    script.answer(QMessageBox::No);
    dialog.Step(1);
    EXPECT_EQ(dialog.GetCurrent(), 2);
    EXPECT_EQ(album.pictures[1].title, "Harbour");
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));

    // A database that cannot take the comment says so; the album keeps it.
    const QString refused = QString(200000, u'x');
    comment->setPlainText(refused);
    script.answer();
    {
        const support::FullDisk full(4096);
        EXPECT_FALSE(dialog.Save());
    }
    ASSERT_EQ(script.messages().size(), 4);
    EXPECT_TRUE(script.messages().back().startsWith("The comment could not be stored in the media database."));
    EXPECT_EQ(album.pictures[2].comment, refused);
    EXPECT_EQ(StoredComment(album.pictures[2].path), QString());
}

TEST(ImageInfo, DeletedAndMovedPicturesKeepTheirFilesAndThePreviewLinksTheirNeighbours)
{
    PreviewFiles files;
    Album album = ReadAlbum(5, &files);
    album.settings.linkType = 1;
    CImageInfoDlg dialog(album, files);
    support::DialogScript script;

    // Delete the first picture: the one after it shows, and the deleted one's files go.
    script.answer(QMessageBox::Yes);
    dialog.Delete();
    EXPECT_EQ(album.GetPictureCount(), 4);
    EXPECT_EQ(dialog.GetCurrent(), 0);
    EXPECT_EQ(album.pictures[0].sequence, 2);
    EXPECT_FALSE(QFileInfo::exists(files.thumbnailFile(1)));
    EXPECT_TRUE(QFileInfo::exists(files.thumbnailFile(2)));
    // No keeps it.
    script.answer(QMessageBox::No);
    dialog.Delete();
    EXPECT_EQ(album.GetPictureCount(), 4);

    // Move the first earlier: nothing; then later twice.
    dialog.Move(-1);
    EXPECT_EQ(album.pictures[0].sequence, 2);
    dialog.Move(1);
    dialog.Move(1);
    EXPECT_EQ(dialog.GetCurrent(), 2);
    std::vector<int> order;
    for (const PictureRecord& picture : album.pictures)
        order.push_back(picture.sequence);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 5}));
    EXPECT_EQ(dialog.GetFlags() & CImageInfoDlg::kChanged, CImageInfoDlg::kChanged);

    // The preview's picture pages lead to their neighbours by their own numbers.
    album.settings.templateFile = QCoreApplication::applicationDirPath() + "/HPTemplate/Templates/pvlist001.hpt";
    album.settings.templateName = "pvlist001";
    const QString preview = files.folder;
    ASSERT_EQ(CPreviewPageGenerator(album).GeneratePreview(preview), RunResult::Complete);
    const auto page = [&](int seq) {
        return QString::fromUtf8(support::ReadFile(preview + QStringLiteral("picture/%1.html").arg(seq)));
    };
    EXPECT_TRUE(page(2).contains("href=\"4.html\">Previous</a>"));
    EXPECT_TRUE(page(2).contains("href=\"5.html\">Next</a>"));
    EXPECT_TRUE(page(3).contains("href=\"4.html\">Next</a>"));
    EXPECT_FALSE(page(3).contains("Previous"));
    EXPECT_TRUE(page(5).contains("href=\"2.html\">Previous</a>"));
    EXPECT_FALSE(page(5).contains("Next</a>"));
}

TEST(ImageInfo, LooksRightInEveryLanguage)
{
    PreviewFiles files;
    Album album = ReadAlbum(2, &files, QStringLiteral("A long walk along the beach"));
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        CImageInfoDlg dialog(album, files);
        dialog.SetData(1);
        dialog.show();
        QTest::qWait(200);
        const QString shot = QStringLiteral("pagorna-image-info-%1").arg(QLatin1String(code));
        support::KeepScreenshot(dialog, shot);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << shot.toStdString();
    }
    platform::SetLanguage(platform::Language::English);
}
