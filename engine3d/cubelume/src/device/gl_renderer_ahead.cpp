#include "device/gl_renderer.h"

#include <QOpenGLExtraFunctions>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// The still frame that ends a motion, drawn ahead in bands while the motion runs, and what a still pass readies for
// the motion that follows it.

namespace cubelume {

namespace {

/// The rows of one band of the pass drawn ahead: a row of the software renderer's tiles.
constexpr int kBandRows = 64;
/// How far, in pixels, a triangle is taken to reach beyond its corners when it is sorted into bands.
constexpr float kBandMargin = 2;

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

std::vector<GlRenderer::Batch> GlRenderer::firstTriangles() const
{
    std::vector<Batch> batches;
    for (const std::vector<Batch>* list : {&m_opaque, &m_blended})
        for (const Batch& batch : *list) {
            if (batch.indices.size() < 3)
                continue;
            Batch& first = batches.emplace_back();
            first.state = batch.state;
            first.texture = batch.texture;
            first.screenSpace = batch.screenSpace;
            first.viewProjection = batch.viewProjection;
            first.viewport = batch.viewport;
            for (int corner = 0; corner < 3; ++corner) {
                first.indices.push_back(uint32_t(first.vertices.size()));
                first.vertices.push_back(batch.vertices[batch.indices[size_t(corner)]]);
            }
        }
    return batches;
}

void GlRenderer::prepareForMotion(const std::vector<Batch>& batches)
{
    // The software renderer builds the code for a draw the first time that it meets the draw's states on a kind of
    // framebuffer. A motion that follows would build it in its first frames: its passes draw single-sampled, and the
    // bands of its last frame are cleared part by part. Built here, on framebuffers of a few pixels with the same
    // formats, that happens while the renderer draws this still pass, on which this thread would only wait. Once the
    // pass is drawn, the rest is left to the next still pass that is drawn, so that this one is not held up.
    GLsync drawn = m_gl->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    const auto passDrawn = [&] { return !drawn || m_gl->glClientWaitSync(drawn, 0, 0) != GL_TIMEOUT_EXPIRED; };
    constexpr QSize kFew(2, 2);
    Framebuffer single, multisampled;
    if (makeFramebuffer(single, 0, kFew) && makeFramebuffer(multisampled, 4, kFew)) {
        m_gl->glViewport(0, 0, kFew.width(), kFew.height());
        m_gl->glDepthMask(GL_TRUE);
        m_gl->glClearColor(m_background.redF(), m_background.greenF(), m_background.blueF(), 1);
        m_gl->glClearDepthf(1);
        if (!m_motionPrepared.bandClear && !passDrawn()) {
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisampled.frame);
            m_gl->glEnable(GL_SCISSOR_TEST);
            m_gl->glScissor(0, 0, kFew.width(), 1);
            m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            m_gl->glDisable(GL_SCISSOR_TEST);
            m_motionPrepared.bandClear = true;
        }
        // The picture that the bands are resolved into is cleared as it is made: that too is done here, not in a
        // motion.
        if (!m_aheadPicture.frame && m_multisampled.frame)
            makeAheadPicture();
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, single.frame);
        m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_gl->glBindVertexArray(m_array);
        while (m_motionPrepared.draws < batches.size() && !passDrawn())
            drawBatch(batches[m_motionPrepared.draws++]);
        if (m_motionPrepared.bandClear && m_motionPrepared.draws == batches.size())
            m_motionPrepared.done = true;
    }
    if (drawn)
        m_gl->glDeleteSync(drawn);
    freeFramebuffer(single);
    freeFramebuffer(multisampled);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glViewport(m_segmentViewport.x(), m_segmentViewport.y(), m_segmentViewport.width(),
                     m_segmentViewport.height());
}

bool GlRenderer::canCollectAhead()
{
    // The bands are drawn into the multisampled framebuffer, which is held from now to the end of the motion.
    return m_gl && m_software && !m_passMultisampled && m_passOpaque && !m_ahead.collecting && !m_size.isEmpty() &&
           holdMultisampled();
}

void GlRenderer::beginAhead(QColor background)
{
    dropAhead();
    m_opaque.clear();
    m_blended.clear();
    dropJobs();
    m_ahead.collecting = true;
    m_ahead.complete = true;
    m_ahead.background = background;
    m_ahead.size = m_size;
    m_segmentViewport = QRect(QPoint(0, 0), m_size);
}

void GlRenderer::endAhead(bool complete)
{
    if (!m_ahead.collecting)
        return;
    closeSegment(m_ahead.segments);
    m_ahead.collecting = false;
    if (!complete || !m_ahead.complete || m_ahead.segments.empty()) {
        dropAhead();
        return;
    }
    m_ahead.textures = m_textureGeneration;
    sortIntoBands();
    m_ahead.ready = true;
}

void GlRenderer::dropAhead()
{
    if (m_gl) {
        if (m_ahead.array)
            m_gl->glDeleteVertexArrays(1, &m_ahead.array);
        if (m_ahead.buffer)
            m_gl->glDeleteBuffers(1, &m_ahead.buffer);
        if (m_ahead.indexBuffer)
            m_gl->glDeleteBuffers(1, &m_ahead.indexBuffer);
    }
    m_ahead = {};
}

void GlRenderer::drawDueBand()
{
    if (std::exchange(m_bandDue, false) && m_ahead.ready && m_ahead.drawn < m_ahead.bands.size())
        drawAheadBand();
}

void GlRenderer::drawHeldBack()
{
    m_holdingBack = false;
    settle();
    sendPlaced();
    std::vector<Batch> openOpaque = std::move(m_opaque), openBlended = std::move(m_blended);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glViewport(0, 0, m_size.width(), m_size.height());
    clearPass();
    for (Segment& segment : m_heldBack) {
        const QRect& v = segment.viewport;
        m_gl->glViewport(v.x(), v.y(), v.width(), v.height());
        m_opaque = std::move(segment.opaque);
        m_blended = std::move(segment.blended);
        flush();
    }
    m_heldBack.clear();
    m_opaque = std::move(openOpaque);
    m_blended = std::move(openBlended);
    m_gl->glViewport(m_segmentViewport.x(), m_segmentViewport.y(), m_segmentViewport.width(),
                     m_segmentViewport.height());
}

bool GlRenderer::sameAsAhead() const
{
    const Ahead& ahead = m_ahead;
    if (!ahead.ready || ahead.size != m_size || ahead.background != m_background ||
        ahead.textures != m_textureGeneration || ahead.segments.size() != m_heldBack.size())
        return false;
    const auto sameBatches = [](const std::vector<Batch>& a, const std::vector<Batch>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].state == b[i].state) || a[i].texture != b[i].texture || a[i].screenSpace != b[i].screenSpace ||
                a[i].viewport != b[i].viewport ||
                std::memcmp(&a[i].viewProjection, &b[i].viewProjection, sizeof(Matrix)) != 0 ||
                !SameBytes(a[i].vertices, b[i].vertices) || !SameBytes(a[i].indices, b[i].indices))
                return false;
        return true;
    };
    for (size_t s = 0; s < m_heldBack.size(); ++s)
        if (ahead.segments[s].viewport != m_heldBack[s].viewport ||
            !sameBatches(ahead.segments[s].opaque, m_heldBack[s].opaque) ||
            !sameBatches(ahead.segments[s].blended, m_heldBack[s].blended))
            return false;
    return true;
}

void GlRenderer::sortIntoBands()
{
    Ahead& ahead = m_ahead;
    const int height = ahead.size.height();
    const size_t bandCount = size_t((height + kBandRows - 1) / kBandRows);
    // The batches in the order in which a pass draws them.
    struct Ordered
    {
        size_t segment;
        const Batch* batch;
        int32_t baseVertex;
    };
    std::vector<Ordered> order;
    std::vector<Vertex> vertices;
    for (size_t s = 0; s < ahead.segments.size(); ++s) {
        const Segment& segment = ahead.segments[s];
        std::vector<const Batch*> batches;
        for (auto batch = segment.opaque.rbegin(); batch != segment.opaque.rend(); ++batch)
            batches.push_back(&*batch);
        for (const Batch& batch : segment.blended)
            batches.push_back(&batch);
        for (const Batch* batch : batches) {
            if (batch->indices.empty())
                continue;
            order.push_back({s, batch, int32_t(vertices.size())});
            vertices.insert(vertices.end(), batch->vertices.begin(), batch->vertices.end());
        }
    }
    // Each triangle goes into every band that its rows reach on the framebuffer, as the vertex shader places it.
    // One that crosses the eye's plane may reach anywhere once it is clipped. The bands that each triangle reaches
    // are counted first, so that every band's indices, batch by batch, are then written in their place at once.
    struct Reach
    {
        uint32_t first, last; ///< none when first > last
    };
    std::vector<Reach> reaches;
    std::vector<uint32_t> counts(bandCount * order.size(), 0);
    std::vector<float> rows;
    for (size_t k = 0; k < order.size(); ++k) {
        const Batch& batch = *order[k].batch;
        const QRect& viewport = ahead.segments[order[k].segment].viewport;
        rows.resize(batch.vertices.size());
        const Matrix& m = batch.viewProjection;
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            const float* p = batch.vertices[i].position;
            float y = 0;
            if (batch.screenSpace) {
                y = p[1];
            } else {
                const float w = p[0] * m.m[0][3] + p[1] * m.m[1][3] + p[2] * m.m[2][3] + m.m[3][3];
                const float clipY = -(p[0] * m.m[0][1] + p[1] * m.m[1][1] + p[2] * m.m[2][1] + m.m[3][1]);
                y = w > 1e-6f ? (clipY / w + 1) * 0.5f * float(viewport.height()) : NAN;
            }
            rows[i] = std::isfinite(y) ? float(viewport.y()) + y : NAN;
        }
        for (size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
            size_t first = 0, last = bandCount - 1;
            const float a = rows[batch.indices[t]], b = rows[batch.indices[t + 1]], c = rows[batch.indices[t + 2]];
            if (!std::isnan(a) && !std::isnan(b) && !std::isnan(c)) {
                const float low = std::min({a, b, c}) - kBandMargin, high = std::max({a, b, c}) + kBandMargin;
                if (high < 0 || low >= float(height)) {
                    reaches.push_back({1, 0});
                    continue;
                }
                first = size_t(std::max(low, 0.0f)) / kBandRows;
                last = std::min(size_t(std::min(high, float(height - 1))) / kBandRows, bandCount - 1);
            }
            reaches.push_back({uint32_t(first), uint32_t(last)});
            for (size_t band = first; band <= last; ++band)
                counts[band * order.size() + k] += 3;
        }
    }
    // Band by band, the batches in their order: where each one's indices begin.
    std::vector<size_t> next(counts.size());
    ahead.bands.assign(bandCount, {});
    size_t total = 0;
    for (size_t band = 0; band < bandCount; ++band)
        for (size_t k = 0; k < order.size(); ++k) {
            const uint32_t count = counts[band * order.size() + k];
            next[band * order.size() + k] = total;
            if (count == 0)
                continue;
            ahead.bands[band].push_back({order[k].segment, order[k].batch, total, count, order[k].baseVertex});
            total += count;
        }
    ahead.indices.resize(total);
    const Reach* reach = reaches.data();
    for (size_t k = 0; k < order.size(); ++k) {
        const std::vector<uint32_t>& indices = order[k].batch->indices;
        for (size_t t = 0; t + 2 < indices.size(); t += 3, ++reach)
            for (size_t band = reach->first; band <= reach->last; ++band) {
                size_t& at = next[band * order.size() + k];
                std::copy_n(&indices[t], 3, &ahead.indices[at]);
                at += 3;
            }
    }

    // The renderer is drawing the pass of this frame meanwhile; new buffers of their own don't wait for it.
    makeVertexArray(ahead.array, ahead.buffer, ahead.indexBuffer);
    m_gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    m_gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ahead.indices.size() * sizeof(uint32_t)),
                       ahead.indices.data(), GL_STATIC_DRAW);
    m_gl->glBindVertexArray(m_array);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
}

bool GlRenderer::makeAheadPicture()
{
    // Like the frame that is read back: a texture in the order of the back surface's bytes. It needs no depth.
    Framebuffer& picture = m_aheadPicture;
    const bool complete = makeFramebuffer(picture, 0, m_size, Depth::Without);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        freeFramebuffer(picture);
    return complete;
}

void GlRenderer::drawAheadBand(bool resolveBefore)
{
    Ahead& ahead = m_ahead;
    if (ahead.size != m_size || !m_multisampled.frame || (!m_aheadPicture.frame && !makeAheadPicture())) {
        dropAhead();
        return;
    }
    if (resolveBefore)
        resolveAheadBands();
    const int top = int(ahead.drawn) * kBandRows;
    const int rows = std::min(kBandRows, m_size.height() - top);
    const std::vector<BandDraw>& draws = ahead.bands[ahead.drawn++];
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glScissor(0, top, m_size.width(), rows);
    m_gl->glDepthMask(GL_TRUE);
    m_gl->glClearColor(ahead.background.redF(), ahead.background.greenF(), ahead.background.blueF(), 1);
    m_gl->glClearDepthf(1);
    m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl->glDepthFunc(GL_LEQUAL);
    m_bound = nullptr;
    m_gl->glBindVertexArray(ahead.array);
    size_t segment = ~size_t(0);
    for (const BandDraw& draw : draws) {
        if (draw.segment != segment) {
            segment = draw.segment;
            const QRect& v = ahead.segments[segment].viewport;
            m_gl->glViewport(v.x(), v.y(), v.width(), v.height());
        }
        applyBatch(*draw.batch);
        m_gl->glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(draw.count), GL_UNSIGNED_INT,
                                       reinterpret_cast<void*>(draw.firstIndex * sizeof(uint32_t)), draw.baseVertex);
    }
    m_gl->glBindVertexArray(0);
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_gl->glFlush();
}

void GlRenderer::resolveAheadBands()
{
    // A band is resolved only once the renderer has drawn it, a frame later: resolving reads the multisampled
    // framebuffer, which would wait for the band.
    if (m_ahead.resolved == m_ahead.drawn)
        return;
    const int top = int(m_ahead.resolved) * kBandRows;
    const int bottom = std::min(int(m_ahead.drawn) * kBandRows, m_size.height());
    m_ahead.resolved = m_ahead.drawn;
    m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glScissor(0, top, m_size.width(), bottom - top);
    resolve(m_multisampled, m_aheadPicture, top, bottom);
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace cubelume
