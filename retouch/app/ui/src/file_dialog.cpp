#include <retouchui/file_dialog.h>

#include "file_names.h"

#include <retouchdoc/settings.h>

#include <cmlib/names.h>
#include <platform/files.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace retouch {

namespace {

const char* const kExtensions[] = {"qrt", "bmp", "jpg", "png", "tif"};

/// The longest file name and path that the folder's file system takes, in bytes.
long NameLimit(const QString& folder)
{
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

long PathLimit(const QString& folder)
{
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_PATH_MAX);
    return limit > 0 ? limit : PATH_MAX;
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat first
    {
    };
    struct stat second
    {
    };
    return stat(QFile::encodeName(a).constData(), &first) == 0 &&
           stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

CDlgFile::CDlgFile(bool open, QWidget* parent, const QString& ownPath, bool ownPathSavable)
    : QFileDialog(parent), m_open(open), m_ownPath(ownPath), m_ownPathSavable(ownPathSavable)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setWindowTitle(open ? tr("Open") : tr("Save As"));
    QStringList filters{tr("Retouch Files (*.qrt)")};
    if (open) {
        filters << tr("Windows Bitmap Files (*.bmp)") << tr("JPEG Files (*.jpg;*.jpe;*.jpeg)")
                << tr("PNG Files (*.png)") << tr("TIFF Files (*.tif;*.tiff)");
    } else {
        filters << tr("Windows Bitmap Files (*.bmp)") << tr("JPEG Files (*.jpg)") << tr("PNG Files (*.png)")
                << tr("TIFF Files (*.tif)");
    }
    // Qt reads the patterns between the brackets, separated by blanks.
    for (QString& filter : filters)
        filter.replace(u';', u' ');
    setNameFilters(filters);
    if (!open) {
        m_exif = new QCheckBox(tr("Do not delete camera information in &Exif"), this);
        m_exif->setEnabled(false);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(m_exif, grid->rowCount(), 0, 1, grid->columnCount());
        connect(m_exif, &QCheckBox::toggled, this, [this](bool on) { m_flags.keepExifInfo = on; });
        connect(this, &QFileDialog::directoryEntered, this, &CDlgFile::ProposeUniqueName);
    }
    connect(this, &QFileDialog::filterSelected, this, &CDlgFile::OnTypeChanged);
}

void CDlgFile::Start(const QString& folder, Type type, const QString& name)
{
    m_flags.keepExifInfo = false;
    setDirectory(folder);
    selectNameFilter(nameFilters().value(int(type) - 1));
    SetNameBoxText(name);
    if (m_exif) {
        m_exif->setChecked(false);
        m_exif->setEnabled(m_flags.exifSourceAvailable && CurrentType() == kJpeg);
        ProposeUniqueName();
    }
}

CDlgFile::Type CDlgFile::CurrentType() const
{
    const qsizetype index = nameFilters().indexOf(selectedNameFilter());
    return index >= 0 && index < 5 ? Type(index + 1) : kProject;
}

QString CDlgFile::TypeExtension() const
{
    return QString::fromLatin1(kExtensions[int(CurrentType()) - 1]);
}

QString CDlgFile::NameBoxText() const
{
    const auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return box ? box->text() : QString();
}

void CDlgFile::SetNameBoxText(const QString& text)
{
    if (auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        box->setText(text);
}

QString CDlgFile::UniqueName(const QString& folder, const QString& name, const QString& extension)
{
    QString base = QFileInfo(name).completeBaseName();
    if (const qsizetype bracket = base.indexOf(u'('); bracket >= 0)
        base.truncate(bracket);
    const QString dot = QStringLiteral(".") + extension;
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(base + dot)))
        return base + dot;
    for (int n = 1; n <= 9999; ++n) {
        const QString candidate = QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(dot);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
    return name;
}

void CDlgFile::ProposeUniqueName()
{
    if (m_open)
        return;
    SetNameBoxText(UniqueName(directory().absolutePath(), NameBoxText(), TypeExtension()));
}

void CDlgFile::OnTypeChanged()
{
    if (m_open)
        return;
    m_exif->setEnabled(m_flags.exifSourceAvailable && CurrentType() == kJpeg);
    const QString text = NameBoxText();
    if (FileExtensionOf(text) != TypeExtension()) {
        const QString base = text.contains(u'.') ? text.left(text.lastIndexOf(u'.')) : text;
        SetNameBoxText(base + u'.' + TypeExtension());
    }
    // An extension in capitals, say, is proposed afresh in the type's own spelling.
    if (!NameBoxText().endsWith(u'.' + TypeExtension()))
        ProposeUniqueName();
}

void CDlgFile::Tell(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Retouch"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool CDlgFile::Ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, tr("Retouch"), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void CDlgFile::accept()
{
    const QString text = NameBoxText();
    const QString candidate = QDir(directory()).absoluteFilePath(text);
    // An empty box or a folder opens the folder.
    if (text.isEmpty() || QFileInfo(candidate).isDir()) {
        QFileDialog::accept();
        return;
    }
    if (!CheckName())
        return;
    if (m_open) {
        QFileDialog::accept();
        m_chosen = selectedFiles().value(0);
        return;
    }
    QDialog::accept();
}

bool CDlgFile::CheckName()
{
    if (!m_open)
        OnTypeChanged();
    QString path = QDir(directory()).absoluteFilePath(NameBoxText());
    const QString name = QFileInfo(path).fileName();
    const QString folder = QFileInfo(path).absolutePath();
    const auto refuse = [this](const QString& text) {
        Tell(text);
        if (auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            box->setFocus();
        return false;
    };
    if (!m_open && !m_ownPathSavable && FileExtensionOf(name) == QLatin1String("qrt") && SameFile(path, m_ownPath))
        return refuse(tr("Can not overwrite %1.").arg(name));
    if (name.startsWith(u'.')) {
        SetNameBoxText(name);
        return refuse(tr("Incorrect filename."));
    }
    if (m_open && !IsSupportedImage(name) && FileExtensionOf(name) != QLatin1String("qrt")) {
        SetNameBoxText(name);
        return refuse(tr("The specified file %1 cannot be identified as a supported type.").arg(name));
    }
    // The file system's own limits.
    const long nameLimit = NameLimit(folder);
    const long pathLimit = PathLimit(folder);
    // The path limit counts the terminating zero.
    if (const auto shortened =
            ShortenOverlongName(path, NameBoxText(), u'.' + TypeExtension(), nameLimit, pathLimit - 1)) {
        SetNameBoxText(shortened->box);
        return refuse(shortened->nameTooLong
                          ? tr("The length of file name is over the limit of %1 bytes.").arg(nameLimit)
                          : tr("The length of full path name is over the limit of %1 bytes.").arg(pathLimit));
    }
    if (m_open)
        return true;
    if (HoldsAnyOf(path, kForbiddenInSavedName))
        return refuse(tr("A file name cannot contain any of the following characters:\n\\ / : , ; * ? \" < > |"));
    if (FileExtensionOf(NameBoxText()) != TypeExtension())
        SetNameBoxText(NameBoxText() + u'.' + TypeExtension());
    if (FileExtensionOf(path) != TypeExtension())
        path += u'.' + TypeExtension();
    if (QFileInfo(path).exists()) {
        const QString title = QFileInfo(path).fileName();
        SetNameBoxText(title);
        if (platform::IsReadOnly(path))
            return refuse(tr("File attribute is read-only.\nCan not overwrite %1.").arg(title));
        if (!Ask(tr("File %1 already exists, replace it?").arg(title)))
            return false;
    }
    if (CurrentType() != kProject) {
        if (!Ask(tr("Edit information will lose when save in format other than .qrt.\nContinue save?")))
            return false;
        m_flags.exportConfirmed = true;
    }
    m_chosen = path;
    return true;
}

} // namespace retouch
