#include <platform/result.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace platform {
namespace {

TEST(ResultTest, MapsErrnoToSystemErrors)
{
    const std::pair<int, HRESULT> cases[] = {
        {ENOENT, E_FILE_NOT_FOUND},
        {ENOTDIR, E_PATH_NOT_FOUND},
        {EACCES, E_ACCESSDENIED},
        {EPERM, E_ACCESSDENIED},
        {EXDEV, E_NOT_SAME_DEVICE},
        {EROFS, E_WRITE_PROTECT},
        {ENOSPC, E_DISK_FULL},
        {EFBIG, E_DISK_FULL},
        {EEXIST, E_ALREADY_EXISTS},
        {EINVAL, E_INVALIDARG},
        {ENOMEM, E_OUTOFMEMORY},
        {ECANCELED, E_CANCELLED},
        {ENOTEMPTY, MakeResult(0x80070091)},
    };
    for (const auto& [error, expected] : cases)
        EXPECT_EQ(ResultFromErrno(error), expected) << "errno " << error;
}

TEST(ResultTest, NoErrnoPassesForSuccess)
{
    EXPECT_TRUE(FAILED(ResultFromErrno(0)));
    EXPECT_TRUE(FAILED(ResultFromErrno(12345)));
    EXPECT_EQ(ResultFromError(ERROR_SUCCESS), S_OK);
    EXPECT_EQ(ResultFromError(ERROR_DISK_FULL), MakeResult(0x80070070));
    EXPECT_EQ(ErrorFromResult(E_ACCESSDENIED), ERROR_ACCESS_DENIED);
}

TEST(ResultTest, LastErrorBelongsToItsThread)
{
    SetLastError(ERROR_DISK_FULL);
    int32_t seenElsewhere = -1;
    std::thread([&] {
        seenElsewhere = LastError();
        SetLastError(ERROR_ACCESS_DENIED);
    }).join();
    EXPECT_EQ(seenElsewhere, ERROR_SUCCESS);
    EXPECT_EQ(LastError(), ERROR_DISK_FULL);
}

} // namespace
} // namespace platform
