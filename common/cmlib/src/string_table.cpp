#include <cmlib/string_table.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

// The common library's own texts. Other modules ask for them by number.
constexpr NumberedString kCommonStrings[] = {
    {kStringUncompressedBmp, QT_TRANSLATE_NOOP("CommonStrings", "Uncompressed BMP")},
    {kStringAsfCompression, QT_TRANSLATE_NOOP("CommonStrings", "Mpeg4(ASF) compression")},
    {kStringMovieSummary, QT_TRANSLATE_NOOP("CommonStrings", "Length %1, Frequency %2Hz")},
    {kStringPictureSummary, QT_TRANSLATE_NOOP("CommonStrings", "%1x%2 , %3bit (%4)")},
    {kStringMonaural, QT_TRANSLATE_NOOP("CommonStrings", "Monaural")},
    {kStringStereo, QT_TRANSLATE_NOOP("CommonStrings", "Stereo")},
    {kStringSampleBits, QT_TRANSLATE_NOOP("CommonStrings", "%1 bits")},
    {kStringSoundSummary, QT_TRANSLATE_NOOP("CommonStrings", "%1 Seconds, %2 Hz , %3, %4")},
    {kStringBrowseForFolder, QT_TRANSLATE_NOOP("CommonStrings", "Refer to folder")},
    {kStringNoFileName, QT_TRANSLATE_NOOP("CommonStrings", "No filename found.")},
    {kStringForbiddenInPath,
     QT_TRANSLATE_NOOP("CommonStrings", "\\:,;*?<>|/\"\"\nThese characters are not permitted.")},
    {kStringForbiddenInFolderName,
     QT_TRANSLATE_NOOP("CommonStrings", "/\\:,;*?<>|\"\nThese characters are not permitted.")},
    {kStringForbiddenInFileName,
     QT_TRANSLATE_NOOP("CommonStrings", "\\:,;*?<>|/\"\nThese characters are not permitted.")},
    {kStringNotAbsolute, QT_TRANSLATE_NOOP("CommonStrings", "Not set to absolute path.")},
    {kStringNameIsFolder, QT_TRANSLATE_NOOP("CommonStrings", "The name specified is a directory name.")},
    {kStringCreateFolder,
     QT_TRANSLATE_NOOP("CommonStrings", "The folder specified does not exist. \nCreate a new one?")},
    {kStringBadFileName, QT_TRANSLATE_NOOP("CommonStrings", "The filename is incorrect.")},
    {kStringBadFolderName, QT_TRANSLATE_NOOP("CommonStrings", "The foldername is incorrect.")},
    {kStringPathTooLong,
     QT_TRANSLATE_NOOP("CommonStrings", "Please ensure the path length is 256 characters or less.")},
    {kStringBadExtension, QT_TRANSLATE_NOOP("CommonStrings", "The file extension is incorrect.")},
    {kStringBadDrive, QT_TRANSLATE_NOOP("CommonStrings", "The drive specified is incorrect.")},
};

constexpr StringTable kCommonTable{"CommonStrings", kCommonStrings};

} // namespace

ModuleInstance CMTLGetInstance()
{
    return &kCommonTable;
}

QString CMTLLoadString(ModuleInstance module, int id)
{
    if (!module)
        return {};
    const auto found = std::find_if(module->strings.begin(), module->strings.end(),
                                    [id](const NumberedString& entry) { return entry.id == id; });
    if (found == module->strings.end())
        return {};
    return QCoreApplication::translate(module->context, found->text);
}
