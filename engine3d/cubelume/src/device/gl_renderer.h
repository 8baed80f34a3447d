#pragma once

// The OpenGL side of the device: an offscreen context, a framebuffer with a 24-bit depth buffer (multisampled or
// not), the one shader program, and the buffers and textures that mirror the device's geometries and pictures.
// Only the user-interface thread calls it. Released geometries and textures are freed at the next pass.

#include "math/matrix.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <unordered_map>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLExtraFunctions;
class QOpenGLShaderProgram;

namespace cubelume {

class CQBGeometry;
class CQBTexture;

/// The render states that the engine changes between draws.
struct DrawState
{
    bool culling = true;
    bool blending = false;
    bool depthTest = true;
    int depthBias = 0;
};

class GlRenderer
{
public:
    GlRenderer();
    ~GlRenderer();
    Q_DISABLE_COPY_MOVE(GlRenderer)

    /// Makes the context and the program; false, with the reason, when OpenGL 3.3 is not to be had.
    bool create(QString* why);
    void destroy();
    bool isCreated() const { return m_context != nullptr; }
    /// Whether the context was lost since the last pass. A lost context must be made again.
    bool isLost() const;
    /// Whether the pictures are drawn by the processor.
    bool isSoftware() const { return m_software; }
    QString rendererName() const { return m_rendererName; }

    /// Gives the framebuffers that size in device pixels.
    bool resize(QSize pixels);

    /// Starts a pass: clears colour and depth. An opaque pass fills with `background`; any other starts
    /// transparent, for a pass that is laid over what was painted before.
    bool begin(bool multisample, QColor background, bool opaque, const std::vector<uint64_t>& releasedGeometries,
               const std::vector<uint64_t>& releasedTextures);
    void setViewport(QRect pixels);
    void draw(CQBGeometry& geometry, const Matrix& viewProjection, QSize viewport, CQBTexture* texture,
              const DrawState& state);
    /// Ends the pass and copies the picture into `target`, whose size must be that of the framebuffers: replacing
    /// it after an opaque pass, laid over it after a transparent one.
    void finish(QImage& target);

private:
    struct Mesh;
    struct Framebuffer
    {
        unsigned frame = 0, colour = 0, depth = 0;
    };

    Mesh& meshOf(CQBGeometry& geometry);
    unsigned textureOf(CQBTexture& texture);
    void freeFramebuffer(Framebuffer& framebuffer);
    bool makeFramebuffer(Framebuffer& framebuffer, int samples);
    void collect(const std::vector<uint64_t>& geometries, const std::vector<uint64_t>& textures);

    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    QOpenGLExtraFunctions* m_gl = nullptr;
    bool m_software = false;
    QString m_rendererName;
    QSize m_size;
    Framebuffer m_multisampled;
    Framebuffer m_single;
    bool m_passMultisampled = false;
    bool m_passOpaque = true;
    std::unordered_map<uint64_t, std::unique_ptr<Mesh>> m_meshes;
    std::unordered_map<uint64_t, unsigned> m_textures;
    QImage m_overlay;
};

} // namespace cubelume
