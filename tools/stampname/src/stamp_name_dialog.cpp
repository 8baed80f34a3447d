#include "stamp_name_dialog.h"

#include <cmlib/profile.h>
#include <toolentries/labelora.h>
#include <toolpanel/save_destination.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr NewNameMode kModes[] = {NewNameMode::Overwrite, NewNameMode::Numbered, NewNameMode::Camera,
                                  NewNameMode::NumberedInFolder, NewNameMode::CameraInFolder};

} // namespace

StampNameDialog::StampNameDialog(const QString& caption, const QString& firstPicture, bool onlyDvStills,
                                 QWidget* parent)
    : QDialog(parent), m_destination(new SaveDestinationBox(kModes))
{
    setWindowTitle(caption);
    const QString section = QString::fromLatin1(kStampNameSection);

    auto* intro = new QLabel(tr("The pictures get their shooting date printed on them. Choose where the dated "
                                "pictures are saved, beginning with \"%1\".")
                                 .arg(QFileInfo(firstPicture).fileName()));
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);

    m_destination->setModeEnabled(NewNameMode::Overwrite, !onlyDvStills);
    m_destination->setMode(int(CMGetProfileInt(section, QStringLiteral("SaveMode"), 1)));
    m_destination->setFolder(CMGetProfileString(section, QStringLiteral("FolderPath")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_destination);
    if (onlyDvStills) {
        auto* note = new QLabel(tr("DV stills are saved as BMP files."));
        note->setEnabled(false);
        layout->addWidget(note);
    }
    layout->addWidget(buttons);
}

void StampNameDialog::accept()
{
    if (!m_destination->check(windowTitle()))
        return;
    const QString section = QString::fromLatin1(kStampNameSection);
    CMWriteProfileInt(section, QStringLiteral("SaveMode"), m_destination->mode());
    CMWriteProfileString(section, QStringLiteral("FolderPath"), m_destination->folder());
    QDialog::accept();
}
