#include <uictrl/file_string.h>

#include <cmlib/files.h>
#include <cmlib/names.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>

#include <QComboBox>

namespace {

const QString kCommon = QStringLiteral("Common");

QString FolderSection(int number)
{
    // The section names are spelt so in every stored profile.
    return QStringLiteral("Directroy%1").arg(number, 4, 10, QChar('0'));
}

int FolderCount()
{
    return static_cast<int>(CMGetProfileInt(kCommon, "NumOfDirectory", 0));
}

QString TemporarySuffix()
{
    const QString folder = CMGetProfileString(kCommon, "TemporaryFolder");
    return folder.isEmpty() ? QString() : '/' + folder;
}

} // namespace

CFileString::CFileString() : m_temporarySuffix(TemporarySuffix()) {}

QString CFileString::pathOf(const QString& name) const
{
    return m_folder + m_temporarySuffix + '/' + name;
}

QString CFileString::GetDirPath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + m_temporarySuffix;
}

uint32_t CFileString::SetDirByNo(int number)
{
    const QString section = FolderSection(number);
    m_folder = CMGetProfileString(section, "Name");
    if (m_folder.size() > 1 && m_folder.endsWith('/')) {
        m_folder.chop(1);
    }
    if (m_folder.isEmpty() || CMTLFileStatus(m_folder) != FileState::Folder) {
        return kFailed;
    }
    const QString displayName = CMGetProfileString(section, "Comment");
    if (displayName.isEmpty()) {
        return kFailed;
    }
    m_displayName = displayName;
    m_fullPath = pathOf(m_fileName);
    return kOk;
}

uint32_t CFileString::SetDirByName(const QString& displayName)
{
    const int count = FolderCount();
    for (int number = 0; number < count; ++number) {
        if (CMGetProfileString(FolderSection(number), "Comment") + m_temporarySuffix == displayName) {
            return SetDirByNo(number);
        }
    }
    return kFailed;
}

uint32_t CFileString::SetDirByPath(const QString& path)
{
    const QString other = path.endsWith('/') ? path.chopped(1) : path + '/';
    const int count = FolderCount();
    for (int number = 0; number < count; ++number) {
        const QString folder = CMGetProfileString(FolderSection(number), "Name") + m_temporarySuffix;
        if (folder == path || folder == other) {
            return SetDirByNo(number);
        }
    }
    return kFailed;
}

uint32_t CFileString::SetDirByFile(const QString& path)
{
    if (SetDirByPath(CMTLGetDirectory(path)) != kOk) {
        return kFailed;
    }
    m_fileName = CMTLGetFileName(path);
    m_fullPath = pathOf(m_fileName);
    return kOk;
}

uint32_t CFileString::SetFile(const QString& name)
{
    if (m_folder.isEmpty()) {
        return kFailed;
    }
    m_fileName = name;
    m_fullPath = pathOf(name);
    SetDirByFile(m_fullPath);
    return kOk;
}

uint32_t CFileString::CheckFile(const QString& name) const
{
    if (name.isEmpty()) {
        return kFailed;
    }
    if (CMTLIsValidFileName(name, false, true) != NameCheck::Valid) {
        return kInvalidName;
    }
    return CMTLCreateFolder(pathOf(name)) ? kOk : kFolderNotCreated;
}

void CFileString::SetFile(QString* name)
{
    if (name == nullptr) {
        return;
    }
    if (CheckFile(*name) != kOk) {
        *name = m_fileName;
        return;
    }
    QString stem = *name;
    const qsizetype dot = stem.lastIndexOf('.');
    if (dot >= 0) {
        stem.truncate(dot);
    }
    m_fileName = m_extension.isEmpty() ? stem : stem + '.' + m_extension;
    m_fullPath = pathOf(m_fileName);
    SetDirByFile(m_fullPath);
    *name = m_fileName;
}

uint32_t CFileString::InitializeFileString(const QString& path, QComboBox& combo, QString& fileName, bool useTemporary)
{
    if (!useTemporary) {
        m_temporarySuffix.clear();
    }
    const int count = FolderCount();
    for (int number = 0; number < count; ++number) {
        CFileString folder;
        if (folder.SetDirByNo(number) == kOk) {
            combo.addItem(folder.GetDirName());
        }
    }
    CFileString chosen;
    if (!useTemporary) {
        chosen.SetDirTemp({});
    }
    chosen.SetDirByFile(path);
    const int entry = combo.findText(chosen.GetDirName());
    if (entry >= 0) {
        combo.setCurrentIndex(entry);
    }
    fileName = chosen.GetFile();
    return SetDirByFile(path);
}
