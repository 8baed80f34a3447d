#pragma once

// The pictures that 3D objects show. Each picture is one texture of its own size, mapped whole; the texture keeps
// a copy of its record and of its pixels, so that it can be uploaded again whenever the OpenGL context is rebuilt.
// The pixels are kept once, as the caller's DIB (shared with the caller when it hands over their owner, else
// copied); the picture for an upload is made from them when it is asked for.
// Textures are made and released on any thread under the engine lock; the renderer uploads and frees them on the
// user-interface thread at its next draw.

#include "engine/object.h"

#include <cubelume/records.h>

#include <platform/result.h>

#include <QImage>

#include <map>
#include <memory>
#include <vector>

namespace cubelume {

/// Names a texture; 0 is none.
using TextureId = uint32_t;

class CQBTexture : public CQBObject
{
public:
    /// `image.pDib` must be a picture that `ImageFromDib` reads. With `image.pDibOwner` the texture keeps the
    /// caller's bytes, else `dib` holds its own copy of them.
    CQBTexture(TextureId id, uint64_t serial, const QBIMAGE& image, std::vector<uint8_t> dib);

    TextureId GetId() const { return m_id; }
    uint64_t GetSerial() const { return m_serial; }
    /// Has the processor fetch what drawing the texture reads.
    void FetchAhead() const { __builtin_prefetch(&m_serial); }
    /// The record the texture was made from; its `pDib` points to the bytes that the texture keeps.
    const QBIMAGE& GetImage() const { return m_image; }
    /// The pixels as a 32-bit picture, made anew at each call.
    QImage GetPicture() const;
    /// The size of the picture as it is to be shown (`nWidth`, `nHeight`).
    int GetImageWidth() const { return m_image.nWidth; }
    int GetImageHeight() const { return m_image.nHeight; }

    /// The texture coordinates of the picture's corners; the whole texture unless an owner says otherwise.
    void GetUV(float* u0, float* v0, float* u1, float* v1) const;
    void SetUV(float u0, float v0, float u1, float v1);

private:
    TextureId m_id;
    uint64_t m_serial;
    std::vector<uint8_t> m_dib;
    QBIMAGE m_image;
    float m_uv[4] = {0, 0, 1, 1};
};

class CQBTextureManager : public CQBObject
{
public:
    /// `released` collects the serials of released textures for the renderer.
    explicit CQBTextureManager(std::vector<uint64_t>& released);
    ~CQBTextureManager() override;

    /// Copies the record and its picture. 0x80A40003 for a null argument, 0x80A50003 for a picture that cannot be
    /// read.
    HRESULT AddTexture(const QBIMAGE* image, TextureId* id);
    /// `E_INVALIDARG` when there is no such texture.
    HRESULT ReleaseTexture(TextureId id);
    void ReleaseAll();
    CQBTexture* FindTexture(TextureId id);
    size_t GetCount() const { return m_textures.size(); }

    template <class Function>
    void ForEach(Function function)
    {
        for (auto& [id, texture] : m_textures)
            function(*texture);
    }

private:
    std::map<TextureId, std::unique_ptr<CQBTexture>> m_textures;
    /// The same textures by id, for the scene walk, which looks each one up for every frame that shows it.
    std::vector<CQBTexture*> m_byId;
    std::vector<uint64_t>& m_released;
    TextureId m_lastId = 0;
    uint64_t m_nextSerial = 1;
};

} // namespace cubelume
