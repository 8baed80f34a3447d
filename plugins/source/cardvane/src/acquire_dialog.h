#pragma once

// The "Acquire from Memory Card" dialog: the card, the destination folder, the keyword, sorting by month or day and
// what to do with a name that exists; a preview of the card's pictures; on OK the acquisition itself. For the
// user-interface thread.

#include "acquire_plan.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace cardvane {

class PreviewModel;

class CAcquireDialog : public QDialog
{
public:
    CAcquireDialog(QWidget* owner, const QStringList& cards);
    ~CAcquireDialog() override;

    /// The folder acquired to; empty after Cancel.
    QString destination() const { return m_destination; }
    /// The files that the preview lists.
    const PreviewModel& preview() const { return *m_model; }

protected:
    void accept() override;
    void reject() override;

private:
    void FillPreview();
    /// Makes the list's tiles wide enough for the names it shows.
    void FitNames();
    void SortBoxClicked(QCheckBox* clicked);
    void ToggleDetails();
    void Browse();
    bool CheckKeyword();
    bool CheckDestination(QString& folder);
    bool CreateFolder(const QString& folder);
    void Acquire(const QString& folder);
    /// Copies and enrols the plan: true when every file was copied.
    bool CopyAndEnrol(const AcquirePlan& plan);
    AcquireSettings Settings(const QString& folder) const;
    void SetBusy(bool busy);
    QString CardRoot() const;

    QStringList m_cards;
    QString m_destination;
    int m_backupMode = kNoSorting;
    int m_fileNameMode = kKeepName;
    int m_dateOrder = 0;
    int m_timeOrder = 0;
    bool m_detailsShown = true;

    QComboBox* m_drives;
    QGroupBox* m_format;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QCheckBox* m_byMonth;
    QCheckBox* m_byDay;
    QPushButton* m_details;
    QLabel* m_sameNameLabel;
    QRadioButton* m_copyModes[3];
    QComboBox* m_keyword;
    QListView* m_list;
    PreviewModel* m_model;
    QLabel* m_status;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace cardvane
