#include "main_frame.h"
#include "photo_list_pane.h"

#include <retouchui/drawing_property_dialog.h>
#include <retouchui/editing_panels.h>
#include <retouchui/hover_bitmap_button.h>
#include <retouchui/icon_list.h>

#include <retouchdoc/object_clipboard.h>
#include <retouchdoc/settings.h>

#include <platform/folders.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;
using namespace retouch;
namespace desktop = support::desktop;

namespace {

/// Two frames with photos; the first holds a red rectangle, a blue leftward line and a green ellipse.
QString SaveProject(const QString& name)
{
    CPhotoDoc document;
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    document.Relayout({400, 300}, {{10, 10, 190, 290}, {210, 10, 390, 290}}, shapes, 2);
    for (int frame = 0; frame < 2; ++frame)
        document.SetPhoto(frame, support::SavePicture(QStringLiteral("p%1.png").arg(frame),
                                                      support::PhotoLikePicture({180, 280}, frame)));
    const auto add = [&](std::unique_ptr<CObjShape> shape, COLORREF colour) {
        shape->m_shapeAttributes.lineWidth = 4;
        shape->m_shapeAttributes.lineColour = colour;
        shape->m_shapeAttributes.fillColour = colour;
        shape->m_shapeAttributes.fillOpacity = 50;
        document.AddObject(0, std::move(shape));
    };
    add(std::make_unique<CObjRect>(Rect{20, 20, 120, 100}), RGB(255, 0, 0));
    add(std::make_unique<CObjLine>(Rect{170, 200, 30, 40}), RGB(0, 0, 255));
    add(std::make_unique<CObjCircle>(Rect{60, 60, 160, 180}), RGB(0, 255, 0));
    const QString path = support::TestPath(name);
    EXPECT_EQ(document.WriteProject(path), S_OK);
    return path;
}

/// The whole page as an export renders it.
QByteArray Page(const CPhotoDoc& document)
{
    CDib24 image;
    EXPECT_TRUE(document.RenderPage(&image));
    return QByteArray::number(image.GetWidth()) + 'x' + QByteArray::number(image.GetHeight()) +
           QByteArray(reinterpret_cast<const char*>(image.GetDibBits()), image.GetBitsLen());
}

std::vector<const CObjComm*> Objects(CMainFrame& frame, int index)
{
    std::vector<const CObjComm*> objects;
    for (const auto& object : frame.Document().Frame(index).objects)
        objects.push_back(object.get());
    return objects;
}

/// The program started on `project`, in front, ready for keys.
void Start(CMainFrame& frame, const QString& project)
{
    ASSERT_TRUE(frame.ProcessCommandLine({project}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isVisible(); }));
    frame.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &frame; }));
    frame.View().setFocus();
}

void ClickButton(CMainFrame& frame, ToolCommand command)
{
    QWidget* button = frame.GeneralBar().Button(command);
    desktop::Click(button->mapToGlobal(button->rect().center()));
    QCoreApplication::processEvents();
}

/// Edit mode on `index`, from layout mode.
void EditFrame(CMainFrame& frame, int index)
{
    ClickButton(frame, ToolCommand::LayoutMode);
    frame.View().SetHighlightedFrame(index);
    ClickButton(frame, ToolCommand::EditMode);
    ASSERT_EQ(frame.View().CurrentFrame(), index);
    frame.View().setFocus();
}

void Keys(const QString& keys)
{
    desktop::PressKeys(keys);
    QCoreApplication::processEvents();
}

/// Presses at `from`, moves there in steps to `to`, and lets go, all on the screen.
void Drag(QPoint from, QPoint to)
{
    const auto moveTo = [](QPoint at) {
        desktop::Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(30);
    };
    moveTo(from);
    desktop::Xdotool({"mousedown", "1"});
    QTest::qWait(30);
    for (int i = 1; i <= 5; ++i)
        moveTo(from + (to - from) * i / 5);
    desktop::Xdotool({"mouseup", "1"});
    QTest::qWait(30);
}

/// What a file manager does: a drag of `file` that starts when the pointer presses on it.
class FileManager : public QWidget
{
public:
    QString file;

    FileManager()
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        setGeometry(20, 900, 120, 60);
    }

    /// Drags the file onto `target`, a point of the screen.
    void DragTo(QPoint target)
    {
        const QPoint from = mapToGlobal(rect().center());
        QProcess user;
        user.start(QStringLiteral("xdotool"), {"mousemove",
                                               "--sync",
                                               QString::number(from.x()),
                                               QString::number(from.y()),
                                               "mousedown",
                                               "1",
                                               "sleep",
                                               "0.3",
                                               "mousemove",
                                               QString::number(target.x() - 30),
                                               QString::number(target.y() - 30),
                                               "sleep",
                                               "0.3",
                                               "mousemove",
                                               QString::number(target.x()),
                                               QString::number(target.y()),
                                               "sleep",
                                               "0.5",
                                               "mouseup",
                                               "1"});
        EXPECT_TRUE(support::WaitFor([&] { return user.state() == QProcess::NotRunning; }));
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file + QStringLiteral(".second"))});
        QDrag drag(this);
        drag.setMimeData(data);
        // A file manager offers to move as well; the program must only copy.
        const Qt::DropAction done = drag.exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        actions << done;
    }

public:
    QList<Qt::DropAction> actions;
};

} // namespace

TEST(EditingProgram, KeysEditTheObjectsAndUndoBringsThePageBack)
{
    LoadSettings();
    CMainFrame frame;
    Start(frame, SaveProject(QStringLiteral("edit.qrt")));
    EditFrame(frame, 0);
    const std::vector<const CObjComm*> made = Objects(frame, 0);
    const QByteArray before = Page(frame.Document());
    const auto undoable = [&] { return frame.GeneralBar().Button(ToolCommand::Undo)->isEnabled(); };

    // Delete, undone and redone.
    Keys(QStringLiteral("ctrl+a"));
    ASSERT_EQ(frame.View().Selection().size(), 3u);
    Keys(QStringLiteral("Delete"));
    EXPECT_TRUE(Objects(frame, 0).empty());
    const QByteArray deleted = Page(frame.Document());
    EXPECT_TRUE(undoable());
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Objects(frame, 0), made);
    EXPECT_EQ(Page(frame.Document()), before);
    Keys(QStringLiteral("ctrl+y"));
    EXPECT_EQ(Page(frame.Document()), deleted);
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), before);

    // Each stacking command of the Object menu, on the line in the middle.
    for (const QString& item : {QStringLiteral("f"), QStringLiteral("b"), QStringLiteral("o"), QStringLiteral("w")}) {
        frame.View().DeselectAll();
        frame.View().Select(const_cast<CObjComm*>(made[1]));
        Keys(QStringLiteral("alt+o"));
        Keys(item);
        EXPECT_NE(Objects(frame, 0), made) << item.toStdString();
        const QByteArray arranged = Page(frame.Document());
        EXPECT_NE(arranged, before);
        Keys(QStringLiteral("ctrl+z"));
        EXPECT_EQ(Objects(frame, 0), made);
        EXPECT_EQ(Page(frame.Document()), before);
        Keys(QStringLiteral("ctrl+y"));
        EXPECT_EQ(Page(frame.Document()), arranged);
        Keys(QStringLiteral("ctrl+z"));
    }

    // A move and a resize with the mouse.
    const auto screen = [&](QPoint page) {
        return frame.View().viewport()->mapToGlobal(frame.View().Mapping().PageToClient(page));
    };
    frame.View().DeselectAll();
    const Rect box = made[0]->m_rect;
    Drag(screen({box.left + 1, 70}), screen({box.left + 1, 70}) + QPoint(60, 45));
    ASSERT_NE(made[0]->m_rect, box);
    EXPECT_EQ(made[0]->m_rect.size(), box.size());
    const QByteArray moved = Page(frame.Document());
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(made[0]->m_rect, box);
    EXPECT_EQ(Page(frame.Document()), before);
    Keys(QStringLiteral("ctrl+y"));
    EXPECT_EQ(Page(frame.Document()), moved);
    Keys(QStringLiteral("ctrl+z"));
    ASSERT_EQ(frame.View().Selection(), (std::vector<CObjComm*>{const_cast<CObjComm*>(made[0])}));
    const QPoint corner = screen({box.right, box.bottom}) + QPoint(-1, -1);
    Drag(corner, corner + QPoint(50, 40));
    EXPECT_GT(made[0]->m_rect.width(), box.width());
    EXPECT_EQ(made[0]->m_rect.topLeft(), box.topLeft());
    const QByteArray resized = Page(frame.Document());
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), before);
    Keys(QStringLiteral("ctrl+y"));
    EXPECT_EQ(Page(frame.Document()), resized);
    Keys(QStringLiteral("ctrl+z"));

    // A restyle in the drawing property dialog.
    frame.View().DeselectAll();
    frame.View().Select(const_cast<CObjComm*>(made[0]));
    support::DialogScript script;
    script.then(
        [](QWidget& dialog) {
            auto& properties = dynamic_cast<CDlgDrawProp&>(dialog);
            properties.FillOpacityEdit()->setText(QStringLiteral("90"));
            QTest::mouseClick(static_cast<QAbstractButton*>(properties.OkButton()), Qt::LeftButton);
        },
        QStringLiteral("the drawing property dialog"));
    Keys(QStringLiteral("alt+o"));
    Keys(QStringLiteral("d"));
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    EXPECT_EQ(static_cast<const CObjRect*>(made[0])->m_shapeAttributes.fillOpacity, 90);
    const QByteArray restyled = Page(frame.Document());
    EXPECT_NE(restyled, before);
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), before);
    Keys(QStringLiteral("ctrl+y"));
    EXPECT_EQ(Page(frame.Document()), restyled);
    Keys(QStringLiteral("ctrl+z"));

    // Copy: another program reads the objects' bytes from the clipboard.
    frame.View().DeselectAll();
    frame.View().Select(const_cast<CObjComm*>(made[1]));
    frame.View().Select(const_cast<CObjComm*>(made[0]));
    Keys(QStringLiteral("ctrl+c"));
    EXPECT_EQ(desktop::ReadClipboard(QString::fromLatin1(kRetouchClipboardFormat)),
              StoreClipboardObjects({made[1], made[0]}));

    // Pasted into the other frame at the middle of the view, then undone.
    EditFrame(frame, 1);
    const QByteArray unpasted = Page(frame.Document());
    Keys(QStringLiteral("ctrl+v"));
    ASSERT_EQ(frame.Document().Frame(1).objects.size(), 2u);
    const Rect visible = frame.View().Mapping().ClientToPageRect(Rect::FromQRect(frame.View().viewport()->rect()));
    EXPECT_EQ(ObjectsBounds(Objects(frame, 1)).center(),
              QPoint((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2));
    const QByteArray pasted = Page(frame.Document());
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), unpasted);
    Keys(QStringLiteral("ctrl+y"));
    EXPECT_EQ(Page(frame.Document()), pasted);

    // Cut, and a turn of the photo, undone.
    Keys(QStringLiteral("ctrl+x"));
    EXPECT_EQ(Page(frame.Document()), unpasted);
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), pasted);
    // The exported picture of the page after a turn and its undo is the one before, pixel for pixel.
    const auto exported = [&](const QString& name) {
        const QString path = support::TestPath(name);
        // A picture keeps no objects apart from the photo, as the program warns.
        script.answer(QMessageBox::Yes);
        EXPECT_TRUE(frame.DoSave(path));
        EXPECT_TRUE(script.isDone());
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };
    const QImage unturned = exported(QStringLiteral("unturned.png"));
    ClickButton(frame, ToolCommand::RotateRight);
    const QByteArray turned = Page(frame.Document());
    EXPECT_NE(turned, pasted);
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), pasted);
    EXPECT_EQ(exported(QStringLiteral("undone.png")), unturned);
    Keys(QStringLiteral("ctrl+y"));
    EXPECT_EQ(Page(frame.Document()), turned);
    support::KeepScreenshot(frame, QStringLiteral("retouch-edit-paste"));
}

TEST(EditingProgram, DamagedClipboardDataIsToldAndChangesNothing)
{
    LoadSettings();
    CMainFrame frame;
    Start(frame, SaveProject(QStringLiteral("damaged.qrt")));
    EditFrame(frame, 0);
    QByteArray bytes = StoreClipboardObjects(Objects(frame, 0));
    // Another program offers the objects' format with a record cut short.
    const QString file = support::WriteFile(QStringLiteral("clip.bin"), bytes.left(bytes.size() - 7));
    QProcess other;
    other.start(QStringLiteral("xclip"),
                {"-selection", "clipboard", "-t", QString::fromLatin1(kRetouchClipboardFormat), "-i", file});
    ASSERT_TRUE(support::WaitFor([&] { return other.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(support::WaitFor([&] { return frame.View().CanPaste(); }));
    const QByteArray before = Page(frame.Document());
    support::DialogScript script;
    script.answer();
    Keys(QStringLiteral("ctrl+v"));
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("General error.")});
    EXPECT_EQ(Page(frame.Document()), before);
    EXPECT_EQ(frame.Document().ObjectCount(), 3);
    EXPECT_EQ(frame.UndoCommand(), nullptr);
}

TEST(EditingProgram, FilesDroppedFromAFileManagerArePlacedOrOpened)
{
    LoadSettings();
    CMainFrame frame;
    const QString project = SaveProject(QStringLiteral("dropped.qrt"));
    const QString start = support::SavePicture(QStringLiteral("start.jpg"), support::PhotoLikePicture({160, 120}));
    ASSERT_TRUE(frame.ProcessCommandLine({start}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    FileManager files;
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    const QPoint page = frame.View().viewport()->mapToGlobal(frame.View().viewport()->rect().center());

    // A photo goes into the frame under the pointer, and the page takes its name; the drop can be undone.
    const QByteArray before = Page(frame.Document());
    files.file = support::SavePicture(QStringLiteral("Beach.JPG"), support::PhotoLikePicture({90, 120}, 3));
    files.DragTo(page);
    ASSERT_TRUE(support::WaitFor([&] { return frame.Document().Frame(0).photoPath == files.file; }));
    EXPECT_EQ(frame.Document().m_pageSize, QSize(90, 120));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Beach - Retouch"));
    EXPECT_EQ(files.actions, QList<Qt::DropAction>{Qt::CopyAction});
    EXPECT_TRUE(QFile::exists(files.file));
    ASSERT_NE(frame.UndoCommand(), nullptr);
    frame.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &frame; }));
    frame.View().setFocus();
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(Page(frame.Document()), before);

    // A project is opened in place of the page, after the question about the changes.
    support::DialogScript script;
    script.press(QStringLiteral("No"));
    files.file = project;
    files.DragTo(page);
    ASSERT_TRUE(support::WaitFor([&] { return frame.Document().FrameCount() == 2; }));
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("dropped.qrt - Retouch"));
    EXPECT_EQ(frame.UndoCommand(), nullptr);

    // Any other file is named in full.
    script.answer();
    files.file = support::WriteFile(QStringLiteral("notes.txt"), "a text\n");
    files.DragTo(page);
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    EXPECT_EQ(
        script.messages(),
        QStringList{QStringLiteral("The specified file %1 cannot be identified as a supported type.").arg(files.file)});
    EXPECT_EQ(frame.Document().FrameCount(), 2);
}

TEST(EditingProgram, StepsSurviveNoSnapshotFolderAndGoWithTheContents)
{
    LoadSettings();
    CMainFrame frame;
    const QString project = SaveProject(QStringLiteral("recent.qrt"));
    Start(frame, project);
    EditFrame(frame, 0);

    // Where the snapshots go there is a plain file: the turn is kept in memory and still undone.
    {
        struct Blocked
        {
            QString folder = platform::PrivateTempFolder();
            QString aside = folder + QStringLiteral(".aside");
            bool moved = QDir().rename(folder, aside);
            ~Blocked()
            {
                QFile::remove(folder);
                if (moved)
                    QDir().rename(aside, folder);
            }
        } blocked;
        ASSERT_TRUE(blocked.moved);
        support::WriteFile(blocked.folder, "in the way\n");
        const QByteArray before = Page(frame.Document());
        ClickButton(frame, ToolCommand::RotateLeft);
        ASSERT_NE(frame.UndoCommand(), nullptr);
        EXPECT_TRUE(static_cast<const CUndoPhotoCmd*>(frame.UndoCommand())->SnapshotFile().isEmpty());
        Keys(QStringLiteral("ctrl+z"));
        EXPECT_EQ(Page(frame.Document()), before);
    }
    ASSERT_TRUE(QFileInfo(platform::PrivateTempFolder()).isDir());

    // A Delete, then the project handed over by a second start of the program.
    Keys(QStringLiteral("ctrl+a Delete"));
    ASSERT_NE(frame.UndoCommand(), nullptr);
    ASSERT_TRUE(frame.ProcessCommandLine({project}, false));
    EXPECT_EQ(frame.UndoCommand(), nullptr);
    EXPECT_EQ(frame.Document().ObjectCount(), 3);
    EditFrame(frame, 0);

    // A Delete, then the project opened again from the recent files: the step that held the objects goes with the
    // page it knew.
    Keys(QStringLiteral("ctrl+a Delete"));
    ASSERT_NE(frame.UndoCommand(), nullptr);
    EXPECT_EQ(frame.Document().ObjectCount(), 0);
    support::DialogScript script;
    script.press(QStringLiteral("No"));
    Keys(QStringLiteral("alt+f"));
    Keys(QStringLiteral("f"));
    Keys(QStringLiteral("1"));
    ASSERT_TRUE(support::WaitFor([&] { return frame.Document().ObjectCount() == 3; }));
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(frame.UndoCommand(), nullptr);
    EXPECT_FALSE(frame.GeneralBar().Button(ToolCommand::Undo)->isEnabled());
    frame.View().setFocus();
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(frame.Document().ObjectCount(), 3);
}

TEST(EditingProgram, APhotoDraggedFromThePhotoTabCanBeUndone)
{
    LoadSettings();
    CMainFrame frame;
    const QString start = support::SavePicture(QStringLiteral("first.jpg"), support::PhotoLikePicture({160, 120}));
    const QString other = support::SavePicture(QStringLiteral("other.jpg"), support::PhotoLikePicture({100, 150}, 4));
    ASSERT_TRUE(frame.ProcessCommandLine({start}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isVisible(); }));
    frame.Photos().SetStartedByBrowser(true);
    frame.Photos().SetPhotoFiles({other});
    frame.EditingBar().SelectPage(CDlgBarEditing::kPhoto);
    CWndIconLst& list = frame.PhotoPane().List();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_TRUE(support::WaitFor([&] { return list.isVisible() && list.Count() == 1 && list.IsLoaded(0); }));
    QTest::qWait(200);
    const QByteArray before = Page(frame.Document());

    const QPoint from = list.viewport()->mapToGlobal(list.IconRect(0).center());
    const QPoint to = frame.View().viewport()->mapToGlobal(frame.View().viewport()->rect().center());
    QProcess user;
    user.start(QStringLiteral("xdotool"), {"mousemove",
                                           "--sync",
                                           QString::number(from.x()),
                                           QString::number(from.y()),
                                           "mousedown",
                                           "1",
                                           "sleep",
                                           "0.3",
                                           "mousemove",
                                           QString::number(from.x() + 20),
                                           QString::number(from.y() - 20),
                                           "sleep",
                                           "0.3",
                                           "mousemove",
                                           QString::number(to.x()),
                                           QString::number(to.y()),
                                           "sleep",
                                           "0.5",
                                           "mouseup",
                                           "1"});
    ASSERT_TRUE(support::WaitFor([&] { return user.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(support::WaitFor([&] { return frame.Document().Frame(0).photoPath == other; }));
    EXPECT_EQ(frame.Document().m_pageSize, QSize(100, 150));
    ASSERT_NE(frame.UndoCommand(), nullptr);
    frame.View().setFocus();
    Keys(QStringLiteral("ctrl+z"));
    EXPECT_EQ(frame.Document().Frame(0).photoPath, start);
    EXPECT_EQ(Page(frame.Document()), before);
}

TEST(EditingProgram, ObjectsCopiedInAnotherRunningProgramArePastedHere)
{
    LoadSettings();
    // A one-frame project opens in edit mode.
    CPhotoDoc source;
    source.Relayout({0, 0}, {Rect{}}, {DefaultFrameStyle()}, 1);
    source.SetPhoto(0, support::SavePicture(QStringLiteral("one.png"), support::PhotoLikePicture({200, 150})));
    source.AddObject(0, std::make_unique<CObjRect>(Rect{20, 20, 80, 60}));
    source.AddObject(0, std::make_unique<CObjLine>(Rect{150, 100, 30, 30}));
    const QString project = support::TestPath(QStringLiteral("other.qrt"));
    ASSERT_EQ(source.WriteProject(project), S_OK);

    support::RunningProgram other(platform::ProgramFolder() + QStringLiteral("/Retouchio"), {project});
    const qulonglong window = desktop::WaitForWindow(QStringLiteral("^other.qrt - Retouch$"));
    ASSERT_NE(window, 0u);
    desktop::Xdotool({"windowactivate", "--sync", QString::number(window)});
    Keys(QStringLiteral("ctrl+a ctrl+c"));
    std::vector<const CObjComm*> copied;
    for (const auto& object : source.Frame(0).objects)
        copied.push_back(object.get());
    const QString format = QString::fromLatin1(kRetouchClipboardFormat);
    ASSERT_TRUE(support::WaitFor([&] { return desktop::ReadClipboard(format) == StoreClipboardObjects(copied); }));

    CMainFrame frame;
    Start(frame, SaveProject(QStringLiteral("here.qrt")));
    EditFrame(frame, 1);
    ASSERT_TRUE(support::WaitFor([&] { return frame.View().CanPaste(); }));
    Keys(QStringLiteral("ctrl+v"));
    ASSERT_EQ(frame.Document().Frame(1).objects.size(), 2u);
    EXPECT_EQ(frame.Document().Frame(1).objects[0]->Class(), ObjectClass::Rect);
    EXPECT_EQ(frame.Document().Frame(1).objects[1]->m_rect.size(), QSize(-120, -70));
}
