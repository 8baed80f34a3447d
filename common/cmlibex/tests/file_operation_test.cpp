#include <cmlibex/file_operation.h>
#include <support/home.h>
#include <support/wait.h>

#include <gtest/gtest.h>

namespace {

FileOperation CopyOrder()
{
    FileOperation operation;
    operation.kind = FileOperation::Kind::Move;
    operation.sources = {"/photos/a.jpg", "/photos/b b.jpg"};
    operation.destination = "/backup";
    operation.wantMappings = true;
    return operation;
}

} // namespace

TEST(FileOperation, TheToolGetsTheOrderAsItIs)
{
    support::UseProgramFolder(support::MakeProgramFolder({"libFileshift.so"}));
    FileOperation operation = CopyOrder();
    ASSERT_EQ(CMTLxFileOperation(&operation), S_OK);
    EXPECT_EQ(operation.kind, FileOperation::Kind::Move);
    EXPECT_EQ(operation.sources, CopyOrder().sources);
    ASSERT_TRUE(operation.mappings);
    EXPECT_EQ(operation.mappings->destinations, QStringList({"/backup/a.jpg", "/backup/b b.jpg"}));
}

TEST(FileOperation, WithoutTheToolTheUserIsToldOnce)
{
    // Plug-ins that an earlier case loaded stay loaded, so the case runs where none has been.
    if (support::RunInOwnProcess())
        return;
    support::UseProgramFolder(support::MakeProgramFolder({}, {"libFileshift.so"}));
    support::DialogScript script;
    script.answer();
    FileOperation operation = CopyOrder();
    EXPECT_EQ(CMTLxFileOperation(&operation), E_FAIL);
    EXPECT_EQ(script.messages(), QStringList({"There is no libFileshift.so"}));
    EXPECT_FALSE(operation.mappings);
}
