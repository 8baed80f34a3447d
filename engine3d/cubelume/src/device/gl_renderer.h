#pragma once

// The OpenGL side of the device: an offscreen context, a framebuffer with a 24-bit depth buffer (multisampled or
// not), a shader program for each kind of draw, and the textures that mirror the device's pictures. Only the
// user-interface thread calls it, once it has been made: the first renderer may take over a context that another
// thread readied while the program started (gl_renderer_ready.cpp). Released textures are freed at the next pass. The
// multisampled framebuffer, by far the largest, is made by the first pass that draws into it and given back once no
// such pass has come for a while.
//
// A pass collects what it is asked to draw and draws it at its end, or before the viewport changes. Vertices are
// put into the world and lit on the processor, so that all objects that share a picture and a state go out in one
// draw call, each vertex once: the software renderer spends most of its time on the calls themselves and on each
// vertex that it is given, not on the triangles. Opaque objects go first, depth-tested, in any order; blended ones
// follow in the order in which they came. The vertices of a pass's many objects are put into the world and lit on a
// few threads at once, each object into a list of its own, and the lists are joined in the order in which the objects
// came, so that the batches hold the same vertices in the same order as when one thread does it all.
//
// A software-rendered motion draws its frames without multisampling, and its last frame, which is multisampled,
// would take longer than any of them. So while the first motion frame is being drawn, the pass of the motion's last
// frame is collected too ("ahead"), and after each motion frame one band of its rows is drawn into the multisampled
// framebuffer, which the motion leaves unused, and resolved into a picture of its own. When the last frame's own
// pass comes and is the same (batches, states, viewports, vertices, the pictures on the textures, the size and the
// background), its picture is read from what was drawn ahead; when anything differs, the pass is drawn as it is.

#include "math/matrix.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLExtraFunctions;
class QOpenGLShaderProgram;
class QSurfaceFormat;
class QThread;

namespace cubelume {

class CQBGeometry;
class CQBMesh;
class CQBTexture;
class FrameCopier;

/// The render states that the engine changes between draws.
struct DrawState
{
    bool culling = true;
    bool blending = false;
    bool depthTest = true;
    int depthBias = 0;

    bool operator==(const DrawState&) const = default;
};

class GlRenderer
{
public:
    GlRenderer();
    ~GlRenderer();
    Q_DISABLE_COPY_MOVE(GlRenderer)

    /// Makes the context and the program; false, with the reason, when OpenGL 3.3 is not to be had. The first
    /// renderer made after `readyAhead` takes over the one readied there.
    bool create(QString* why);
    void destroy();
    bool isCreated() const { return m_context != nullptr || m_awaitingReadied; }

    /// Makes, on the calling thread, which is not the user-interface thread, the context and the programs of the
    /// next renderer to be created, and has the software renderer build its code for the draws of a first still
    /// frame there: a renderer built on the user-interface thread would build it in the middle of that frame. Does
    /// nothing where the platform has no OpenGL outside the user-interface thread, or while one readied before waits
    /// to be taken. `context` and `surface`, if given, are taken instead of new ones: a context in `format()` made on
    /// this thread and the surface that it was made current with.
    static void readyAhead(std::unique_ptr<QOpenGLContext> context, std::unique_ptr<QOffscreenSurface> surface);
    /// The format of the contexts and surfaces.
    static QSurfaceFormat format();
    /// Lets go of a renderer readied ahead that no renderer has taken, once it is ready. User-interface thread,
    /// while the application object exists.
    static void dropReadied();
    /// Whether a renderer readied ahead waits to be taken; for tests.
    static bool readiedWaiting();
    /// Whether the context was lost since the last pass. A lost context must be made again.
    bool isLost() const;
    /// Whether the pictures are drawn by the processor.
    bool isSoftware() const { return m_software; }
    QString rendererName() const { return m_rendererName; }

    /// Gives the framebuffers that size in device pixels.
    bool resize(QSize pixels);
    /// Whether the multisampled framebuffer is held now.
    bool holdsMultisampled() const { return m_multisampled.frame != 0; }
    /// How long the multisampled framebuffer is kept after the last pass that drew into it.
    static constexpr int kMultisampledKeptMs = 2000;

    /// Starts a pass: clears colour and depth. An opaque pass fills with `background`; any other starts
    /// transparent, for a pass that is laid over what was painted before.
    bool begin(bool multisample, QColor background, bool opaque, const std::vector<uint64_t>& releasedTextures);
    /// Draws what was collected, then uses the new viewport.
    void setViewport(QRect pixels);
    /// Collects a geometry where it was last put, with `texture` on it. Its mesh is read when what was collected is
    /// next drawn (at the end of the pass or when the viewport changes) and must stay as it is until then.
    void draw(const CQBGeometry& geometry, const Matrix& viewProjection, QSize viewport, CQBTexture* texture,
              const DrawState& state);
    /// How `finish` gives the picture of its pass.
    enum class Reading { Now, Later };
    /// Ends the pass and copies the picture into `target`, whose size must be that of the framebuffers: replacing
    /// it after an opaque pass, laid over it after a transparent one. False when nothing was copied. `meanwhile`
    /// runs on this thread while the pass is drawn, before it is read back; it may collect the pass drawn ahead.
    /// `alongside` runs there too, after it, and uses no OpenGL of this renderer.
    /// With `Reading::Later`, the picture of an opaque pass drawn without multisampling may instead stay here once it
    /// is drawn, until `readUnread` takes it: it is copied into `target` on another thread meanwhile, while the next
    /// pass is drawn. It stays only while no other picture is left unread; `holdsUnread` tells whether it did.
    bool finish(QImage& target, const std::function<void()>& meanwhile = {},
                const std::function<void()>& alongside = {}, Reading reading = Reading::Now);
    /// Whether the picture of the last pass finished is still here, not copied into its target yet.
    bool holdsUnread() const { return m_unread; }
    /// Copies the picture left unread into `into`, of the framebuffers' size; false when there was none, or when it
    /// cannot be copied. None is left after.
    bool readUnread(QImage& into);
    /// Forgets the picture left unread, once the copy that may be under way into its image is made.
    void dropUnread();

    /// Whether the pass now being finished is one during which a pass may be collected ahead: a pass of a motion,
    /// opaque and without multisampling, on a renderer that draws ahead.
    bool canCollectAhead();
    /// Collects what `draw` is given from now until `endAhead` as the pass drawn ahead, which is cleared to
    /// `background`. Nothing is drawn meanwhile, and no picture is put on a texture: a draw that needs one makes the
    /// pass incomplete.
    void beginAhead(QColor background);
    /// Ends the collection; the pass is drawn in bands after the next passes, or dropped when not `complete`.
    void endAhead(bool complete);
    /// Forgets the pass drawn ahead, if any.
    void dropAhead();
    /// Whether the pass just finished is followed by a band of the pass drawn ahead, and how many bands are left.
    bool bandDue() const { return m_bandDue; }
    size_t bandsLeft() const { return m_ahead.ready ? m_ahead.bands.size() - m_ahead.drawn : 0; }
    /// Draws the band that is due, if any; a band not drawn now is due after a later pass.
    void drawDueBand();
    /// Whether the last finished pass was read from the pass drawn ahead; for tests.
    bool lastPassWasAhead() const { return m_lastAhead; }

private:
    struct Vertex
    {
        float position[3];
        uint32_t colour; ///< ARGB
        float uv[2];
    };
    /// Objects that go out in one call.
    struct Batch
    {
        DrawState state;
        unsigned texture = 0;
        bool screenSpace = false;
        Matrix viewProjection;
        QSize viewport;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices; ///< three for each triangle
    };
    struct Framebuffer
    {
        unsigned frame = 0, colour = 0, depth = 0;
        bool colourTexture = false; ///< the colour is a texture, not a renderbuffer
    };

    /// The batches of a pass between two changes of viewport.
    struct Segment
    {
        QRect viewport;
        std::vector<Batch> opaque;
        std::vector<Batch> blended;
    };
    /// A draw call of one band of the pass drawn ahead: a batch's triangles that reach into the band.
    struct BandDraw
    {
        size_t segment;
        const Batch* batch;
        size_t firstIndex;
        uint32_t count;
        int32_t baseVertex;
    };
    struct Ahead
    {
        bool collecting = false;
        bool complete = false;
        bool ready = false;
        QColor background;
        QSize size;
        uint64_t textures = 0; ///< the texture generation that it was collected at
        std::vector<Segment> segments;
        std::vector<std::vector<BandDraw>> bands;
        std::vector<uint32_t> indices; ///< of every band, one after another
        size_t drawn = 0;              ///< bands drawn so far
        size_t resolved = 0;           ///< of them, resolved into the picture
        unsigned array = 0, buffer = 0, indexBuffer = 0;
    };

    /// A geometry that `draw` was given, as it stood then: its vertices are put into the world, lit and added to its
    /// batch when the batches are next needed, for many geometries at once. A mesh stays as it is until then.
    struct Job
    {
        const CQBMesh* model = nullptr;
        Matrix world;
        int viewportHeight = 0;
        bool screenSpace = false;
        bool light = false;
        bool strip = false;
        bool blended = false;
        uint32_t batch = 0; ///< in the opaque or blended batches
        float u0 = 0, v0 = 0, du = 1, dv = 1;
    };
    /// What one geometry adds to its batch, its triangles counted from its own first vertex.
    struct Collected
    {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    /// For each vertex of the geometry being collected, where it lies among its vertices, its colour, and its place
    /// in the world.
    struct Scratch
    {
        std::vector<uint32_t> placed;
        std::vector<uint32_t> colours;
        std::vector<Vector3> places;
    };
    class Crew;
    static void collect(const Job& job, Scratch& scratch, Collected& out);
    /// Adds the geometries asked for so far to their batches.
    void settle();
    /// Has the helpers collect the jobs not yet given to them, when there are enough and they are free.
    void startCollecting();
    /// Makes the helpers if there are none yet; false when the processor has no room for them.
    bool haveCrew();
    /// Runs `task` for each item below `count`, on the helpers and this thread, once the work that they were given is
    /// done; returns when all are done.
    void shareWork(size_t count, const std::function<void(size_t item)>& task);
    /// Forgets the jobs, once no helper reads them.
    void dropJobs();
    /// How many geometries a pass must have for the collection to be shared, and how many the helpers are given at
    /// once while the pass goes on.
    static constexpr size_t kShared = 64, kStartedAtOnce = 256;
    Batch& batchFor(const DrawState& state, unsigned texture, bool screenSpace, const Matrix& viewProjection,
                    QSize viewport);
    void flush();
    /// Storage of the vertices and triangles of a batch that was drawn, kept for a batch of a later pass.
    struct Storage
    {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    /// Keeps the storage of the batches that were drawn in `kept`, the k-th batch's as its k-th.
    static void keepStorage(std::vector<Batch>& drawn, std::vector<Storage>& kept);
    /// Gives a batch, the k-th made in its list, the k-th storage kept, if any.
    static void takeStorage(Batch& batch, std::vector<Storage>& kept, size_t k);
    /// Runs `alongside`, if any, once what this pass has asked for is on its way to the renderer.
    void runAlongside(const std::function<void()>& alongside, bool unflushed);
    void clearPass();
    /// Sends the pictures put on pages and clears the pass if it is not cleared yet, before its draws.
    void beginDrawing();
    void drawBatch(const Batch& batch);
    /// Gives the bound buffer of `target` the data of a draw; `kept` is how many bytes its storage holds.
    void upload(unsigned target, size_t& kept, const void* data, size_t bytes);
    void applyBatch(const Batch& batch);
    /// Ends the batches collected since the last change of viewport as a segment of `into`.
    void closeSegment(std::vector<Segment>& into);
    /// Draws a pass whose clear and batches were held back, as the pass would have drawn them.
    void drawHeldBack();
    bool sameAsAhead() const;
    void sortIntoBands();
    /// Draws the next band of the pass drawn ahead; first resolves those drawn before, unless `resolveBefore` says
    /// not to.
    void drawAheadBand(bool resolveBefore = true);
    void resolveAheadBands();
    bool makeAheadPicture();
    /// The states of the batches collected so far, each with its first triangle.
    std::vector<Batch> firstTriangles() const;
    /// Has the software renderer build, while it draws a still pass and until it has drawn it, what the first frames
    /// of a motion would.
    void prepareForMotion(const std::vector<Batch>& batches);
    /// The width and height of a page that small pictures share.
    static constexpr int kPageSize = 2048;
    /// The mipmap levels below the first that a page has, each of which keeps its pictures apart.
    static constexpr int kSharedLevels = 2;
    /// Where a picture lies: a texture of its own, or a cell of a shared page.
    struct Placement
    {
        unsigned name = 0;
        int page = -1;
        QRect cell; ///< the picture without its border, in the page's pixels
    };
    /// A large texture that holds many small pictures, each with a border of its own edge pixels.
    struct Page
    {
        unsigned name = 0;
        struct Shelf
        {
            int top, height, used;
        };
        std::vector<Shelf> shelves;
        std::vector<QRect> free; ///< cells whose pictures were released
        int pictures = 0;
    };
    const Placement& placementOf(CQBTexture& texture);
    /// Puts the texture's picture, of that size, on a page that has room for it; false when its picture cannot be made.
    /// The picture reaches the page before the next draw or the end of the pass.
    bool placeOnPage(const CQBTexture& texture, QSize size, Placement& placement);
    /// Makes the levels of the pictures put on pages since they were last sent, and sends them to their pages.
    void sendPlaced();
    void releasePlacement(uint64_t serial);
    /// An offscreen surface of that format, made on this thread.
    static std::unique_ptr<QOffscreenSurface> makeSurface();
    /// Takes the renderer readied ahead if there is one that no renderer has taken, and keeps `surface` for it.
    bool takeReadied(std::unique_ptr<QOffscreenSurface>& surface);
    /// Asks the thread that holds the renderer readied ahead for framebuffers of that size.
    static void askReadiedSize(QSize pixels);
    static std::unique_ptr<GlRenderer> wantReadied();
    /// Makes the context and the programs with `surface`, made on this thread, or takes `context`, made there too.
    /// `meanwhile`, if any, runs here with the context current while another thread compiles the programs;
    /// `whenBuilt`, if any, is called on that thread once they are compiled there, when this is sure to succeed, and
    /// may be called while `meanwhile` still runs.
    bool make(QString* why, std::unique_ptr<QOffscreenSurface> surface, const std::function<void()>& meanwhile = {},
              std::unique_ptr<QOpenGLContext> context = nullptr, const std::function<void()>& whenBuilt = {});
    /// Compiles and links the programs in the current context; false, with the compiler's log, when one fails.
    bool buildPrograms(QString* log);
    /// Compiles the programs on the calling thread, in a context of its own that shares them with this renderer's,
    /// and hands them to `owner`, the thread that holds that one; false, with none made, when that cannot be done.
    bool buildProgramsAside(QThread* owner);
    /// What the renderer readied ahead has the software renderer build the code of, in this order: the first two
    /// parts before it can be taken, the first while its programs are compiled; the others while it waits.
    enum class WarmUp {
        Resolve,     ///< the first page, and the resolve and read-back of a still frame, with the resolve's program
        FirstFrame,  ///< the draws of a first still frame
        MotionDraws, ///< those draws without multisampling, as a motion's frames are drawn
        BandClear,   ///< the clear of a band of the still frame drawn ahead during a motion
    };
    static constexpr int kWarmUps = int(WarmUp::BandClear) + 1;
    /// Draws once, on framebuffers of a few pixels, what that part draws.
    void warmUp(WarmUp part);
    /// Makes the framebuffers of that size, and has the driver fill their memory.
    void makeFramebuffersAhead(QSize size);
    /// Lets the context and the programs go to the user-interface thread.
    void handOver();
    /// Takes over the renderer readied ahead, or makes one here if that failed, with framebuffers of the size asked
    /// for meanwhile.
    void adoptReadied();
    void takeOver(GlRenderer& readied);
    /// A page without pictures yet.
    Page makePage();
    /// Makes a vertex array with its vertex and index buffers, bound, with the attributes of `Vertex`.
    void makeVertexArray(unsigned& array, unsigned& buffer, unsigned& indexBuffer);
    void freeFramebuffer(Framebuffer& framebuffer);
    /// Frees every framebuffer and the pass drawn ahead, once the copy of a picture left unread is made.
    void freeFramebuffers();
    /// Makes a framebuffer and leaves it bound: its colour a texture without multisampling, a renderbuffer with it
    /// (for the software renderer a multisampled texture, which the resolve reads), and a 24-bit depth buffer unless
    /// `depth` says without.
    enum class Depth { With, Without };
    bool makeFramebuffer(Framebuffer& framebuffer, int samples, QSize size, Depth depth = Depth::With);
    /// Resolves the rows from `top` to `bottom` of `multisampled`, of 4x, into `single`, which is left bound to draw
    /// into, within the scissor if it is on: each pixel the mean of its samples. A multisampled texture is resolved by
    /// a program of ours, which leaves the rest of the draw state as it was but for the program and the culling,
    /// depth, blending and offset switches that every draw sets; a renderbuffer by the driver.
    void resolve(const Framebuffer& multisampled, const Framebuffer& single, int top, int bottom);
    /// The program of the resolve, built in the current context the first time; null where it cannot be built.
    QOpenGLShaderProgram* resolveProgram();
    /// The driver holds the storage of the picture that the resolve last read until a draw reads another: a resolve
    /// of a few pixels lets the multisampled framebuffer's go, before it is freed.
    void letResolveSourceGo();
    /// Has the pages of the heap that the next `count` blocks of up to `bytes` each are likely to take made on several
    /// threads, where the software renderer would make them one after the other as it clears its new storage; the
    /// block returned is to be freed once that storage is made, or with it.
    static void* makeHeapPagesAhead(size_t bytes, int count);
    /// Makes the multisampled framebuffer if it is not held, and keeps it for a while from now.
    bool holdMultisampled();
    /// Gives the multisampled framebuffer back, unless a pass is drawing into it.
    void releaseMultisampled();
    /// Whether a pass draws into a framebuffer now.
    bool passOpen();
    /// Whether the spare framebuffer is there; has the copier make it if not.
    bool haveSpare();

    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    /// The context is the one readied ahead, which is taken over at the first pass: until then only the size of
    /// the framebuffers is kept, and passed on to the thread that readies them.
    bool m_awaitingReadied = false;
    /// A program for one kind of draw, and where it keeps what changes from call to call.
    struct Program
    {
        std::unique_ptr<QOpenGLShaderProgram> program;
        int viewProjection = -1, viewport = -1, screenSpace = -1;
    };
    static constexpr int kTextured = 1, kBlended = 2, kProgramKinds = 4;
    Program m_programs[kProgramKinds];
    Program* m_bound = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> m_resolve;
    bool m_resolveFailed = false;
    QOpenGLExtraFunctions* m_gl = nullptr;
    unsigned m_array = 0, m_buffer = 0, m_indexBuffer = 0;
    /// How many bytes the storage of the vertex and index buffers holds, where it is kept from draw to draw.
    struct KeptStorage
    {
        size_t vertexBytes = 0, indexBytes = 0;
    };
    KeptStorage m_kept;
    bool m_software = false;
    QString m_rendererName;
    QSize m_size;
    Framebuffer m_multisampled;
    using HeldBlock = std::unique_ptr<void, void (*)(void*)>;
    HeldBlock m_multisampledHeld{nullptr, std::free}; ///< freed with the storage of the multisampled framebuffer
    Framebuffer m_single;
    /// The framebuffer that holds a motion's picture left unread while the next pass is drawn into `m_single`. The
    /// copier makes its storage at the first motion and again after each change of size; it is kept meanwhile.
    Framebuffer m_spare;
    bool m_spareAsked = false; ///< the copier was asked for its storage and it was not taken yet
    /// Copies the picture left unread while the next pass is drawn; made at the first motion, for the renderer's life.
    std::unique_ptr<FrameCopier> m_copier;
    bool m_unread = false;
    const uchar* m_unreadInto = nullptr; ///< the image that the copier copies the picture into
    std::unique_ptr<QTimer> m_multisampledKept;
    bool m_passMultisampled = false;
    bool m_clearDue = false; ///< the pass begun is not cleared yet
    bool m_passOpaque = true;
    std::vector<Batch> m_opaque;
    std::vector<Batch> m_blended;
    std::vector<Storage> m_storageOpaque, m_storageBlended;
    static constexpr uint32_t kNoSlot = ~0u;
    /// Geometries asked for and not yet put into their batches, and what each one puts there.
    std::vector<Job> m_jobs;
    std::vector<Collected> m_collected;
    size_t m_collecting = 0; ///< jobs given to the helpers so far
    std::function<void(size_t, size_t)> m_collect;
    /// One for each thread that collects.
    std::vector<Scratch> m_scratch;
    std::unique_ptr<Crew> m_crew;
    std::unordered_map<uint64_t, Placement> m_textures;
    std::vector<Page> m_pages;
    /// A picture put on a page and not yet sent there: its DIB, which stays as it is during the pass, and its levels,
    /// the first made as it was put there.
    struct Unsent
    {
        std::span<const uint8_t> dib;
        std::array<QImage, kSharedLevels + 1> levels;
        QPoint corner; ///< of its cell, border included
        unsigned page = 0;
    };
    std::vector<Unsent> m_unsent;
    QImage m_overlay;
    /// Counts every change of what the textures hold.
    uint64_t m_textureGeneration = 0;
    QRect m_segmentViewport;
    /// The still pass that may be read from the pass drawn ahead: its clear and draws are held back until its end.
    bool m_holdingBack = false;
    QColor m_background;
    std::vector<Segment> m_heldBack;
    Ahead m_ahead;
    Framebuffer m_aheadPicture; ///< the pass drawn ahead, resolved
    bool m_lastAhead = false;
    bool m_bandDue = false;
    /// How far still passes have had the renderer ready the draws of a motion: the clear of a band, and the draws of
    /// the batches of a pass, in their order.
    struct MotionPrepared
    {
        bool bandClear = false;
        size_t draws = 0;
        bool done = false;
    };
    MotionPrepared m_motionPrepared;
    /// How many parts of the warm-up were drawn, while the renderer was readied ahead.
    int m_warmedUp = 0;
    /// The renderer was taken over before its warm-up readied the draws of a motion: its first pass leaves them to
    /// the passes after it, since building them would hold up the first frame that the view shows.
    bool m_motionLeftToLater = false;
};

} // namespace cubelume
