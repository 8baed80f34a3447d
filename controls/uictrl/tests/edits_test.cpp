#include <uictrl/edits.h>

#include <support/printers.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(NumberEdit, EachModeTakesItsCharacters)
{
    const struct
    {
        int32_t mode;
        const char* typed;
        const char* expected;
    } cases[] = {
        {CNumEdit::kDecimal, "1.5a-", "1.5"},
        {CNumEdit::kDigits, "1.5", "15"},
        {CNumEdit::kSigned, "1-2.-", "1-2-"},
        {0, "1.5", ""},
    };
    for (const auto& [mode, typed, expected] : cases) {
        CNumEdit edit;
        EXPECT_EQ(edit.GetMode(), CNumEdit::kDecimal);
        edit.SetMode(mode);
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), expected) << typed;
    }
}

TEST(NumberEdit, BackspaceAndPasteGoThroughTheFilter)
{
    CNumEdit edit;
    edit.SetMode(CNumEdit::kDigits);
    QTest::keyClicks(&edit, "123");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12");

    QApplication::clipboard()->setText("3x4\n5");
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "12345");

    edit.SetMode(0);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12345") << "no character at all reaches the edit";
}

TEST(ColouredEdit, ReturnIsReportedUnlessItEndsAConversion)
{
    CQMEdit edit;
    QSignalSpy returns(&edit, &CQMEdit::returnReleased);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 1);

    // Composing: the input method takes the Return that commits the text.
    QInputMethodEvent composing("umi", {});
    QApplication::sendEvent(&edit, &composing);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 1);

    QInputMethodEvent committed;
    committed.setCommitString("sea");
    QApplication::sendEvent(&edit, &committed);
    QTest::keyRelease(&edit, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 1);
    EXPECT_EQ(edit.text(), "sea");

    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 2);

    edit.SetColor(RGB(255, 255, 255), RGB(0, 0, 128));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(255, 255, 255));
}
