#pragma once

// The view's link to the clipboard for files: a cut or copy puts local paths there as the file managers read them
// (`text/uri-list`, with their cut markers), and a paste reads what a file manager or the view itself put there. The
// link remembers whether its own files still stand on the clipboard and says when another program has replaced
// them. For the user-interface thread.

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <optional>

class QMimeData;

namespace trevant {

/// What a paste is to do with the files.
enum DropEffect : uint32_t {
    kDropEffectCopy = 1,
    kDropEffectMove = 2,
};

/// Files on the clipboard or in a drag.
struct ClipboardFiles
{
    QStringList paths;
    uint32_t effect = kDropEffectCopy;
};

/// The formats of a file list: `text/uri-list`, and the cut markers of both desktops.
QMimeData* MakeFileMimeData(const QStringList& paths, uint32_t effect);

/// The local files of `data`, and whether they were cut; nothing when it holds no local file.
std::optional<ClipboardFiles> ReadFileMimeData(const QMimeData* data);

class CFileClipboard : public QObject
{
    Q_OBJECT

public:
    CFileClipboard();
    ~CFileClipboard() override;

    /// Puts `paths` on the clipboard. 0; ERROR_INVALID_PARAMETER for another effect or no path. The point is kept
    /// for the paste that reads it back.
    uint32_t SetFiles(uint32_t effect, QPoint point, const QStringList& paths);

    /// The files on the clipboard; nothing when it holds none (11 as the thread's last error).
    std::optional<ClipboardFiles> GetFiles() const;

    /// Whether the clipboard offers at least one local file.
    static bool HasClipboardFiles();
    static void ClearSystemClipboard();

    /// Whether the files that this link put there still stand on the clipboard.
    bool IsOwner() const;
    /// Empties the clipboard when it still holds this link's files.
    void ClearOwn();

signals:
    /// Another program has replaced this link's files, for instance after pasting a cut.
    void replaced();

private:
    void OnChanged();

    bool m_setting = false;
    bool m_own = false;
};

} // namespace trevant
