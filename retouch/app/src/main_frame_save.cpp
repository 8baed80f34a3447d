// Saving the page as a project and exporting it as a picture, with the questions before a page is replaced.

#include "file_list.h"
#include "main_frame.h"
#include <retouchui/file_dialog.h>

#include <retouchdoc/settings.h>

#include <codecel/codec_still_image.h>

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/window_messages.h>

#include <platform/files.h>
#include <platform/volumes.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace retouch {

namespace {

/// The quality of the picture formats other than JPEG, where they have one.
constexpr int kPictureQuality = 70;

bool IsJpegExtension(const QString& extension)
{
    return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") || extension == QLatin1String("jpe");
}

} // namespace

bool CMainFrame::HasExifSource() const
{
    return m_document.FrameCount() == 1 && !m_document.Frame(0).photoPath.isEmpty() &&
           codecel::CCodecStImg::IsExif(m_document.Frame(0).photoPath);
}

bool CMainFrame::SavesInPlace() const
{
    const QString& path = m_document.GetPathName();
    if (path.isEmpty() || !m_document.m_savable)
        return false;
    // The project it came from or a file that it was saved to, or the photo that is the whole page: never a
    // photo of a collage.
    return path == m_savedPath || (m_document.FrameCount() == 1 && m_document.Frame(0).photoPath == path);
}

bool CMainFrame::OnFileSave()
{
    EndTextEditing();
    if (!SavesInPlace())
        return OnFileSaveAs();
    // Without the dialog the camera data is kept where the page has it.
    SaveFlags flags;
    flags.exifSourceAvailable = HasExifSource();
    flags.keepExifInfo = true;
    return DoSave(m_document.GetPathName(), flags);
}

bool CMainFrame::OnFileSaveAs()
{
    return DoSave({});
}

bool CMainFrame::SaveAs()
{
    return OnFileSaveAs();
}

QString CMainFrame::ProposedSaveName() const
{
    const QString folder = GetLastDir(FileDialog::Save, WorkedOn());
    const QString extension = m_document.m_projectFormat ? QStringLiteral("qrt") : QStringLiteral("jpg");
    const QString path = m_document.GetPathName();
    if (path.isEmpty()) {
        QString title = m_document.GetTitle().isEmpty() ? m_document.DefaultTitle() : m_document.GetTitle();
        for (const QChar stop : {u' ', u'#', u'%', u';', u'/', u'\\'}) {
            if (const qsizetype at = title.indexOf(stop); at >= 0)
                title.truncate(at);
        }
        return CDlgFile::UniqueName(folder, title + u'.' + extension, extension);
    }
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".jpg")))
        return name;
    return CDlgFile::UniqueName(folder, name, extension);
}

bool CMainFrame::DoSave(const QString& given, SaveFlags flags)
{
    EndTextEditing();
    QString path = given;
    if (path.isEmpty()) {
        CDlgFile dialog(false, this, m_document.GetPathName(), m_document.m_savable);
        dialog.SetExifSourceAvailable(HasExifSource());
        dialog.Start(GetLastDir(FileDialog::Save, WorkedOn()),
                     m_document.m_projectFormat ? CDlgFile::kProject : CDlgFile::kJpeg, ProposedSaveName());
        if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty())
            return false;
        path = dialog.ChosenPath();
        flags = dialog.Flags();
        SetLastDir(FileDialog::Save, QFileInfo(path).absolutePath() + u'/');
    }
    ShowBusy(true);
    // The dialog's answer to the picture question holds for this save only.
    const bool saved = OnSaveDocument(path, flags);
    ShowBusy(false);
    // A failed save leaves no file behind and the one that was there as it was: nothing to delete.
    if (!saved)
        return false;
    TakeFileName(path);
    UpdateCommands();
    return true;
}

bool CMainFrame::MaySaveFromDamagedPhotos(const QString& path)
{
    for (int i = 0; i < m_document.FrameCount(); ++i) {
        const PHOTOFRAME& frame = m_document.Frame(i);
        if (!frame.photo || frame.photoPath.isEmpty() || !CCMDIB::IsCutShortFile(frame.photoPath))
            continue;
        const bool overSource = platform::IsSameFile(path, frame.photoPath);
        if (!AskToUseDamagedPicture(this, frame.photoPath, overSource, tr("Retouch")))
            return false;
    }
    return true;
}

bool CMainFrame::OnSaveDocument(const QString& path, const SaveFlags& flags)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!platform::HasRoom(folder, platform::kRoomForSave)) {
        ShowMessage(tr("Not enough disk space."));
        return false;
    }
    // What a damaged photo lacks is grey on the page: the user decides, and its own file is never replaced.
    if (!MaySaveFromDamagedPhotos(path))
        return false;
    const QString extension = FileExtensionOf(path);
    if (extension == QLatin1String("qrt")) {
        HRESULT hr = platform::IsReadOnly(path) ? E_ACCESSDENIED : S_OK;
        if (SUCCEEDED(hr))
            hr = m_document.WriteProject(path);
        if (FAILED(hr)) {
            ShowMessage(SystemErrorText(hr));
            return false;
        }
        m_document.SetModifiedFlag(false);
        TellBrowserSaved(path);
        return true;
    }
    if (!flags.exportConfirmed && !AskYesNo(tr("Edit information will lose when save in format other than "
                                               ".qrt.\nContinue save?"))) {
        QMetaObject::invokeMethod(this, &CMainFrame::OnFileSaveAs, Qt::QueuedConnection);
        return false;
    }
    codecel::CCodecStImg::SetLastErrorCode(0);
    const bool exported = ExportImage(extension, path, flags);
    if (exported) {
        const QString savedIn = QFileInfo(path).absolutePath() + u'/';
        for (QString listed : m_photoList.Folders()) {
            if (!listed.endsWith(u'/'))
                listed += u'/';
            if (listed == savedIn)
                m_photoList.RefreshPhotoList();
        }
        TellBrowserSaved(path);
        m_document.SetModifiedFlag(false);
    } else if (const uint32_t code = codecel::CCodecStImg::GetLastErrorCode(); code != 0) {
        ShowMessage(SystemErrorText(ResultFromError(int32_t(code))));
    } else {
        ShowMessage(tr("Failed to export data into image file format."));
    }
    return exported;
}

bool CMainFrame::ExportImage(const QString& extension, const QString& path, const SaveFlags& flags)
{
    basisel::CDib24 page;
    if (!m_document.RenderPage(&page))
        return false;
    if (!IsJpegExtension(extension))
        return codecel::CCodecStImg().SaveImage(path, &page, kPictureQuality);
    QString source;
    if (m_document.FrameCount() == 1 && IsJpegExtension(FileExtensionOf(m_document.Frame(0).photoPath)))
        source = m_document.Frame(0).photoPath;
    return codecel::CCodecStImg::SaveImage(flags.exifSourceAvailable, flags.keepExifInfo, source, path, page);
}

void CMainFrame::TellBrowserSaved(const QString& path)
{
    if (m_browser == 0)
        return;
    SetFileSaved(path);
    platform::PostMessage(m_browser, {OVM_FILE_SAVED, 0, 0});
}

bool CMainFrame::AskYesNo(const QString& text)
{
    return ::ShowMessage(this, text, tr("Retouch"), {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) ==
           QMessageBox::Yes;
}

bool CMainFrame::SaveModified()
{
    if (!m_document.IsModified())
        return true;
    QString name = m_document.GetTitle().isEmpty() ? m_document.DefaultTitle() : m_document.GetTitle();
    switch (AskYesNoCancel(tr("Save changes to %1?").arg(name))) {
    case Choice::Yes:
        return OnFileSave();
    case Choice::No:
        return true;
    case Choice::Cancel:
        break;
    }
    return false;
}

} // namespace retouch
