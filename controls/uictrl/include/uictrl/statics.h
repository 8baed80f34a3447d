#pragma once

// Panels that only show something. They belong to their parent widget and to the user-interface thread.

#include <platform/color.h>
#include <platform/export.h>
#include <platform/result.h>
#include <uictrl/static_picture.h>

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

/// Shows a picture stretched over its whole area.
class PICTAVO_API CBitmapStatic : public QWidget
{
    Q_OBJECT

public:
    explicit CBitmapStatic(QWidget* parent = nullptr);

    /// Shows a picture file; see `StaticPicture::load`.
    HRESULT SetFileName(const QString& path);
    /// Shows a picture file with marked rectangles; see `StaticPicture::loadMarked`.
    HRESULT SetFileNameEx(const QString& path, const QString& marks);
    /// Gives up the pixels of a large picture that cannot be seen anyway; see `StaticPicture::shrink`.
    HRESULT ResizeBmpStatic(const QSize& size);
    /// Shows a histogram. Returns 0.
    HRESULT SetHistogram(const HistogramLevels& levels);

    /// Shows a picture that was decoded elsewhere.
    void setPicture(const StaticPicture& picture);
    /// The picture on show.
    const StaticPicture& picture() const { return m_picture; }

    /// Hands a notification of the slide show core to the receiver of `slideCoreNotified`, and returns its result.
    int64_t notifySlideCore(uint64_t wParam, int64_t lParam);

signals:
    /// For the parent window, which may answer in `result`.
    void slideCoreNotified(uint64_t wParam, int64_t lParam, int64_t& result);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pictureChanged();

    StaticPicture m_picture;
    QPixmap m_scaled;
};

/// A status line: a message in the inverse colours of a fixed background of 398 x 21 pixels.
class PICTAVO_API CVIsualStatus : public CBitmapStatic
{
    Q_OBJECT

public:
    explicit CVIsualStatus(QWidget* parent = nullptr);

    /// Shows `text`; the same text again costs nothing.
    void SetMassege(const QString& text);
    /// The message on show.
    QString GetMassege() const { return m_message; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_background;
    QString m_message;
};

/// A picture resource with one or two lines of text on it.
class PICTAVO_API CBitmapMessage : public QWidget
{
    Q_OBJECT

public:
    explicit CBitmapMessage(QWidget* parent = nullptr);

    /// Shows a resource (SVG, PNG or BMP) and takes its size. False when it is missing.
    bool SetBitmapID(const QString& resource);
    /// Sets the message. A line feed parts its two lines.
    void SetMessageString(const QString& text);
    /// Sets the picture and, when that exists, the message.
    bool SetInfoID(const QString& resource, const QString& text);
    /// Whether a message that is too wide gets a smaller font; on at first.
    void SetAutoFormat(bool on);
    /// Sets the number of lines, 1 at first, and returns the previous one.
    int SetTextLine(int lines);
    /// Takes the size of the picture.
    void SizeToContent();
    /// Draws the message into `area`.
    void TextOut(QPainter& painter, const QRect& area) const;

    /// Gives `window` the size of `bitmap`.
    static void SizeToContent(QWidget& window, const QPixmap& bitmap);
    /// The size of `bitmap` in logical pixels.
    static QSize GetXYSize(const QPixmap& bitmap);
    /// Whether `text` holds a line feed after its first character.
    static bool StrCRCut(const QString& text);
    /// Splits `text` at that line feed. Without one, `first` and `second` stay as they are.
    static bool StrCRCut(const QString& text, QString& first, QString& second);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_bitmap;
    QSize m_bitmapSize;
    QString m_message;
    bool m_autoFormat = true;
    int m_lines = 1;
};

/// An area of one colour, black at first.
class PICTAVO_API CColorStatic : public QWidget
{
    Q_OBJECT

public:
    explicit CColorStatic(QWidget* parent = nullptr);

    /// Sets the fill colour.
    void setColor(COLORREF color);
    /// The fill colour.
    COLORREF color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_color = 0;
};
