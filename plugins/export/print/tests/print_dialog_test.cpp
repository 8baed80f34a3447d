#include "print_dialog.h"
#include "print_preview.h"
#include "printing_job.h"

#include "print_fixture.h"

#include <cmlib/profile.h>
#include <platform/language.h>
#include <tablink/tablink.h>
#include <uictrl/design_tab_ctrl.h>

#include <support/home.h>
#include <support/pdf_printer.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

namespace {

std::unique_ptr<QPrinter> QueuePrinter()
{
    const QString queue = support::PdfQueue();
    if (queue.isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(queue);
    printer->setResolution(150);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return printer;
}

QList<CGFILEINFO> Pictures(int count, QSize size = {64, 48})
{
    const QString one = support::SavePicture(QStringLiteral("one.jpg"), support::QuarterPicture(size));
    QList<CGFILEINFO> files;
    for (int i = 0; i < count; ++i) {
        const QString copy = support::TestPath(QStringLiteral("p-%1.jpg").arg(i, 4, 10, QChar(u'0')));
        QFile::copy(one, copy);
        files.append({copy, 1});
    }
    return files;
}

/// A dialog with `files` read and prepared, as the plug-in shows it.
std::unique_ptr<CExpPrintDialog> Dialog(QPrinter* printer, const QList<CGFILEINFO>& files, int kind = 1)
{
    auto dialog = std::make_unique<CExpPrintDialog>(printer, kind);
    // Documents of a name of their own, so that no other test finds them.
    dialog->setDocumentName(support::UniqueJobTitle(QStringLiteral("pictavo")));
    EXPECT_TRUE(dialog->ReadFiles(nullptr, files));
    EXPECT_EQ(dialog->Prepare(), CExpPrintDialog::Start::Ready);
    return dialog;
}

/// The PDF of each document that the job named, waiting for each.
QStringList Documents(const CExpPrintDialog& dialog)
{
    QStringList pdfs;
    for (const QString& name : dialog.printedDocuments()) {
        // The backend names the file after the title, with what it cannot take in a name replaced.
        QString title = name;
        title.replace(u'~', u'_');
        pdfs << support::WaitForPdf(title);
    }
    return pdfs;
}

} // namespace

TEST(PrintDialog, OffersSimplePrintWhereTheInstallationDoes)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    const QList<CGFILEINFO> files = Pictures(2);
    // The shipped defaults offer it.
    auto three = Dialog(queue.get(), files, 0);
    ASSERT_EQ(three->tabs()->count(), 3);
    EXPECT_EQ(three->tabs()->currentIndex(), 0);
    EXPECT_EQ(three->currentKind(), CExpPrintDialog::kSimple);

    CMWriteProfileInt(QStringLiteral("OvExport"), QStringLiteral("DSC"), 0);
    auto two = Dialog(queue.get(), files, 2);
    ASSERT_EQ(two->tabs()->count(), 2);
    EXPECT_EQ(two->tabs()->tabText(two->tabs()->currentIndex()), QStringLiteral("Index Print"));
    EXPECT_EQ(two->currentKind(), CExpPrintDialog::kIndex);
    auto first = Dialog(queue.get(), files, 0);
    EXPECT_EQ(first->currentKind(), CExpPrintDialog::kImage);
}

TEST(PrintDialog, PrintsEveryPictureOnItsOwnSheet)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    const QImage upright = support::QuarterPicture({300, 400});
    const QString turned = support::SavePicture(QStringLiteral("turned.jpg"),
                                                upright.transformed(QTransform().rotate(-90)), {"Orientation#=6"});
    QList<CGFILEINFO> files = Pictures(2, {400, 300});
    files.append({turned, 1});
    auto dialog = Dialog(queue.get(), files);
    dialog->show();
    dialog->Print();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->printFailed());
    ASSERT_EQ(dialog->printedDocuments().size(), 1);
    EXPECT_TRUE(dialog->printedDocuments()[0].endsWith(QStringLiteral("~1")));
    const QStringList pdfs = Documents(*dialog);
    ASSERT_FALSE(pdfs[0].isEmpty());
    EXPECT_EQ(support::PdfPageCount(pdfs[0]), 3);
    const QImage last = support::PdfPage(pdfs[0], 3, 30);
    const auto at = [&](double x, double y) { return last.pixelColor(int(last.width() * x), int(last.height() * y)); };
    EXPECT_TRUE(support::IsNear(at(0.3, 0.3), Qt::red));
    EXPECT_TRUE(support::IsNear(at(0.7, 0.3), Qt::green));
    EXPECT_TRUE(support::IsNear(at(0.3, 0.7), Qt::blue));
    QFile::remove(pdfs[0]);
}

TEST(PrintDialog, LongJobsAreCutIntoDocumentsOf200Sheets)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    queue->setResolution(72);
    auto dialog = Dialog(queue.get(), Pictures(201, {16, 12}));
    dialog->Print();
    const QStringList names = dialog->printedDocuments();
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].endsWith(QStringLiteral("~1")));
    EXPECT_TRUE(names[1].endsWith(QStringLiteral("~2")));
    const QStringList pdfs = Documents(*dialog);
    EXPECT_EQ(support::PdfPageCount(pdfs[0]), 200);
    EXPECT_EQ(support::PdfPageCount(pdfs[1]), 1);
    for (const QString& pdf : pdfs)
        QFile::remove(pdf);
}

TEST(PrintDialog, SelectionPrintsTheSheetShown)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    queue->setPrintRange(QPrinter::Selection);
    auto dialog = Dialog(queue.get(), Pictures(3));
    dialog->imagePage()->ShowPicture(2);
    dialog->Print();
    const QStringList pdfs = Documents(*dialog);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(support::PdfPageCount(pdfs[0]), 1);
    QFile::remove(pdfs[0]);
}

TEST(PrintDialog, CopiesComeOutAsChosen)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    queue->setCopyCount(2);
    auto dialog = Dialog(queue.get(), Pictures(1));
    dialog->Print();
    ASSERT_EQ(dialog->printedDocuments().size(), 1);
    const QStringList pdfs = Documents(*dialog);
    ASSERT_FALSE(pdfs[0].isEmpty());
    EXPECT_EQ(support::JobAttribute(dialog->printedDocuments()[0], QStringLiteral("copies")), QStringLiteral("2"));
    QFile::remove(pdfs[0]);
}

TEST(PrintDialog, PrintStillWorksAfterThePreview)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    auto dialog = Dialog(queue.get(), Pictures(3));
    support::DialogScript user;
    user.ignore([](QWidget& window) { return qobject_cast<CExpPrintingDialog*>(&window) != nullptr; });
    bool modal = false;
    user.then([&](QWidget& preview) {
        modal = CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0) == 1;
        auto& window = static_cast<CExpPrintPreviewDialog&>(preview);
        window.button(CExpPrintPreviewDialog::kNextPage)->click();
        EXPECT_EQ(window.view()->currentPage(), 2);
        EXPECT_FALSE(window.button(CExpPrintPreviewDialog::kZoomOut)->isEnabled());
        window.button(CExpPrintPreviewDialog::kZoomIn)->click();
        EXPECT_FALSE(window.button(CExpPrintPreviewDialog::kPagesShown)->isEnabled());
        window.button(CExpPrintPreviewDialog::kClose)->click();
    });
    EXPECT_TRUE(dialog->ShowPreview());
    EXPECT_TRUE(modal);
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0), 0);
    EXPECT_EQ(dialog->layout().previewCacheSize(), 0);
    dialog->Print();
    const QStringList pdfs = Documents(*dialog);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(support::PdfPageCount(pdfs[0]), 3);
    QFile::remove(pdfs[0]);
}

TEST(PrintDialog, ThePreviewStepsThroughItsPagesAndZooms)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    auto dialog = Dialog(queue.get(), Pictures(5));
    CExpPrintPreviewDialog preview(*dialog, QStringLiteral("Print Preview"), dialog.get());
    preview.resize(900, 700);
    preview.show();
    ASSERT_TRUE(support::WaitFor([&] { return preview.isActiveWindow(); }));
    CExpPreviewView& view = *preview.view();
    const auto button = [&](int which) { return preview.button(which); };
    const auto page = [&] { return preview.findChild<QLabel*>()->text(); };
    ASSERT_TRUE(support::WaitFor([&] { return !view.pageRects().isEmpty(); }));
    EXPECT_EQ(page(), QStringLiteral("Page 1"));
    EXPECT_FALSE(button(CExpPrintPreviewDialog::kPreviousPage)->isEnabled());

    // Alt with the underlined letter presses a button, as a click a moment later.
    const auto alt = [&](Qt::Key key, auto pressed) {
        QTest::keyClick(&preview, key, Qt::AltModifier);
        return support::WaitFor(pressed);
    };
    EXPECT_TRUE(alt(Qt::Key_N, [&] { return view.currentPage() == 2; }));
    EXPECT_TRUE(alt(Qt::Key_N, [&] { return view.currentPage() == 3; }));
    EXPECT_EQ(page(), QStringLiteral("Page 3"));
    EXPECT_TRUE(alt(Qt::Key_V, [&] { return view.currentPage() == 2; }));

    // Two pages: at the last page Next stays enabled and keeps it.
    EXPECT_TRUE(alt(Qt::Key_T, [&] { return view.pagesShown() == 2; }));
    EXPECT_EQ(button(CExpPrintPreviewDialog::kPagesShown)->text(), QStringLiteral("On&e Page"));
    EXPECT_EQ(page(), QStringLiteral("Pages 2-3"));
    view.GoTo(5);
    preview.button(CExpPrintPreviewDialog::kPreviousPage)->click();
    button(CExpPrintPreviewDialog::kNextPage)->click();
    EXPECT_EQ(view.currentPage(), 5);
    EXPECT_EQ(view.pageRects().size(), 1);
    EXPECT_EQ(page(), QStringLiteral("Page 5"));
    EXPECT_TRUE(button(CExpPrintPreviewDialog::kNextPage)->isEnabled());
    button(CExpPrintPreviewDialog::kNextPage)->click();
    EXPECT_EQ(view.currentPage(), 5);

    // The wheel does not scroll; a click zooms in twice around its point, then back out.
    button(CExpPrintPreviewDialog::kZoomIn)->click();
    EXPECT_FALSE(button(CExpPrintPreviewDialog::kPagesShown)->isEnabled());
    auto* area = preview.findChild<QScrollArea*>();
    const int scrolled = area->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &wheel);
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.pageRects()[0].center());
    EXPECT_EQ(view.zoom(), 2);
    EXPECT_FALSE(button(CExpPrintPreviewDialog::kZoomIn)->isEnabled());
    EXPECT_TRUE(button(CExpPrintPreviewDialog::kClose)->hasFocus());
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.pageRects()[0].center());
    EXPECT_EQ(view.zoom(), 0);
    EXPECT_TRUE(button(CExpPrintPreviewDialog::kPagesShown)->isEnabled());
    EXPECT_FALSE(button(CExpPrintPreviewDialog::kZoomOut)->isEnabled());
    support::KeepScreenshot(preview, QStringLiteral("print-preview-last-page"));
    // The next preview shows as many pages.
    EXPECT_TRUE(alt(Qt::Key_E, [&] { return view.pagesShown() == 1; }));
}

TEST(PrintDialog, CancelEndsTheJobAfterTheSheetInHand)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    auto dialog = Dialog(queue.get(), Pictures(150, {1600, 1200}));
    support::DialogScript user;
    user.ignore([](QWidget& window) {
        return qobject_cast<QMessageBox*>(&window) == nullptr && !qobject_cast<CExpPrintingDialog*>(&window);
    });
    user.then([](QWidget& window) {
        auto& job = static_cast<CExpPrintingDialog&>(window);
        ASSERT_TRUE(support::WaitFor([&] { return job.findChild<QAbstractButton*>()->isEnabled(); }));
        job.reject();
    });
    dialog->Print();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QStringList pdfs = Documents(*dialog);
    ASSERT_EQ(pdfs.size(), 1);
    const int pages = support::PdfPageCount(pdfs[0]);
    EXPECT_GE(pages, 1);
    EXPECT_LT(pages, 150);
    QFile::remove(pdfs[0]);
}

TEST(PrintDialog, AFailedDocumentIsReported)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    // A folder that does not exist.
    queue->setOutputFileName(support::TestPath() + QStringLiteral("/missing/out.pdf"));
    auto dialog = Dialog(queue.get(), Pictures(2));
    support::DialogScript user;
    user.ignore([](QWidget& window) { return qobject_cast<CExpPrintingDialog*>(&window) != nullptr; });
    user.answer();
    dialog->Print();
    EXPECT_TRUE(dialog->printFailed());
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0], QStringLiteral("Printing failed."));
}

TEST(PrintDialog, AQueueThatPrintsNothingIsNamedWithItsReason)
{
    // A queue of the test's own beside the shared one, which others print to meanwhile. Its name sorts after the
    // shared queue's: a printer that falls back to the first queue, as one that stops printing into a file does
    // where no default is set, must not land on this one while it is stopped.
    const QString name = QStringLiteral("PictavoTest%1").arg(getpid());
    ASSERT_EQ(support::RunTool("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/pictavo", "-P",
                                           "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"})
                  .exitCode,
              0);
    struct Removal
    {
        QString name;
        ~Removal() { support::RunTool("lpadmin", {"-x", name}); }
    } removal{name};
    auto printer = QueuePrinter();
    ASSERT_TRUE(printer);
    printer->setPrinterName(name);

    struct Case
    {
        QStringList change;
        QStringList undo;
        QString reason;
    };
    // Rejecting comes first, on a queue without jobs: a job of an earlier case that the queue still finishes would set
    // the queue's message anew.
    const Case cases[] = {
        {{"cupsreject", "-r", "Closed for the test", name}, {"cupsaccept", name}, "Closed for the test"},
        {{"cupsdisable", "-r", "Out of paper for the test", name}, {"cupsenable", name}, "Out of paper for the test"},
        {{"lpadmin", "-p", name, "-o", "job-hold-until-default=indefinite"},
         {"lpadmin", "-p", name, "-o", "job-hold-until-default=no-hold"},
         "job-hold-until-specified"},
    };
    const std::pair<platform::Language, const char*> languages[] = {
        {platform::Language::English, "en"}, {platform::Language::German, "de"}, {platform::Language::Japanese, "ja"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.reason.toStdString());
        ASSERT_EQ(support::RunTool(c.change[0], c.change.mid(1)).exitCode, 0);
        for (const auto& [language, code] : languages) {
            platform::SetLanguage(language);
            auto dialog = Dialog(printer.get(), Pictures(1));
            support::DialogScript user;
            user.ignore([](QWidget& window) { return qobject_cast<CExpPrintingDialog*>(&window) != nullptr; });
            QString told;
            user.then([&, code = code](QWidget& window) {
                auto& box = static_cast<QMessageBox&>(window);
                told = box.text();
                // The box is answered whatever happens, so that the job's window can close.
                if (QTest::qWaitForWindowExposed(&box, 30000)) {
                    QTest::qWait(50);
                    EXPECT_EQ(support::ClippedTexts(box), QStringList());
                    support::KeepScreenshot(box, QStringLiteral("print-queue-%1-%2").arg(i).arg(QLatin1String(code)));
                } else {
                    ADD_FAILURE() << "the box did not show";
                }
                box.accept();
            });
            dialog->Print();
            EXPECT_TRUE(dialog->printFailed());
            EXPECT_TRUE(user.isDone());
            EXPECT_TRUE(told.contains(name)) << told.toStdString();
            EXPECT_TRUE(told.contains(c.reason)) << told.toStdString();
            support::RunTool("cancel", {"-a", name});
        }
        support::RunTool(c.undo[0], c.undo.mid(1));
    }
    platform::SetLanguage(platform::Language::English);

    // Taken and printed: nothing to say.
    auto dialog = Dialog(printer.get(), Pictures(1));
    dialog->Print();
    EXPECT_FALSE(dialog->printFailed());
    for (const QString& pdf : Documents(*dialog))
        QFile::remove(pdf);
}

TEST(PrintDialog, ADamagedPictureIsLeftOutUnlessTheUserSays)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    QList<CGFILEINFO> files = Pictures(2);
    const QString damaged =
        support::CutShort(support::SavePicture(QStringLiteral("damaged.jpg"), support::PhotoLikePicture({640, 480})));
    files.insert(1, {damaged, 1});
    // Enter leaves it out; Yes prints it with the others.
    for (const auto& [yes, pictures] : {std::pair{false, 2}, std::pair{true, 3}}) {
        CExpPrintDialog dialog(queue.get(), 1);
        support::DialogScript user;
        QString asked;
        user.then([&, yes = yes](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            asked = box.text();
            if (yes)
                box.button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_TRUE(dialog.ReadFiles(nullptr, files));
        EXPECT_TRUE(user.isDone());
        EXPECT_TRUE(asked.contains(damaged)) << asked.toStdString();
        EXPECT_EQ(dialog.layout().GetImageCount(), pictures);
    }
}

TEST(PrintDialog, WithoutAnyPrinterNothingOpens)
{
    // The printing system remembers its server for each thread: a thread of its own asks a server that does not
    // exist, and the tests that run after this one in the same process still reach the real one.
    qputenv("CUPS_SERVER", "localhost:1");
    CExpPrinter printer;
    int result = -1;
    std::thread([&] { result = printer.Init(nullptr); }).join();
    qunsetenv("CUPS_SERVER");
    EXPECT_EQ(result, 0);
}

TEST(PrintDialog, PagesFollowThePaper)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    auto dialog = Dialog(queue.get(), Pictures(36));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    CExpIndexPrintPage& index = *dialog->indexPage();
    dialog->tabs()->setCurrentWidget(&index);
    // File information: ten a sheet upright, twelve across.
    QTest::keyClick(index.methodRadio(1), Qt::Key_Space);
    ASSERT_TRUE(support::WaitFor([&] { return index.sheetCount() == 4; }));
    index.ShowSheet(4);
    QTest::keyClick(index.landscapeRadio(), Qt::Key_Space);
    EXPECT_EQ(index.sheetCount(), 3);
    EXPECT_EQ(index.currentSheet(), 3);
    QTest::keyClick(index.methodRadio(0), Qt::Key_Space);

    CExpSimplePrintPage& simple = *dialog->simplePage();
    dialog->tabs()->setCurrentWidget(&simple);
    EXPECT_EQ(simple.sheetCount(), 36);
    // The code of "medium" with captions above.
    dialog->tabs()->setCurrentWidget(&index);
    QTest::keyClick(index.sizeRadio(1), Qt::Key_Space);
    index.captionPlace()->setCurrentIndex(0);
    EXPECT_EQ(index.GetIndexLayout(), 73);
}

TEST(PrintDialog, LooksRightInEveryLanguage)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    const QString dated = support::SavePicture(QStringLiteral("dated.jpg"), support::PhotoLikePicture({640, 480}),
                                               {"DateTimeOriginal=2024:05:06 07:08:09"});
    QList<CGFILEINFO> files = Pictures(5, {320, 240});
    files.prepend({dated, 1});
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        platform::SetLanguage(language);
        auto dialog = Dialog(queue.get(), files);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        for (int tab = 0; tab < dialog->tabs()->count(); ++tab) {
            dialog->tabs()->setCurrentIndex(tab);
            auto* page = static_cast<CPrintPageBase*>(dialog->tabs()->currentWidget());
            page->SetExpanded(tab != 0);
            QCoreApplication::processEvents();
            QTest::qWait(50);
            EXPECT_EQ(support::ClippedTexts(*dialog), QStringList()) << tab;
            support::KeepScreenshot(*dialog, QStringLiteral("print-dialog-%1-%2").arg(QLatin1String(code)).arg(tab));
        }
        dialog->tabs()->setCurrentIndex(1);
        CExpPrintPreviewDialog preview(*dialog, QStringLiteral("Print Preview"), dialog.get());
        preview.resize(900, 700);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        QTest::qWait(100);
        preview.view()->SetPagesShown(2);
        QCoreApplication::processEvents();
        EXPECT_EQ(preview.view()->pageRects().size(), 2);
        EXPECT_EQ(support::ClippedTexts(preview), QStringList());
        support::KeepScreenshot(preview, QStringLiteral("print-preview-%1").arg(QLatin1String(code)));
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(PrintDialog, TheArrowsAndDraggingMoveATrimmedPicture)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    auto dialog = Dialog(queue.get(), Pictures(2, {800, 600}));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    CExpImagePrintPage& page = *dialog->imagePage();
    dialog->tabs()->setCurrentWidget(&page);
    // A landscape picture on upright paper moves sideways only.
    ASSERT_TRUE(support::WaitFor([&] { return page.trimButton(CExpImagePrintPage::kTrimLeft)->isEnabled(); }));
    EXPECT_FALSE(page.trimButton(CExpImagePrintPage::kTrimUp)->isEnabled());
    page.trimButton(CExpImagePrintPage::kTrimRight)->click();
    EXPECT_EQ(dialog->layout().image(0)->trimOffsetX, 1);
    const QPoint middle = page.printableRect().center();
    QTest::mousePress(&page, Qt::LeftButton, {}, middle);
    for (int step = 1; step <= 10; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(3 * step, 5)), QPointF(), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(&page, &move);
        page.repaint();
    }
    QTest::mouseRelease(&page, Qt::LeftButton, {}, middle + QPoint(30, 5));
    EXPECT_EQ(dialog->layout().image(0)->trimOffsetX, 31);
    EXPECT_EQ(dialog->layout().image(0)->trimOffsetY, 0);
    page.trimButton(CExpImagePrintPage::kCentring)->click();
    EXPECT_EQ(dialog->layout().image(0)->trimOffsetX, 0);
}

TEST(PrintDialog, WhatTheMouseSetsPrintsWhereThePreviewBoxShowsIt)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    const QString dated = fixture::CameraJpeg(QStringLiteral("dated.jpg"), support::QuarterPicture({800, 600}),
                                              {"DateTimeOriginal=2024:05:06 07:08:09"});
    ASSERT_EQ(OvDBWEnrollFile(dated, nullptr), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(dated, QStringLiteral("Low tide")), S_OK);
    QList<CGFILEINFO> files = Pictures(2, {400, 300});
    files.prepend({dated, 1});
    auto dialog = Dialog(queue.get(), files);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return dialog->isActiveWindow(); }));
    CExpImagePrintPage& page = *dialog->imagePage();
    ASSERT_EQ(dialog->tabs()->currentWidget(), &page);
    page.SetExpanded(true);
    QTest::qWait(200);
    using support::desktop::Xdotool;
    const auto screen = [](QWidget* widget, QPoint point) { return widget->mapToGlobal(point); };
    const auto click = [&](QWidget* widget) { support::desktop::Click(screen(widget, widget->rect().center())); };
    // The background in its colour and the frame, then the date at the bottom right and the comment at the top right.
    click(page.backgroundCheck());
    ASSERT_TRUE(support::WaitFor([&] { return page.backgroundCheck()->GetCheck() == 1; }));
    click(page.frameCheck());
    ASSERT_TRUE(support::WaitFor([&] { return page.frameCheck()->GetCheck() == 1; }));
    for (const auto& [list, entry] : {std::pair{page.datePositions(), 1}, std::pair{page.commentPositions(), 3}}) {
        click(list);
        QTest::qWait(300);
        for (int step = 0; step < entry; ++step)
            support::desktop::PressKeys(QStringLiteral("Down"));
        support::desktop::PressKeys(QStringLiteral("Return"));
        ASSERT_TRUE(support::WaitFor([&, list = list, entry = entry] { return list->currentIndex() == entry; }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return dialog->layout().GetDatePosition(0) == kBottomRight; }));

    // The trimmed picture, dragged to the right with the button held, past its left edge.
    ASSERT_TRUE(support::WaitFor([&] { return page.trimButton(CExpImagePrintPage::kTrimLeft)->isEnabled(); }));
    const QPoint from = screen(&page, page.printableRect().toQRect().center() - QPoint(60, 0));
    Xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 13; ++step)
        Xdotool({QStringLiteral("mousemove"), QString::number(from.x() + 10 * step), QString::number(from.y())});
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(support::WaitFor([&] { return dialog->layout().image(0)->trimOffsetX == 130; }))
        << dialog->layout().image(0)->trimOffsetX;
    EXPECT_EQ(dialog->layout().image(0)->trimOffsetY, 0);
    QTest::qWait(200);
    const QImage box = support::KeepScreenshot(page, QStringLiteral("print-dialog-dragged"));

    dialog->Print();
    const QStringList pdfs = Documents(*dialog);
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(support::PdfPageCount(pdfs[0]), 3);
    constexpr int kDpi = 72;
    const double perMm = kDpi / 25.4;
    const double shownPerMm = page.printableRect().width() / 200.0;
    const QImage paper = support::KeepScreenshot(support::PdfPage(pdfs[0], 1, kDpi), QStringLiteral("print-dragged"));
    // The edges of what has `colour` inside `region`, on paper and in the preview box, which draws the frame just
    // outside the printable area.
    const QImage shown = box.copy(page.printableRect().toQRect().adjusted(-2, -2, 2, 2));
    const auto compare = [&](const QColor& colour, const QRectF& region, int tolerance, double within,
                             Qt::Edges edges) {
        const std::string name = colour.name().toStdString();
        const QRectF printed = fixture::Find(paper, colour, region, perMm, 5, tolerance);
        const QRectF previewed = fixture::Find(shown, colour, region, shownPerMm, 2 / shownPerMm, tolerance);
        ASSERT_FALSE(printed.isEmpty()) << name;
        ASSERT_FALSE(previewed.isEmpty()) << name;
        if (edges & Qt::LeftEdge) {
            EXPECT_NEAR(printed.left(), previewed.left(), within) << name;
        }
        if (edges & Qt::RightEdge) {
            EXPECT_NEAR(printed.right(), previewed.right(), within) << name;
        }
        if (edges & Qt::TopEdge) {
            EXPECT_NEAR(printed.top(), previewed.top(), within) << name;
        }
        if (edges & Qt::BottomEdge) {
            EXPECT_NEAR(printed.bottom(), previewed.bottom(), within) << name;
        }
    };
    // The background where the picture moved away, the red quarter and the frame all round.
    constexpr Qt::Edges kAll = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
    const QColor background(209, 233, 241), frame(251, 193, 86), text(255, 63, 0);
    compare(background, {0, 0, 200, 287}, 10, 2.5, kAll);
    compare(Qt::red, {0, 0, 200, 130}, 40, 2.5, kAll);
    compare(frame, {-3, -3, 206, 293}, 20, 1.5, kAll);
    // The date ends at the bottom right and the comment at the top right where the preview ends them; the preview's
    // letters are a little larger.
    compare(text, {110, 220, 85, 62}, 30, 3, Qt::RightEdge | Qt::BottomEdge);
    compare(text, {110, 5, 85, 60}, 30, 4, Qt::RightEdge | Qt::TopEdge);
    QFile::remove(pdfs[0]);
}

TEST(PrintDialog, TheJobWindowAndItsMessageLookRightInEveryLanguage)
{
    auto queue = QueuePrinter();
    ASSERT_TRUE(queue);
    const QList<CGFILEINFO> files = Pictures(40, {1600, 1200});
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        platform::SetLanguage(language);
        const QString name = QLatin1String(code);
        {
            // The job's window while it prints, and once Cancel was pressed.
            auto dialog = Dialog(queue.get(), files);
            support::DialogScript user;
            user.ignore([](QWidget& window) { return qobject_cast<CExpPrintingDialog*>(&window) == nullptr; });
            user.then([&](QWidget& window) {
                auto& job = static_cast<CExpPrintingDialog&>(window);
                auto* cancel = job.findChild<QAbstractButton*>();
                ASSERT_TRUE(support::WaitFor([&] { return cancel->isEnabled(); }));
                ASSERT_TRUE(support::WaitFor(
                    [&] { return job.findChildren<QLabel*>().last()->text().contains(QStringLiteral(" / 40")); }));
                // The window lays itself out again after its texts change, in a later turn of the event loop; a text
                // that is clipped after that stays clipped.
                (void)support::WaitFor([&] { return support::ClippedTexts(job).isEmpty(); }, std::chrono::seconds(2));
                EXPECT_EQ(support::ClippedTexts(job), QStringList());
                support::KeepScreenshot(job, QStringLiteral("print-job-%1").arg(name));
                cancel->click();
            });
            dialog->Print();
            for (const QString& pdf : Documents(*dialog))
                QFile::remove(pdf);
        }
        // "Printing failed."
        queue->setOutputFileName(support::TestPath() + QStringLiteral("/missing/out.pdf"));
        auto dialog = Dialog(queue.get(), files.mid(0, 1));
        support::DialogScript user;
        user.ignore([](QWidget& window) { return qobject_cast<CExpPrintingDialog*>(&window) != nullptr; });
        user.then([&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            // Laid out once it shows.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
            QTest::qWait(50);
            EXPECT_FALSE(box.text().isEmpty());
            EXPECT_EQ(support::ClippedTexts(box), QStringList());
            support::KeepScreenshot(box, QStringLiteral("print-failed-%1").arg(name));
            box.accept();
        });
        dialog->Print();
        EXPECT_TRUE(dialog->printFailed());
        queue->setOutputFileName({});
    }
    platform::SetLanguage(platform::Language::English);
}
