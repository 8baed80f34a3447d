#include "sheet/preview.h"

#include <support/orientations.h>
#include <support/wait.h>

#include <gtest/gtest.h>

TEST(Preview, ShowsEveryOrientationUpright)
{
    const QImage scene = support::UprightScene();
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        property::Preview preview(QSize(120, 120));
        preview.load(file.path);
        ASSERT_TRUE(support::WaitFor([&] { return !preview.image().isNull(); }));
        EXPECT_EQ(preview.image().size(), QSize(120, 80));
        EXPECT_LT(support::MeanDifference(preview.image(), scene), 12);
    }
}
