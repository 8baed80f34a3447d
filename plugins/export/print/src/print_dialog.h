#pragma once

// The print plug-in's window: the tabs of simple print (where the installation offers it), one picture a sheet and
// index sheets over the pages of each, and Print and Cancel. It reads the chosen files into its layout before it
// opens, then prints the kind of the page shown or previews it. For the user-interface thread, except `ReadFiles`.

#include "print_pages.h"

#include <cmlib/progress.h>
#include <interfaces/cg_browser.h>

#include <QDialog>

class CBitmapButtonEX3;
class CDesignTabCtrl;

class CExpPrintDialog : public QDialog
{
    Q_OBJECT

public:
    /// The kinds of print, which are also the tabs when simple print is offered.
    enum Kind : int { kSimple = 0, kImage = 1, kIndex = 2 };
    /// What `Prepare` found.
    enum class Start { Ready, NoPrinter, NoPictures, Failed };

    CExpPrintDialog(QPrinter* printer, int requestedKind, QWidget* parent = nullptr);
    ~CExpPrintDialog() override;

    /// Reads at most 1000 of `files` into the layout; false when the user stopped it. For the progress worker.
    bool ReadFiles(CPgBarData* data, const QList<CGFILEINFO>& files);
    /// Sets the printer and the pages up and tells the user what keeps the dialog from opening.
    Start Prepare();

    /// Shows the page of tab `tab` and makes its kind the one that Print prints.
    void ShowPage(int tab);
    /// Runs the print preview of the current kind.
    bool ShowPreview();
    /// Runs the printing job of the current kind, then ends the dialog.
    void Print();
    /// The sheets of the current kind, as the preview counts them.
    int sheetCount() const;

    /// The name of the print documents; the suite's name unless set.
    void setDocumentName(const QString& name) { m_documentName = name; }

    int currentKind() const { return m_kind; }
    bool printFailed() const { return m_printFailed; }
    QStringList printedDocuments() const { return m_documents; }
    CPrintLayout& layout() { return m_layout; }
    CExpPrinter& printer() { return m_printer; }
    CDesignTabCtrl* tabs() const { return m_tabs; }
    CExpImagePrintPage* imagePage() const { return m_imagePage; }
    CExpIndexPrintPage* indexPage() const { return m_indexPage; }
    CExpSimplePrintPage* simplePage() const { return m_simplePage; }
    CBitmapButtonEX3* printButton() const { return m_print; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void expand(bool open);
    PrintSettings settings() const;

    QPrinter* m_sharedPrinter;
    int m_requested;
    int m_kind = kImage;
    bool m_withSimple = false;
    bool m_printFailed = false;
    QStringList m_documents;
    QString m_documentName;
    CPrintLayout m_layout;
    CExpPrinter m_printer;
    CDesignTabCtrl* m_tabs = nullptr;
    CExpSimplePrintPage* m_simplePage = nullptr;
    CExpImagePrintPage* m_imagePage = nullptr;
    CExpIndexPrintPage* m_indexPage = nullptr;
    CBitmapButtonEX3* m_print = nullptr;
    CBitmapButtonEX3* m_cancel = nullptr;
};
