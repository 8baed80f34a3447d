#pragma once

#include <QImage>
#include <QString>

#include <chrono>

/// The PDF printer of the tests: a CUPS queue whose backend writes each job to a PDF file named after the job's title.
/// `./check` sets it up. Tests read the result with poppler's tools.
namespace support {

/// The queue's name; empty, and the test failed, when it is not set up.
QString PdfQueue();

/// A job title that no other test uses, for the document name of a print.
QString UniqueJobTitle(const QString& stem);

/// Waits until the job titled `title` has become a complete PDF file, and gives its path; empty if none comes.
QString WaitForPdf(const QString& title, std::chrono::seconds limit = std::chrono::seconds(90));

/// The number of pages that pdfinfo counts; -1 if it cannot read the file.
int PdfPageCount(const QString& pdf);

/// One page (from 1) as pdftoppm renders it at `dotsPerInch`.
QImage PdfPage(const QString& pdf, int page, int dotsPerInch);

/// The text of all pages, in reading order, as pdftotext finds it.
QString PdfText(const QString& pdf);

/// An attribute of the finished job titled `title`, such as "copies", as the queue keeps it. Waits for the job to
/// complete; a job that does not within 20 s fails the test and gives an empty text, as an unknown attribute does.
QString JobAttribute(const QString& title, const QString& attribute);

} // namespace support
