#include "file_names.h"

#include <gtest/gtest.h>

namespace retouch {
namespace {

TEST(FileNames, OverlongNamesAreShortenedToFitTheFileSystem)
{
    // Names of at most 20 bytes, paths of at most 40.
    const QString deep = u'/' + QString(30, u'd') + u'/'; // 32 bytes
    struct Case
    {
        QString folder;
        QString box;
        std::optional<QString> shortened; // none: the name fits
        bool nameTooLong;
        int nameLimit;
    };
    const QString e = QStringLiteral("\u00e9"); // two bytes
    const Case cases[] = {
        {QStringLiteral("/f/"), QStringLiteral("short.jpg"), std::nullopt, false, 20},
        // The type's extension stays at the end.
        {QStringLiteral("/f/"), QString(25, u'a') + QStringLiteral(".jpg"), QString(16, u'a') + QStringLiteral(".jpg"),
         true, 20},
        {QStringLiteral("/f/"), QString(25, u'a') + QStringLiteral(".JPG"), QString(16, u'a') + QStringLiteral(".JPG"),
         true, 20},
        // Any other name loses its end.
        {QStringLiteral("/f/"), QString(25, u'a') + QStringLiteral(".png"), QString(20, u'a'), true, 20},
        // Whole characters only.
        {QStringLiteral("/f/"), e.repeated(12) + QStringLiteral(".jpg"), e.repeated(8) + QStringLiteral(".jpg"), true,
         21},
        // A name that fits in a path that does not.
        {deep, QStringLiteral("abcdefghij.jpg"), QStringLiteral("abcd.jpg"), false, 20},
        {deep, QStringLiteral("abcdefghijkl"), QStringLiteral("abcd"), false, 20},         // room for ".jpg"
        {deep, QStringLiteral("abcdefg/hijk"), QStringLiteral("abcdefg/hijk"), false, 20}, // a folder in the box
        // Both too long: the name first, then the path.
        {deep, QString(25, u'a') + QStringLiteral(".jpg"), QStringLiteral("aaaa.jpg"), true, 20},
        // No name fits under so deep a folder: the box stays.
        {deep + QString(12, u'x') + u'/', QStringLiteral("ab.jpg"), QStringLiteral("ab.jpg"), false, 20},
    };
    for (const Case& c : cases) {
        const auto result = ShortenOverlongName(c.folder + c.box, c.box, QStringLiteral(".jpg"), c.nameLimit, 40);
        SCOPED_TRACE(c.box.toStdString());
        ASSERT_EQ(result.has_value(), c.shortened.has_value());
        if (!result)
            continue;
        EXPECT_EQ(result->box, *c.shortened);
        EXPECT_EQ(result->nameTooLong, c.nameTooLong);
    }
}

} // namespace
} // namespace retouch
