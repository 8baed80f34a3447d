#pragma once

// A 3D object of the scene: a geometry of the device, an optional picture, a place, turn and scale, and a place in
// a tree of objects whose transforms are combined. Sheets, frames, tag plates and planes derive from it. It holds only
// ids; the device owns what they name.

#include "device/texture.h"
#include "engine/object.h"
#include "math/matrix.h"
#include "model/mesh.h"

#include <cubelume/records.h>

#include <platform/records.h>
#include <platform/result.h>

#include <QPoint>

namespace cubelume {

class CQBDevice;
class CQBGeometry;

/// What `CQB3DSprite::HitTest` finds.
enum HitResult : uint16_t {
    kMiss = 0,
    kHit = 1,
    kHitFailed = 0xFFFF,
};

inline constexpr uint32_t kNoGeometry = 0xFFFFFFFF;

class CQB3DSprite : public CQBObject
{
public:
    CQB3DSprite();
    ~CQB3DSprite() override;

    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    void SetUserWord(uint32_t value) { m_userWord = value; }
    virtual uint32_t GetUserWord() const { return m_userWord; }

    const Vector3& SetPosition(float x, float y, float z);
    const Vector3& SetScale(float x, float y, float z);
    /// Angles in radians; the object turns about z first, then y, then x.
    void SetRotation(float x, float y, float z);
    const Vector3& GetPosition() const { return m_position; }
    const Vector3& GetRotation() const { return m_rotation; }
    const Vector3& GetScale() const { return m_scale; }
    const Matrix& GetRotationMatrix() const { return m_rotationMatrix; }
    const Matrix& GetWorldMatrix() const { return m_world; }
    /// The matrix that the object is drawn with: its own, then its parents'.
    const Matrix& GetCombinedMatrix() const { return m_combined; }

    /// Binds the object to a geometry and copies its model's box.
    void SetGeometry(const CQBGeometry* geometry);
    uint32_t GetGeometryId() const { return m_geometryId; }
    const BoundingBox& GetBoundingBox() const { return m_box; }

    /// Releases what the object had, takes the geometry (or makes its own for `kNoGeometry`) and the picture of
    /// `image`, or calls `OnNoImage` without one.
    virtual HRESULT Setup(CQBDevice* device, uint32_t geometryId, const QBIMAGE* image, const void* extra);
    /// Releases the picture it made and its geometry, and leaves its tree.
    virtual HRESULT Release(CQBDevice* device);
    /// Takes a picture (which the object then releases), or releases the one it has for null.
    virtual HRESULT SetTexture(CQBTexture* texture, CQBDevice* device);
    TextureId GetTextureId() const { return m_textureId; }

    /// Rebuilds the world matrix and combines it with `parent`; then the children with this object's matrix and
    /// the following siblings with `parent`. The world matrix is rebuilt only once its place, turn or scale changed.
    void UpdateTransform(const Matrix* parent);
    bool IsUpToDate() const { return !m_dirty; }
    void SetUpToDate() { m_dirty = false; }

    /// Everything that places an object, kept so that it can be put back exactly.
    struct Stance
    {
        CQB3DSprite* sprite;
        Matrix rotationMatrix, world, combined;
        Vector3 rotation, position, scale;
        bool dirty;
    };
    /// Adds the stances of the object, its children and its following siblings: all that `UpdateTransform` changes.
    void KeepStances(std::vector<Stance>& into);
    static void RestoreStances(const std::vector<Stance>& kept);

    /// What a walk over many objects has the processor fetch for an object a few steps before it reaches it: the
    /// objects, their geometries and their models lie apart in memory. Each step reads what the one before fetched
    /// (the object, then its geometry and its texture, then with `model` its model).
    void FetchAhead() const;
    void FetchGeometryAhead(CQBDevice& device, bool model) const;

    /// Binds its picture, puts its geometry at the combined matrix and draws it. `S_FALSE` when invisible.
    virtual HRESULT Draw(CQBDevice* device);
    /// Puts the geometry at the combined matrix without drawing it.
    HRESULT Transform(CQBDevice* device);
    /// The screen rectangle of the vertices as of now; an empty rectangle without vertices.
    HRESULT GetScreenRect(Rect* rect, CQBDevice* device);
    /// Whether `point` lies on the object as it was last transformed, with the depth of the nearest hit (1.0 for none).
    virtual HitResult HitTest(CQBDevice* device, QPoint point, float* depth);

    // The tree
    CQB3DSprite* GetParent() const { return m_parent; }
    CQB3DSprite* GetFirstChild() const { return m_firstChild; }
    CQB3DSprite* GetNext() const { return m_next; }
    CQB3DSprite* GetPrevious() const { return m_previous; }
    void SetParent(CQB3DSprite* parent);
    void SetFirstChild(CQB3DSprite* child);
    void InsertNext(CQB3DSprite* sibling);
    void AppendSibling(CQB3DSprite* object);
    void Unlink();

protected:
    /// Hooks of derived classes: how a picture is mapped, what an object without a picture shows, and the geometry
    /// that an object makes for itself.
    virtual HRESULT ApplyTexture(CQBTexture*, CQBGeometry*) { return S_OK; }
    virtual HRESULT OnNoImage(CQBDevice*, const void*) { return S_OK; }
    virtual HRESULT CreateOwnGeometry(CQBDevice*, const void*) { return S_OK; }

    bool m_visible = true;
    bool m_dirty = true;
    TextureId m_textureId = 0;
    bool m_ownTexture = false;
    uint32_t m_geometryId = kNoGeometry;
    uint32_t m_userWord = 0;

private:
    CQB3DSprite* m_parent = nullptr;
    CQB3DSprite* m_firstChild = nullptr;
    CQB3DSprite* m_next = nullptr;
    CQB3DSprite* m_previous = nullptr;

    Matrix m_rotationMatrix = Matrix::Identity();
    Matrix m_world = Matrix::Identity();
    Matrix m_combined = Matrix::Identity();
    BoundingBox m_box;
    Vector3 m_rotation;
    Vector3 m_position;
    Vector3 m_scale{1, 1, 1};
    bool m_worldStale = true; ///< m_world is not yet made from the place, turn and scale
};

} // namespace cubelume
