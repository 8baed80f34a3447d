#pragma once

#include "conversation.h"
#include "texts.h"

#include <platform/folders.h>

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace fileops {

/// What a card pass does with the files that it takes.
enum class CardMode {
    Pictures, ///< supported pictures become camera JPEG files "IMGAnnnn.JPG"
    Movies,   ///< ".asf" movies become "MOLnnn.ASF"
};

/// What the card pass asks of its window. Called on the pass's thread.
class CardConversation
{
public:
    virtual ~CardConversation() = default;

    virtual void tell(const QString& text, const QString& caption, QMessageBox::Icon icon) = 0;
    /// The file in hand.
    virtual void showFile(const QString& name) = 0;
    /// Runs the DV-camera converter, which has dialogs of its own; gives its result and the last error.
    virtual std::pair<int32_t, int32_t> convert(const QString& source, const QString& target) = 0;
};

/// Which pass, if any, the sources need on their way to `folder`.
std::optional<CardMode> CardModeFor(const QString& folder, const QStringList& sources);

/// Copies pictures or movies into a camera folder of a memory card under the names that cameras give, pictures with
/// a thumbnail of 160 x 120. It always copies, also for a move. The sources that it does not take are left for the
/// ordinary copy. Runs on one thread; `cancel` may be called from any.
class CardPass
{
public:
    CardPass(Kind kind, CardMode mode, const QString& folder, QStringList sources, CardConversation& conversation);

    /// False when the pass ended cancelled: by the user, or because a file failed.
    bool run();
    void cancel() { m_state = kCancelled; }

    const DonePairs& done() const { return m_done; }
    /// The sources that the pass did not take.
    const QStringList& remaining() const { return m_remaining; }

private:
    enum class Handled { Done, Dropped, Cancelled };

    Handled copyPicture(const QString& source);
    Handled copyMovie(const QString& source);
    /// Copies `file` under the next free camera name; `makeName` gives one, and `extension` ends it.
    Handled copyUnderCameraName(const QString& source, const QString& file, const QString& extension,
                                const std::function<HRESULT(const QStringList&, QString&)>& makeName);
    /// A file that a camera can show, made from `source`: the source itself where it already is one. Empty when the
    /// picture cannot be read.
    QString cardReadyCopy(const QString& source);

    const Kind m_kind;
    const CardMode m_mode;
    const QString m_folder;
    const QStringList m_sources;
    CardConversation& m_conversation;

    std::atomic<int> m_state = kRunning;
    std::unique_ptr<platform::ScratchFolder> m_scratch;
    DonePairs m_done;
    QStringList m_remaining;
    QStringList m_dropped;
};

/// Runs the DV-camera converter on one picture: its result, and the last error that it left.
std::pair<int32_t, int32_t> ConvertWithDvstillo(const QString& source, const QString& target);

} // namespace fileops
