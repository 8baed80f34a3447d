#include "widgets/cg_menu.h"

#include "support/registry_key.h"
#include "support/resources.h"

#include <platform/settings.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace trevant {
namespace {

const QString kExportMenuKey = keys::kProduct + QStringLiteral("\\ExportMenu");

/// The view's commands and the numbers of their captions.
constexpr std::pair<uint32_t, uint32_t> kCommands[] = {
    {0, 3000},     {29433, 3001}, {29434, 3002}, {57635, 3003}, {57634, 3004}, {57637, 3005},
    {29403, 3006}, {29402, 3007}, {29414, 3008}, {29415, 3009}, {29404, 3010},
};

constexpr uint32_t kSeparatorPicture = 307;
const QColor kNormalBackground(255, 255, 241);
const QColor kSelectedBackground(167, 102, 56);

/// A popup whose separators are the stretched separator picture.
class CGPopup : public QMenu
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMenu::paintEvent(event);
        const QImage picture = trevantres::Bitmap(kSeparatorPicture, devicePixelRatioF());
        if (picture.isNull())
            return;
        QPainter painter(this);
        for (QAction* action : actions())
            if (action->isSeparator())
                painter.drawImage(actionGeometry(action), picture);
    }
};

QString StyleSheet()
{
    // Named colours, since a style sheet's palette() takes the active group's colours even for a greyed item.
    const QPalette palette = QApplication::palette();
    return QStringLiteral("QMenu { background: %1; border: 1px solid #2C5767; }"
                          "QMenu::item { padding: 3px 20px 3px 20px; background: transparent; color: %3; }"
                          "QMenu::item:selected { background: %2; color: %4; }"
                          "QMenu::item:disabled { color: %5; }"
                          "QMenu::item:disabled:selected { background: transparent; }"
                          "QMenu::separator { height: 6px; margin: 0; }")
        .arg(kNormalBackground.name(), kSelectedBackground.name(),
             palette.color(QPalette::Active, QPalette::WindowText).name(),
             palette.color(QPalette::Active, QPalette::HighlightedText).name(),
             palette.color(QPalette::Disabled, QPalette::WindowText).name());
}

} // namespace

std::vector<ExportEntry> ReadExportEntries()
{
    std::vector<ExportEntry> entries;
    for (const QString& name : platform::settings::SubKeys(kExportMenuKey)) {
        // An entry without its number keeps a place in the order, but has no name to be shown by.
        const std::optional<uint32_t> index =
            platform::settings::ReadNumber(kExportMenuKey + u'\\' + name, QStringLiteral("index"));
        entries.push_back(index ? ExportEntry{*index, name} : ExportEntry{});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const ExportEntry& a, const ExportEntry& b) {
        return a.index != b.index ? a.index < b.index : a.name < b.name;
    });
    return entries;
}

COvCGMenu::COvCGMenu()
{
    for (const auto& [command, text] : kCommands)
        m_captions.emplace(command, LoadResString(text));
}

COvCGMenu::~COvCGMenu() = default;

QString COvCGMenu::Caption(uint32_t command) const
{
    const auto found = m_captions.find(command);
    return found == m_captions.end() ? QString() : found->second;
}

std::unique_ptr<QMenu> COvCGMenu::Build(const std::vector<CGMenuItem>& items, const std::vector<ExportEntry>& exports)
{
    std::unique_ptr<QMenu> menu = std::make_unique<CGPopup>();
    menu->setStyleSheet(StyleSheet());
    const QString separator = Caption(0);
    const auto add = [&](uint32_t command, const QString& caption, bool grayed) {
        if (caption.isEmpty())
            return;
        if (command == 0 || caption == separator) {
            menu->addSeparator();
            return;
        }
        QAction* action = menu->addAction(caption);
        action->setData(command);
        action->setEnabled(!grayed);
    };
    for (const CGMenuItem& item : items) {
        if (item.command > 0xFFFF) {
            // The names stand as the settings give them now, so that a renamed plug-in shows its new name.
            for (size_t i = 0; i < exports.size() && kFirstExportCommand + i <= kLastExportCommand; ++i)
                add(uint32_t(kFirstExportCommand + i), exports[i].name, item.grayed);
            continue;
        }
        add(item.command, Caption(item.command), item.grayed);
    }
    return menu;
}

uint32_t COvCGMenu::TrackPopup(QWidget* owner, QPoint screenPoint, const std::vector<CGMenuItem>& items)
{
    const std::unique_ptr<QMenu> menu = Build(items, ReadExportEntries());
    if (owner)
        owner->activateWindow();
    const QAction* chosen = menu->exec(screenPoint);
    return chosen ? chosen->data().toUInt() : 0;
}

} // namespace trevant
