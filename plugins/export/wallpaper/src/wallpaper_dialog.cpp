#include "wallpaper_dialog.h"

#include "desktop_background.h"
#include "wallpaper_file.h"

#include <wallrova/wallrova.h>

#include <exportcommon/page_look.h>

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <uictrl/buttons.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

constexpr QSize kWindowSize(450, 389);
constexpr int kStartDelayMs = 100;

} // namespace

CWallpaperDlg::CWallpaperDlg(QWidget* parent) : CExportImageDlg(parent)
{
    setObjectName(QStringLiteral("9000"));
    setWindowTitle(tr("Wallpaper Setup"));
    placeWindow(kWindowSize);
    const QFont font = dialogFont();
    m_question = new QLabel(tr("Are you sure you want to set the image for the wallpaper?"), this);
    m_question->setObjectName(QStringLiteral("9004"));
    m_question->setFont(font);
    m_question->setGeometry(42, 304, 361, 20);
    m_ok = exportlook::CreatePushButton(this, tr("OK"), tr("Carry out wallpaper settings."));
    m_cancel = exportlook::CreatePushButton(this, tr("Cancel"), tr("Restore to mode selection"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    // Each button takes the width of its caption; OK makes room to its left.
    m_cancel->setGeometry(336, 335, std::max(93, m_cancel->sizeHint().width()), 26);
    if (m_cancel->geometry().right() > width() - 4)
        m_cancel->move(width() - 4 - m_cancel->width(), m_cancel->y());
    m_ok->setGeometry(224, 335, std::max(93, m_ok->sizeHint().width()), 26);
    if (m_ok->geometry().right() + 8 > m_cancel->x())
        m_ok->move(m_cancel->x() - 8 - m_ok->width(), m_ok->y());
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    connect(m_ok, &QAbstractButton::clicked, this, &CWallpaperDlg::accept);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    canvas().SetCanvasLayout(kPreview, kOnePictureLayout, 1.0, 1.0);
}

void CWallpaperDlg::showEvent(QShowEvent* event)
{
    CExportImageDlg::showEvent(event);
    if (m_showing)
        return;
    m_showing = true;
    QTimer::singleShot(kStartDelayMs, this, &CWallpaperDlg::loadPicture);
}

void CWallpaperDlg::loadPicture()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (auto& info : images()) {
        info->FreePictures();
        info->LoadPictures();
    }
    QApplication::restoreOverrideCursor();
    m_started = true;
    repaint(kPreview.toQRect());
    // Enter sets the wallpaper once the picture is there.
    m_ok->setEnabled(true);
    m_ok->setFocus();
}

void CWallpaperDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_started)
        canvas().DrawCanvas(painter, kPreview);
    else
        painter.fillRect(kPreview.toQRect(), Qt::black);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(40, 9, 361, 272).adjusted(0, 0, -1, -1));
}

QSize CWallpaperDlg::WorkAreaSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return QSize(qRound(area.width() * ratio), qRound(area.height() * ratio));
}

QSize CWallpaperDlg::ReducedSize(QSize picture, QSize workArea)
{
    const double ratio =
        std::max(double(picture.width()) / workArea.width(), double(picture.height()) / workArea.height());
    const auto side = [ratio](int length) { return std::clamp(int(length * (1 / ratio)), 1, length); };
    return {side(picture.width()), side(picture.height())};
}

void CWallpaperDlg::warn(const QString& text)
{
    ShowMessage(this, text, tr("Output"), {QMessageBox::Warning});
}

void CWallpaperDlg::accept()
{
    const QSize workArea = WorkAreaSize();
    const CExportImageInfo* info = images().empty() ? nullptr : images().front().get();
    const QString couldNot = tr("Could not set the wallpaper.");
    if (workArea.isEmpty() || !info || info->path.isEmpty()) {
        warn(couldNot);
        return;
    }
    // A damaged picture would show grey where its data are missing.
    if (info->cutShort && !AskToUseDamagedPicture(this, info->path, false, tr("Output")))
        return;
    QString target;
    if (FAILED(GetWallpaperPath(&target))) {
        warn(couldNot);
        return;
    }
    const QSize picture = info->pictureSize;
    std::optional<QSize> size;
    if (picture.width() > workArea.width() || picture.height() > workArea.height()) {
        const QMessageBox::StandardButton answer = ShowMessage(
            this,
            tr("You are attempting to set an image larger than the current desktop size to the wall paper. \nChange "
               "the image size to the current desktop size, then set it to the wallpaper. \n Do you want to change "
               "the size?\n"),
            tr("Output"), {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No});
        if (answer == QMessageBox::Yes)
            size = ReducedSize(picture, workArea);
    }
    const HRESULT saved = SaveWallpaperImage(info->path, target, kSaveWallpaper, 0, size ? &*size : nullptr);
    if (FAILED(saved)) {
        warn(saved == kWallpaperNoRoom ? tr("Could not set the wallpaper. \nDisk space is insufficient.") : couldNot);
        return;
    }
    // The earlier wallpaper goes only once the desktop shows the new one.
    if (!wallrova::SetDesktopBackground(target)) {
        QFile::remove(target);
        CMRemoveProfileKey(QStringLiteral("OvExport\\SaveFile"), QStringLiteral("UpdateFile"));
        warn(couldNot);
        return;
    }
    wallrova::RemoveWallpapersBut(target);
    CExportImageDlg::accept();
}
