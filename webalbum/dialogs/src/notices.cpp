#include <webalbum/notices.h>

#include <webalbum/run_observer.h>

#include <cmlib/profile.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace pagorna {

namespace {

const QString kMessageSection = QStringLiteral("Pagorna\\Message");
const QString kMainSection = QStringLiteral("Pagorna");

/// A row of the system's icon and the texts beside it.
QHBoxLayout* IconRow(QWidget* dialog, QStyle::StandardPixmap icon, const QStringList& texts)
{
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel;
    const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
    picture->setPixmap(dialog->style()->standardIcon(icon, nullptr, dialog).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);
    auto* column = new QVBoxLayout;
    for (const QString& text : texts) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(320);
        column->addWidget(label);
    }
    row->addLayout(column, 1);
    return row;
}

} // namespace

COutputSizeDlg::COutputSizeDlg(QWidget* parent)
    : QDialog(parent), m_silence(new QCheckBox(tr("Do not ask me this again.")))
{
    setWindowTitle(tr("Image Output Method"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(IconRow(this, QStyle::SP_MessageBoxQuestion,
                              {tr("The size of the output images is set to \"Reduce Size\".\nAre you sure you output "
                                  "it with this setting?"),
                               tr("Yes: the images are output with this setting.\nNo: the images are output in their "
                                  "original size.")}));
    layout->addWidget(m_silence);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    connect(buttons->button(QDialogButtonBox::Yes), &QPushButton::clicked, this, [this] { Choose(kYes); });
    connect(buttons->button(QDialogButtonBox::No), &QPushButton::clicked, this, [this] { Choose(kNo); });
    layout->addWidget(buttons);
}

bool COutputSizeDlg::ShouldAsk(int imageSize)
{
    return CMGetProfileInt(kMessageSection, QStringLiteral("001"), 0) == 0 && imageSize > kImageAsFile;
}

int COutputSizeDlg::Run()
{
    const int result = exec();
    return result == kYes ? kYes : kNo;
}

void COutputSizeDlg::Choose(int result)
{
    CMWriteProfileInt(kMessageSection, QStringLiteral("001"), m_silence->isChecked() ? 1 : 0);
    done(result);
}

CBrowserWarningDlg::CBrowserWarningDlg(QWidget* parent)
    : QDialog(parent), m_silence(new QCheckBox(tr("Do not ask me this again.")))
{
    setWindowTitle(MessageCaption());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(IconRow(this, QStyle::SP_MessageBoxWarning,
                              {tr("If the standard browser (default web browser) is not based on Chromium, the pages "
                                  "may not be displayed correctly.")}));
    layout->addWidget(m_silence);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &CBrowserWarningDlg::accept);
    layout->addWidget(buttons);
}

void CBrowserWarningDlg::run()
{
    if (CMGetProfileInt(kMainSection, QStringLiteral("Warning"), 0) != 0)
        return;
    exec();
}

void CBrowserWarningDlg::accept()
{
    CMWriteProfileInt(kMainSection, QStringLiteral("Warning"), m_silence->isChecked() ? 1 : 0);
    QDialog::accept();
}

CReadingDlg::CReadingDlg(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xD1, 0xE9, 0xF1));
    setPalette(palette);
    setAutoFillBackground(true);
    auto* text = new QLabel(tr("Reading the file. \nPlease wait a while..."));
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(text);
}

void CReadingDlg::Create()
{
    adjustSize();
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(std::max(frame.left() + (frame.width() - width()) / 2, 0),
             std::max(frame.top() + (frame.height() - height()) / 2, 0));
    }
    show();
}

} // namespace pagorna
