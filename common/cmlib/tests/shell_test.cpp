#include <cmlib/shell.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Shell, TheFolderBrowserStartsAtTheInitialFolder)
{
    const QString root = support::MakeFolder("photos");
    const QString start = support::MakeFolder("photos/2024");
    const QString chosen = support::MakeFolder("photos/2024/summer");
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(support::WaitFor([&] {
            dialog = QApplication::activeModalWidget();
            return dialog && dialog->isVisible();
        }));
        auto* browser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->windowTitle(), "Refer to folder");
        EXPECT_EQ(browser->directory().absolutePath(), start);
        QTest::qWait(500);
        support::KeepScreenshot(*browser, "browse-for-folder");
        browser->setDirectory(chosen);
        QMetaObject::invokeMethod(browser, "accept");
    });
    EXPECT_EQ(CMTLBrowseForFolder(nullptr, "Where to save the pictures", start, root), chosen);
}

TEST(Shell, CancellingTheFolderBrowserGivesNothing)
{
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(support::WaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Pick a folder");
        qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    });
    EXPECT_EQ(CMTLBrowseForFolder(nullptr, "Pick a folder"), "");
}
