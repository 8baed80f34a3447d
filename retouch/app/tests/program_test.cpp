#include "browser_stand_in.h"
#include "file_list.h"
#include "layout_list_pane.h"
#include "main_frame.h"

#include <retouchui/hover_bitmap_button.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>

#include <cmlib/window_messages.h>

#include <platform/compound_file.h>
#include <platform/field_escape.h>
#include <platform/folders.h>
#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sketchel;
using namespace retouch;

namespace {

QString Block(int mode, const QStringList& paths)
{
    QString text = QStringLiteral("0|0|%1|").arg(mode);
    for (const QString& path : paths)
        text += platform::EscapeField(path) + (mode == 1 ? QStringLiteral("||") : QStringLiteral("|1|0||"));
    return text;
}

/// Two frames, a photo and an object: a page that a failed open must leave alone.
QString SaveProject(const QString& name)
{
    CPhotoDoc document;
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    document.Relayout({400, 300}, {{10, 10, 190, 290}, {210, 10, 390, 290}}, shapes, 2);
    document.SetPhoto(0, support::SavePicture(QStringLiteral("in-project.png"), support::PhotoLikePicture({90, 70})));
    auto text = std::make_unique<CObjText>(Rect{220, 30, 230, 40});
    text->SetText(QStringLiteral("Hello"));
    document.AddObject(1, std::move(text));
    const QString path = support::TestPath(name);
    EXPECT_EQ(document.WriteProject(path), S_OK);
    return path;
}

} // namespace

TEST(FileLists, BlocksOfBothFormsAndTheHandOverAreRead)
{
    const FileListBlock files = ParseFileListBlock(Block(0, {"/p/a|b.jpg", "/p/c.png"}));
    EXPECT_EQ(files.mode, 0);
    EXPECT_EQ(files.paths, (QStringList{"/p/a|b.jpg", "/p/c.png"}));
    const FileListBlock folders = ParseFileListBlock(Block(1, {"/p", "/q"}));
    EXPECT_EQ(folders.mode, 1);
    EXPECT_EQ(folders.paths, (QStringList{"/p", "/q"}));
    EXPECT_TRUE(ParseFileListBlock(QStringLiteral("0|0|0|")).paths.isEmpty());
    EXPECT_TRUE(ParseFileListBlock(QStringLiteral("0|0")).paths.isEmpty());
    EXPECT_EQ(FilterSupportedImages({"/a.JPG", "/b.txt", "/c.tiff", "/d"}), (QStringList{"/a.JPG", "/c.tiff"}));

    const QStringList arguments{"-w0000abcd", "two\nlines.jpg", "a|b.png", "/abs/c.qrt", "x.txt"};
    EXPECT_EQ(DecodeArguments(EncodeArguments(arguments)), arguments);
    EXPECT_EQ(AbsoluteArguments(arguments, "/home/me/photos"),
              (QStringList{"-w0000abcd", "/home/me/photos/two\nlines.jpg", "/home/me/photos/a|b.png", "/abs/c.qrt",
                           "x.txt"}));
}

TEST(RetouchProgram, PlacesAPhotoFromTheCommandLineUprightAndFitted)
{
    LoadSettings();
    CMainFrame frame;
    const QString photo = support::SavePicture(QStringLiteral("turned.jpg"), support::QuarterPicture({1200, 800}),
                                               {QStringLiteral("Orientation#=6")});
    ASSERT_TRUE(frame.ProcessCommandLine({photo}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isVisible(); }));
    EXPECT_EQ(frame.Document().m_pageSize, QSize(800, 1200));
    EXPECT_EQ(frame.View().Zoom(), frame.View().FitZoom());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("turned - Retouch"));
    // Turned clockwise: red, stored at the top left, is now at the top right.
    const COLORREF topRight = frame.Document().Frame(0).photo->GetPixel(700, 100);
    EXPECT_GT(RedOf(topRight), 200);
    EXPECT_LT(GreenOf(topRight), 60);

    // The zoom commands and the mode switch.
    frame.View().SetZoomCommand(25);
    EXPECT_EQ(frame.View().Zoom(), 25);
    frame.View().SetZoomCommand(600);
    EXPECT_EQ(frame.View().Zoom(), 600);
    frame.View().FitWindow();
    EXPECT_EQ(frame.View().Zoom(), frame.View().FitZoom());
    frame.View().SwitchToEditMode();
    EXPECT_EQ(frame.View().CurrentFrame(), 0);
    support::KeepScreenshot(frame, QStringLiteral("retouch-program-photo"));
}

TEST(RetouchProgram, EachModeFitsTheWholeFrameOrPageAfterItsPanesAreLaidOut)
{
    LoadSettings();
    CMainFrame frame;
    ASSERT_TRUE(frame.ProcessCommandLine({SaveProject(QStringLiteral("fit.qrt"))}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isActiveWindow(); }));
    CPhotoView& view = frame.View();
    // The fit that the mode switch chose still fits once the window has laid out the panes of the new mode.
    const auto expectWhole = [&](const char* what) {
        QApplication::processEvents();
        EXPECT_EQ(view.Zoom(), view.FitZoom()) << what;
        EXPECT_EQ(view.verticalScrollBar()->maximum(), 0) << what;
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << what;
    };
    frame.GeneralBar().Button(ToolCommand::EditMode)->click();
    ASSERT_EQ(view.CurrentFrame(), 0);
    expectWhole("edit mode");
    support::KeepScreenshot(frame, QStringLiteral("retouch-edit-mode-fitted"));
    frame.GeneralBar().Button(ToolCommand::LayoutMode)->click();
    ASSERT_EQ(view.CurrentFrame(), -1);
    expectWhole("layout mode");
    // One photo placed, once the objects may go, opens its frame in edit mode.
    const QString photo = support::SavePicture(QStringLiteral("placed.png"), support::PhotoLikePicture({640, 480}));
    support::DialogScript script;
    script.answer();
    ASSERT_TRUE(view.PlacePhotos({photo}, false, frame.LayoutPane().Layouts()));
    EXPECT_TRUE(script.isDone());
    ASSERT_EQ(view.CurrentFrame(), 0);
    expectWhole("one photo placed");
}

TEST(RetouchProgram, TheBrowsersFrameRectangleIsTheWholeWindowOnTheScreen)
{
    LoadSettings();
    CMainFrame frame;
    ASSERT_TRUE(frame.ProcessCommandLine({}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isActiveWindow(); }));
    const QRect screen = frame.screen()->availableGeometry();
    // A maximised browser's frame, then one that reaches past the screen's bottom right.
    for (const QRect& placed : {screen, QRect(screen.center(), screen.size())}) {
        frame.ApplyStartPlacement(placed);
        const QRect expected = placed == screen ? screen : QRect(screen.topLeft(), screen.size());
        EXPECT_TRUE(support::WaitFor([&] { return frame.frameGeometry() == expected; }))
            << frame.frameGeometry().x() << "," << frame.frameGeometry().y() << " " << frame.frameGeometry().width()
            << "x" << frame.frameGeometry().height();
        EXPECT_GT(frame.geometry().top(), expected.top());
        EXPECT_LE(frame.geometry().bottom(), expected.bottom());
    }
}

TEST(RetouchProgram, AsksTheBrowserForItsFilesAndPlacesTheFirstAnswer)
{
    LoadSettings();
    // Layouts of at most four frames on offer.
    const QString layouts = support::MakeFolder(QStringLiteral("layouts"));
    for (const QFileInfo& file : QDir(LayoutFolder()).entryInfoList(QDir::Files)) {
        if (file.fileName() < QLatin1String("layout-05"))
            QFile::copy(file.filePath(), layouts + u'/' + file.fileName());
    }
    ASSERT_TRUE(WriteRegString(QStringLiteral("DataDir"), QStringLiteral("LayDir"), layouts));
    CMainFrame frame;
    Browser browser;
    const QString window = browser.Switch();
    ASSERT_TRUE(frame.ProcessCommandLine({window, QStringLiteral("-l31")}, true));
    ASSERT_TRUE(support::WaitFor([&] { return browser.received.size() >= 3; }));
    EXPECT_EQ(browser.received[0].id, OVM_REGISTER_WINDOW);
    EXPECT_EQ(browser.received[0].wParam, frame.Port());
    EXPECT_EQ(browser.received[0].lParam, kRetouchWindow);
    EXPECT_EQ(browser.received[1].id, OVM_EXPORT_WND);
    EXPECT_EQ(browser.received[1].lParam, int64_t{1} << 31);
    EXPECT_EQ(browser.received[2].id, OVM_EXPORT_WND);
    EXPECT_EQ(browser.received[2].lParam, 0);

    // A folder change first does not count; the first list is placed, five photos on at most four frames.
    QStringList photos;
    for (int i = 0; i < 5; ++i)
        photos << support::SavePicture(QStringLiteral("p%1.jpg").arg(i), support::PhotoLikePicture({160, 120}, i));
    support::DialogScript script;
    script.answer();
    platform::SendMessage(frame.Port(),
                          platform::TextBlock(browser.port.handle(), OVCD_CHANGE_FOLDER, Block(0, photos)));
    platform::SendMessage(frame.Port(),
                          platform::TextBlock(browser.port.handle(), OVCD_EXPORT_FILE_LIST, Block(0, photos)));
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    EXPECT_EQ(script.messages(),
              QStringList{QStringLiteral("Can't find layout with 5 frames, 4 photo(s) opened, 1 photo(s) ignored.")});
    EXPECT_GE(frame.Document().FrameCount(), 4);
    EXPECT_EQ(frame.Document().Frame(3).photoPath, photos[3]);
    EXPECT_FALSE(frame.Document().IsModified());

    // The second answer is for the photo list: the page stays.
    EXPECT_TRUE(frame.Photos().Files().isEmpty());
    platform::SendMessage(
        frame.Port(), platform::TextBlock(browser.port.handle(), OVCD_EXPORT_FILE_LIST, Block(0, photos.mid(0, 1))));
    EXPECT_GE(frame.Document().FrameCount(), 4);
    EXPECT_EQ(frame.Photos().Files(), photos.mid(0, 1));
    // Folders are listed whole.
    platform::SendMessage(frame.Port(), platform::TextBlock(browser.port.handle(), OVCD_EXPORT_FILE_LIST,
                                                            Block(1, {support::TestPath(QString())})));
    EXPECT_EQ(frame.Photos().Folders(), QStringList{support::TestPath(QString())});
    support::KeepScreenshot(frame, QStringLiteral("retouch-program-browser"));
}

TEST(RetouchProgram, ProjectsOpenAndDamagedFilesLeaveThePage)
{
    LoadSettings();
    CMainFrame frame;
    const QString project = SaveProject(QStringLiteral("page.qrt"));
    ASSERT_TRUE(frame.ProcessCommandLine({project}, true));
    EXPECT_EQ(frame.Document().FrameCount(), 2);
    EXPECT_EQ(frame.Document().ObjectCount(), 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("page.qrt - Retouch"));
    EXPECT_EQ(ReadRegString(QStringLiteral("Recent File List"), QStringLiteral("File1")), project);
    // A truncated project and a text named like a photo are told and change nothing.
    QByteArray contents;
    ASSERT_EQ(platform::ReadCompoundStream(project, QStringLiteral("Contents"), contents), S_OK);
    platform::Storage root;
    root.streams[QStringLiteral("Contents")] = contents.left(contents.size() / 2);
    const QString truncated = support::TestPath(QStringLiteral("truncated.qrt"));
    ASSERT_EQ(platform::WriteCompoundFile(truncated, root), S_OK);
    const QString text = support::WriteFile(QStringLiteral("notes.jpg"), "words, not a picture\n");
    const QByteArray before = frame.Document().StoreContents();
    support::DialogScript script;
    script.answer().answer();
    frame.ProcessCommandLine({truncated, text}, false);
    frame.ProcessCommandLine({text}, false);
    EXPECT_TRUE(script.isDone());
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_TRUE(script.messages()[0].startsWith(truncated)) << script.messages()[0].toStdString();
    EXPECT_EQ(script.messages()[1], QStringLiteral("Unsupported image file format or error in reading image file."));
    EXPECT_EQ(frame.Document().StoreContents(), before);

    // At 25 % and 600 % the page repaints whole, also in a window wider and higher than the screen.
    frame.setGeometry(QRect(QPoint(), frame.screen()->size() * 2));
    for (const int zoom : {25, 600}) {
        frame.View().SetZoomCommand(zoom);
        const QImage shown = frame.View().viewport()->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_GT(shown.width(), frame.screen()->size().width());
    }
}

TEST(RetouchProgram, APictureOpenedGoesIntoTheHighlightedFrame)
{
    LoadSettings();
    CMainFrame frame;
    const QString project = SaveProject(QStringLiteral("page.qrt"));
    ASSERT_TRUE(frame.ProcessCommandLine({project}, true));
    frame.View().SetHighlightedFrame(1);
    const QString photo = support::SavePicture(QStringLiteral("added.png"), support::PhotoLikePicture({90, 70}));
    ASSERT_TRUE(frame.OpenDocumentFile(photo));
    // Into the open project, which keeps its name.
    EXPECT_EQ(frame.Document().FrameCount(), 2);
    EXPECT_EQ(frame.Document().Frame(1).photoPath, photo);
    EXPECT_EQ(frame.Document().ObjectCount(), 1);
    EXPECT_TRUE(frame.Document().IsModified());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("page.qrt - Retouch"));

    // Started alone, the Photo tab lists the photo folder.
    const QString folder = support::MakeFolder(QStringLiteral("photo-folder"));
    support::SavePicture(folder + QStringLiteral("/one.jpg"), support::PhotoLikePicture({40, 30}));
    ASSERT_TRUE(WriteRegString(QStringLiteral("DataDir"), QStringLiteral("PhotoDir"), folder));
    CMainFrame alone;
    ASSERT_TRUE(alone.ProcessCommandLine({}, true));
    EXPECT_EQ(alone.Photos().Files(), QStringList{folder + QStringLiteral("/one.jpg")});
    // A picture opened on the untitled page goes into its one frame.
    ASSERT_TRUE(alone.OpenDocumentFile(photo));
    EXPECT_EQ(alone.Document().m_pageSize, QSize(90, 70));
    EXPECT_FALSE(alone.Document().IsModified());
    EXPECT_EQ(alone.windowTitle(), QStringLiteral("added - Retouch"));
}

TEST(RetouchProgram, APhotoHandedOverToAChangedProjectIsOneUndoStepWithoutAQuestion)
{
    LoadSettings();
    CMainFrame frame;
    const QString project = SaveProject(QStringLiteral("proj1.qrt"));
    ASSERT_TRUE(frame.ProcessCommandLine({project}, true));
    frame.Document().SetModifiedFlag(true);
    const QString before = frame.Document().Frame(0).photoPath;
    const QString photo = support::SavePicture(QStringLiteral("handed.png"), support::PhotoLikePicture({90, 70}, 2));
    // Any question is noted and cancelled.
    QStringList asked;
    QTimer closer;
    closer.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->reject();
        }
    });
    closer.start(50);
    platform::SendMessage(frame.Port(), platform::TextBlock(0, OVM_RETOUCH_ACTIVATE, EncodeArguments({photo})));
    EXPECT_EQ(asked, QStringList());
    EXPECT_EQ(frame.Document().Frame(0).photoPath, photo);
    EXPECT_EQ(frame.Document().FrameCount(), 2);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("handed - Retouch"));
    ASSERT_NE(frame.UndoCommand(), nullptr);
    // Undo gives frame 0 its photo back, and the page its project's name.
    frame.GeneralBar().Button(ToolCommand::Undo)->click();
    EXPECT_EQ(frame.Document().Frame(0).photoPath, before);
    EXPECT_EQ(frame.Document().GetPathName(), project);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("proj1.qrt - Retouch"));
    EXPECT_TRUE(frame.Document().IsModified());
}

TEST(RetouchProgram, AShortMessageLeavesRoomForItsWholeTitle)
{
    for (const auto& [language, code] :
         {std::pair{platform::Language::English, "en"}, std::pair{platform::Language::German, "de"},
          std::pair{platform::Language::Japanese, "ja"}}) {
        platform::SetLanguage(language);
        LoadSettings();
        CMainFrame frame;
        ASSERT_TRUE(frame.ProcessCommandLine({}, true));
        ASSERT_TRUE(support::WaitFor([&] { return frame.isActiveWindow(); }));
        // The title in the window manager's bold face, beside the frame's icon and three buttons with their
        // padding (openbox cuts the title of a box 160 pixels wide).
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int least =
            QFontMetrics(bold).horizontalAdvance(QCoreApplication::translate("retouch::CMainFrame", "Retouch")) + 120;
        int width = 0;
        support::DialogScript script;
        script.then([&, code = code](QWidget& box) {
            ASSERT_TRUE(support::WaitFor([&] { return box.isActiveWindow(); }));
            const QRect framed = support::desktop::WindowRect(box.winId());
            width = framed.width();
            support::KeepScreenshot(support::desktop::GrabScreen().copy(framed.adjusted(-8, -32, 8, 8)),
                                    QStringLiteral("retouch-general-error-%1").arg(QLatin1String(code)));
            static_cast<QDialog&>(box).reject();
        });
        frame.ShowMessage(QCoreApplication::translate("CPhotoView", "General error."));
        EXPECT_TRUE(script.isDone());
        EXPECT_GE(width, least) << code;
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(RetouchProgram, ASecondStartHandsItsPhotoToTheFirst)
{
    const QString program = platform::ProgramFolder() + QStringLiteral("/Retouchio");
    support::RunningProgram first(program);
    ASSERT_NE(support::desktop::WaitForWindow(QStringLiteral("^Untitled - Retouch$")), 0u);
    const QString folder = support::MakeFolder(QStringLiteral("photos"));
    support::SavePicture(folder + QStringLiteral("/a\nb.png"), support::PhotoLikePicture({120, 90}));
    QProcess second;
    second.setWorkingDirectory(folder);
    second.start(program, {QStringLiteral("a\nb.png")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    // The first window takes the photo, its name whole.
    EXPECT_NE(support::desktop::WaitForWindow(QStringLiteral("^a.b - Retouch$")), 0u);
}
