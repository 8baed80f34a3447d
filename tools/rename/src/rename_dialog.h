#pragma once

// The "Batch Rename" dialog: the chosen files with their names before and after the change, the name settings, and
// the rename on OK. The "after" names follow every change of the settings 800 ms later. For the user-interface
// thread.

#include "rename_plan.h"

#include <QDialog>
#include <QTimer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QDialogButtonBox;

class CRenameDlg : public QDialog
{
    Q_OBJECT

public:
    CRenameDlg(const QStringList& files, QWidget* parent = nullptr);

    /// Checks the files and takes over the settings; false, after telling the user why, when the dialog cannot be
    /// used, and then it is not to be shown.
    bool Prepare();

    /// Brings the "after" names up to date now; false when a name cannot be used.
    bool UpdateRenamePreview();

    bool isExpanded() const { return m_expanded; }
    /// The settings as the controls show them.
    RenameSettings settings() const;

    /// Renames the files with the names of a preview made now, unless it fails.
    void accept() override;

private:
    void ToggleMoreSettings();
    void Changed();
    void TextEdited();
    void PreviewTimerEnded();
    void RunRename();
    void ShowSettings(const RenameSettings& settings);
    void Warn(const QString& text);

    std::vector<RenameFile> m_files;
    QStringList m_names;         ///< of the last preview that succeeded
    bool m_namesCurrent = false; ///< no change since that preview
    int m_textLimit = kMaxTextWidth;
    bool m_expanded = false;
    QStringList m_options;
    QTimer m_previewTimer;

    QTreeWidget* m_list;
    QGroupBox* m_filesGroup;
    QGroupBox* m_nameGroup;
    QRadioButton* m_newString;
    QRadioButton* m_ownString;
    QLineEdit* m_text;
    QPushButton* m_more;
    QWidget* m_numbering;
    QSpinBox* m_start;
    QSpinBox* m_digits;
    QSpinBox* m_increment;
    QComboBox* m_option;
    QRadioButton* m_stringFirst;
    QRadioButton* m_numberFirst;
    QDialogButtonBox* m_buttons;
    QPushButton* m_ok;
};
