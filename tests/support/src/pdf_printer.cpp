#include <support/home.h>
#include <support/pdf_printer.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>

#include <unistd.h>

namespace support {
namespace {

const QString kQueue = QStringLiteral("PictavoPdf");
const QString kFolder = QStringLiteral("/var/spool/cups-pdf/pictavo");

/// The backend names a file after the title, perhaps with more after an underscore.
QString FindPdf(const QString& title)
{
    const QDir folder(kFolder);
    for (const QString& name : folder.entryList({title + QStringLiteral("*.pdf")}, QDir::Files))
        if (name == title + QStringLiteral(".pdf") || name.startsWith(title + u'_'))
            return folder.filePath(name);
    return {};
}

} // namespace

QString PdfQueue()
{
    const ToolResult state = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-v"), kQueue});
    if (state.exitCode != 0) {
        ADD_FAILURE() << "The PDF printer " << kQueue.toStdString() << " is not set up; ./check sets it up.";
        return {};
    }
    return kQueue;
}

QString UniqueJobTitle(const QString& stem)
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("%1-%2-%3").arg(stem).arg(getpid()).arg(++counter);
}

QString WaitForPdf(const QString& title, std::chrono::seconds limit)
{
    QString found;
    const bool complete = WaitFor(
        [&] {
            found = FindPdf(title);
            // The file grows while the backend writes it; it is whole once pdfinfo can read it.
            return !found.isEmpty() && PdfPageCount(found) > 0;
        },
        limit);
    return complete ? found : QString();
}

int PdfPageCount(const QString& pdf)
{
    const ToolResult info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (info.exitCode != 0)
        return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.output));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QImage PdfPage(const QString& pdf, int page, int dotsPerInch)
{
    const QString stem = TestPath(QStringLiteral("pdf-page-%1").arg(page));
    const ToolResult render =
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
                                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    if (render.exitCode != 0)
        return {};
    QImage image(stem + QStringLiteral(".png"));
    QFile::remove(stem + QStringLiteral(".png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

QString PdfText(const QString& pdf)
{
    const ToolResult text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return text.exitCode == 0 ? QString::fromUtf8(text.output) : QString();
}

QString JobAttribute(const QString& title, const QString& attribute)
{
    // ipptool's request for the finished jobs of the queue; as their owner, so that the names are not hidden.
    const QString request = TestPath(QStringLiteral("jobs.test"));
    const QByteArray script = QStringLiteral("{\n OPERATION Get-Jobs\n GROUP operation-attributes-tag\n"
                                             " ATTR charset attributes-charset utf-8\n"
                                             " ATTR naturalLanguage attributes-natural-language en\n"
                                             " ATTR uri printer-uri $uri\n"
                                             " ATTR name requesting-user-name %1\n"
                                             " ATTR keyword which-jobs completed\n"
                                             " ATTR keyword requested-attributes job-name,%2\n"
                                             " DISPLAY job-name\n DISPLAY %2\n}\n")
                                  .arg(qEnvironmentVariable("USER", QStringLiteral("root")), attribute)
                                  .toUtf8();
    QFile file(request);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return {};
    file.close();
    // The backend writes its file before the scheduler counts the job as completed.
    QString value;
    const bool found = WaitFor(
        [&] {
            const ToolResult jobs =
                RunTool(QStringLiteral("ipptool"),
                        {QStringLiteral("-c"), QStringLiteral("ipp://localhost/printers/") + kQueue, request});
            for (const QString& line : QString::fromUtf8(jobs.output).split(u'\n'))
                if (line.startsWith(title + u',')) {
                    value = line.mid(title.size() + 1).trimmed();
                    return true;
                }
            return false;
        },
        std::chrono::seconds(20));
    if (!found)
        ADD_FAILURE() << "the queue listed no completed job named " << title.toStdString() << " within 20 s";
    return value;
}

} // namespace support
