#pragma once

#include "info/info_texts.h"
#include "info/list_view.h"

#include <cubelume/records.h>

#include <QLocale>

#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace cubelume {

/// What an information list needs to know of one frame of its sheet.
struct InfoFrame
{
    uint32_t frameId = 0;
    /// The frame on the screen, label line included.
    QRect screen;
    /// The picture's facts; null when the frame has none.
    const QBIMAGE* image = nullptr;
    /// The frame's picture or movie block.
    const PROPERTY_INFO* block = nullptr;
};

/// The table beside each frame of a sheet in the two list modes: file facts from the picture, or the camera's facts
/// from the frame's block. Owned by its sheet; user-interface thread only.
class InfoModeList
{
public:
    enum class Kind { Files, Details };

    InfoModeList(Kind kind, bool visible, StringSource strings);

    Kind kind() const { return m_kind; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    size_t rowCount() const { return m_rows.size(); }
    const CQBListView* row(uint32_t frameId) const;

    void Clear();
    /// Builds the rows of all `frames` in `area`: each row runs from its frame's right edge to the area's.
    HRESULT LayoutRows(const QRect& area, const std::vector<InfoFrame>& frames);
    /// Adds the row of a frame, or fills it again when it has one.
    HRESULT SetRow(const InfoFrame& frame, const QRect& rowRect);
    /// Moves each row beside its frame, a small margin inside `sheet`. `E_PENDING` without rows.
    HRESULT Relayout(const QRect& sheet, const std::vector<InfoFrame>& frames);
    /// 1 when there is nothing to draw.
    HRESULT Draw(QPainter& painter);

    /// The widening of a row above and below its frame.
    static constexpr int kRowOverhang = 10;

private:
    HRESULT Fill(CQBListView& view, const InfoFrame& frame);
    static QRect RowRect(const QRect& frame, int right);

    Kind m_kind;
    bool m_visible;
    StringSource m_strings;
    QLocale m_locale;
    int m_rowUnit = 0;
    QFont m_titleFont;
    QFont m_itemFont;
    std::map<uint32_t, std::unique_ptr<CQBListView>> m_rows;
};

} // namespace cubelume
