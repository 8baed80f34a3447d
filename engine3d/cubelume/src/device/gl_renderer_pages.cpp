#include "device/gl_renderer.h"

#include "device/dib.h"
#include "device/texture.h"

#include <QOpenGLExtraFunctions>

// The pages that small pictures share, and the textures of large ones.

namespace cubelume {

namespace {

/// Pictures up to this size share pages; larger ones get textures of their own.
constexpr int kLargestShared = 512;
/// The border around a shared picture, which keeps it apart from its neighbours on each level.
constexpr int kBorder = 4;

int RoundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

} // namespace

bool GlRenderer::placeOnPage(const CQBTexture& texture, QSize size, Placement& placement)
{
    const QSize cell(RoundUp(size.width() + 2 * kBorder, 1 << kSharedLevels),
                     RoundUp(size.height() + 2 * kBorder, 1 << kSharedLevels));
    // The picture with a border of its own edge pixels, so that filtering never reaches a neighbour; drawn and sent
    // with the others before the next draw.
    QImage level(cell, QImage::Format_RGBA8888);
    if (level.isNull() || !IsReadableDib(texture.GetImage().pDib))
        return false;
    auto place = [&](int pageIndex, QRect room) {
        Page& page = m_pages[size_t(pageIndex)];
        ++page.pictures;
        placement.page = pageIndex;
        placement.name = page.name;
        placement.cell = QRect(room.topLeft() + QPoint(kBorder, kBorder), size);
        m_unsent.push_back({texture.GetImage().pDib, {std::move(level)}, room.topLeft(), page.name});
        return true;
    };
    for (size_t p = 0; p < m_pages.size(); ++p) {
        Page& page = m_pages[p];
        for (auto free = page.free.begin(); free != page.free.end(); ++free)
            if (free->width() >= cell.width() && free->height() >= cell.height()) {
                const QRect room(free->topLeft(), cell);
                page.free.erase(free);
                return place(int(p), room);
            }
        for (Page::Shelf& shelf : page.shelves)
            if (shelf.height >= cell.height() && shelf.height <= cell.height() * 2 &&
                shelf.used + cell.width() <= kPageSize) {
                const QRect room(shelf.used, shelf.top, cell.width(), cell.height());
                shelf.used += cell.width();
                return place(int(p), room);
            }
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        if (top + cell.height() <= kPageSize) {
            page.shelves.push_back({top, cell.height(), cell.width()});
            return place(int(p), QRect(0, top, cell.width(), cell.height()));
        }
    }
    Page page = makePage();
    page.shelves.push_back({0, cell.height(), cell.width()});
    m_pages.push_back(std::move(page));
    return place(int(m_pages.size() - 1), QRect(QPoint(0, 0), cell));
}

void GlRenderer::sendPlaced()
{
    if (m_unsent.empty())
        return;
    // Each level by itself, a half of the one before, so that the page's other pictures stay as they are. The levels
    // of all the pictures are made on the helpers, then sent in the order in which the pictures were put on pages.
    shareWork(m_unsent.size(), [this](size_t item) {
        Unsent& unsent = m_unsent[item];
        DrawBorderedDib(unsent.dib, unsent.levels[0], kBorder);
        for (int k = 1; k <= kSharedLevels; ++k) {
            const QImage& above = unsent.levels[size_t(k - 1)];
            unsent.levels[size_t(k)] = above.scaled(std::max(1, above.width() / 2), std::max(1, above.height() / 2),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    });
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (const Unsent& unsent : m_unsent) {
        m_gl->glBindTexture(GL_TEXTURE_2D, unsent.page);
        for (int k = 0; k <= kSharedLevels; ++k) {
            const QImage& level = unsent.levels[size_t(k)];
            m_gl->glTexSubImage2D(GL_TEXTURE_2D, k, unsent.corner.x() >> k, unsent.corner.y() >> k, level.width(),
                                  level.height(), GL_RGBA, GL_UNSIGNED_BYTE, level.constBits());
        }
    }
    m_unsent.clear();
}

GlRenderer::Page GlRenderer::makePage()
{
    // The software renderer takes the storage of the page and of all its smaller levels at once, and clears it.
    HeldBlock pagesAhead(nullptr, std::free);
    if (m_software) {
        size_t bytes = size_t(64) << 10;
        for (size_t side = kPageSize; side > 0; side /= 2)
            bytes += side * side * 4;
        pagesAhead.reset(makeHeapPagesAhead(bytes, 1));
    }
    Page page;
    m_gl->glGenTextures(1, &page.name);
    m_gl->glBindTexture(GL_TEXTURE_2D, page.name);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSharedLevels);
    for (int k = 0; k <= kSharedLevels; ++k)
        m_gl->glTexImage2D(GL_TEXTURE_2D, k, GL_RGBA8, kPageSize >> k, kPageSize >> k, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                           nullptr);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

const GlRenderer::Placement& GlRenderer::placementOf(CQBTexture& texture)
{
    if (m_ahead.collecting) {
        // The pass drawn ahead puts no picture on a texture: that would change where later pictures go.
        static const Placement kNowhere;
        const auto found = m_textures.find(texture.GetSerial());
        if (found != m_textures.end() && found->second.name)
            return found->second;
        m_ahead.complete = false;
        return kNowhere;
    }
    Placement& placement = m_textures[texture.GetSerial()];
    if (placement.name)
        return placement;
    // What was held back is drawn first, so that it comes before the new picture, as it always has.
    if (m_holdingBack)
        drawHeldBack();
    ++m_textureGeneration;
    const QSize size = DibPictureSize(texture.GetImage().pDib);
    if (!size.isEmpty() && size.width() <= kLargestShared && size.height() <= kLargestShared &&
        placeOnPage(texture, size, placement))
        return placement;
    const QImage picture = texture.GetPicture().convertToFormat(QImage::Format_RGBA8888);
    m_gl->glGenTextures(1, &placement.name);
    placement.page = -1;
    placement.cell = picture.rect();
    m_gl->glBindTexture(GL_TEXTURE_2D, placement.name);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       picture.constBits());
    m_gl->glGenerateMipmap(GL_TEXTURE_2D);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return placement;
}

void GlRenderer::releasePlacement(uint64_t serial)
{
    const auto found = m_textures.find(serial);
    if (found == m_textures.end())
        return;
    ++m_textureGeneration;
    const Placement& placement = found->second;
    if (placement.page < 0) {
        m_gl->glDeleteTextures(1, &placement.name);
    } else if (size_t(placement.page) < m_pages.size()) {
        Page& page = m_pages[size_t(placement.page)];
        const QRect cell = placement.cell.adjusted(-kBorder, -kBorder, kBorder, kBorder);
        page.free.push_back(QRect(cell.topLeft(), QSize(RoundUp(cell.width(), 1 << kSharedLevels),
                                                        RoundUp(cell.height(), 1 << kSharedLevels))));
        --page.pictures;
    }
    m_textures.erase(found);
}

} // namespace cubelume
