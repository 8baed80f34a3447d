#include <alertora/alertora.h>
#include <alertora/check_dialogs.h>

#include <support/pictures.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <thread>

namespace {

using support::DialogScript;

QStringList ButtonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!qobject_cast<const QCheckBox*>(button))
            texts += button->text();
    return texts;
}

struct AlertCase
{
    uint32_t style;
    QStringList buttons;
    QString pressed; ///< empty: Escape
    int32_t answer;
};

TEST(Alertora, EachStyleOffersItsAnswersAndEscapeGivesTheLastResort)
{
    const AlertCase cases[] = {
        {kAlertYesNoAllCancel, {"&Yes", "Yes to &All", "&No", "N&o to All", "Cancel"}, "Yes to All", 4102},
        {kAlertYesNoAllCancel, {"&Yes", "Yes to &All", "&No", "N&o to All", "Cancel"}, "No to All", 4103},
        {kAlertYesNoAllCancel, {"&Yes", "Yes to &All", "&No", "N&o to All", "Cancel"}, "", 2},
        {kAlertYesNoCancel, {"&Yes", "&No", "Cancel"}, "Yes", 6},
        {kAlertYesNoCancel, {"&Yes", "&No", "Cancel"}, "", 2},
        {kAlertYesNo, {"&Yes", "&No"}, "No", 7},
        {kAlertYesNo, {"&Yes", "&No"}, "", 7},
        {kAlertOk, {"OK"}, "", 1},
        {0x77, {"OK"}, "OK", 1},
    };
    for (const AlertCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "style " << test.style << " pressing " << test.pressed.toStdString());
        QStringList shown;
        QString text;
        DialogScript script;
        script.then([&](QWidget& dialog) {
            shown = ButtonTexts(dialog);
            text = dialog.findChild<QLabel*>(QStringLiteral("text"))->text();
            // Like any message box, it cannot be resized.
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            if (test.pressed.isEmpty())
                qobject_cast<QDialog*>(&dialog)->reject();
            else
                support::FindButton(dialog, test.pressed)->click();
        });
        EXPECT_EQ(Alertora(nullptr, QStringLiteral("<b>a.jpg</b> is read-only."), test.style, kAlertIconWarning),
                  test.answer);
        EXPECT_EQ(shown, test.buttons);
        EXPECT_EQ(text, QStringLiteral("<b>a.jpg</b> is read-only."));
    }
}

TEST(Alertora, AWorkerWaitsForTheAnswerOfTheUserInterfaceThread)
{
    DialogScript script;
    script.then([](QWidget& dialog) {
        support::KeepScreenshot(dialog, QStringLiteral("alertora-for-all"));
        support::FindButton(dialog, QStringLiteral("No"))->click();
    });
    std::atomic<int32_t> answer = 0;
    std::thread worker([&] {
        answer = Alertora(
            nullptr, QStringLiteral("The file \"holiday 2026.jpg\" is read-only. Do you want to rotate it anyway?"),
            kAlertYesNoAllCancel, kAlertIconWarning);
    });
    EXPECT_TRUE(support::WaitFor([&] { return answer != 0; }));
    worker.join();
    EXPECT_EQ(answer, kAlertAnswerNo);
}

/// A warning that its user may switch off, as callers derive them.
class SkippableWarning : public COkCheckDlg
{
public:
    SkippableWarning(bool enabled, bool& stored) : COkCheckDlg(nullptr), m_enabled(enabled), m_stored(stored) {}

protected:
    bool OnInitDialog() override
    {
        if (!m_enabled) {
            EndDialog(kAlertAnswerYes);
            return true;
        }
        SetCheck(true);
        SetText(QStringLiteral("Are you sure you want to move the selected files to the trash?"));
        SetCheckText(QStringLiteral("Show this message again"));
        return true;
    }
    void OnOK() override
    {
        m_stored = GetCheck();
        COkCheckDlg::OnOK();
    }

private:
    bool m_enabled;
    bool& m_stored;
};

TEST(Alertora, ACheckDialogEndsBeforeItIsShownOrGivesItsAnswerAndCheckBox)
{
    bool stored = true;
    {
        DialogScript script; // no dialog may come
        EXPECT_EQ(SkippableWarning(false, stored).DoModal(), kAlertAnswerYes);
    }
    {
        DialogScript script;
        script.then([](QWidget& dialog) {
            dialog.findChild<QCheckBox*>()->setChecked(false);
            EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty());
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            support::KeepScreenshot(dialog, QStringLiteral("alertora-check"));
            support::FindButton(dialog, QStringLiteral("OK"))->click();
        });
        EXPECT_EQ(SkippableWarning(true, stored).DoModal(), kAlertAnswerOk);
        EXPECT_FALSE(stored);
    }
    {
        stored = true;
        DialogScript script;
        script.then([](QWidget& dialog) { dialog.close(); });
        EXPECT_EQ(SkippableWarning(true, stored).DoModal(), kAlertAnswerAbort);
        EXPECT_TRUE(stored) << "closing is no confirmation";
    }
}

TEST(Alertora, AYesNoCheckDialogAnswersWithItsOwnButtonTexts)
{
    for (const auto& [pressed, answer] :
         {std::pair{"Later", kAlertAnswerNo}, std::pair{"Adjust now", kAlertAnswerYes}}) {
        CYesNoCheckDlg dialog(nullptr);
        dialog.SetYesText(QStringLiteral("Adjust now"));
        dialog.SetNoText(QStringLiteral("Later"));
        DialogScript script;
        script.press(QString::fromLatin1(pressed));
        EXPECT_EQ(dialog.DoModal(), answer);
    }
}

} // namespace
