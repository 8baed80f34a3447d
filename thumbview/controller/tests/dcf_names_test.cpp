#include "commands/dcf_names.h"

#include <support/home.h>

#include <gtest/gtest.h>

namespace trevant {
namespace {

TEST(DcfNames, TheFormAndTheNextFreeNumber)
{
    for (const char* name : {"IMGA0012.jpg", "DSC_9999.JPG", "p1_a0000.tif"})
        EXPECT_TRUE(IsDcfFileName(QString::fromLatin1(name))) << name;
    for (const char* name : {"IMGA012.jpg", "IMGA00120jpg", "IMG-0012.jpg", "IMGA00x2.jpg", "IMGA0012.jpeg"})
        EXPECT_FALSE(IsDcfFileName(QString::fromLatin1(name))) << name;

    struct Case
    {
        QStringList present;
        QString next;
    };
    const Case cases[] = {
        {{}, QStringLiteral("IMGA0001.jpg")},
        {{QStringLiteral("IMGA9999.jpg"), QStringLiteral("IMGA0000.jpg")}, QStringLiteral("IMGA0001.jpg")},
        {{QStringLiteral("IMGA0001.jpg"), QStringLiteral("IMGA9998.jpg")}, QStringLiteral("IMGA9999.jpg")},
        {{QStringLiteral("IMGA0041.jpg"), QStringLiteral("IMGA0042.jpg")}, QStringLiteral("IMGA0043.jpg")},
    };
    int run = 0;
    for (const Case& test : cases) {
        const QString folder = support::MakeFolder(QStringLiteral("dcf%1").arg(run++));
        for (const QString& name : test.present)
            support::WriteFile(folder + u'/' + name, "x");
        EXPECT_EQ(CreateDCFFileName(folder + QStringLiteral("/source.jpg")), folder + u'/' + test.next);
    }
    EXPECT_EQ(CreateDCFFileName(QString()), QString());
}

} // namespace
} // namespace trevant
