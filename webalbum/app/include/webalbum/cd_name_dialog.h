#pragma once
// "Set CD name": asks for the volume name of a disc before the album is written to it. The name keeps at most 32
// bytes and none of the characters that a title may not hold. For the user-interface thread.

#include <QDialog>

class QLineEdit;

namespace pagorna {

class CCdNameDlg : public QDialog
{
    Q_OBJECT

public:
    /// `name` is proposed, cut to 32 bytes.
    CCdNameDlg(const QString& name, QWidget* parent = nullptr);

    QString name() const;

private:
    void clean(const QString& text);

    QLineEdit* m_edit;
};

/// `text` cut to `bytes` bytes of UTF-8, never inside a character.
QString CutToBytes(const QString& text, int bytes);

} // namespace pagorna
