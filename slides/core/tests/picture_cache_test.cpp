#include "picture_cache.h"

#include <support/orientations.h>

#include <gtest/gtest.h>

// The pictures of the effect preview and of the exported video's frames.
TEST(PictureCache, EveryOrientationStandsUpright)
{
    const QImage scene = support::UprightScene();
    slidecorex::PictureCache cache(QSize(96, 64), {});
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        const slidecorex::ShownPicture& shown = cache.picture(file.path);
        EXPECT_EQ(shown.original, scene.size());
        EXPECT_LT(support::MeanDifference(shown.image, scene), 10);
    }
}
