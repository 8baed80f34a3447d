// Opens the print dialog on many large pictures as the print plug-in does, then drags a trimmed picture across the
// page of one picture a sheet. Prints how long the dialog took to open (reading the files, preparing the pages and
// the first paint) and the slowest and the middle redraw of the drag. The exit code is 0 whatever the files hold.
//
//   bench_print_dialog QUEUE FILE...
//   bench_print_dialog QUEUE --make COUNT FOLDER    first writes one 24-megapixel JPEG there and COUNT links to it
//
// QUEUE is a printer of the printing system. Run it with PICTAVO_HOME set to an empty folder and a display (or
// QT_QPA_PLATFORM=offscreen).

#include "print_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

QStringList MakePictures(int count, const QString& folder)
{
    QDir().mkpath(folder);
    // Upright pictures on upright paper: trimmed, they move up and down.
    QImage picture(4000, 6000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 4000, 6000);
    gradient.setColorAt(0, QColor(0x2C, 0x57, 0x67));
    gradient.setColorAt(1, QColor(0xE8, 0x91, 0x3A));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QString original = folder + QStringLiteral("/original.jpg");
    picture.save(original, "JPEG", 90);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString link = folder + QStringLiteral("/picture-%1.jpg").arg(i, 4, 10, QChar(u'0'));
        QFile::remove(link);
        if (::link(QFile::encodeName(original).constData(), QFile::encodeName(link).constData()) == 0)
            paths << link;
    }
    return paths;
}

void Move(QWidget& page, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), page.mapToGlobal(QPointF(point)), Qt::NoButton, Qt::LeftButton,
                     {});
    QCoreApplication::sendEvent(&page, &move);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_print_dialog QUEUE FILE... | QUEUE --make COUNT FOLDER\n");
        return 0;
    }
    const QString queue = arguments.takeFirst();
    QStringList files = arguments;
    if (files.size() == 3 && files[0] == QLatin1String("--make"))
        files = MakePictures(files[1].toInt(), files[2]);
    QList<CGFILEINFO> list;
    for (const QString& path : files)
        list.append({path, 1});

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    printer.setPageSize(QPageSize(QPageSize::A4));

    const auto start = Clock::now();
    CExpPrintDialog dialog(&printer, CExpPrintDialog::kImage);
    dialog.ReadFiles(nullptr, list);
    if (dialog.Prepare() != CExpPrintDialog::Start::Ready) {
        std::fprintf(stderr, "the dialog did not open: no printer %s?\n", qPrintable(queue));
        return 0;
    }
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        std::fprintf(stderr, "the dialog was never shown\n");
        return 0;
    }
    CExpImagePrintPage& page = *dialog.imagePage();
    page.repaint();
    const double opening = Milliseconds(start);

    // Trimming on, then the picture is dragged down and up again, one redraw for each move.
    if (page.trimmingCheck()->GetCheck() != 1)
        QTest::mouseClick(page.trimmingCheck(), Qt::LeftButton);
    page.repaint();
    const QPoint middle = page.printableRect().center();
    QTest::mousePress(&page, Qt::LeftButton, {}, middle);
    std::vector<double> redraws;
    int furthest = 0;
    for (int step = 0; step < 60; ++step) {
        const int offset = step < 30 ? step : 60 - step;
        const auto moved = Clock::now();
        Move(page, middle + QPoint(0, 2 * offset));
        page.repaint();
        redraws.push_back(Milliseconds(moved));
        furthest = std::max(furthest, dialog.layout().image(0)->trimOffsetY);
    }
    QTest::mouseRelease(&page, Qt::LeftButton, {}, middle);
    std::sort(redraws.begin(), redraws.end());
    std::printf("dialog on %lld pictures opened in %.0f ms; drag redraw: slowest %.1f ms, middle %.1f ms over %zu "
                "moves (the picture moved %d dots)\n",
                static_cast<long long>(list.size()), opening, redraws.back(), redraws[redraws.size() / 2],
                redraws.size(), furthest);
    return 0;
}
