#include "printing_job.h"

#include <cmlib/messages.h>
#include <exportcommon/page_look.h>
#include <printcore/print_queue.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

/// A long job is cut into documents of this many sheets.
constexpr int kSheetsPerDocument = 200;

} // namespace

CExpPrintingDialog::CExpPrintingDialog(CPrintLayout& layout, CExpPrinter& printer, const PrintSettings& settings,
                                       const QString& documentName, QWidget* parent)
    : QDialog(parent), m_layout(layout), m_printer(printer), m_settings(settings), m_name(documentName)
{
    setWindowTitle(documentName);
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, exportlook::kPageColour);
    setPalette(colours);
    auto* column = new QVBoxLayout(this);
    m_status = new QLabel(tr("Printing..."), this);
    m_counter = new QLabel(this);
    m_counter->setAlignment(Qt::AlignCenter);
    m_cancel = exportlook::CreatePushButton(this, tr("Cancel"));
    m_cancel->setFixedSize(std::max(93, m_cancel->sizeHint().width()), 26);
    m_cancel->setEnabled(false);
    column->addWidget(m_status);
    column->addWidget(m_counter);
    column->addWidget(m_cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(220);
    connect(m_cancel, &QAbstractButton::clicked, this, &CExpPrintingDialog::reject);
    m_watch.setInterval(200);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        if (m_ended)
            finish();
    });
}

CExpPrintingDialog::~CExpPrintingDialog()
{
    // The worker stops between sheets and ends its document; it is never killed.
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

QStringList CExpPrintingDialog::documents() const
{
    const std::lock_guard lock(m_namesLock);
    return m_documents;
}

int CExpPrintingDialog::exec()
{
    m_worker = std::jthread([this] { work(); });
    m_watch.start();
    return QDialog::exec();
}

void CExpPrintingDialog::reject()
{
    // Cancel, the window's close button and the system menu: stop after the sheet in hand.
    if (m_ended) {
        finish();
        return;
    }
    m_stop = true;
    m_cancel->setEnabled(false);
    m_status->setText(tr("Ending printing..."));
}

void CExpPrintingDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter does not press Cancel, and Escape does not stop the job.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CExpPrintingDialog::finish()
{
    m_watch.stop();
    if (m_worker.joinable())
        m_worker.join();
    if (m_failed)
        ShowMessage(this, tr("Printing failed."), tr("Print"), {QMessageBox::Warning});
    else if (!m_queueProblem.isEmpty())
        ShowMessage(this, m_queueProblem, tr("Print"), {QMessageBox::Warning});
    done(m_stop ? QDialog::Rejected : QDialog::Accepted);
}

void CExpPrintingDialog::showSheet(int sheet, int count)
{
    QMetaObject::invokeMethod(
        this, [this, sheet, count] { m_counter->setText(tr("%1 / %2 Page").arg(sheet).arg(count)); },
        Qt::QueuedConnection);
}

void CExpPrintingDialog::work()
{
    const auto enableCancel = [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_cancel->setEnabled(!m_stop); }, Qt::QueuedConnection);
    };
    const PRINTERCAPS caps = m_printer.GetCaps();
    const Rect target{0, 0, caps.printableWidth, caps.printableHeight};
    // Offsets that the user made in the preview land at the same place on paper.
    Rect sheet, preview;
    m_printer.GetPreviewRects(kPreviewBox, &sheet, &preview);
    m_layout.SetDeviceScale(target, preview);

    // A printer into a file has no queue to ask.
    const PrintQueueWatch queue(m_printer.printer() && m_printer.printer()->outputFileName().isEmpty()
                                    ? m_printer.printer()->printerName()
                                    : QString());
    QString suffix = QStringLiteral("~1");
    const auto start = [&] {
        const QString name = m_name + suffix;
        {
            const std::lock_guard lock(m_namesLock);
            m_documents << name;
        }
        if (m_printer.StartDocument(name) == 1)
            return true;
        m_failed = true;
        return false;
    };
    const auto end = [&] {
        if (m_printer.EndDocument() != 1)
            m_failed = true;
    };
    /// Before sheet `number` of `count`: false when the job ends here.
    const auto nextSheet = [&](int number, int count, int split) {
        if (m_stop) {
            end();
            return false;
        }
        showSheet(number, count);
        if (split >= kSheetsPerDocument && split % kSheetsPerDocument == 0) {
            end();
            if (m_failed)
                return false;
            suffix = QStringLiteral("~%1").arg(split / kSheetsPerDocument + 1);
            return start();
        }
        if (m_printer.NextSheet() != 1) {
            m_failed = true;
            end();
            return false;
        }
        return true;
    };

    const auto run = [&] {
        QPainter& painter = m_printer.painter();
        switch (m_settings.kind) {
        case 2: {
            const int code = m_settings.indexCode;
            const int count = m_layout.GetIndexPageCount(target, caps, code, DrawMode::Printer);
            showSheet(1, std::max(count, 1));
            if (!start())
                return;
            if (m_stop)
                return end();
            if (m_settings.selection) {
                m_layout.DrawIndexPage(m_settings.indexSheet, painter, target, caps, code, DrawMode::Printer);
                return end();
            }
            const int sheets = m_layout.DrawIndexPage(1, painter, target, caps, code, DrawMode::Printer);
            enableCancel();
            for (int s = 2; s <= sheets; ++s) {
                if (!nextSheet(s, sheets, s))
                    return;
                m_layout.DrawIndexPage(s, painter, target, caps, code, DrawMode::Printer);
            }
            return end();
        }
        case 1: {
            const int count = m_layout.GetImageCount();
            showSheet(1, count);
            if (!start())
                return;
            if (m_stop)
                return end();
            if (m_settings.selection) {
                m_layout.DrawImagePage(m_settings.picture, painter, target, DrawMode::Printer);
                return end();
            }
            m_layout.DrawImagePage(0, painter, target, DrawMode::Printer);
            enableCancel();
            for (int i = 1; i < count; ++i) {
                if (!nextSheet(i + 1, count, i))
                    return;
                m_layout.DrawImagePage(i, painter, target, DrawMode::Printer);
            }
            return end();
        }
        case 0: {
            if (!start())
                return;
            if (m_stop)
                return end();
            if (m_settings.selection || !m_settings.printAll) {
                showSheet(1, 1);
                m_layout.DrawSimplePage(m_settings.simpleSheet, painter, target, caps, m_settings.printDate,
                                        DrawMode::Printer);
                return end();
            }
            const int count = m_layout.GetSimplePageCount(caps.widthMm, caps.heightMm);
            showSheet(1, count);
            m_layout.DrawSimplePage(1, painter, target, caps, m_settings.printDate, DrawMode::Printer);
            enableCancel();
            for (int s = 2; s <= count; ++s) {
                if (!nextSheet(s, count, s))
                    return;
                m_layout.DrawSimplePage(s, painter, target, caps, m_settings.printDate, DrawMode::Printer);
            }
            return end();
        }
        default:
            return;
        }
    };
    run();
    // The queue can take documents and still print nothing.
    if (!m_failed)
        m_queueProblem = queue.Check(documents());
    m_ended = true;
}
