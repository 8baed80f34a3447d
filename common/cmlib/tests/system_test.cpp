#include <cmlib/devices.h>
#include <cmlib/dib.h>
#include <cmlib/memory_dc.h>
#include <cmlib/messages.h>
#include <cmlib/shell.h>
#include <cmlib/sortable_list.h>
#include <cmlib/string_table.h>
#include <cmlib/system_info.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

TEST(System, TheSystemAnswersAsOneVersion)
{
    EXPECT_TRUE(CMTLIsWin2000());
    EXPECT_TRUE(CMTLIsWin2000(5, 1, 2600));
    EXPECT_FALSE(CMTLIsWin2000(5, 0));
    EXPECT_FALSE(CMTLIsWin98());
    int32_t system = 0, user = 0;
    EXPECT_EQ(CMTLGetFreeResource(&system, nullptr, &user), E_FAIL);
    EXPECT_EQ(system, 100);
    EXPECT_EQ(user, 100);
    EXPECT_EQ(CMTLAllowSetForegroundWindow(), 0);
}

TEST(System, PicturesThatMemoryHolds)
{
    constexpr uint64_t MB = 1024 * 1024;
    EXPECT_EQ(MaxDecodeSizeFor({256 * MB, 384 * MB}), 22369621u);
    EXPECT_EQ(MaxDecodeSizeFor({16 * 1024 * MB, 0}), 700'000'000u);
    EXPECT_EQ(MaxDecodeSizeFor({8 * 1024 * MB, 8 * 1024 * MB}), 700'000'000u);
    const MemoryTotals here = InstalledMemory();
    EXPECT_GT(here.physical, 0u);
    EXPECT_EQ(CMTLGetMaxDecodeSize(), MaxDecodeSizeFor(here));
}

TEST(System, RunningProgramsAndVersionNotes)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(CMTLIsMuduleExist(self));
    EXPECT_TRUE(CMTLIsMuduleExist(self.right(5).toUpper()));
    EXPECT_FALSE(CMTLIsMuduleExist("no-such-program-anywhere"));

    QString version, copyright, product;
    VersionNumbers numbers{};
    ASSERT_EQ(CMTLInspectFile(platform::ProgramFolder() + "/libCommora2.so", &version, &copyright, &product, &numbers),
              S_OK);
    EXPECT_EQ(product, "Pictavo");
    EXPECT_FALSE(version.isEmpty());
    EXPECT_TRUE(copyright.startsWith("Copyright"));
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]), version);

    QString untouched = "as it was";
    const QString text = support::WriteFile("plain.so", "not a library");
    EXPECT_EQ(CMTLInspectFile(text, &untouched, nullptr, nullptr), S_OK);
    EXPECT_EQ(untouched, "as it was");
    // A library cut short, with its section table missing, is read no further than it goes.
    const QByteArray library = support::ReadFile(platform::ProgramFolder() + "/libCommora2.so");
    const QString cut = support::WriteFile("cut.so", library.left(library.size() / 2));
    EXPECT_EQ(CMTLInspectFile(cut, &untouched, nullptr, nullptr), S_OK);
    EXPECT_EQ(untouched, "as it was");
}

TEST(System, DevicesThatThisMachineLacks)
{
    EXPECT_EQ(CMTLIsDeviceExist("PCI\\VEN_FFFF&DEV_FFFF"), E_FAIL);
    EXPECT_EQ(CMTLIsDeviceExist(""), E_FAIL);
    EXPECT_FALSE(CMTLIsNECCardbus1394Exist());
    EXPECT_EQ(CMTLGetDeviceData(1, "Parent"), E_FAIL);
    EXPECT_GE(CMTLGetMSDVCount(), 0);
}

TEST(Messages, NumberedTextsAndSystemErrors)
{
    EXPECT_EQ(CMTLLoadString(CMTLGetInstance(), kStringBadDrive), "The drive specified is incorrect.");
    EXPECT_EQ(CMTLLoadString(CMTLGetInstance(), 12345), "");
    EXPECT_EQ(CMTLLoadString(nullptr, kStringBadDrive), "");

    EXPECT_EQ(SystemErrorText(E_FILE_NOT_FOUND), "The file could not be found.");
    EXPECT_EQ(SystemErrorText(ERROR_FILE_NOT_FOUND), "The file could not be found.");
    EXPECT_EQ(SystemErrorText(MakeResult(0x80070070)), "There is not enough space on the disk.");
    EXPECT_EQ(SystemErrorText(MakeResult(0x80070013)), "The disk is write-protected.");
    EXPECT_EQ(SystemErrorText(E_FAIL), "Unspecified error.");
    EXPECT_EQ(SystemErrorText(MakeResult(0x8007FFFF)), "");
    // Each further system error has a text of its own.
    QStringList others;
    for (const int error : {ENOTEMPTY, ENAMETOOLONG, EIO, EBUSY, EMFILE, EXDEV, ECANCELED}) {
        const QString text = SystemErrorText(platform::ResultFromErrno(error));
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_FALSE(others.contains(text)) << text.toStdString();
        others += text;
    }
    EXPECT_EQ(SystemErrorText(platform::ResultFromErrno(ENOTEMPTY)), qt_error_string(ENOTEMPTY));
    EXPECT_EQ(CMTLErrorMessageBox(false, E_ACCESSDENIED), "Access is denied.");
    errno = ENOENT;
    EXPECT_EQ(CMTLErrorMessageBox(false, kThreadLastError), "The file could not be found.");
}

TEST(Messages, BoxesShowPlainTextFromAnyThread)
{
    support::DialogScript script;
    script.answer(QMessageBox::No).answer();
    QMessageBox::StandardButton pressed = QMessageBox::NoButton;
    std::thread worker([&] {
        pressed = CMTLMessageBox(CMTLGetInstance(), kStringCreateFolder,
                                 {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No});
    });
    ASSERT_TRUE(support::WaitFor([&] { return script.messages().size() == 1; }));
    worker.join();
    EXPECT_EQ(pressed, QMessageBox::No);

    const QString markup = "<b>photo</b> 100%1.jpg";
    ShowMessage(nullptr, markup);
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[1], markup);
    EXPECT_EQ(CMTLGetItemIDList("relative"), QUrl());
    EXPECT_EQ(CMTLGetItemIDList(support::TestPath()), QUrl::fromLocalFile(support::TestPath()));
}

TEST(Messages, AFailedSaveNamesItsFile)
{
    CCMDIB picture;
    ASSERT_EQ(picture.Create(QSize(8, 8)), S_OK);
    const QString path = support::TestPath("missing folder/picture.bmp");
    QDir(support::TestPath()).rmdir("missing folder");
    support::DialogScript script;
    script.answer();
    EXPECT_FALSE(picture.Save(path));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0], path + "\n\nThe file could not be found.");
}

TEST(SortableList, SortsStablyInPlace)
{
    const auto ascending = [](int a, int b) { return a - b; };
    CSortableObList<int> list{3, 1, 2};
    list.Sort(ascending);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    CSortableObList<int> part{5, 4, 3, 1};
    part.Sort(1, 2, ascending);
    EXPECT_EQ(part, (std::vector<int>{5, 3, 4, 1}));
    part.Sort(9, 2, ascending);
    part.Sort(0, 0, ascending);
    EXPECT_EQ(part, (std::vector<int>{5, 3, 4, 1}));

    using Pair = std::pair<int, char>;
    CSortableObList<Pair> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    pairs.Sort([](const Pair& a, const Pair& b) { return a.first - b.first; });
    EXPECT_EQ(pairs, (std::vector<Pair>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST(MemoryDC, PaintsIntoTheImage)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CMemDC painter(nullptr, &image);
        painter.fillRect(0, 0, 2, 2, Qt::red);
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));
}

TEST(System, TheDesktopsPdfReaderIsFound)
{
    QString reader = "stale";
    EXPECT_FALSE(CMTLIsInstalledAcrobatReader(&reader));
    EXPECT_EQ(reader, "");

    const QString home = QDir::homePath();
    support::WriteFile(home + "/.local/share/applications/reader.desktop",
                       "[Desktop Entry]\nType=Application\nName=Reader\nExec=/usr/bin/true --view %f\n"
                       "MimeType=application/pdf;\n");
    support::WriteFile(home + "/.config/mimeapps.list", "[Default Applications]\napplication/pdf=reader.desktop\n");
    EXPECT_TRUE(CMTLIsInstalledAcrobatReader(&reader));
    EXPECT_EQ(reader, "/usr/bin/true");
}

TEST(System, AFileHasADesktopProgramOnlyWhereOneIsSetUpForItsType)
{
    const QString clip = support::WriteFile("clip.avi", "RIFF\x10\0\0\0AVI LIST");
    // The desktop knows the system's types, but none of its programs.
    const QString data = support::MakeFolder("data");
    QFile::link(QStringLiteral("/usr/share/mime"), data + QStringLiteral("/mime"));
    const QByteArray dataFolders = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data));
    EXPECT_FALSE(HasDesktopProgramFor(clip));
    EXPECT_FALSE(OpenWithDesktop(clip));

    // The program names the type by its older name.
    const QString home = QDir::homePath();
    support::WriteFile(home + "/.local/share/applications/player.desktop",
                       "[Desktop Entry]\nType=Application\nName=Player\nExec=/usr/bin/true %f\n"
                       "MimeType=video/x-msvideo;\n");
    support::WriteFile(home + "/.config/mimeapps.list", "[Default Applications]\nvideo/x-msvideo=player.desktop\n");
    EXPECT_TRUE(HasDesktopProgramFor(clip));
    qputenv("XDG_DATA_DIRS", dataFolders);
}

TEST(Messages, ABoxIsWideEnoughForItsWholeTitle)
{
    const std::pair<const char*, QString> captions[] = {
        {"en", "Error Moving File or Folder"},
        {"ja", QString::fromUtf8("ファイルまたはフォルダーの移動エラー")},
        {"de", "Fehler beim Verschieben der Datei oder des Ordners"},
        {"fr", QString::fromUtf8("Erreur lors du déplacement du fichier ou du dossier")},
    };
    for (const auto& [code, caption] : captions) {
        support::DialogScript script;
        script.then([&, code = code](QWidget& box) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box)) << code;
            QTest::qWait(150); // the window manager draws its frame
            QFont titleFont = QApplication::font();
            titleFont.setBold(true);
            // The title bar holds the icon and three buttons beside the title.
            EXPECT_GE(box.width(), QFontMetrics(titleFont).horizontalAdvance(caption) + 100) << code;
            // With the window manager's title bar above the box.
            const QRect framed = box.geometry().adjusted(-8, -32, 8, 8);
            support::KeepScreenshot(support::desktop::GrabScreen().copy(framed),
                                    QStringLiteral("message-box-%1").arg(QLatin1String(code)));
            support::FindButton(box, "OK")->click();
        });
        ShowMessage(nullptr, "x", caption, {QMessageBox::Critical});
        EXPECT_TRUE(script.isDone());
    }
}

TEST(Messages, NumbersTakeTheirPlacesInTheText)
{
    static constexpr NumberedString kStrings[] = {{7, "Copied %1 of %2 pictures"}, {8, "No places"}};
    static constexpr StringTable kTable{"TestStrings", kStrings};
    support::DialogScript script;
    script.answer().answer();
    CMTLMessageBox(&kTable, 7, {}, 3, 12);
    CMTLMessageBox(&kTable, 8, {}, 3, 12);
    EXPECT_EQ(script.messages(), QStringList({"Copied 3 of 12 pictures", "No places"}));
}
