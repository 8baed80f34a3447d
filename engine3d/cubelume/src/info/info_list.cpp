#include "info/info_list.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

namespace cubelume {

namespace {

enum : uint32_t {
    kStringFontHeight = 9029,
    kStringRowUnit = 9030,
    kStringTitleWeight = 9033,
    kStringItemWeight = 9034,
};

constexpr COLORREF kTextColour = 0x0064E664;
constexpr float kTitleFraction = 0.37f;

/// The application's font at the size and weight that the resource module gives. A negative size counts pixels.
QFont ListFont(const StringSource& strings, uint32_t weightString)
{
    QFont font = QGuiApplication::font();
    const int height = std::abs(strings(kStringFontHeight).toInt());
    if (height > 0)
        font.setPixelSize(height);
    bool ok = false;
    const int weight = strings(weightString).toInt(&ok);
    if (ok && weight > 0)
        font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    return font;
}

} // namespace

InfoModeList::InfoModeList(Kind kind, bool visible, StringSource strings)
    : m_kind(kind), m_visible(visible), m_strings(std::move(strings)), m_rowUnit(m_strings(kStringRowUnit).toInt()),
      m_titleFont(ListFont(m_strings, kStringTitleWeight)), m_itemFont(ListFont(m_strings, kStringItemWeight))
{}

const CQBListView* InfoModeList::row(uint32_t frameId) const
{
    const auto found = m_rows.find(frameId);
    return found == m_rows.end() ? nullptr : found->second.get();
}

void InfoModeList::Clear()
{
    m_rows.clear();
}

QRect InfoModeList::RowRect(const QRect& frame, int right)
{
    QRect row(frame.x() + frame.width(), frame.y() - kRowOverhang, right - (frame.x() + frame.width()),
              frame.height() + 2 * kRowOverhang);
    if (row.y() < 0)
        row.moveTop(0);
    return row;
}

HRESULT InfoModeList::LayoutRows(const QRect& area, const std::vector<InfoFrame>& frames)
{
    Clear();
    HRESULT result = S_OK;
    for (const InfoFrame& frame : frames) {
        const HRESULT added = SetRow(frame, RowRect(frame.screen, area.x() + area.width()));
        if (FAILED(added))
            result = added;
    }
    return result;
}

HRESULT InfoModeList::SetRow(const InfoFrame& frame, const QRect& rowRect)
{
    auto view = std::make_unique<CQBListView>();
    view->SetRect(rowRect.adjusted(0, -m_rowUnit, 0, m_rowUnit));
    const HRESULT result = Fill(*view, frame);
    m_rows[frame.frameId] = std::move(view);
    return result;
}

HRESULT InfoModeList::Fill(CQBListView& view, const InfoFrame& frame)
{
    if (FAILED(view.AddColumn(kTitleFraction, m_titleFont)) || FAILED(view.AddColumn(1.0f, m_itemFont)))
        return E_PENDING;
    const int valueWidth = view.column(1).rect.width();
    const QFontMetrics metrics(m_itemFont);
    const FitsTest fits = [&](const QString& text) { return metrics.horizontalAdvance(text) + 5 <= valueWidth; };

    InfoColumns columns;
    if (m_kind == Kind::Files) {
        if (frame.image) {
            columns = FileListRow(*frame.image, m_strings, m_locale, fits);
        } else {
            columns = FileListRow(QBIMAGE{}, m_strings, m_locale, fits);
            columns.values.assign(columns.values.size(), QStringLiteral("-"));
        }
    } else {
        if (!frame.block)
            return E_INVALIDARG;
        const QString name = frame.image ? frame.image->szDisplayName : QString();
        columns = DetailListRow(*frame.block, name, m_strings, m_locale, fits);
        if (columns.titles.empty())
            return E_FAIL;
    }
    for (const QString& title : columns.titles)
        view.AddCell(0, title, kCellNoPrefix);
    for (const QString& value : columns.values)
        view.AddCell(1, value, kCellNoPrefix);
    // The titles stay on one line each.
    view.SetColumnFormat(0, kCellSingleLine);
    view.SetTextColour(kTextColour);
    return S_OK;
}

HRESULT InfoModeList::Relayout(const QRect& sheet, const std::vector<InfoFrame>& frames)
{
    if (m_rows.empty())
        return E_PENDING;
    for (const InfoFrame& frame : frames) {
        const auto found = m_rows.find(frame.frameId);
        if (found == m_rows.end())
            continue;
        const int margin = static_cast<int>((sheet.width() - frame.screen.width()) * 0.01);
        const int left = frame.screen.x() + frame.screen.width() + margin;
        const int right = sheet.x() + sheet.width() - margin;
        found->second->SetRect(
            QRect(left, frame.screen.y() - m_rowUnit, right - left, frame.screen.height() + 2 * m_rowUnit));
    }
    return S_OK;
}

HRESULT InfoModeList::Draw(QPainter& painter)
{
    if (m_rows.empty() || !m_visible)
        return S_FALSE;
    for (auto& [frameId, view] : m_rows)
        view->Draw(painter);
    return S_OK;
}

} // namespace cubelume
