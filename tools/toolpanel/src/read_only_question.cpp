#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <platform/files.h>
#include <toolpanel/read_only_question.h>

#include <QCoreApplication>

namespace {

enum Remembered : int { kNotAsked = 0, kYes = 1, kNo = 2, kYesForAll = 3, kNoForAll = 4 };
constexpr int kSingleReadOnly = 3;

const QString kMessage = QStringLiteral("Message");
const QString kReadOnly = QStringLiteral("ReadOnly");

void Keep(const QString& section, int message, int readOnly)
{
    CMWriteProfileInt(section, kMessage, message);
    CMWriteProfileInt(section, kReadOnly, readOnly);
}

} // namespace

void ResetReadOnlyQuestion(const QString& section)
{
    CMWriteProfileInt(section, kMessage, kNotAsked);
}

ReadOnlyAnswer AskAboutReadOnly(QWidget* owner, const QString& section, const QString& path, ReadOnlyAction action,
                                const QString& caption)
{
    if (!platform::IsReadOnly(path))
        return ReadOnlyAnswer::Change;
    const int remembered = int(CMGetProfileInt(section, kMessage, kNotAsked));
    if (remembered == kYesForAll)
        return ReadOnlyAnswer::Change;
    if (remembered == kNoForAll)
        return ReadOnlyAnswer::Leave;

    const bool single = int(CMGetProfileInt(section, kReadOnly, 1)) == kSingleReadOnly;
    const bool overwrite = action == ReadOnlyAction::Overwrite;
    QString text;
    MessageStyle style{QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                       QMessageBox::Cancel};
    if (single) {
        text = overwrite ? QCoreApplication::translate(
                               "ReadOnlyQuestion",
                               "File '%1' is read only. Do you wish to overwrite it?\n\t<Yes> Overwrite it.\n\t<No> "
                               "Skip it.\n\t<Cancel> Abort processing.")
                         : QCoreApplication::translate(
                               "ReadOnlyQuestion",
                               "File '%1' is read only. Do you wish to delete it once it is converted?\n\t<Yes> Delete "
                               "it.\n\t<No> Keep it.\n\t<Cancel> Abort processing.");
    } else {
        text = overwrite ? QCoreApplication::translate(
                               "ReadOnlyQuestion",
                               "File '%1' is read only. Do you wish to overwrite it?\n\t<Yes> Overwrite it.\n\t<No> "
                               "Skip it.\n\t<Yes to All> Overwrite all.\n\t<No to All> Skip all read-only "
                               "images.\n\t<Cancel> Abort processing.")
                         : QCoreApplication::translate(
                               "ReadOnlyQuestion",
                               "File '%1' is read only. Do you wish to delete it once it is converted?\n\t<Yes> Delete "
                               "it.\n\t<No> Keep it.\n\t<Yes to All> Delete all.\n\t<No to All> Keep all read-only "
                               "images.\n\t<Cancel> Abort processing.");
        style.buttons |= QMessageBox::YesToAll | QMessageBox::NoToAll;
    }
    switch (ShowMessage(owner, text.arg(path), caption, style)) {
    case QMessageBox::Yes:
        Keep(section, kYes, 1);
        return ReadOnlyAnswer::Change;
    case QMessageBox::No:
        Keep(section, kNo, 0);
        return ReadOnlyAnswer::Leave;
    case QMessageBox::YesToAll:
        Keep(section, kYesForAll, 1);
        return ReadOnlyAnswer::Change;
    case QMessageBox::NoToAll:
        Keep(section, kNoForAll, 0);
        return ReadOnlyAnswer::Leave;
    default:
        return ReadOnlyAnswer::Cancel;
    }
}
