// The menu of the slide show's window, four sub-menus that its menu panel drops down. Items carry their command ids
// as object names; which are shown and enabled is the program's.

#include <resvora/ids.h>
#include <resvora/resvora.h>

#include <QCoreApplication>
#include <QMenu>

namespace {

class Menus
{
    Q_DECLARE_TR_FUNCTIONS(Resvora)

public:
    static void Add(QMenu* menu, int command, const QString& text)
    {
        menu->addAction(text)->setObjectName(QString::number(command));
    }

    static void File(QMenu* menu)
    {
        menu->setTitle(tr("&File"));
        Add(menu, 57601, tr("&Add a Picture..."));
        Add(menu, 13007, tr("&Choose the Pictures..."));
        Add(menu, 13000, tr("&Write the Slide Show..."));
        Add(menu, 13001, tr("&Open a Memory Card's Slide Show..."));
        menu->addSeparator();
        Add(menu, 57665, tr("E&xit"));
    }

    static void Edit(QMenu* menu)
    {
        menu->setTitle(tr("&Edit"));
        Add(menu, 57643, tr("&Undo"));
        menu->addSeparator();
        Add(menu, 57635, tr("Cu&t"));
        Add(menu, 57637, tr("&Paste"));
        Add(menu, 12007, tr("&Delete"));
        menu->addSeparator();
        QMenu* rotate = menu->addMenu(tr("&Rotate the Picture"));
        rotate->setObjectName(QStringLiteral("6"));
        Add(rotate, 13004, tr("90° &Clockwise"));
        Add(rotate, 13005, tr("&180°"));
        Add(rotate, 13006, tr("90° C&ounterclockwise"));
    }

    static void Show(QMenu* menu)
    {
        menu->setTitle(tr("&Show"));
        Add(menu, 13011, tr("&Plain Slide Show"));
        Add(menu, 13012, tr("&Effect Slide Show"));
        Add(menu, 13013, tr("&Region of the Picture..."));
        menu->addSeparator();
        Add(menu, 13002, tr("&Settings..."));
    }

    static void Help(QMenu* menu)
    {
        menu->setTitle(tr("&Help"));
        Add(menu, 57664, tr("&About Slidora"));
    }
};

} // namespace

bool ResvoraBuildMenu(uint32_t id, int position, QMenu* menu)
{
    if (id != resvora::kProgramMenu || !menu || !menu->isEmpty())
        return false;
    switch (position) {
    case 0:
        Menus::File(menu);
        return true;
    case 1:
        Menus::Edit(menu);
        return true;
    case 2:
        Menus::Show(menu);
        return true;
    case 3:
        Menus::Help(menu);
        return true;
    default:
        return false;
    }
}
