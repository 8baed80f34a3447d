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
    m_imageView = new CWndDibImg(this);
    m_imageView->setFixedSize(kPreviewSize);
    auto* size = new QGroupBox(tr("Image Size"), this);
    auto* grid = new QGridLayout(size);
    m_widthEdit = new QLineEdit(size);
    m_heightEdit = new QLineEdit(size);
    const QString labels[] = {tr("&Width:"), tr("&Height:")};
    int row = 0;
    for (QLineEdit* edit : {m_widthEdit, m_heightEdit}) {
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
    m_cancelButton = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCropImage::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* side = new QVBoxLayout;
    side->addWidget(size);
    side->addStretch();
    side->addWidget(buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addWidget(m_imageView);
    whole->addLayout(side);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_imageView, &CWndDibImg::Notify, this, &CDlgCropImage::OnPreviewNotify);
    for (bool width : {true, false}) {
        QLineEdit* edit = width ? m_widthEdit : m_heightEdit;
        retouch::Validation::WhenLeft(edit, [this, width](QWidget* to) {
            if (!to || to == m_cancelButton || !isVisible())
                return;
            CheckEdit(width);
        });
        // Enter commits the value and never closes the dialog.
        connect(edit, &QLineEdit::returnPressed, this, [this, width] { CheckEdit(width); });
    }
}

void CDlgCropImage::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        Initialise();
    }
    QDialog::showEvent(event);
}

void CDlgCropImage::Initialise()
{
    if (!m_source || m_source->IsEmpty())
        return;
    m_width = m_source->GetWidth();
    m_height = m_source->GetHeight();
    const int cw = m_imageView->width();
    const int ch = m_imageView->height();
    const double sx = double(m_width) / cw;
    const double sy = double(m_height) / ch;
    m_scale = std::max(sx, sy);
    if (sx < sy) {
        const int width = static_cast<int>(m_width / m_scale + 0.5);
        const int left = (cw - width) >> 1;
        m_pictureRect = {left, 0, left + width, ch};
    } else if (sx > sy) {
        const int height = static_cast<int>(m_height / m_scale + 0.5);
        const int top = (ch - height) >> 1;
        m_pictureRect = {0, top, cw, top + height};
    } else {
        m_pictureRect = {0, 0, cw, ch};
    }
    m_imageView->m_limit = m_pictureRect;
    basisel::CDib24 fitted;
    if (!const_cast<basisel::CDib24*>(m_source)->ResizeProp({cw, ch}, 0, &fitted) || !m_previewImage.Clone(&fitted))
        return;
    m_imageView->m_image = &m_previewImage;
    m_cropWidth = m_width / 2;
    m_cropHeight = m_height / 2;
    const int sw = ToPreview(m_cropWidth);
    const int sh = ToPreview(m_cropHeight);
    const int left = (cw >> 1) - (sw >> 1);
    const int top = (ch >> 1) - (sh >> 1);
    m_crop = {left, top, left + sw, top + sh};
    m_imageView->SetSelection(m_crop.left, m_crop.top, m_crop.right, m_crop.bottom);
    m_previewOn = true;
    WriteEdits();
    m_imageView->update();
}

QPoint CDlgCropImage::ToPicture(QPoint preview) const
{
    return {static_cast<int>((preview.x() - m_pictureRect.left) * m_scale + 0.5),
            static_cast<int>((preview.y() - m_pictureRect.top) * m_scale + 0.5)};
}

int CDlgCropImage::ToPreview(int length) const
{
    return static_cast<int>(length / m_scale + 0.5);
}

void CDlgCropImage::WriteEdits()
{
    m_widthEdit->setText(QString::number(m_cropWidth));
    m_heightEdit->setText(QString::number(m_cropHeight));
}

void CDlgCropImage::SetCropSize(int width, int height)
{
    if (width == m_cropWidth && height == m_cropHeight)
        return;
    m_cropWidth = width;
    m_cropHeight = height;
    const int sw = ToPreview(width);
    const int sh = ToPreview(height);
    Rect& r = m_crop;
    const int left = std::max((r.left + r.right) / 2 - (sw >> 1), m_pictureRect.left);
    const int top = std::max((r.top + r.bottom) / 2 - (sh >> 1), m_pictureRect.top);
    r = {left, top, left + sw, top + sh};
    m_imageView->DrawSelection(r.left, r.top, r.right, r.bottom);
}

bool CDlgCropImage::CheckEdit(bool width)
{
    if (!m_previewOn)
        return true;
    QLineEdit* edit = width ? m_widthEdit : m_heightEdit;
    const int limit = width ? m_width : m_height;
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    // Nothing is left of a photo cut to 0 pixels: the least is 1.
    if (ok && value >= 1 && value <= limit) {
        SetCropSize(width ? value : m_cropWidth, width ? m_cropHeight : value);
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
    const Rect& s = m_imageView->m_selectionRect;
    m_crop = s;
    if (code == CWndDibImg::kNotifyResized) {
        const QPoint a = ToPicture({s.left, s.top});
        const QPoint b = ToPicture({s.right, s.bottom});
        m_cropWidth = std::clamp(b.x() - a.x(), 1, m_width);
        m_cropHeight = std::clamp(b.y() - a.y(), 1, m_height);
        WriteEdits();
    }
    // A press keeps the size that the edits show: a value typed before it is checked as the edit is left.
}

void CDlgCropImage::accept()
{
    if (!m_previewOn) {
        QDialog::accept();
        return;
    }
    bool okWidth = false;
    bool okHeight = false;
    const int width = m_widthEdit->text().toInt(&okWidth);
    const int height = m_heightEdit->text().toInt(&okHeight);
    if (!okWidth || !okHeight || width < 1 || width > m_width || height < 1 || height > m_height)
        return;
    SetCropSize(width, height);
    QDialog::accept();
}

void CDlgCropImage::GetCropRect(Rect* rect) const
{
    if (!m_previewOn) {
        *rect = m_source ? m_source->GetRect() : Rect{};
        return;
    }
    const QPoint topLeft = ToPicture({m_crop.left, m_crop.top});
    const int right = std::clamp(topLeft.x() + m_cropWidth, m_cropWidth, m_width);
    const int bottom = std::clamp(topLeft.y() + m_cropHeight, m_cropHeight, m_height);
    *rect = {right - m_cropWidth, bottom - m_cropHeight, right, bottom};
}

} // namespace retouch
