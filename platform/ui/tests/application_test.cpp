#include "bar_rows.h"

#include <platform/application.h>
#include <platform/art.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/settings.h>
#include <platform/urgent_call.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

TEST(Application, EveryProgramHasTheOneStyleAndTheLightPalette)
{
    ASSERT_TRUE(dynamic_cast<Application*>(qApp));
    EXPECT_STREQ(qApp->style()->metaObject()->className(), "QFusionStyle");
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Highlight), kSlate);
    EXPECT_GT(palette.color(QPalette::Window).lightness(), 230);
    EXPECT_LT(palette.color(QPalette::WindowText).lightness(), 60);
    EXPECT_GT(palette.color(QPalette::Disabled, QPalette::WindowText).lightness(),
              palette.color(QPalette::Active, QPalette::WindowText).lightness());
}

TEST(Application, TextsAreShownInTheChosenLanguage)
{
    // The report of a damaged store is a text of the platform's own.
    support::WriteFile(qEnvironmentVariable("PICTAVO_HOME") + "/settings.db", "this is no database");
    const auto setAside = settings::DamagedStorePath();
    ASSERT_TRUE(setAside);

    const struct
    {
        Language language;
        const char* code;
        QString word;
        QString cancel;
    } languages[] = {{Language::English, "en", "settings", "Cancel"},
                     {Language::Japanese, "ja", QString::fromUtf8("設定"), QString::fromUtf8("キャンセル")},
                     {Language::German, "de", "Einstellungen", "Abbrechen"},
                     {Language::French, "fr", QString::fromUtf8("paramètres"), "Annuler"}};
    for (const auto& [language, code, word, cancel] : languages) {
        SetLanguage(language);
        EXPECT_EQ(CurrentLanguage(), language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel) << code;

        QString shown;
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            QTest::qWait(50); // let the window manager's frame settle before the picture is taken
            shown = box.text();
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("language-%1").arg(code));
            box.button(QMessageBox::Ok)->click();
        });
        Application::reportDamagedSettings();
        EXPECT_TRUE(shown.contains(word)) << code << ": " << shown.toStdString();
        EXPECT_TRUE(shown.contains(*setAside)) << code;
    }

    // Any language can be asked for, whichever is shown.
    const char* source = "The settings were damaged. They have been set aside as %1, and Pictavo starts with its "
                         "default settings.";
    EXPECT_TRUE(TranslateInto(Language::German, "Application", source).contains("Einstellungen"));
    EXPECT_EQ(TranslateInto(Language::English, "Application", source), source);
    EXPECT_EQ(TranslateInto(Language::German, "Application", "not a text of ours"), "not a text of ours");
    SetLanguage(Language::English);
}

TEST(Application, AProgramFollowsTheLocaleAndDrawsItsArtCrisplyAtScaleOneAndTwo)
{
    const struct
    {
        const char* locale;
        Language language;
    } locales[] = {{"ja_JP.UTF-8", Language::Japanese}, {"de_AT.UTF-8", Language::German},
                   {"fr_CA.UTF-8", Language::French},   {"en_GB.UTF-8", Language::English},
                   {"pt_BR.UTF-8", Language::English},  {"C.UTF-8", Language::English}};
    for (const auto& [locale, language] : locales) {
        support::RunningProgram program(support::TestOnlyFile("art_sample"), {"--language"},
                                        {QStringLiteral("LC_ALL=") + locale});
        EXPECT_EQ(program.readLine(), QString::number(int(language))) << locale;
    }

    // Japanese takes a proportional face; the other languages keep the usual one.
    for (const char* locale : {"ja_JP.UTF-8", "de_DE.UTF-8"}) {
        support::RunningProgram program(support::TestOnlyFile("art_sample"), {"--font"},
                                        {QStringLiteral("LC_ALL=") + locale});
        const QStringList face = program.readLine().split(u'|');
        ASSERT_EQ(face.size(), 2) << locale;
        EXPECT_EQ(face[1], "proportional") << locale << ": " << face[0].toStdString();
        if (QString::fromLatin1(locale).startsWith(QStringLiteral("ja"))) {
            EXPECT_TRUE(face[0].startsWith("IPAP") || face[0].startsWith(QString::fromUtf8("IPA Pゴシック")) ||
                        face[0] == "Noto Sans CJK JP")
                << face[0].toStdString();
        }
    }

    QFile drawing(":/test_PlatformUi/bar.svg");
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QString path = support::WriteFile("bar.svg", drawing.readAll());
    for (const int scale : {1, 2}) {
        support::RunningProgram program(support::TestOnlyFile("art_sample"), {path},
                                        {"LC_ALL=ja_JP.UTF-8", QStringLiteral("QT_SCALE_FACTOR=%1").arg(scale)});
        ASSERT_EQ(program.readLine(), "shown");
        const qulonglong window = support::desktop::WaitForWindow("^Art sample$");
        ASSERT_NE(window, 0u);
        QImage picture;
        BarRows bar;
        const bool drawn = support::WaitFor([&] {
            picture = support::desktop::GrabScreen().copy(support::desktop::WindowRect(window));
            bar = FindBarRows(picture, 20 * scale);
            return bar.rows.size() == size_t(2 * scale);
        });
        support::KeepScreenshot(picture, QStringLiteral("art-sample-scale-%1").arg(scale));
        ASSERT_TRUE(drawn) << "scale " << scale;
        EXPECT_EQ(SmearedPixels(picture, bar, [](const QColor& color) { return color.lightness() < 200; }), 0);
    }
}

TEST(Application, AStartRemovesWhatKilledProgramsLeftInTheirPrivateFolders)
{
    const QString program = support::TestOnlyFile("art_sample");
    support::RunningProgram killed(program, {"--hold-private-folder"});
    const QString left = killed.readLine().trimmed();
    support::RunningProgram running(program, {"--hold-private-folder"});
    const QString kept = running.readLine().trimmed();
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(kept.isEmpty());
    ::kill(pid_t(killed.process().processId()), SIGKILL);
    killed.waitForExit();
    ASSERT_TRUE(QFileInfo::exists(left + "/qrtsnapshot"));

    EXPECT_EQ(support::RunTool(program, {"--language"}).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(kept + "/qrtsnapshot"));
    EXPECT_TRUE(QFileInfo::exists(PrivateTempFolder()));
}

TEST(Application, AnUrgentCallComesBeforeTheEventsThatWait)
{
    // A posted event and a due timer wait when a worker asks for the call: the call comes first, once for both asks.
    std::vector<QString> order;
    std::atomic<int> calls = 0;
    UrgentCall urgent([&] {
        ++calls;
        order.push_back(QStringLiteral("urgent"));
    });
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [&] { order.push_back(QStringLiteral("posted")); }, Qt::QueuedConnection);
    QTimer::singleShot(0, &receiver, [&] { order.push_back(QStringLiteral("timer")); });
    std::thread worker([&] {
        urgent.Ask();
        urgent.Ask();
    });
    worker.join();
    ASSERT_TRUE(support::WaitFor([&] { return order.size() >= 3; }));
    EXPECT_EQ(order.front(), QStringLiteral("urgent"));
    EXPECT_EQ(calls, 1);
    // Asked again later, it comes again.
    urgent.Ask();
    ASSERT_TRUE(support::WaitFor([&] { return calls == 2; }));
}

TEST(Application, AnUrgentCallAskedDuringAnEventComesBeforeTheEventsPostedWithIt)
{
    // The loop delivers the posted events in one go: asked by a worker while the first of them is delivered, the call
    // comes once that one is done, before the next. Asked again inside itself, it comes after the next event, not
    // inside an event that it delivers itself.
    std::vector<QString> order;
    QObject receiver;
    int calls = 0;
    std::function<void()> onCall;
    UrgentCall urgent([&] { onCall(); });
    onCall = [&] {
        order.push_back(QStringLiteral("urgent"));
        if (++calls == 1) {
            urgent.Ask();
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
        }
        order.push_back(QStringLiteral("urgent done"));
    };
    QMetaObject::invokeMethod(
        &receiver,
        [&] {
            order.push_back(QStringLiteral("first"));
            std::thread([&] { urgent.Ask(); }).join();
        },
        Qt::QueuedConnection);
    for (const char* name : {"second", "third"})
        QMetaObject::invokeMethod(
            &receiver, [&order, name] { order.push_back(QLatin1String(name)); }, Qt::QueuedConnection);
    ASSERT_TRUE(support::WaitFor([&] { return order.size() >= 7; }));
    const std::vector<QString> expected{QStringLiteral("first"),       QStringLiteral("urgent"),
                                        QStringLiteral("urgent done"), QStringLiteral("second"),
                                        QStringLiteral("urgent"),      QStringLiteral("urgent done"),
                                        QStringLiteral("third")};
    EXPECT_EQ(order, expected);
}
