#pragma once

#include <platform/export.h>

#include <QString>

#include <cstdint>

class QComboBox;

/// A file name inside one of the user's registered folders, optionally in its temporary sub-folder. A copyable value.
/// Operations that return a code give 0 for success. `CheckFile` may ask the user, so it, and `SetFile` with a flag,
/// belong to the user-interface thread.
class PICTAVO_API CFileString
{
public:
    static constexpr uint32_t kOk = 0;
    static constexpr uint32_t kFailed = 1;
    static constexpr uint32_t kInvalidName = 2;
    static constexpr uint32_t kFolderNotCreated = 3;

    /// Starts without a folder, and with the temporary sub-folder of the settings.
    CFileString();

    /// Selects a registered folder by its number. It must exist and have a display name.
    uint32_t SetDirByNo(int number);
    /// Selects the first folder whose display name, with the temporary suffix, is `displayName`.
    uint32_t SetDirByName(const QString& displayName);
    /// Selects the first folder whose path, with the temporary suffix, is `path`, with or without a final slash.
    uint32_t SetDirByPath(const QString& path);
    /// Selects the folder that holds `path`, and takes its file name.
    uint32_t SetDirByFile(const QString& path);
    /// The same as `SetDirByFile`.
    uint32_t operator=(const QString& path) { return SetDirByFile(path); }

    /// Sets the file name. Fails while no folder is selected.
    uint32_t SetFile(const QString& name);
    /// Takes a name that the user typed, giving it the extension, and puts the file name in force into `name`.
    void SetFile(QString* name);
    /// Tests a new file name, and sees to it that its folder exists. `kFailed` for an empty name.
    uint32_t CheckFile(const QString& name) const;

    /// Fills `combo` with the display names of the usable folders, selects that of `path`, gives its file name, and
    /// returns `SetDirByFile(path)`.
    uint32_t InitializeFileString(const QString& path, QComboBox& combo, QString& fileName, bool useTemporary);

    /// Sets the extension, without its dot.
    void SetExtention(const QString& extension) { m_extension = extension; }
    /// Sets the temporary suffix: empty, or a slash and the sub-folder's name.
    void SetDirTemp(const QString& suffix) { m_temporarySuffix = suffix; }

    /// The extension that typed names get.
    QString GetExtention() const { return m_extension; }
    /// The file name.
    QString GetFile() const { return m_fileName; }
    /// The folder, the temporary suffix and the file name.
    QString GetFilePath() const { return m_fullPath; }
    /// The folder and the temporary suffix; empty without a folder.
    QString GetDirPath() const;
    /// The folder's display name.
    QString GetDirName() const { return m_displayName; }

private:
    QString pathOf(const QString& name) const;

    QString m_fileName;
    QString m_fullPath;
    QString m_folder;
    QString m_displayName;
    QString m_temporarySuffix;
    QString m_extension;
};
