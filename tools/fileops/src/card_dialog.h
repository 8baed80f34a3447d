#pragma once

#include "card_pass.h"
#include "worker_dialog.h"

class QLabel;

namespace fileops {

/// The window of a copy to a memory card: what the pass does, the file in hand and Cancel. Ends with
/// kCardPassFinished, or kCardPassCancelled when the pass ended cancelled.
class CCardCopyDlg : public WorkerDialog, private CardConversation
{
    Q_OBJECT

public:
    static constexpr int kCardPassFinished = 1;
    static constexpr int kCardPassCancelled = 2;

    CCardCopyDlg(QWidget* owner, Kind kind, CardMode mode, const QString& folder, const QStringList& sources);

    const DonePairs& done() const { return m_pass.done(); }
    const QStringList& remaining() const { return m_pass.remaining(); }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tell(const QString& text, const QString& caption, QMessageBox::Icon icon) override;
    void showFile(const QString& name) override;
    std::pair<int32_t, int32_t> convert(const QString& source, const QString& target) override;

    CardPass m_pass;
    QLabel* m_file;
    bool m_started = false;
};

} // namespace fileops
