#include "list_choice_dialog.h"

#include "slides/show_settings.h"

#include <cmlib/profile.h>

#include <QRadioButton>
#include <QScreen>

namespace slidora {
namespace {

constexpr int kFocusViewMode = 5;

struct Choice
{
    int id;
    int mode;
};

constexpr Choice kChoices[] = {
    {2802, kListAll}, {2803, kListSelected}, {2804, kListFocus}, {2805, kListCardFile0}, {2806, kListCardFile1}};

} // namespace

ListChoiceDialog::ListChoiceDialog(QWidget* parent) : ResourceDialog(resvora::kListChoiceDialog, parent)
{
    m_activate.setInterval(500);
    connect(&m_activate, &QTimer::timeout, this, [this] { activateWindow(); });
}

void ListChoiceDialog::hideChoice(int id)
{
    // The layout closes up the place of a hidden choice.
    if (QWidget* choice = control(id))
        choice->hide();
}

void ListChoiceDialog::prepare()
{
    auto check = [this](int id) {
        if (auto* button = control<QRadioButton>(id))
            button->setChecked(true);
    };
    if (options & kNoSelection) {
        if (QWidget* selected = control(2803))
            selected->setEnabled(false);
        check(2802);
    }
    const QString cubeview = QStringLiteral("Cubeview");
    if (CMGetProfileInt(cubeview, QStringLiteral("Mode"), 0) == kFocusViewMode) {
        const uint32_t selected = CMGetProfileInt(cubeview, QStringLiteral("SelectFileCount"), 0);
        const uint32_t centre = CMGetProfileInt(cubeview, QStringLiteral("CenterSelectFileCount"), 0);
        const uint32_t focus = CMGetProfileInt(cubeview, QStringLiteral("FocusFileCount"), 0);
        if (centre != focus || centre != selected) {
            visibleFlag = true;
            check(2804);
            selectedPreset = false;
        }
    } else {
        hideChoice(2804);
    }
    const QString section = QLatin1String(kSlidoraVersionSection);
    if (CMGetProfileInt(section, QStringLiteral("ReadModeDeleteAutoPlay0"), 0) == 1)
        hideChoice(2805);
    if (CMGetProfileInt(section, QStringLiteral("ReadModeDeleteAutoPlay1"), 0) == 1)
        hideChoice(2806);
    if (selectedPreset)
        check(2803);
    check(2813);
    adjustSize();
}

int ListChoiceDialog::exec()
{
    prepare();
    if (visibleFlag) {
        const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry() : screen()->availableGeometry();
        move(area.center() - rect().center());
        m_activate.start();
    } else {
        // Runs without being seen: nothing asked it to show.
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_DontShowOnScreen);
    }
    const int result = ResourceDialog::exec();
    m_activate.stop();
    return result;
}

void ListChoiceDialog::accepting()
{
    for (const Choice& choice : kChoices)
        if (auto* button = control<QRadioButton>(choice.id); button && button->isChecked() && !button->isHidden())
            m_listMode = choice.mode;
    auto isChecked = [this](int id) {
        auto* button = control<QRadioButton>(id);
        return button && button->isChecked();
    };
    m_kind = isChecked(2812) ? kKindPlain : isChecked(2813) ? kKindEffect : kKindNone;
    accept();
}

} // namespace slidora
