#pragma once

// Fonts of the texts that the engine draws, described field by field and made on demand. Heights follow the
// system's convention: a negative height is the size of the characters in pixels, a positive one the height of a
// line. All sizes are logical pixels.

#include "engine/object.h"

#include <platform/result.h>

#include <QFont>
#include <QString>

#include <optional>

namespace cubelume {

class CQBFont : public CQBObject
{
public:
    CQBFont();

    /// Stores the sizes; the font is made anew at its next use.
    void SetSize(int height, int width);
    int GetHeight() const { return m_height; }
    void SetWeight(int weight);
    int GetWeight() const { return m_weight; }
    void SetItalic(bool italic);
    void SetUnderline(bool underline);
    void SetFaceName(const QString& face);
    const QString& GetFaceName() const { return m_face; }
    /// Tenths of a degree, counter-clockwise.
    void SetEscapement(int escapement);
    int GetEscapement() const { return m_escapement; }

    /// Makes the font from the fields.
    virtual HRESULT Create();
    void DeleteHandle() { m_font.reset(); }
    bool HasHandle() const { return m_font.has_value(); }
    /// The font, made first when it does not exist yet.
    const QFont& GetFont();

protected:
    int m_height = 0;
    int m_width = 0;
    int m_escapement = 0;
    int m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    QString m_face;
    std::optional<QFont> m_font;
};

/// The application's font, at its own size unless one was set before.
class CQBGuiFont : public CQBFont
{
public:
    CQBGuiFont();
    HRESULT Create() override;
};

/// The height in pixels of the application font's characters.
int ApplicationFontHeight();

} // namespace cubelume
