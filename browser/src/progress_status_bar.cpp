#include "progress_status_bar.h"

#include <QPainter>

#include <algorithm>

namespace ovidra {
namespace {

constexpr int kPaneWidth = 100;

} // namespace

ProgressPane::ProgressPane(QWidget* parent) : QLabel(parent)
{
    setMinimumWidth(kPaneWidth);
    setAlignment(Qt::AlignCenter);
}

bool ProgressPane::SetProgress(int progress)
{
    progress = std::clamp(progress, -1, 100);
    if (progress == m_progress)
        return false;
    m_progress = progress;
    setText(progress >= 0 ? tr("Refreshing") : QString());
    repaint();
    return true;
}

void ProgressPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = contentsRect();
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    if (m_progress < 0) {
        painter.drawText(all, flags, text());
        return;
    }
    QRect filled = all;
    filled.setWidth(all.width() * m_progress / 100);
    painter.fillRect(filled, palette().color(QPalette::Highlight));
    painter.save();
    painter.setClipRegion(QRegion(all).subtracted(filled));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(all, flags, text());
    painter.restore();
    painter.setClipRect(filled);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(all, flags, text());
}

ProgressStatusBar::ProgressStatusBar(QWidget* parent)
    : QStatusBar(parent), m_fileCount(new QLabel(this)), m_selectCount(new QLabel(this)),
      m_progress(new ProgressPane(this)), m_format(new QLabel(this))
{
    setSizeGripEnabled(true);
    for (QLabel* label : {m_fileCount, m_selectCount})
        label->setTextFormat(Qt::PlainText);
    m_progress->SetProgress(-1);
    m_format->setMinimumWidth(kPaneWidth);
    m_format->setAlignment(Qt::AlignCenter);
    addWidget(m_fileCount);
    addWidget(m_selectCount);
    addPermanentWidget(m_progress);
    addPermanentWidget(m_format);
}

void ProgressStatusBar::SetViewFormat(const QString& text)
{
    if (m_format->text() != text)
        m_format->setText(text);
}

QString ProgressStatusBar::viewFormat() const
{
    return m_format->text();
}

} // namespace ovidra
