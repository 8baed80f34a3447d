#include <cmlib/messages.h>
#include <cmlibex/errors.h>
#include <cmlibex/sizes.h>
#include <support/home.h>
#include <support/wait.h>

#include "last_error.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>

TEST(Sizes, FileSizesInDecimalUnits)
{
    const QString path = support::WriteFile("one.bin", QByteArray(1'500'000, 'x'));
    EXPECT_EQ(GetFileSizeN(path), 1'500'000u);
    EXPECT_EQ(CMTLxGetFileSizeN(path, SizeUnit::Kilobytes), 1'500u);
    EXPECT_EQ(CMTLxGetFileSizeN(path, SizeUnit::Megabytes), 1u);
    EXPECT_EQ(GetFileSizeN(support::TestPath("missing")), 0u);

    // A sparse file reports what it holds, not what it takes on the disk.
    QFile sparse(support::TestPath("sparse.bin"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(5'000'000'000));
    sparse.close();
    EXPECT_EQ(GetFileSizeN(sparse.fileName()), 5'000'000'000u);
    EXPECT_EQ(CMTLxGetFileSizeN(sparse.fileName(), SizeUnit::Megabytes), 5'000u);
}

TEST(Sizes, ThumbnailsThatMemoryHolds)
{
    constexpr uint64_t MB = 1024 * 1024;
    EXPECT_EQ(MaxClassifyNumFor({256 * MB, 384 * MB}), 4660u);
    EXPECT_EQ(MaxClassifyNumFor({256 * MB, 128 * MB}), 3495u);
    EXPECT_EQ(MaxClassifyNumFor({16 * 1024 * MB, 0}), 149130u);
    EXPECT_EQ(CMTLxGetMaxClassifyNum(), MaxClassifyNumFor(InstalledMemory()));
    EXPECT_GT(CMTLxGetMaxClassifyNum(), 0u);
}

TEST(Errors, EachThreadKeepsItsOwnLastError)
{
    cmlibex::SetLastErrorCode(ERROR_DISK_FULL);
    std::thread other([] {
        EXPECT_EQ(GetLastErrorCode(), 0u);
        cmlibex::SetLastErrorCode(ERROR_ACCESS_DENIED);
    });
    other.join();
    EXPECT_EQ(GetLastErrorCode(), static_cast<uint32_t>(ERROR_DISK_FULL));

    support::DialogScript script;
    script.answer().answer();
    CMTLxErrorMessage(nullptr, nullptr, "Copy");
    const uint32_t code = ERROR_WRITE_PROTECT;
    CMTLxErrorMessage(nullptr, &code, "Copy");
    EXPECT_EQ(script.messages(),
              QStringList({"There is not enough space on the disk.", "The disk is write-protected."}));
}
