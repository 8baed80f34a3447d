#pragma once

// The question before a mail goes out: every file as it will be sent, with its size in pixels and KB and the size
// that was asked for, the total, and a red size where a file came out larger than asked. Yes sends, No goes back.

#include <QDialog>
#include <QList>
#include <QString>

class QTreeWidget;

struct SENDCHECKENTRY
{
    QString name;   ///< the picture's own file name
    int sizeKB = 0; ///< of the file to send
    int width = 0, height = 0;
    int targetKB = 0; ///< -1 none was set; 0 the picture has no settings
};

class CSendCheckDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSendCheckDlg(QWidget* parent = nullptr);

    void SetEntries(const QList<SENDCHECKENTRY>& entries);

    QTreeWidget* list() const { return m_list; }
    QString message() const;
    int total() const { return m_total; }

private:
    QTreeWidget* m_list = nullptr;
    class QLabel* m_message = nullptr;
    class QLineEdit* m_totalBox = nullptr;
    int m_total = 0;
};
