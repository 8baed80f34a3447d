// The plug-in takes a file by the extension of its name, in any case, as QFileInfo reads the extension.

#include <cmlib/codec_plugin.h>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>

namespace {

TEST(AcceptedNames, AreThoseWhoseExtensionIsAJpegOrTiffOneInAnyCase)
{
    const QStringList names = {
        "a.jpg",
        "A.JPG",
        "b.Jpeg",
        "c.jpe",
        "d.tif",
        "E.TIFF",
        "f.png",
        "g.jpg.png",
        "i.jpgx",
        "/x/.jpg",
        "noext",
        "",
        "dir.jpg/h",
        "dir.jpg/",
        "/a/b.jpg/.",
        "k.tIf",
        "jpg",
        "/x.y/z.JPE",
        QStringLiteral("j.T\u0130F"),
        QStringLiteral("j.\u0130pg"),
        QStringLiteral("m.\u00E9jpg"),
        QStringLiteral("n.jp\u0261"),
    };
    for (const QString& name : names) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        const bool expected = QStringList{"jpg", "jpeg", "jpe", "tif", "tiff"}.contains(suffix);
        bool accepted = !expected;
        EXPECT_EQ(IsSupported(name, &accepted), S_OK) << name.toStdString();
        EXPECT_EQ(accepted, expected) << name.toStdString();
    }
}

} // namespace
