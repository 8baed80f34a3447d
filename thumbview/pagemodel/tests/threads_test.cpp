#include <pagemodel/thumbnail_page.h>

#include <support/home.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

/// Decodes every entry on `threads` threads and gives the pictures in page order.
std::vector<PackedDib> DecodeAll(const std::vector<ThumbnailPtr>& entries, int threads)
{
    std::vector<PackedDib> pictures(entries.size());
    std::atomic<size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back([&] {
                for (size_t n = next++; n < entries.size(); n = next++) {
                    entries[n]->ClearImage();
                    entries[n]->SetDecodeSize(QSize(160, 120));
                    if (const auto thumbnail = entries[n]->GetThumbnail())
                        pictures[n] = *thumbnail;
                }
            });
        }
    }
    return pictures;
}

TEST(Threads, DecodeTheSamePicturesOnEightThreadsAsOnOne)
{
    const QString folder = support::MakeFolder(QStringLiteral("photos"));
    for (int i = 0; i < 200; ++i) {
        support::SavePicture(folder + QStringLiteral("/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                             support::PhotoLikePicture({200 + i % 7, 150}, i));
    }
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.jpg"), false), 0);
    const std::vector<ThumbnailPtr> entries = page.Entries();
    ASSERT_EQ(entries.size(), 200u);
    // The first round fills the database, the second reads from it; both ways must agree with one thread.
    for (int round = 0; round < 2; ++round) {
        const std::vector<PackedDib> one = DecodeAll(entries, 1);
        const std::vector<PackedDib> eight = DecodeAll(entries, 8);
        for (size_t i = 0; i < entries.size(); ++i) {
            ASSERT_FALSE(one[i].isNull());
            ASSERT_EQ(one[i], eight[i]) << i;
        }
    }
}

TEST(Threads, SortSelectAndStopWhileOthersDecode)
{
    const QString folder = support::MakeFolder(QStringLiteral("pngs"));
    for (int i = 0; i < 40; ++i)
        support::SavePicture(folder + QStringLiteral("/p%1.png").arg(i), support::PhotoLikePicture({96, 72}, i));
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true), 0);
    const std::vector<ThumbnailPtr> entries = page.Entries();
    std::atomic<bool> done = false;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            for (size_t n = size_t(i); !done && n < entries.size() * 3; n += 4) {
                const ThumbnailPtr& entry = entries[n % entries.size()];
                entry->SetDecodeSize(QSize(80 + (n % 2) * 80, 60 + (n % 2) * 60));
                entry->GetThumbnail();
                entry->DecrementClearImage();
            }
        });
    }
    threads.emplace_back([&] {
        for (int round = 0; round < 20; ++round) {
            page.Sort(round % 2 ? QStringLiteral("z") : QStringLiteral("d"), round % 3 == 0);
            page.DecodeAllImage(QSize(40, 30));
        }
    });
    threads.emplace_back([&] {
        for (int round = 0; round < 2000; ++round) {
            const ThumbnailPtr& entry = entries[size_t(round) % entries.size()];
            entry->Select(round % 2 == 0);
            entry->Cut(entry->IsSelect());
            entry->SetUniqueID(uint32_t(round));
            if (round % 100 == 0)
                page.Stop();
            page.Count();
        }
    });
    threads.pop_back();
    threads.pop_back();
    done = true;
    threads.clear();
    EXPECT_EQ(page.Count(), 40);
    std::set<QString> paths;
    for (const ThumbnailPtr& entry : page.Entries())
        paths.insert(entry->GetFullPath());
    EXPECT_EQ(paths.size(), 40u);
}

} // namespace
