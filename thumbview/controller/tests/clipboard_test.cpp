#include "commands/file_clipboard.h"

#include <platform/result.h>
#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

namespace trevant {
namespace {

/// Lets `xclip` own the clipboard with `contents` in `target`, as another program does.
void WriteWithXclip(const QString& target, const QByteArray& contents)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-i"), QStringLiteral("-t"), target});
    xclip.write(contents);
    xclip.closeWriteChannel();
    EXPECT_TRUE(support::WaitFor([&] { return xclip.state() == QProcess::NotRunning; }));
}

TEST(Clipboard, ACutReachesOtherProgramsWithItsMarkerAndTheirPasteIsNoticed)
{
    const QString odd = support::WriteFile(QStringLiteral("shots/sea side #2.jpg"), "x");
    const QString plain = support::WriteFile(QStringLiteral("shots/b.jpg"), "x");
    const QString encoded = QString::fromLatin1(QUrl::fromLocalFile(odd).toEncoded());
    ASSERT_TRUE(encoded.endsWith(QLatin1String("sea%20side%20%232.jpg")));

    CFileClipboard clipboard;
    ASSERT_EQ(clipboard.SetFiles(kDropEffectMove, {}, {odd, plain}), 0u);
    EXPECT_TRUE(clipboard.IsOwner());
    EXPECT_TRUE(CFileClipboard::HasClipboardFiles());

    const QByteArray uris = support::desktop::ReadClipboard(QStringLiteral("text/uri-list"));
    EXPECT_TRUE(uris.contains(encoded.toLatin1())) << uris.toStdString();
    EXPECT_TRUE(uris.contains(QUrl::fromLocalFile(plain).toEncoded()));
    EXPECT_TRUE(support::desktop::ReadClipboard(QStringLiteral("x-special/gnome-copied-files")).startsWith("cut\n"));
    EXPECT_EQ(support::desktop::ReadClipboard(QStringLiteral("application/x-kde-cutselection")), "1");

    const std::optional<ClipboardFiles> own = clipboard.GetFiles();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->paths, QStringList({odd, plain}));
    EXPECT_EQ(own->effect, kDropEffectMove);

    // A file manager pastes the cut and offers the files it moved as a copy.
    QSignalSpy replaced(&clipboard, &CFileClipboard::replaced);
    WriteWithXclip(QStringLiteral("x-special/gnome-copied-files"),
                   "copy\n" + QUrl::fromLocalFile(plain).toEncoded() + "\nhttp://example.invalid/a.jpg");
    EXPECT_TRUE(support::WaitFor([&] { return replaced.count() == 1; }));
    EXPECT_FALSE(clipboard.IsOwner());
    const std::optional<ClipboardFiles> foreign = clipboard.GetFiles();
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->paths, QStringList({plain})) << "only local files are pasted";
    EXPECT_EQ(foreign->effect, kDropEffectCopy);
}

TEST(Clipboard, TheMarkersOfBothDesktopsAndWhatIsNoFileList)
{
    struct Case
    {
        QByteArray gnome, kde;
        QList<QUrl> urls;
        std::optional<uint32_t> effect;
    };
    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/p/a.jpg"));
    const Case cases[] = {
        {"cut\nfile:///p/a.jpg", {}, {local}, kDropEffectMove},
        {"copy\nfile:///p/a.jpg", "1", {local}, kDropEffectCopy},
        {{}, "1", {local}, kDropEffectMove},
        {{}, "0", {local}, kDropEffectCopy},
        {{}, {}, {local}, kDropEffectCopy},
        {{}, {}, {QUrl(QStringLiteral("sftp://host/a.jpg"))}, std::nullopt},
        {{}, {}, {}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.gnome.toStdString() + " / " + test.kde.toStdString());
        QMimeData data;
        if (!test.urls.isEmpty())
            data.setUrls(test.urls);
        if (!test.gnome.isEmpty())
            data.setData(QStringLiteral("x-special/gnome-copied-files"), test.gnome);
        if (!test.kde.isEmpty())
            data.setData(QStringLiteral("application/x-kde-cutselection"), test.kde);
        const std::optional<ClipboardFiles> files = ReadFileMimeData(&data);
        ASSERT_EQ(files.has_value(), test.effect.has_value());
        if (files) {
            EXPECT_EQ(files->effect, *test.effect);
            EXPECT_EQ(files->paths, QStringList{QStringLiteral("/p/a.jpg")});
        }
    }

    CFileClipboard clipboard;
    EXPECT_EQ(clipboard.SetFiles(3, {}, {QStringLiteral("/p/a.jpg")}), 87u);
    EXPECT_EQ(clipboard.SetFiles(kDropEffectCopy, {}, {}), 87u);
    EXPECT_FALSE(clipboard.IsOwner());
    CFileClipboard::ClearSystemClipboard();
    EXPECT_FALSE(clipboard.GetFiles());
    EXPECT_EQ(platform::LastError(), 11);
}

} // namespace
} // namespace trevant
