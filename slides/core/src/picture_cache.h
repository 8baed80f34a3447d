#pragma once

// The pictures that a frame shows, decoded upright and at reduced size. Only those that are asked for stay: the
// caller drops the rest once a frame no longer needs them. One thread at a time.

#include <QImage>
#include <QSize>
#include <QString>

#include <map>
#include <vector>

namespace slidecorex {

struct ShownPicture
{
    QImage image;
    /// The size of the upright picture in the file, whose pixels the regions count.
    QSize original;
};

class PictureCache
{
public:
    /// Pictures are kept no larger than needed to fill `frame` twice over, which a zoom may ask for.
    PictureCache(QSize frame, QString errorPicture);

    const ShownPicture& picture(const QString& path);
    /// Keeps only these pictures.
    void keepOnly(const std::vector<QString>& paths);
    size_t count() const { return m_pictures.size(); }

private:
    ShownPicture load(const QString& path) const;
    const ShownPicture& errorPicture();

    QSize m_limit;
    QString m_errorPath;
    std::map<QString, ShownPicture> m_pictures;
    ShownPicture m_error;
};

/// The panel drawn for a file that cannot be read when no error picture is set.
QImage ErrorPanel(QSize size);

} // namespace slidecorex
