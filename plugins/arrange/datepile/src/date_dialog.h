#pragma once

// The dialog of the classification by date: the chosen pictures with their shooting, modification and creation
// dates. OK stores the dates of every checked picture in the media database. User-interface thread only.

#include "date_model.h"

#include <QDialog>
#include <QStringList>

class QTableView;

namespace datepile {

class DateDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(Datepile)

public:
    explicit DateDialog(QStringList paths, QWidget* parent = nullptr);

    /// Checks the pictures and reads them, or closes the dialog. `exec` does this once it runs.
    void start();

    DateModel* model() { return &m_model; }
    QTableView* list() const { return m_list; }

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void readPictures();
    void showMenu(const QPoint& position);
    void fitColumns();

    QStringList m_paths;
    DateModel m_model;
    QTableView* m_list = nullptr;
};

} // namespace datepile
