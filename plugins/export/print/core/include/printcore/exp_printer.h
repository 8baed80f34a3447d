#pragma once

// The printer that the print dialog prints to. It wraps the export pane's shared printer, so that a change of printer
// or orientation stays for the next print, or makes its own on the system's default printer. It reads the paper's
// capabilities after every change, runs the print settings dialog and opens, turns and closes the pages of a print
// job. The user-interface thread uses it; while a job runs, its worker alone does.

#include <printcore/printer_caps.h>

#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

class CExpPrinter
{
public:
    /// The results of `ChooseSettings`.
    enum Choice : int { kNoPrinter = 0, kChosen = 1, kCancelled = 2 };

    CExpPrinter();
    virtual ~CExpPrinter();
    CExpPrinter(const CExpPrinter&) = delete;
    CExpPrinter& operator=(const CExpPrinter&) = delete;

    /// Uses `shared`, which the caller keeps alive, or without it a printer of its own on the default printer.
    /// 0 when there is no usable printer at all, else 1.
    int Init(QPrinter* shared);
    /// The print settings dialog, with the choice of a selection and of copies. The previous printer stays when the
    /// chosen one cannot be used.
    int ChooseSettings(QWidget* parent);
    /// Reads the capabilities from the printer's page layout and resolution.
    void ReadCaps();
    /// Turns the paper. 1 done, 0 without a printer.
    int SetOrientation(int landscape);

    /// Starts a document named `name` on its first page. 1 on success.
    int StartDocument(const QString& name);
    /// Ends the page and the document. 1 on success.
    int EndDocument();
    /// Ends the page and starts the next. 1 on success.
    int NextSheet();
    /// Reads the capabilities again. 1 when there is a printer.
    int ResetPrinterDC();

    QPrinter* printer() const { return m_printer; }
    /// The painter of the running document; inactive outside one.
    QPainter& painter() { return m_painter; }
    /// Whether the user chose to print the selection only.
    bool selectionChosen() const;
    const PRINTERCAPS& GetCaps() const { return m_caps; }
    void GetPreviewRects(const Rect& box, Rect* sheet, Rect* printable) const;
    QSize MmToPixels(int x, int y) const { return ::MmToPixels(m_caps, x, y); }

private:
    std::unique_ptr<QPrinter> m_own;
    QPrinter* m_printer = nullptr;
    QPainter m_painter;
    PRINTERCAPS m_caps;
};
