#pragma once

// The small window that a print job runs under. Its worker draws sheet after sheet through the layout onto the
// printer and cuts long jobs into documents of 200 sheets; Cancel asks it to stop after the sheet in hand, and the
// window closes once the worker has ended the document. Then the worker asks the queue what became of the documents,
// and the window tells the user when it prints nothing. Nothing waits for the user-interface thread.

#include "print_pages.h"

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

class QLabel;
class CBitmapButtonEX3;

class CExpPrintingDialog : public QDialog
{
    Q_OBJECT

public:
    CExpPrintingDialog(CPrintLayout& layout, CExpPrinter& printer, const PrintSettings& settings,
                       const QString& documentName, QWidget* parent = nullptr);
    ~CExpPrintingDialog() override;

    /// Whether the printer took every document as it was started, turned and ended, and its queue prints them.
    bool succeeded() const { return !m_failed && m_queueProblem.isEmpty(); }
    /// Whether the user stopped the job.
    bool stopped() const { return m_stop; }
    /// The names of the documents, in their order.
    QStringList documents() const;

    int exec() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void work();
    void showSheet(int sheet, int count);
    void finish();

    CPrintLayout& m_layout;
    CExpPrinter& m_printer;
    const PrintSettings m_settings;
    const QString m_name;
    QLabel* m_status = nullptr;
    QLabel* m_counter = nullptr;
    CBitmapButtonEX3* m_cancel = nullptr;
    QTimer m_watch;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_failed = false;
    std::atomic<bool> m_ended = false;
    /// Why the queue prints nothing, said by the worker before it ends.
    QString m_queueProblem;
    mutable std::mutex m_namesLock;
    QStringList m_documents;
    std::jthread m_worker;
};
