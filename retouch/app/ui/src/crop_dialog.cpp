#include "retouchui/crop_dialog.h"

#include "validation.h"

#include "retouchui/dib_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace retouch {

namespace {

const QSize kPreviewSize(392, 340);
constexpr int kEditLength = 7;

} // namespace

CDlgCropImage::CDlgCropImage(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Crop Image"));
    m_wndImg = new CWndDibImg(this);
    m_wndImg->setFixedSize(kPreviewSize);
    auto* size = new QGroupBox(tr("Image Size"), this);
    auto* grid = new QGridLayout(size);
    m_edtWidth = new QLineEdit(size);
    m_edtHeight = new QLineEdit(size);
    const QString labels[] = {tr("&Width:"), tr("&Height:")};
    int row = 0;
    for (QLineEdit* edit : {m_edtWidth, m_edtHeight}) {
        edit->setValidator(new QIntValidator(0, 9999999, edit));
        edit->setMaxLength(kEditLength);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
        auto* label = new QLabel(labels[row], size);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    for (QAbstractButton* button : buttons->buttons())
        static_cast<QPushButton*>(button)->setAutoDefault(false);
    m_btnCancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCropImage::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* side = new QVBoxLayout;
    side->addWidget(size);
    side->addStretch();
    side->addWidget(buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addWidget(m_wndImg);
    whole->addLayout(side);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_wndImg, &CWndDibImg::notify, this, &CDlgCropImage::OnPreviewNotify);
    for (bool width : {true, false}) {
        QLineEdit* edit = width ? m_edtWidth : m_edtHeight;
        retouch::Validation::WhenLeft(edit, [this, width](QWidget* to) {
            if (!to || to == m_btnCancel || !isVisible())
                return;
            CheckEdit(width);
        });
        // Enter commits the value and never closes the dialog.
        connect(edit, &QLineEdit::returnPressed, this, [this, width] { CheckEdit(width); });
    }
}

void CDlgCropImage::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        Initialise();
    }
    QDialog::showEvent(event);
}

void CDlgCropImage::Initialise()
{
    if (!m_pSrcDib || m_pSrcDib->IsEmpty())
        return;
    m_nWidth = m_pSrcDib->GetWidth();
    m_nHeight = m_pSrcDib->GetHeight();
    const int cw = m_wndImg->width();
    const int ch = m_wndImg->height();
    const double sx = double(m_nWidth) / cw;
    const double sy = double(m_nHeight) / ch;
    m_dScale = std::max(sx, sy);
    if (sx < sy) {
        const int width = static_cast<int>(m_nWidth / m_dScale + 0.5);
        const int left = (cw - width) >> 1;
        m_rcPicture = {left, 0, left + width, ch};
    } else if (sx > sy) {
        const int height = static_cast<int>(m_nHeight / m_dScale + 0.5);
        const int top = (ch - height) >> 1;
        m_rcPicture = {0, top, cw, top + height};
    } else {
        m_rcPicture = {0, 0, cw, ch};
    }
    m_wndImg->m_rcLimit = m_rcPicture;
    CDib24 fitted;
    if (!const_cast<CDib24*>(m_pSrcDib)->ResizeProp({cw, ch}, 0, &fitted) || !m_dibPreview.Clone(&fitted))
        return;
    m_wndImg->m_pDib = &m_dibPreview;
    m_nCropWidth = m_nWidth / 2;
    m_nCropHeight = m_nHeight / 2;
    const int sw = ToPreview(m_nCropWidth);
    const int sh = ToPreview(m_nCropHeight);
    const int left = (cw >> 1) - (sw >> 1);
    const int top = (ch >> 1) - (sh >> 1);
    m_rcCrop = {left, top, left + sw, top + sh};
    m_wndImg->SetSelection(m_rcCrop.left, m_rcCrop.top, m_rcCrop.right, m_rcCrop.bottom);
    m_bPreview = true;
    WriteEdits();
    m_wndImg->update();
}

QPoint CDlgCropImage::ToPicture(QPoint preview) const
{
    return {static_cast<int>((preview.x() - m_rcPicture.left) * m_dScale + 0.5),
            static_cast<int>((preview.y() - m_rcPicture.top) * m_dScale + 0.5)};
}

int CDlgCropImage::ToPreview(int length) const
{
    return static_cast<int>(length / m_dScale + 0.5);
}

void CDlgCropImage::WriteEdits()
{
    m_edtWidth->setText(QString::number(m_nCropWidth));
    m_edtHeight->setText(QString::number(m_nCropHeight));
}

void CDlgCropImage::SetCropSize(int width, int height)
{
    if (width == m_nCropWidth && height == m_nCropHeight)
        return;
    m_nCropWidth = width;
    m_nCropHeight = height;
    const int sw = ToPreview(width);
    const int sh = ToPreview(height);
    Rect& r = m_rcCrop;
    const int left = std::max((r.left + r.right) / 2 - (sw >> 1), m_rcPicture.left);
    const int top = std::max((r.top + r.bottom) / 2 - (sh >> 1), m_rcPicture.top);
    r = {left, top, left + sw, top + sh};
    m_wndImg->DrawSelection(r.left, r.top, r.right, r.bottom);
}

bool CDlgCropImage::CheckEdit(bool width)
{
    if (!m_bPreview)
        return true;
    QLineEdit* edit = width ? m_edtWidth : m_edtHeight;
    const int limit = width ? m_nWidth : m_nHeight;
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    // Nothing is left of a photo cut to 0 pixels: the least is 1.
    if (ok && value >= 1 && value <= limit) {
        SetCropSize(width ? value : m_nCropWidth, width ? m_nCropHeight : value);
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    tr("Invalid value. This value should be between %1 ~ %2.").arg(1).arg(limit), QMessageBox::Ok,
                    this);
    box.exec();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

void CDlgCropImage::OnPreviewNotify(int code)
{
    const Rect& s = m_wndImg->m_rcSel;
    m_rcCrop = s;
    if (code == CWndDibImg::NotifyResized) {
        const QPoint a = ToPicture({s.left, s.top});
        const QPoint b = ToPicture({s.right, s.bottom});
        m_nCropWidth = std::clamp(b.x() - a.x(), 1, m_nWidth);
        m_nCropHeight = std::clamp(b.y() - a.y(), 1, m_nHeight);
        WriteEdits();
    }
    // A press keeps the size that the edits show: a value typed before it is checked as the edit is left.
}

void CDlgCropImage::accept()
{
    if (!m_bPreview) {
        QDialog::accept();
        return;
    }
    bool okWidth = false;
    bool okHeight = false;
    const int width = m_edtWidth->text().toInt(&okWidth);
    const int height = m_edtHeight->text().toInt(&okHeight);
    if (!okWidth || !okHeight || width < 1 || width > m_nWidth || height < 1 || height > m_nHeight)
        return;
    SetCropSize(width, height);
    QDialog::accept();
}

void CDlgCropImage::GetCropRect(Rect* rect) const
{
    if (!m_bPreview) {
        *rect = m_pSrcDib ? m_pSrcDib->GetRect() : Rect{};
        return;
    }
    const QPoint topLeft = ToPicture({m_rcCrop.left, m_rcCrop.top});
    const int right = std::clamp(topLeft.x() + m_nCropWidth, m_nCropWidth, m_nWidth);
    const int bottom = std::clamp(topLeft.y() + m_nCropHeight, m_nCropHeight, m_nHeight);
    *rect = {right - m_nCropWidth, bottom - m_nCropHeight, right, bottom};
}

} // namespace retouch
