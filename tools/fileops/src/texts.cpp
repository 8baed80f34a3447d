#include "texts.h"

namespace fileops {

QString Texts::cancel()
{
    return tr("Cancel");
}

QString Texts::errorCaption(Kind kind)
{
    return kind == Kind::Move ? tr("Error Moving File or Folder") : tr("Error Copying File or Folder");
}

QString Texts::sameItem(Kind kind, const QString& name)
{
    return (kind == Kind::Move
                ? tr("Cannot move %1.\nThe source and destination filenames or foldernames are the same.")
                : tr("Cannot copy %1.\nThe source and destination filenames or foldernames are the same."))
        .arg(name);
}

QString Texts::intoSubfolder(Kind kind, const QString& path)
{
    return (kind == Kind::Move ? tr("Cannot move %1.\nThe destination folder is a subfolder of the source folder.")
                               : tr("Cannot copy %1.\nThe destination folder is a subfolder of the source folder."))
        .arg(path);
}

QString Texts::nameRefused(const QString& path)
{
    return path + QStringLiteral(": ") + tr("The filename specified is invalid or too long.\nSpecify another name.");
}

QString Texts::failedItem(const QString& path, const QString& reason)
{
    return path + QStringLiteral(": ") + reason;
}

QString Texts::fileWhereFolderGoes()
{
    return tr("A file having the same name as specified for the folder already exists. \nSpecify another name.");
}

QString Texts::diskFull()
{
    return tr("Disk space is insufficient. \nThe operation cannot continue.");
}

QString Texts::progressCaption(Kind kind)
{
    return kind == Kind::Move ? tr("Moving...") : tr("Copying...");
}

QString Texts::preparing(Kind kind)
{
    return kind == Kind::Move ? tr("Preparing moving a file or folder.") : tr("Preparing copying a file or folder.");
}

QString Texts::copyName(const QString& name, uint32_t number)
{
    if (number <= 1)
        return tr("Copy of %1").arg(name);
    return tr("Copy (%1) of %2").arg(QString::number(number), name);
}

QString Texts::fromFolderToFolder(const QString& from, const QString& to)
{
    return tr("'%1' From '%2'").arg(from, to);
}

QString Texts::cardCaption()
{
    return tr("Copy to a card");
}

QString Texts::cardPictureExplanation()
{
    return tr("The image is converted into an image that allows it to be viewed on digital video cameras, then it is "
              "copied to the card.");
}

QString Texts::cardMovieExplanation()
{
    return tr("The file name is converted to allow it to be viewed on digital video cameras.\nIt will then be copied "
              "to the card.");
}

QString Texts::cardFile(const QString& name)
{
    return tr("%1 file").arg(name);
}

QString Texts::noCameraName()
{
    return tr("A file name allowing the file to be viewed on digital video cameras could not be created. \nDelete "
              "some image files on the memory card and try again.");
}

QString Texts::notCardReady(const QStringList& names)
{
    return tr("These pictures could not be read, and were not copied to the card:\n%1").arg(names.join(u'\n'));
}

} // namespace fileops
