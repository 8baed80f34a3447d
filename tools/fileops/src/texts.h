#pragma once

#include <cmlibex/file_operation.h>

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace fileops {

using Kind = FileOperation::Kind;

/// The messages and labels of the file tool that more than one window shows, in the user's language.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Fileshift)

public:
    static QString cancel();
    static QString errorCaption(Kind kind);
    /// The item and its destination are one.
    static QString sameItem(Kind kind, const QString& name);
    /// A folder would land inside itself.
    static QString intoSubfolder(Kind kind, const QString& path);
    /// The destination refuses the name of `path`.
    static QString nameRefused(const QString& path);
    /// What the system says of a failure with `path`.
    static QString failedItem(const QString& path, const QString& reason);
    static QString fileWhereFolderGoes();
    static QString diskFull();
    static QString progressCaption(Kind kind);
    static QString preparing(Kind kind);
    /// The name of a copy beside its original; `number` 1 is the first copy.
    static QString copyName(const QString& name, uint32_t number);
    /// Which folder the file in hand comes from and goes to.
    static QString fromFolderToFolder(const QString& from, const QString& to);

    static QString cardCaption();
    static QString cardPictureExplanation();
    static QString cardMovieExplanation();
    static QString cardFile(const QString& name);
    static QString noCameraName();
    static QString notCardReady(const QStringList& names);
};

} // namespace fileops
