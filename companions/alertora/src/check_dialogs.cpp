#include <alertora/check_dialogs.h>

#include <cmlib/paths.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kIconSide = 32;
constexpr int kTextWidth = 320;

} // namespace

CCheckDlgBase::CCheckDlgBase(QWidget* owner) : QDialog(owner ? owner : QApplication::activeWindow())
{
    setModal(true);
    setWindowTitle(CMTLGetAppName());
    auto* layout = new QVBoxLayout(this);
    // Like a message box, the warning keeps the size its text needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kIconSide, kIconSide));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    top->addSpacing(8);
    auto* texts = new QVBoxLayout;
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(kTextWidth);
    texts->addWidget(m_text);
    texts->addSpacing(8);
    m_check = new QCheckBox(this);
    m_check->hide();
    texts->addWidget(m_check);
    top->addLayout(texts, 1);
    layout->addLayout(top);
    layout->addSpacing(8);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    layout->addLayout(m_buttons);
}

void CCheckDlgBase::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void CCheckDlgBase::SetText(const QString& text)
{
    m_text->setText(text);
}

void CCheckDlgBase::SetCheckText(const QString& text)
{
    m_check->setText(text);
    m_check->setVisible(!text.isEmpty());
}

void CCheckDlgBase::SetCheck(bool checked)
{
    m_check->setChecked(checked);
}

bool CCheckDlgBase::GetCheck() const
{
    return m_check->isChecked();
}

int CCheckDlgBase::DoModal()
{
    m_ended = false;
    OnInitDialog();
    if (m_ended)
        return m_answer;
    adjustSize();
    exec();
    return m_answer;
}

void CCheckDlgBase::EndDialog(int answer)
{
    m_ended = true;
    m_answer = answer;
    if (isVisible())
        done(answer);
}

void CCheckDlgBase::reject()
{
    OnAbort();
}

bool CCheckDlgBase::OnInitDialog()
{
    return true;
}

void CCheckDlgBase::OnAbort()
{
    EndDialog(kAlertAnswerAbort);
}

QAbstractButton* CCheckDlgBase::AddButton(const QString& text, std::function<void()> handler, bool isDefault)
{
    auto* button = new QPushButton(text, this);
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    connect(button, &QPushButton::clicked, this, std::move(handler));
    m_buttons->addWidget(button);
    return button;
}

COkCheckDlg::COkCheckDlg(QWidget* owner) : CCheckDlgBase(owner)
{
    m_ok = AddButton(
        tr("OK"), [this] { OnOK(); }, true);
}

void COkCheckDlg::SetOkText(const QString& text)
{
    m_ok->setText(text);
}

void COkCheckDlg::OnOK()
{
    EndDialog(kAlertAnswerOk);
}

CYesNoCheckDlg::CYesNoCheckDlg(QWidget* owner) : CCheckDlgBase(owner)
{
    m_yes = AddButton(
        tr("&Yes"), [this] { OnYes(); }, true);
    m_no = AddButton(
        tr("&No"), [this] { OnNo(); }, false);
}

void CYesNoCheckDlg::SetYesText(const QString& text)
{
    m_yes->setText(text);
}

void CYesNoCheckDlg::SetNoText(const QString& text)
{
    m_no->setText(text);
}

void CYesNoCheckDlg::OnYes()
{
    EndDialog(kAlertAnswerYes);
}

void CYesNoCheckDlg::OnNo()
{
    EndDialog(kAlertAnswerNo);
}
