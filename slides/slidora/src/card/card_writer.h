#pragma once

// Puts the slide show on a memory card for a camera to play: in copy mode every slide becomes a 640 × 480 JPEG in the
// card's slide folder, in reference mode the pictures already lie on the card in its camera folders; either way the
// auto-play file then lists them. The card holds its earlier show or the new one whole at every moment, so a write
// that fails, is cancelled or is cut short leaves the earlier show as it was. Also reads a card's show back. For the
// user-interface thread; the pictures are converted on a worker while a progress window shows.

#include "autoplay_file.h"

#include "slides/slide_list.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace slidora {

class CardWriter
{
    Q_DECLARE_TR_FUNCTIONS(CardWriter)

public:
    /// `sound` is the show's background sound, which a card show cannot have; `nameType` chooses the auto-play file.
    CardWriter(QWidget* owner, SlideList& slides, QString sound, int nameType);

    /// Copy mode: asks which card when there are several.
    bool writeShow();
    /// Reference mode: the card that holds every slide.
    bool writeAutoPlayOnly();

    /// Writes the auto-play file of the slides on the card mounted at `card` and puts the show in place; false, with a
    /// message unless it was cancelled, when it could not take the earlier show's place.
    bool writeAutoPlayFile(const QString& card);

    /// The card to read from or write to: the only one, or the one that the user chooses; empty for none, after
    /// message `kNoCardFound` when there is no card at all.
    static QString ChooseCard(QWidget* owner, const QString& title = {}, const QString& prompt = {});

    /// The jobs of the auto-play file `name` on the card, with their pictures' full paths; none, after a message that
    /// the card holds no such show when the file cannot be opened, or after a message of its own when it names no
    /// picture or cannot be read to its end.
    static std::optional<std::vector<AutoPlayEntry>> ReadShow(QWidget* owner, const QString& card, const QString& name);

private:
    /// The common checks of both modes: a card, and no more slides than a file can list or the user agrees.
    bool askAboutLength();
    bool confirmOverwrite(const QString& card);
    /// Finishes or clears what a write that was cut short left on the card; false, after its message, when it fails.
    bool finishEarlierWrite(const QString& card);
    /// Converts every slide into the card's work folder; false when the write may not go on.
    bool writeCardImages(const QString& card, bool* exifFailed);
    /// Whether every slide lies on one card of `cards`, which it gives.
    QString findCommonCard(const QStringList& cards);
    bool validateCardPictures(const QString& card);
    void clearCopies();

    QWidget* m_owner;
    SlideList& m_slides;
    QString m_sound;
    QString m_autoPlayName;
    std::vector<QString> m_copies; ///< the card copy of each slide, empty for a slide that was not copied
};

} // namespace slidora
