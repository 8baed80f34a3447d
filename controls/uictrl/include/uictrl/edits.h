#pragma once

// One-line edits. They belong to their parent widget and to the user-interface thread.

#include <platform/color.h>
#include <platform/export.h>

#include <QLineEdit>

#include <cstdint>

/// An edit with colours of its own that reports when the user finishes a line with Return.
class PICTAVO_API CQMEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CQMEdit(QWidget* parent = nullptr);

    /// Sets the colours of the text and of the background.
    void SetColor(COLORREF text, COLORREF background);

signals:
    /// Return was released. A Return that ends a conversion of the input method is not reported.
    void returnReleased();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_composing = false;
    bool m_returnBelongsToInputMethod = false;
};

/// An edit that takes only the characters of a number, whether typed, pasted or dropped. It beeps at the others.
class PICTAVO_API CNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int32_t kDecimal = 1; ///< Digits and ".".
    static constexpr int32_t kDigits = 2;  ///< Digits alone.
    static constexpr int32_t kSigned = 3;  ///< Digits and "-".

    explicit CNumEdit(QWidget* parent = nullptr);

    /// Chooses the accepted characters. Any other mode takes no character, and does not beep.
    void SetMode(int32_t mode) { m_mode = mode; }
    /// The mode; `kDecimal` at first.
    int32_t GetMode() const { return m_mode; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The characters of `text` that the mode takes; beeps once when it refuses any.
    QString filtered(const QString& text) const;
    void insertFiltered(const QString& text);

    int32_t m_mode = kDecimal;
};
