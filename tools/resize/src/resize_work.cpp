#include "resize_work.h"

#include "resize_settings.h"

#include <cmlib/damaged_question.h>
#include <cmlib/disks.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <cmlibex/new_names.h>
#include <toolpanel/read_only_question.h>
#include <toolpanel/tool_errors.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

/// The longest file name, in bytes, that the file systems take.
constexpr qsizetype kMostNameBytes = 255;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ResizeDialog", text);
}

QString Caption()
{
    return Tr("Resize");
}

bool IsMemoryShortage(HRESULT code)
{
    return uint32_t(code) == 0x82000001 || uint32_t(code) == 0x80070008 || uint32_t(code) == 0x82000003 ||
           uint32_t(code) == 0x8007000E;
}

bool IsDiskFull(HRESULT code)
{
    return uint32_t(code) == 0x80070070 || uint32_t(code) == 0x82000005 || uint32_t(code) == 0x80070027;
}

QString StoredDestination(const QString& source)
{
    return FileNewName(source, CMGetProfileString(kResizeSection, QStringLiteral("FolderPath")),
                       NewNameMode(CMGetProfileInt(kResizeSection, QStringLiteral("SaveMode"), 1)));
}

} // namespace

HRESULT ResizeInto(const QString& source, const QString& destination, QSize size, int quality, qint64* bytes)
{
    const HRESULT result = CMTLxResize(source, destination, size, quality, 0);
    if (SUCCEEDED(result) && bytes)
        *bytes = QFileInfo(destination).size();
    return result;
}

QString ResizeErrorText(HRESULT code, ResizeStage stage)
{
    if (IsMemoryShortage(code))
        return Tr("There is insufficient free memory. \nThe operation cannot continue.");
    if (IsDiskFull(code))
        return Tr("Disk space is insufficient. \nThe operation cannot continue.");
    if (stage == ResizeStage::Trial)
        return Tr("Cannot resize as specified. Change \nthe size.");
    return Tr("An error occurred when reading an image file. \nThe file may be damaged or in an unsupported image "
              "format.");
}

void ShowResizeError(QWidget* owner, HRESULT code, const QString& source)
{
    ShowToolError(owner, code, source,
                  Tr("An error has been encountered \nwhile resizing file '%1'. The file may be damaged or in an "
                     "unsupported image format."),
                  Caption());
}

bool CheckResizeDiskSpace(QWidget* owner, const QString& source)
{
    const int mode = int(CMGetProfileInt(kResizeSection, QStringLiteral("SaveMode"), 1));
    QString folder;
    if (mode <= int(NewNameMode::Camera))
        folder = CMTLGetDirectory(source);
    else if (mode == int(NewNameMode::NumberedInFolder) || mode == int(NewNameMode::CameraInFolder))
        folder = CMGetProfileString(kResizeSection, QStringLiteral("FolderPath"));
    if (folder.isEmpty() || CMTLGetDiskSpaceEx(folder) > 0)
        return true;
    ShowMessage(owner, Tr("Disk space is insufficient. \nThe operation cannot continue."), Caption());
    return false;
}

bool CheckResizeNameLength(QWidget* owner, const QString& source)
{
    const QString destination = StoredDestination(source);
    if (!destination.isEmpty() && QFileInfo(destination).fileName().toUtf8().size() <= kMostNameBytes)
        return true;
    ShowMessage(owner, Tr("The file name is too long. Cannot save it."), Caption());
    return false;
}

HRESULT ResizeWithQuestion(QWidget* owner, const QString& source, QString* written, bool* cancelled)
{
    *cancelled = false;
    const bool overwrite =
        CMGetProfileInt(kResizeSection, QStringLiteral("SaveMode"), 1) == uint32_t(NewNameMode::Overwrite);
    if (CCMDIB::IsCutShortFile(source)) {
        switch (AskAboutDamagedPicture(owner, kResizeSection, source, overwrite, Caption())) {
        case DamagedAnswer::Process:
            break;
        case DamagedAnswer::Skip:
            written->clear();
            return S_OK;
        case DamagedAnswer::Cancel:
            *cancelled = true;
            return E_ABORT;
        }
    }
    if (overwrite) {
        switch (AskAboutReadOnly(owner, kResizeSection, source, ReadOnlyAction::Overwrite, Caption())) {
        case ReadOnlyAnswer::Change:
            break;
        case ReadOnlyAnswer::Leave:
            written->clear();
            return S_OK;
        case ReadOnlyAnswer::Cancel:
            *cancelled = true;
            return E_ABORT;
        }
    }
    return CMTLxResizeEx(source, written, nullptr, nullptr);
}
