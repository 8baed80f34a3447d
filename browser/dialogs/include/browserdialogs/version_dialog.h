#pragma once

#include <QDialog>

class QTreeWidget;

namespace ovidra {

/// The "Version information" dialog: the product's name, version and copyright from the settings, the notices of
/// the libraries that the suite uses, and the suite's programs, libraries and plug-ins in the program folder with
/// their versions, dates and sizes. For the user-interface thread.
class CVersionInfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CVersionInfoDlg(QWidget* parent = nullptr);

    /// The module list, for tests.
    QTreeWidget* moduleList() const { return m_modules; }

private:
    void listModules(const QString& folder);

    QTreeWidget* m_modules;
};

/// "%4dKB" of the whole kilobytes in `bytes`.
QString KilobyteText(qint64 bytes);

} // namespace ovidra
