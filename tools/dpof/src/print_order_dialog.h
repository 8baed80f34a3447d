#pragma once

// The "DPOF Setting" dialog over the pictures of a card folder: first which pictures it offers, then for each one
// whether it is printed and how many copies, with a preview and the order's total. OK writes the card's order.
// For the user-interface thread.

#include "dpof_order.h"

#include <QDialog>
#include <QImage>

class ICGBrowser;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace printmark {

/// Which pictures the dialog offers.
class CDpofTargetDlg : public QDialog
{
    Q_OBJECT

public:
    CDpofTargetDlg(ICGBrowser* browser, QWidget* parent = nullptr);

    /// A `DpofTarget`.
    int GetTarget() const;

private:
    QRadioButton* m_selected;
    QRadioButton* m_folder;
    QRadioButton* m_ordered;
    QRadioButton* m_expanded;
};

/// Shown while the order is written.
class CDpofProgressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDpofProgressDlg(QWidget* owner);

    void SetRange(int maximum);
    void SetPos(int position);

private:
    QProgressBar* m_bar;
};

class CPrintOrderDlg : public QDialog
{
    Q_OBJECT

public:
    CPrintOrderDlg(ICGBrowser* browser, QWidget* parent = nullptr);
    ~CPrintOrderDlg() override;

    /// Asks for the pictures and reads the card; false, after telling the user why, when there is nothing to set.
    bool Prepare();

    void accept() override;

    CDpofOrder& GetOrder() { return m_order; }
    const QImage& GetPreview() const { return m_preview; }

private:
    void SelectFile(int index);
    void ShowTotal();
    void LoadPreview(const QString& path);
    void Warn(const QString& text);

    ICGBrowser* m_browser;
    CDpofOrder m_order;
    int32_t m_restore = 0;
    QImage m_preview;

    QComboBox* m_files;
    QToolButton* m_previous;
    QToolButton* m_next;
    QRadioButton* m_print;
    QRadioButton* m_noPrint;
    QSpinBox* m_copies;
    QPushButton* m_applyAll;
    QLabel* m_total;
    class PreviewArea;
    PreviewArea* m_previewArea;
};

} // namespace printmark
