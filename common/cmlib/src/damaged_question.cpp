#include <cmlib/damaged_question.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>

#include <QCoreApplication>

namespace {

enum Remembered : int { kNotAsked = 0, kProcessAll = 3, kSkipAll = 4 };

const QString kDamaged = QStringLiteral("Damaged");

void TellSkipped(QWidget* owner, const QString& path, const QString& caption)
{
    ShowMessage(owner,
                QCoreApplication::translate(
                    "DamagedQuestion",
                    "The file '%1' ends before its picture does: the picture is damaged, and what is missing would "
                    "come out grey. It is skipped, so that the file stays as it is.")
                    .arg(path),
                caption, {QMessageBox::Warning});
}

} // namespace

void ResetDamagedQuestion(const QString& section)
{
    CMWriteProfileInt(section, kDamaged, kNotAsked);
}

DamagedAnswer AskAboutDamagedPicture(QWidget* owner, const QString& section, const QString& path, bool overSource,
                                     const QString& caption)
{
    const int remembered = int(CMGetProfileInt(section, kDamaged, kNotAsked));
    if (remembered == kSkipAll)
        return DamagedAnswer::Skip;
    if (overSource) {
        TellSkipped(owner, path, caption);
        return DamagedAnswer::Skip;
    }
    if (remembered == kProcessAll)
        return DamagedAnswer::Process;
    const MessageStyle style{QMessageBox::Warning,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::NoToAll |
                                 QMessageBox::Cancel,
                             QMessageBox::No};
    const QString text =
        QCoreApplication::translate(
            "DamagedQuestion",
            "The file '%1' ends before its picture does: the picture is damaged, and what is missing "
            "would come out grey. Do you wish to process it all the same?\n\t<Yes> Process it.\n\t<No> "
            "Skip it.\n\t<Yes to All> Process all damaged pictures.\n\t<No to All> Skip all damaged "
            "pictures.\n\t<Cancel> Abort processing.")
            .arg(path);
    switch (ShowMessage(owner, text, caption, style)) {
    case QMessageBox::Yes:
        return DamagedAnswer::Process;
    case QMessageBox::YesToAll:
        CMWriteProfileInt(section, kDamaged, kProcessAll);
        return DamagedAnswer::Process;
    case QMessageBox::No:
        return DamagedAnswer::Skip;
    case QMessageBox::NoToAll:
        CMWriteProfileInt(section, kDamaged, kSkipAll);
        return DamagedAnswer::Skip;
    default:
        return DamagedAnswer::Cancel;
    }
}

bool AskToUseDamagedPicture(QWidget* owner, const QString& path, bool overSource, const QString& caption)
{
    if (overSource) {
        TellSkipped(owner, path, caption);
        return false;
    }
    const QString text =
        QCoreApplication::translate("DamagedQuestion", "The file '%1' ends before its picture does: the picture is "
                                                       "damaged, and what is missing would come out grey. Do you wish "
                                                       "to use it all the same?")
            .arg(path);
    return ShowMessage(owner, text, caption,
                       {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}
