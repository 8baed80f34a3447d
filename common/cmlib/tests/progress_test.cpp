#include <cmlib/progress.h>
#include <platform/language.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Runs `step` on the progress dialog once it is shown, from the dialog's own event loop.
void OnDialog(std::function<void(QWidget& dialog)> step)
{
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(support::WaitFor([&] {
            dialog = QApplication::activeModalWidget();
            return dialog && dialog->isVisible();
        }));
        step(*dialog);
    });
}

QString ShownText(const QWidget& dialog)
{
    const auto* text = dialog.findChild<QLineEdit*>();
    return text ? text->text() : QString();
}

int ShownPercent(const QWidget& dialog)
{
    const auto* bar = dialog.findChild<QProgressBar*>();
    return bar ? bar->value() : -1;
}

} // namespace

TEST(Progress, TheWorkersTextAndShareAppearAndCancelStopsIt)
{
    CPgBarData data;
    std::atomic<int> items = 0;
    const ProgressWorker worker = [&](CPgBarData* block) {
        block->report("Printing photo 3 of 12", 25);
        block->report({}, 0);
        while (!block->cancelled) {
            ++items;
            std::this_thread::sleep_for(5ms);
        }
    };
    OnDialog([&](QWidget& dialog) {
        EXPECT_EQ(dialog.property("userData").toInt(), kProgressDialogMark);
        EXPECT_EQ(dialog.windowTitle(), "Printing");
        ASSERT_TRUE(support::WaitFor([&] { return ShownPercent(dialog) == 25; }));
        EXPECT_EQ(ShownText(dialog), "Printing photo 3 of 12");
        support::KeepScreenshot(dialog, "progress-dialog");
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty()) << support::ClippedTexts(dialog).join(", ").toStdString();
        QAbstractButton* cancel = support::FindButton(dialog, "Cancel");
        ASSERT_TRUE(cancel);
        cancel->click();
    });
    EXPECT_EQ(CMTLProgressBar(worker, "Printing", true, &data), kProgressEnded);
    EXPECT_TRUE(data.cancelled);
    EXPECT_EQ(data.dialog.load(), nullptr);
    EXPECT_GT(items, 0);
}

TEST(Progress, WithoutTheButtonOnlyTheWorkersEndClosesTheDialog)
{
    std::atomic<bool> mayEnd = false;
    std::atomic<bool> ended = false;
    const ProgressWorker worker = [&](CPgBarData* block) {
        block->report("Sorting", 0);
        while (!mayEnd)
            std::this_thread::sleep_for(5ms);
        ended = true;
    };
    OnDialog([&](QWidget& dialog) {
        EXPECT_EQ(support::FindButton(dialog, "Cancel"), nullptr);
        ASSERT_TRUE(support::WaitFor([&] { return ShownText(dialog) == "Sorting"; }));
        EXPECT_EQ(ShownPercent(dialog), 0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        QTest::qWait(300);
        EXPECT_TRUE(dialog.isVisible());
        mayEnd = true;
    });
    EXPECT_EQ(CMTLProgressBar(worker, "Sorting", false), kProgressEnded);
    EXPECT_TRUE(ended);
}

TEST(Progress, ASlowWorkerHasEndedBeforeTheCallReturns)
{
    struct Job : CPgBarData
    {
        std::atomic<bool> started = false;
        std::atomic<bool> startedCancelled = true;
        std::atomic<bool> ended = false;
    } job;
    const ProgressWorker worker = [&](CPgBarData* block) {
        auto* mine = static_cast<Job*>(block);
        mine->startedCancelled = block->cancelled.load();
        mine->started = true;
        while (!block->cancelled)
            std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(1500ms);
        mine->ended = true;
    };
    OnDialog([&](QWidget& dialog) {
        ASSERT_TRUE(support::WaitFor([&] { return job.started.load(); }));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(CMTLProgressBar(worker, "Waiting", true, &job), kProgressEnded);
    EXPECT_FALSE(job.startedCancelled);
    EXPECT_TRUE(job.ended);
}

TEST(Progress, ABlockOfTheDialogsOwnStartsNotCancelled)
{
    std::atomic<int> cancelledAtStart = -1;
    const ProgressWorker worker = [&](CPgBarData* block) {
        cancelledAtStart = block->cancelled ? 1 : 0;
        EXPECT_NE(block->dialog.load(), nullptr);
    };
    EXPECT_EQ(CMTLProgressBar(worker, "Quick", true), kProgressEnded);
    EXPECT_EQ(cancelledAtStart, 0);
}

TEST(Progress, TheDialogSpeaksEachLanguage)
{
    const struct
    {
        platform::Language language;
        const char* cancel;
        const char* name;
    } cases[] = {
        {platform::Language::Japanese, "キャンセル", "progress-dialog-ja"},
        {platform::Language::German, "Abbrechen", "progress-dialog-de"},
        {platform::Language::French, "Annuler", "progress-dialog-fr"},
    };
    for (const auto& test : cases) {
        platform::SetLanguage(test.language);
        const ProgressWorker worker = [](CPgBarData* block) {
            block->report("IMGA0001.JPG", 60);
            while (!block->cancelled)
                std::this_thread::sleep_for(5ms);
        };
        OnDialog([&](QWidget& dialog) {
            ASSERT_TRUE(support::WaitFor([&] { return ShownPercent(dialog) == 60; }));
            support::KeepScreenshot(dialog, test.name);
            EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty()) << test.name;
            QAbstractButton* cancel = support::FindButton(dialog, QString::fromUtf8(test.cancel));
            ASSERT_TRUE(cancel) << test.name;
            cancel->click();
        });
        EXPECT_EQ(CMTLProgressBar(worker, "Pictavo", true), kProgressEnded);
    }
    platform::SetLanguage(platform::Language::English);
}
