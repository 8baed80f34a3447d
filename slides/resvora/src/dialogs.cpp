// The layouts of the slide show's dialogs. Controls carry their ids as object names; what they do is the program's.

#include "dialog_parts.h"
#include "effect_dialogs.h"

#include <resvora/ids.h>
#include <resvora/resvora.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Every dialog of the id table has a layout here: a missing one is an error, not a warning.
#pragma GCC diagnostic error "-Wswitch"

namespace {

using resvora_parts::ButtonRow;
using resvora_parts::Control;

class Layouts
{
    Q_DECLARE_TR_FUNCTIONS(Resvora)

public:
    static QPushButton* Ok() { return Control<QPushButton>(1, tr("OK")); }
    static QPushButton* Cancel() { return Control<QPushButton>(2, tr("Cancel")); }

    /// Reading a long list of files.
    static void ListProgress(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Slidora"));
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(Control<QLabel>(2201));
        auto* percent = Control<QLabel>(2202);
        percent->setAlignment(Qt::AlignCenter);
        layout->addWidget(percent);
        dialog->setMinimumWidth(320);
    }

    /// The progress of a piece of work, with a bar that the program draws into 2503.
    static void ProgressBar(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Slidora"));
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(Control<QLabel>(2501));
        auto* bar = new QHBoxLayout;
        auto* area = Control<QWidget>(2503);
        area->setMinimumSize(260, 18);
        bar->addWidget(area, 1);
        auto* percent = Control<QLabel>(2502);
        percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar->addWidget(percent);
        layout->addLayout(bar);
        layout->addLayout(ButtonRow({Control<QPushButton>(2504, tr("Cancel"))}));
    }

    /// Which pictures the slide show takes, and which kind of show it is.
    static void ListChoice(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Slidora"));
        auto* layout = new QVBoxLayout(dialog);
        auto* pictures = Control<QGroupBox>(2801, tr("Pictures to show"));
        auto* choices = new QVBoxLayout(pictures);
        choices->addWidget(Control<QRadioButton>(2802, tr("&All pictures of the folder")));
        choices->addWidget(Control<QRadioButton>(2803, tr("&Selected pictures")));
        choices->addWidget(Control<QRadioButton>(2804, tr("Pictures in the &focus windows")));
        choices->addWidget(Control<QRadioButton>(2805, tr("The memory card's show in AUTPLAY&0.MRK")));
        choices->addWidget(Control<QRadioButton>(2806, tr("The memory card's show in AUTPLAY&1.MRK")));
        layout->addWidget(pictures);
        auto* kinds = Control<QGroupBox>(2811, tr("Kind of show"));
        auto* kindChoices = new QVBoxLayout(kinds);
        kindChoices->addWidget(Control<QRadioButton>(2812, tr("&Plain slide show")));
        kindChoices->addWidget(Control<QRadioButton>(2813, tr("&Effect slide show with music")));
        layout->addWidget(kinds);
        layout->addLayout(ButtonRow({Ok(), Cancel()}));
    }

    static void About(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("About Slidora"));
        auto* layout = new QVBoxLayout(dialog);
        auto* name = new QLabel(tr("Slidora, the slide show of Pictavo"));
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        layout->addWidget(name);
        // The program fills in its version and copyright.
        layout->addWidget(Control<QLabel>(4001));
        layout->addWidget(Control<QLabel>(4002));
        layout->addLayout(ButtonRow({Ok()}));
    }

    /// How long one slide is shown.
    static void Seconds(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Display Time"));
        auto* layout = new QVBoxLayout(dialog);
        auto* row = new QHBoxLayout;
        auto* seconds = Control<QSpinBox>(4201);
        seconds->setRange(0, 99);
        auto* label = new QLabel(tr("Show this slide for"));
        label->setBuddy(seconds);
        row->addWidget(label);
        row->addWidget(seconds);
        row->addWidget(new QLabel(tr("seconds (0 skips it)")));
        row->addStretch();
        layout->addLayout(row);
        layout->addLayout(ButtonRow({Ok(), Control<QPushButton>(4203, tr("For &All Slides")), Cancel()}));
    }

    /// Which of several memory cards a show goes to.
    static void CardChoice(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Memory Cards"));
        auto* layout = new QVBoxLayout(dialog);
        auto* prompt = Control<QLabel>(4301, tr("Several memory cards are inserted. Choose one:"));
        prompt->setWordWrap(true);
        layout->addWidget(prompt);
        auto* cards = Control<QComboBox>(4302);
        cards->setMinimumWidth(280);
        prompt->setBuddy(cards);
        layout->addWidget(cards);
        layout->addLayout(ButtonRow({Ok(), Cancel()}));
    }

    /// What the save command makes of the show.
    static void SaveOptions(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Write the Slide Show"));
        auto* layout = new QVBoxLayout(dialog);
        auto* box = new QGroupBox(tr("Write the slide show as"));
        auto* options = new QVBoxLayout(box);
        options->addWidget(
            Control<QRadioButton>(4401, tr("A slide show on a &memory card, with copies of the pictures")));
        options->addWidget(Control<QRadioButton>(4402, tr("An &auto-play file for the pictures on a memory card")));
        options->addWidget(Control<QRadioButton>(4403, tr("A &self-running slide show program")));
        options->addWidget(Control<QRadioButton>(4404, tr("The desktop's s&creen saver")));
        auto* wait = new QHBoxLayout;
        wait->addSpacing(24);
        auto* label = Control<QLabel>(4412, tr("S&tart after"));
        auto* minutes = Control<QSpinBox>(4405);
        label->setBuddy(minutes);
        wait->addWidget(label);
        wait->addWidget(minutes);
        wait->addWidget(Control<QLabel>(4413, tr("minutes without use")));
        wait->addStretch();
        options->addLayout(wait);
        layout->addWidget(box);
        layout->addLayout(ButtonRow({Ok(), Cancel()}));
    }

    static void ShowSettings(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Slide Show Settings"));
        auto* layout = new QVBoxLayout(dialog);

        auto* sizeBox = new QGroupBox(tr("Picture size"));
        auto* sizes = Control<QWidget>(4506);
        auto* sizeChoices = new QVBoxLayout(sizes);
        sizeChoices->setContentsMargins(0, 0, 0, 0);
        sizeChoices->addWidget(new QRadioButton(tr("As &large as the picture, cut to the screen")));
        sizeChoices->addWidget(new QRadioButton(tr("Fitted into &640 × 480")));
        sizeChoices->addWidget(new QRadioButton(tr("Fitted to the &screen")));
        (new QVBoxLayout(sizeBox))->addWidget(sizes);
        layout->addWidget(sizeBox);

        auto* advanceBox = new QGroupBox(tr("Playback"));
        auto* advance = new QGridLayout(advanceBox);
        advance->addWidget(Control<QCheckBox>(4502, tr("Go on &automatically after each slide's time")), 0, 0, 1, 3);
        advance->addWidget(
            Control<QCheckBox>(4503, tr("Left &click for the next slide, right click for the previous one")), 1, 0, 1,
            3);
        advance->addWidget(Control<QCheckBox>(4505, tr("&Repeat the show")), 2, 0, 1, 3);
        auto* seconds = Control<QSpinBox>(4201);
        seconds->setRange(0, 99);
        advance->addWidget(Control<QCheckBox>(4501, tr("Show &every slide for")), 3, 0);
        advance->addWidget(seconds, 3, 1);
        advance->addWidget(new QLabel(tr("seconds")), 3, 2);
        advance->setColumnStretch(2, 1);
        layout->addWidget(advanceBox);

        auto* form = new QFormLayout;
        auto* background = Control<QComboBox>(4510);
        background->addItems({tr("Black"), tr("White"), tr("Light grey"), tr("Grey")});
        form->addRow(tr("&Background:"), background);
        auto* sound = new QHBoxLayout;
        auto* soundPath = Control<QLineEdit>(4511);
        soundPath->setMinimumWidth(260);
        sound->addWidget(soundPath, 1);
        sound->addWidget(Control<QPushButton>(4512, tr("Br&owse...")));
        auto* soundLabel = new QLabel(tr("&Sound:"));
        soundLabel->setBuddy(soundPath);
        form->addRow(soundLabel, sound);
        layout->addLayout(form);
        auto* note = Control<QLabel>(4507);
        note->setWordWrap(true);
        layout->addWidget(note);
        layout->addLayout(ButtonRow({Ok(), Cancel()}));
    }
};

} // namespace

bool ResvoraBuildDialog(uint32_t id, QDialog* dialog)
{
    if (!dialog || dialog->layout())
        return false;
    switch (static_cast<resvora::DialogId>(id)) {
    case resvora::kListProgressDialog:
        Layouts::ListProgress(dialog);
        return true;
    case resvora::kListChoiceDialog:
        Layouts::ListChoice(dialog);
        return true;
    case resvora::kAboutDialog:
        Layouts::About(dialog);
        return true;
    case resvora::kProgressBarDialog:
        Layouts::ProgressBar(dialog);
        return true;
    case resvora::kSecondsDialog:
        Layouts::Seconds(dialog);
        return true;
    case resvora::kCardChoiceDialog:
        Layouts::CardChoice(dialog);
        return true;
    case resvora::kSaveOptionsDialog:
        Layouts::SaveOptions(dialog);
        return true;
    case resvora::kShowSettingsDialog:
        Layouts::ShowSettings(dialog);
        return true;
    case resvora::kEffectSettingsDialog:
    case resvora::kRegionDialog:
    case resvora::kPlayerDialog:
    case resvora::kVideoKindDialog:
        return BuildEffectDialog(static_cast<resvora::DialogId>(id), dialog);
    }
    return false;
}
