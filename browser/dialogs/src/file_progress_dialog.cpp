#include <browserdialogs/file_progress_dialog.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ovidra {

CFileProgressDlg::CFileProgressDlg(QWidget* parent) : QDialog(parent), m_bar(new QProgressBar), m_name(new QLineEdit)
{
    setWindowTitle(tr("File operation"));
    setModal(false);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 0);
    m_bar->setMinimumWidth(340);
    m_name->setReadOnly(true);
    m_name->setFrame(false);
    m_name->setFocusPolicy(Qt::NoFocus);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, &CFileProgressDlg::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(m_name, 1);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addLayout(row);

    // The caller works on this thread, so the window is painted whenever the caller lets events through.
    auto* painter = new QTimer(this);
    connect(painter, &QTimer::timeout, this, [this] { repaint(); });
    painter->start(200);
}

bool CFileProgressDlg::Create(QWidget* owner)
{
    if (owner && owner != parentWidget())
        setParent(owner, windowFlags());
    adjustSize();
    if (owner) {
        const QRect area = owner->window()->frameGeometry();
        move(area.center() - rect().center());
    }
    show();
    return true;
}

void CFileProgressDlg::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void CFileProgressDlg::SetFileName(const QString& name)
{
    m_name->setText(name);
    m_name->setCursorPosition(0);
    repaint();
}

void CFileProgressDlg::SetRange(int count)
{
    m_bar->setRange(0, std::max(count, 0));
    m_bar->setValue(std::min(m_position, m_bar->maximum()));
}

void CFileProgressDlg::Step()
{
    ++m_position;
    m_bar->setValue(std::min(m_position, m_bar->maximum()));
}

void CFileProgressDlg::reject()
{
    m_cancelled = true;
    QDialog::reject();
}

} // namespace ovidra
