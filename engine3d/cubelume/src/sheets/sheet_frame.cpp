#include "sheets/sheet_frame.h"

#include "device/device.h"
#include "sheets/sheet_page.h"

#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cubelume {

namespace {

enum MeshId : uint32_t {
    kFrameMesh = 172,
    kFolderGridMesh = 213,
    kFolderListMesh = 289,
};

enum FrameSurface : uint32_t {
    kSurfaceBorder = 0,
    kSurfacePhoto = 1,
    kSurfaceFolderPanel = 2,
    kSurfaceFolderTop = 3,
};

constexpr HRESULT kRotationEnded = gfxm::Success(gfxm::Facility::Frame, gfxm::Reason(0x83));
constexpr HRESULT kMeshMissing = gfxm::Failure(gfxm::Facility::Frame, gfxm::Reason::NotFound);
constexpr HRESULT kTextureMissing = gfxm::Failure(gfxm::Facility::Frame, gfxm::Reason(0x05));

constexpr COLORREF kLabelColour = RGB(100, 230, 100);
constexpr uint32_t kLabelFormat = kTextBottom | kTextSingleLine | kTextNoPrefix | kTextEndEllipsis;
constexpr int kRotationFrames = 10;
/// The share of a frame's height that its rim takes at the bottom: the meshes' rims are 0.03 of 1.4.
constexpr double kRimShare = 0.03 / 1.4;

ColorValue FromColorRef(COLORREF colour, float alpha)
{
    return {RedOf(colour) / 255.0f, GreenOf(colour) / 255.0f, BlueOf(colour) / 255.0f, alpha};
}

COLORREF ToColorRefValue(const ColorValue& colour)
{
    return RGB(int(colour.r * 255), int(colour.g * 255), int(colour.b * 255));
}

float NonZero(float value)
{
    return std::fabs(value) < 0.00001f ? 1.0f : value;
}

/// The font of the names of the frames: the application's, at the size that the resource module gives.
class FrameLabelFont : public CQBFont
{
public:
    HRESULT Create() override
    {
        if (m_height == 0) {
            bool ok = false;
            const int height = trevantres::String(9029).toInt(&ok);
            m_height = ok && height != 0 ? height : -11;
        }
        return CQBFont::Create();
    }
};

} // namespace

CImagePlane::CImagePlane()
{
    SetClassName(QStringLiteral("CImagePlane"));
}

HRESULT CImagePlane::SetHalfSize(CQBDevice* device, float halfWidth, float halfHeight)
{
    if (!device)
        return E_POINTER;
    m_halfWidth = halfWidth;
    m_halfHeight = halfHeight;
    CQBGeometry* geometry = device->FindGeometry(m_geometryId);
    if (!geometry) {
        uint32_t id = 0;
        if (const HRESULT hr = device->Geometries().Create(&geometry, &id); FAILED(hr))
            return hr;
        m_geometryId = id;
        geometry->SetVertexOps(kOpTransform);
    }
    const uint32_t colour = VertexColour();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (CQBTexture* texture = device->FindTexture(m_textureId))
        texture->GetUV(&u0, &v0, &u1, &v1);
    // Bottom left, top left, bottom right, top right: clockwise as the camera sees it.
    std::vector<Vertex> vertices{
        {-halfWidth, -halfHeight, 0, 0, 0, -1, colour, u0, v1},
        {-halfWidth, halfHeight, 0, 0, 0, -1, colour, u0, v0},
        {halfWidth, -halfHeight, 0, 0, 0, -1, colour, u1, v1},
        {halfWidth, halfHeight, 0, 0, 0, -1, colour, u1, v0},
    };
    const HRESULT hr = geometry->CreateFromData(std::move(vertices), kFormatLit, kTriangleStrip);
    SetGeometry(geometry);
    return hr;
}

HRESULT CImagePlane::ApplyTexture(CQBTexture* texture, CQBGeometry* geometry)
{
    if (!texture || !geometry || !geometry->GetModel())
        return S_OK;
    CQBMesh& mesh = *geometry->GetModel();
    if (mesh.GetFormat() != kFormatLit)
        return S_OK;
    auto& vertices = mesh.GetVertices();
    if (vertices.size() < 4)
        return kTextureMissing;
    float u0, v0, u1, v1;
    texture->GetUV(&u0, &v0, &u1, &v1);
    vertices[0].u = u0, vertices[0].v = v1;
    vertices[1].u = u0, vertices[1].v = v0;
    vertices[2].u = u1, vertices[2].v = v1;
    vertices[3].u = u1, vertices[3].v = v0;
    for (Vertex& vertex : vertices)
        vertex.diffuse = VertexColour();
    mesh.Touch();
    return S_OK;
}

CCutPlane::CCutPlane()
{
    SetClassName(QStringLiteral("CCutPlane"));
}

HRESULT CCutPlane::Draw(CQBDevice* device)
{
    if (m_state == CUBELUME_FRAMECUT_OFF)
        return S_FALSE;
    return CImagePlane::Draw(device);
}

IdPool& FrameIds()
{
    static IdPool pool;
    return pool;
}

void CSheetFrame::Rechain()
{
    Unlink();
    SetFirstChild(&m_picture);
}

CQBFont& CSheetFrame::LabelFont()
{
    static FrameLabelFont font;
    return font;
}

CSheetFrame::CSheetFrame(CSheetPage* page, uint32_t id) : m_page(page), m_frameId(id), m_label(&LabelFont())
{
    SetClassName(QStringLiteral("CSheetFrame"));
    m_label.SetTextColor(kLabelColour);
    m_label.SetFormat(kLabelFormat, true);
}

CSheetFrame::~CSheetFrame()
{
    FrameIds().Release(m_frameId);
}

HRESULT CSheetFrame::CreateOwnGeometry(CQBDevice* device, const void*)
{
    const uint32_t mesh = !m_folder ? kFrameMesh : m_list ? kFolderListMesh : kFolderGridMesh;
    uint32_t id = 0;
    if (const HRESULT hr = device->Geometries().CreateFromCachedLightWave(mesh, &id); FAILED(hr))
        return hr;
    m_geometryId = id;
    SetGeometry(device->FindGeometry(id));
    return S_OK;
}

HRESULT CSheetFrame::Create(CQBDevice* device, const QBIMAGE* image, bool list, const CellSize& cell,
                            CUBELUME_THUMBNAILMODE mode)
{
    if (!device)
        return gfxm::kPageBadArgument;
    Release(device);
    m_list = list;
    m_folder = image && image->bFolder;
    m_pictureWidth = image ? std::max(1, image->nWidth) : 1;
    m_pictureHeight = image ? std::max(1, image->nHeight) : 1;
    if (const HRESULT hr = CreateOwnGeometry(device, nullptr); FAILED(hr))
        return hr;
    CQBGeometry* geometry = device->FindGeometry(m_geometryId);
    CQBMesh* mesh = geometry ? geometry->GetModel() : nullptr;
    if (!mesh || !mesh->GetMaterial(kSurfaceBorder))
        return kMeshMissing;
    if (m_folder) {
        for (uint32_t surface : {kSurfaceFolderPanel, kSurfaceFolderTop})
            if (Material* material = mesh->GetMaterial(surface)) {
                material->emissive = material->diffuse;
                material->diffuse = {};
            }
        mesh->Touch();
    }
    m_frameColour = ToColorRefValue(mesh->GetMaterial(kSurfaceBorder)->diffuse);
    if (!m_folder)
        if (Material* photo = mesh->GetMaterial(kSurfacePhoto)) {
            // Dark enough behind the picture for its green name to be read.
            photo->diffuse = {0.3f, 0.3f, 0.3f, photo->diffuse.a};
            mesh->Touch();
        }

    // The picture, from a copy of the caller's pixels.
    if (image && !image->pDib.empty()) {
        TextureId texture = 0;
        if (const HRESULT hr = device->AddTexture(image, &texture); FAILED(hr))
            return hr;
        m_picture.SetTexture(device->FindTexture(texture), device);
    }
    m_picture.SetPosition(0, 0, -0.05f);
    m_cut.SetPosition(0, 0, -0.15f);
    m_cut.SetCutState(CUBELUME_FRAMECUT_OFF);
    SetFirstChild(&m_picture);
    m_picture.InsertNext(&m_cut);
    Fit(device, cell, mode);

    if (image) {
        m_image = *image;
        m_image.pDib = {};
        m_image.pDibOwner.reset();
        m_hasImage = true;
        m_labelText = image->szDisplayName;
        m_hidePicture = image->bNoPicture;
    }
    m_label.SetText(m_labelText);
    m_rotating = false;
    m_rotateOffset = 0;
    ApplyRotation();
    SetSelected(device, m_selected);
    return S_OK;
}

void CSheetFrame::Fit(CQBDevice* device, const CellSize& cell, CUBELUME_THUMBNAILMODE mode)
{
    CQBGeometry* geometry = device->FindGeometry(m_geometryId);
    if (!geometry || !geometry->GetModel() || geometry->GetVertexCount() == 0)
        return;
    // A square of the frame's side, then stretched to take in the name's line too.
    const BoundingBox box = geometry->GetModelBoundingBox();
    const float side = std::min(cell.frameWidth, cell.frameHeight);
    geometry->ScaleModel(side / NonZero(box.max.x - box.min.x), side / NonZero(box.max.y - box.min.y), 1);
    const BoundingBox square = geometry->GetModelBoundingBox();
    geometry->ScaleModel(1, cell.cellHeight / NonZero(square.max.y - square.min.y), 1);
    SetGeometry(geometry);
    FitPicture(device, cell, mode);

    CQBGeometry* own = device->FindGeometry(m_geometryId);
    const BoundingBox fitted = own->GetModelBoundingBox();
    m_cut.SetHalfSize(device, 0.96f * (fitted.max.x - fitted.min.x) / 2, 0.96f * (fitted.max.y - fitted.min.y) / 2);
}

void CSheetFrame::FitPicture(CQBDevice* device, const CellSize& cell, CUBELUME_THUMBNAILMODE mode)
{
    float halfWidth = NonZero(0.8f * 0.5f * cell.frameWidth);
    float halfHeight = NonZero(0.8f * 0.5f * cell.frameHeight);
    if (m_pictureWidth > m_pictureHeight)
        halfHeight *= float(m_pictureHeight) / float(m_pictureWidth);
    else if (m_pictureHeight > m_pictureWidth)
        halfWidth *= float(m_pictureWidth) / float(m_pictureHeight);
    if (m_folder)
        halfHeight = 0.4f * cell.frameHeight;
    m_picture.SetHalfSize(device, halfWidth, halfHeight);
    float lift = 0;
    if (m_folder && mode == CUBELUME_THUMBNAILMODE_GRID) {
        // The picture sits on the folder's panel, which lies above the frame's middle.
        CQBGeometry* geometry = device->FindGeometry(m_geometryId);
        const CQBMesh* mesh = geometry ? geometry->GetModel() : nullptr;
        const auto* indices = mesh ? mesh->GetSurfaceIndices(kSurfaceFolderPanel) : nullptr;
        if (indices && !indices->empty()) {
            float low = 1e30f, high = -1e30f;
            for (uint16_t index : *indices)
                if (index < mesh->GetCount()) {
                    low = std::min(low, mesh->GetVertices()[index].y);
                    high = std::max(high, mesh->GetVertices()[index].y);
                }
            const float panelMiddle = (low + high) / 2;
            lift = panelMiddle;
        }
    }
    m_picture.SetPosition(0, lift, -0.05f);
}

HRESULT CSheetFrame::Release(CQBDevice* device)
{
    if (!device)
        return gfxm::kPageBadArgument;
    const HRESULT own = CQB3DSprite::Release(device);
    const HRESULT picture = m_picture.Release(device);
    const HRESULT cut = m_cut.Release(device);
    m_rotating = false;
    m_rotateStep = 0;
    m_rotateAccum = 0;
    m_rotateOffset = 0;
    m_picture.SetRotation(0, 0, 0);
    return FAILED(cut) ? cut : FAILED(picture) ? picture : own;
}

void CSheetFrame::SetSelected(CQBDevice* device, bool selected)
{
    m_selected = selected;
    CQBGeometry* geometry = device ? device->FindGeometry(m_geometryId) : nullptr;
    CQBMesh* mesh = geometry ? geometry->GetModel() : nullptr;
    Material* material = mesh ? mesh->GetMaterial(kSurfaceBorder) : nullptr;
    if (!material)
        return;
    if (selected) {
        material->diffuse = FromColorRef(0x0000FF, 0);
        material->emissive = {0.3f, 0.3f, 0.3f, 1};
    } else {
        material->diffuse = FromColorRef(m_frameColour, 0);
        material->emissive = {0, 0, 0, 1};
    }
    mesh->Touch();
}

void CSheetFrame::SetCut(CUBELUME_FRAMECUT state)
{
    m_cut.SetCutState(state);
}

void CSheetFrame::SetInfoBlock(const PROPERTY_INFO& block)
{
    if (std::holds_alternative<PictureProperties>(block) || std::holds_alternative<MovieProperties>(block))
        m_infoBlock = block;
}

void CSheetFrame::StartRotation(int angle)
{
    m_rotating = true;
    m_rotateStep = (std::abs(angle) / 10) * (angle > 0 ? -1 : 1);
    m_rotateOffset = 0;
}

HRESULT CSheetFrame::Process(uint32_t frame)
{
    if (!m_rotating)
        return S_OK;
    HRESULT result = S_OK;
    m_rotateOffset = static_cast<int>(frame + 1) * m_rotateStep;
    if (frame >= kRotationFrames) {
        m_rotateAccum += kRotationFrames * m_rotateStep;
        m_rotating = false;
        m_rotateOffset = 0;
        result = kRotationEnded;
    }
    ApplyRotation();
    return result;
}

void CSheetFrame::ApplyRotation()
{
    m_picture.SetRotation(0, 0, float(m_rotateAccum + m_rotateOffset) * std::numbers::pi_v<float> / 180);
}

void CSheetFrame::FetchAhead() const
{
    CQB3DSprite::FetchAhead();
    m_picture.FetchAhead();
}

void CSheetFrame::FetchGeometryAhead(CQBDevice& device, bool model) const
{
    CQB3DSprite::FetchGeometryAhead(device, model);
    m_picture.FetchGeometryAhead(device, model);
}

HRESULT CSheetFrame::DrawFrame(CQBDevice* device, bool withPicture)
{
    if (!IsVisible())
        return S_FALSE;
    device->SetDepthBias(0);
    HRESULT result = CQB3DSprite::Draw(device);
    if (withPicture && !m_hidePicture && m_picture.GetTextureId() != 0) {
        device->SetDepthBias(1);
        const HRESULT picture = m_picture.Draw(device);
        if (SUCCEEDED(result))
            result = picture;
        device->SetDepthBias(0);
    }
    return result;
}

HRESULT CSheetFrame::DrawCut(CQBDevice* device)
{
    if (!IsVisible())
        return S_FALSE;
    return m_cut.Draw(device);
}

HitResult CSheetFrame::HitTest(CQBDevice* device, QPoint point, float* depth)
{
    return CQB3DSprite::HitTest(device, point, depth);
}

Rect CSheetFrame::LabelRect(CQBDevice* device)
{
    Rect rect;
    if (FAILED(GetScreenRect(&rect, device)) || rect.isEmpty())
        return {};
    const int narrow = static_cast<int>(rect.width() * 0.05);
    // The name stands on the rim with a pixel between them, so that no letter crosses it.
    const int rim = static_cast<int>(std::ceil(rect.height() * kRimShare)) + 1;
    return {rect.left + narrow, rect.top, rect.right - narrow, rect.bottom - rim};
}

Rect CSheetFrame::PictureRect(CQBDevice* device)
{
    Rect rect;
    if (FAILED(m_picture.GetScreenRect(&rect, device)))
        return {};
    return rect;
}

HRESULT CSheetFrame::DrawLabel(QPainter& painter, CQBDevice* device)
{
    const Rect rect = LabelRect(device);
    if (rect.isEmpty())
        return S_FALSE;
    m_label.SetRect(rect);
    m_label.SetText(m_labelText);
    return m_label.Draw(painter);
}

} // namespace cubelume
