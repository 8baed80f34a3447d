// The layouts of the effect slide show's dialogs: its settings, the region of a picture, the preview player and the
// choice of video format. Controls carry their ids as object names; what they do is the program's.

#include "effect_dialogs.h"
#include "dialog_parts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using resvora_parts::ButtonRow;
using resvora_parts::Control;

class EffectLayouts
{
    Q_DECLARE_TR_FUNCTIONS(Resvora)

public:
    static QPushButton* Ok() { return Control<QPushButton>(1, tr("OK")); }
    static QPushButton* Cancel() { return Control<QPushButton>(2, tr("Cancel")); }

    static void Settings(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Effect Slide Show"));
        auto* layout = new QVBoxLayout(dialog);
        auto* top = new QHBoxLayout;

        auto* effectBox = new QGroupBox(tr("Effect"));
        auto* effects = new QVBoxLayout(effectBox);
        auto* types = Control<QListWidget>(1045);
        types->setMinimumWidth(180);
        types->setMaximumHeight(types->fontMetrics().height() * 7);
        effects->addWidget(types);
        auto* description = Control<QLabel>(1044);
        description->setWordWrap(true);
        description->setMinimumHeight(description->fontMetrics().height() * 4);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        description->setTextFormat(Qt::PlainText);
        effects->addWidget(description);
        top->addWidget(effectBox, 1);

        auto* musicBox = new QGroupBox(tr("Music"));
        auto* music = new QVBoxLayout(musicBox);
        auto* pieces = Control<QListWidget>(1046);
        pieces->setMinimumWidth(240);
        pieces->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        music->addWidget(pieces);
        // The program puts its play button at the left of this row.
        auto* buttons = new QWidget;
        buttons->setObjectName(QStringLiteral("music-buttons"));
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(Control<QPushButton>(1028, tr("&Add...")));
        row->addWidget(Control<QPushButton>(1026, tr("&Remove")));
        music->addWidget(buttons);
        top->addWidget(musicBox, 1);
        layout->addLayout(top);

        auto* framingBox = new QGroupBox(tr("Pictures"));
        auto* framing = new QVBoxLayout(framingBox);
        framing->addWidget(Control<QRadioButton>(1036, tr("&Frame each picture on its region")));
        framing->addWidget(Control<QRadioButton>(1037, tr("Show each picture &whole")));
        layout->addWidget(framingBox);

        auto* lengthBox = new QGroupBox(tr("Length of the show"));
        auto* lengths = new QGridLayout(lengthBox);
        lengths->addWidget(Control<QRadioButton>(1038, tr("To &suit the pictures and the music")), 0, 0, 1, 4);
        lengths->addWidget(Control<QRadioButton>(1039, tr("&Exactly")), 1, 0);
        auto* seconds = Control<QLineEdit>(1040);
        seconds->setMaxLength(3);
        seconds->setFixedWidth(seconds->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        seconds->setAlignment(Qt::AlignRight);
        lengths->addWidget(seconds, 1, 1);
        auto* spin = Control<QWidget>(1041);
        auto* steps = new QVBoxLayout(spin);
        steps->setContentsMargins(0, 0, 0, 0);
        steps->setSpacing(0);
        for (const auto& [name, arrow] : {std::pair{"up", Qt::UpArrow}, std::pair{"down", Qt::DownArrow}}) {
            auto* step = new QToolButton;
            step->setObjectName(QLatin1String(name));
            step->setArrowType(arrow);
            step->setAutoRepeat(true);
            step->setFixedSize(16, seconds->sizeHint().height() / 2);
            steps->addWidget(step);
        }
        lengths->addWidget(spin, 1, 2);
        lengths->addWidget(new QLabel(tr("seconds (5 to 999)")), 1, 3);
        lengths->setColumnStretch(3, 1);
        layout->addWidget(lengthBox);
        layout->addLayout(ButtonRow({Ok(), Cancel()}));
    }

    static void Region(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Region of the Picture"));
        auto* layout = new QVBoxLayout(dialog);
        auto* frame = Control<QGroupBox>(1047, tr("Picture"));
        frame->setMinimumSize(440, 360);
        layout->addWidget(frame, 1);
        auto* row = new QHBoxLayout;
        row->addWidget(Control<QCheckBox>(1046, tr("&Frame the picture on this region")));
        row->addStretch();
        row->addWidget(Control<QPushButton>(1059, tr("&Detect")));
        layout->addLayout(row);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Control<QPushButton>(1060, tr("< &Previous")));
        buttons->addWidget(Control<QPushButton>(1061, tr("&Next >")));
        buttons->addStretch();
        auto* ok = Ok();
        buttons->addWidget(ok);
        buttons->addWidget(Cancel());
        ok->setDefault(true);
        layout->addLayout(buttons);
    }

    /// The player places its controls itself; the picture area is the only control of the template.
    static void Player(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Effect Slide Show Preview"));
        dialog->setWindowFlag(Qt::FramelessWindowHint);
        dialog->resize(360, 330);
        // A layout without items, which marks the dialog as laid out and leaves the places to the player.
        new QVBoxLayout(dialog);
        auto* area = Control<QWidget>(1056, dialog);
        area->setGeometry(0, 32, 360, 240);
    }

    static void VideoKind(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Save as Video"));
        auto* layout = new QVBoxLayout(dialog);
        auto* box = new QGroupBox(tr("Format of the video file"));
        auto* kinds = new QVBoxLayout(box);
        kinds->addWidget(Control<QRadioButton>(4407, tr("&AVI: DV video with PCM sound, for editing")));
        kinds->addWidget(Control<QRadioButton>(4408, tr("&MPEG-1: small files for any player")));
        layout->addWidget(box);
        layout->addLayout(ButtonRow({Ok(), Cancel()}));
    }
};

} // namespace

bool BuildEffectDialog(resvora::DialogId id, QDialog* dialog)
{
    switch (id) {
    case resvora::kEffectSettingsDialog:
        EffectLayouts::Settings(dialog);
        return true;
    case resvora::kRegionDialog:
        EffectLayouts::Region(dialog);
        return true;
    case resvora::kPlayerDialog:
        EffectLayouts::Player(dialog);
        return true;
    case resvora::kVideoKindDialog:
        EffectLayouts::VideoKind(dialog);
        return true;
    default:
        return false;
    }
}
