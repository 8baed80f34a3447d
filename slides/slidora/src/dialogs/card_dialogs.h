#pragma once

// The choice of a memory card among several (4300) and the choice of what the save command makes of the show (4400).
// For the user-interface thread.

#include "resource_dialog.h"

#include <QStringList>

namespace slidora {

class CardChoiceDialog : public ResourceDialog
{
public:
    /// `cards` are the cards' mount points; the first is chosen at the start.
    CardChoiceDialog(const QStringList& cards, QWidget* parent);
    /// In place of the dialog's own title and prompt.
    void setTexts(const QString& title, const QString& prompt);
    QString chosen() const;
};

class SaveOptionsDialog : public ResourceDialog
{
public:
    /// What the save command makes.
    enum Option { kCardShow = 0, kCardAutoPlay = 1, kShowProgram = 2, kScreenSaver = 3 };
    /// Which options it offers: the program and the screen saver alone (2), those and the auto-play file (0), all.
    enum OfferType { kWithoutCopies = 0, kAll = 1, kComputerOnly = 2 };
    static constexpr int kMaximumMinutes = 9999;

    /// `option` is the last choice, or -1; `minutes` the screen saver's present time-out.
    SaveOptionsDialog(int option, int minutes, int offerType, QWidget* parent);

    int option() const;
    int minutes() const;

protected:
    void accepting() override;

private:
    void update();

    int m_systemMinutes;
};

} // namespace slidora
