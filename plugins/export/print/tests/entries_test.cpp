#include <interfaces/export_plugin.h>

#include <cmlib/window_messages.h>
#include <platform/module.h>
#include <printcore/print_queue.h>

#include <support/home.h>
#include <support/pdf_printer.h>
#include <support/wait.h>

#include <gtest/gtest.h>

TEST(PrintEntries, DescribeThePrintButtonAndRefuseWhatCannotBePrinted)
{
    const platform::Module plugIn(QStringLiteral("Printrova.kxe"));
    ASSERT_TRUE(plugIn) << plugIn.errorText().toStdString();
    EXPORTINFO info;
    ASSERT_EQ(PICTAVO_BIND(plugIn, GetInfo)(0, &info), S_OK);
    EXPECT_EQ(info.name, QStringLiteral("Print"));
    EXPECT_EQ(info.priority, 3);
    EXPECT_EQ(info.flag, 1);
    EXPECT_EQ(info.pictures[0].size(), QSize(77, 67));
    int32_t mode = -1;
    PICTAVO_BIND(plugIn, GetFileMode)(0, &mode);
    EXPECT_EQ(mode, 0);

    int canceled = 0;
    platform::MessagePort pane([&](const platform::Message& message) {
        canceled += message.id == OVM_EXPORT_CANCELED ? 1 : 0;
        return int64_t(0);
    });
    auto* open = PICTAVO_BIND(plugIn, OpenWindow);
    support::DialogScript user;
    user.answer().answer();
    QList<CGFILEINFO> none;
    EXPECT_EQ(open(0, pane.handle(), 0, &none, 1), E_FAIL);
    QList<CGFILEINFO> text{{support::WriteFile(QStringLiteral("notes.txt"), "text"), 1}};
    EXPECT_EQ(open(0, pane.handle(), 0, &text, 1), E_FAIL);
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_TRUE(user.messages()[0].startsWith(QStringLiteral("Could not start printing.")));
    EXPECT_TRUE(user.messages()[1].startsWith(QStringLiteral("No 'Print' -supported files are selected.")));
    // An unknown type ends at once.
    EXPECT_EQ(open(1, pane.handle(), 0, &text, 1), E_FAIL);
    ASSERT_TRUE(support::WaitFor([&] { return canceled == 3; }));
}

TEST(PrintEntries, TheButtonLeavesThePrintingSystemsLibraryOutAndAWatchedQueueBringsItIn)
{
    // The browser loads the plug-in at its start: libcups, with the libraries that it needs, waits for a print job.
    if (support::RunInOwnProcess())
        return;
    const platform::Module plugIn(QStringLiteral("Printrova.kxe"));
    ASSERT_TRUE(plugIn) << plugIn.errorText().toStdString();
    EXPORTINFO info;
    ASSERT_EQ(PICTAVO_BIND(plugIn, GetInfo)(0, &info), S_OK);
    EXPECT_FALSE(support::IsMapped("/libcups.so"));

    const QString queue = support::PdfQueue();
    ASSERT_FALSE(queue.isEmpty());
    const PrintQueueWatch watch(queue);
    EXPECT_TRUE(support::IsMapped("/libcups.so"));
}
