// The flat entry points over the core's class: a command text reaches the analysis as the paths it names, a caller's
// entries keep their places, and the class's progress reaches a callback as its codes.

#include <slidecorex/slide_core.h>

#include <support/home.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

namespace {

TEST(SlideCoreTest, TheEntryPointsAnalyseThePathsOfTheCommandTextAndReportEachPicture)
{
    // A bar and an escape character in a name are fields of the command text too.
    const QStringList paths = {support::SavePicture("core/a|b.png", support::PhotoLikePicture(QSize(64, 48), 0)),
                               support::SavePicture("core/c\x1B.png", support::PhotoLikePicture(QSize(64, 48), 1)),
                               support::SavePicture("core/d.png", support::PhotoLikePicture(QSize(64, 48), 2))};
    AnalysisList list;
    std::vector<std::pair<uint32_t, int32_t>> reported;
    ASSERT_EQ(QMSVAnalysis(
                  QMSVCommandText(paths), &list,
                  [&](int32_t code, uint32_t a, int32_t b) {
                      if (code == kCallbackAnalysing)
                          reported.emplace_back(a, b);
                      return 0;
                  },
                  0),
              0);
    QStringList analysed;
    for (const ANALYSIS_ENTRY* entry : list)
        analysed.append(entry->path);
    EXPECT_EQ(analysed, paths);
    EXPECT_EQ(reported,
              (std::vector<std::pair<uint32_t, int32_t>>{{0, 1 | 3 << 16}, {0, 2 | 3 << 16}, {0, 3 | 3 << 16}}));

    // The entries that a list holds stay where they are, with what they hold; the missing ones follow in order.
    const ANALYSIS_ENTRY* second = list.front();
    while (list.size() > 1) {
        delete list.back();
        list.pop_back();
    }
    list.front()->index = 1;
    list.front()->path = paths[1];
    ASSERT_EQ(QMSVSimilarImageOnTimeLine(QMSVCommandText(paths), &list, {}, 1), 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), second);
    EXPECT_EQ(list.front()->path, paths[1]);
    EXPECT_EQ((*std::next(list.begin()))->path, paths[0]);
    EXPECT_EQ(list.back()->path, paths[2]);
    EXPECT_EQ(QMSVSimilarImageOnTimeLine(QMSVCommandText(paths), nullptr, {}, 1), slidecorex::kCoreFailed);

    // The class does the same with values.
    slidecorex::Analysis values;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(slidecorex::SlideCore::Get().addPictures(paths, values), slidecorex::kCoreDone);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2].path, paths[2]);
    EXPECT_EQ(values[2].index, 2);
    AnzrDeleteImageList(&list);
    EXPECT_TRUE(list.empty());
}

} // namespace
