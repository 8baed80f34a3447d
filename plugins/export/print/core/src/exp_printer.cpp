#include <printcore/exp_printer.h>

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

CExpPrinter::CExpPrinter() = default;

CExpPrinter::~CExpPrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

int CExpPrinter::Init(QPrinter* shared)
{
    if (shared && shared->isValid()) {
        m_printer = shared;
    } else {
        const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
        if (fallback.isNull())
            return 0;
        m_own = std::make_unique<QPrinter>(fallback, QPrinter::HighResolution);
        m_printer = m_own.get();
    }
    if (!m_printer->isValid())
        return 0;
    ReadCaps();
    return 1;
}

int CExpPrinter::ChooseSettings(QWidget* parent)
{
    if (!m_printer)
        return kNoPrinter;
    const QString before = m_printer->printerName();
    const QPageLayout layoutBefore = m_printer->pageLayout();
    QPrintDialog dialog(m_printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return kCancelled;
    if (!m_printer->isValid() || m_printer->printerName().isEmpty() ||
        QPrinterInfo::printerInfo(m_printer->printerName()).isNull()) {
        // The choice cannot be used: back to the printer that was chosen before.
        m_printer->setPrinterName(before);
        m_printer->setPageLayout(layoutBefore);
    }
    if (!m_printer->isValid())
        return kNoPrinter;
    ReadCaps();
    return kChosen;
}

void CExpPrinter::ReadCaps()
{
    if (!m_printer)
        return;
    const QPageLayout layout = m_printer->pageLayout();
    const int resolution = m_printer->resolution();
    const QRect full = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    const QRectF millimetres = layout.paintRect(QPageLayout::Millimeter);
    m_caps.physicalWidth = full.width();
    m_caps.physicalHeight = full.height();
    m_caps.printableWidth = paint.width();
    m_caps.printableHeight = paint.height();
    m_caps.widthMm = int(std::lround(millimetres.width()));
    m_caps.heightMm = int(std::lround(millimetres.height()));
    m_caps.offsetX = paint.left();
    m_caps.offsetY = paint.top();
    m_caps.marginWidth = m_caps.physicalWidth - m_caps.printableWidth;
    m_caps.marginHeight = m_caps.physicalHeight - m_caps.printableHeight;
    m_caps.pixelsPerInchX = resolution;
    m_caps.pixelsPerInchY = resolution;
    m_caps.orientation = layout.orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
}

int CExpPrinter::SetOrientation(int landscape)
{
    if (!m_printer)
        return 0;
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    ReadCaps();
    return 1;
}

int CExpPrinter::StartDocument(const QString& name)
{
    if (!m_printer || m_painter.isActive())
        return 0;
    m_printer->setDocName(name);
    return m_painter.begin(m_printer) ? 1 : 0;
}

int CExpPrinter::EndDocument()
{
    if (!m_painter.isActive())
        return 0;
    return m_painter.end() ? 1 : 0;
}

int CExpPrinter::NextSheet()
{
    if (!m_painter.isActive())
        return 0;
    return m_printer->newPage() ? 1 : 0;
}

int CExpPrinter::ResetPrinterDC()
{
    if (!m_printer || !m_printer->isValid())
        return 0;
    ReadCaps();
    return 1;
}

bool CExpPrinter::selectionChosen() const
{
    return m_printer && m_printer->printRange() == QPrinter::Selection;
}

void CExpPrinter::GetPreviewRects(const Rect& box, Rect* sheet, Rect* printable) const
{
    ::GetPreviewRects(m_caps, box, sheet, printable);
}
