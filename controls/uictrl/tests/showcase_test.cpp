// Every control in one window, driven by the real mouse and keyboard of the test's X server.

#include <uictrl/buttons.h>
#include <uictrl/design_tab_ctrl.h>
#include <uictrl/edits.h>
#include <uictrl/list_ctrl_ex.h>
#include <uictrl/statics.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/printers.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTabBar>
#include <QUrl>

#include <gtest/gtest.h>

using namespace support;

namespace {

const QColor kNormal(200, 0, 0);
const QColor kPressed(0, 200, 0);
const QColor kFocus(0, 0, 200);
const QColor kDisabled(120, 120, 120);

// Writes the four state pictures of `stem` in a colour of their own.
QString StatePictures(const QString& stem)
{
    const QString folder = MakeFolder("art");
    const std::pair<QChar, QColor> colors[] = {{'U', kNormal}, {'D', kPressed}, {'F', kFocus}, {'X', kDisabled}};
    for (const auto& [ending, color] : colors) {
        FlatPicture({64, 28}, color).save(folder + '/' + stem + ending + ".bmp");
    }
    return folder;
}

// A label that the user drags a file from.
class FileSource : public QLabel
{
public:
    explicit FileSource(QString path) : QLabel("Drag me"), m_path(std::move(path))
    {
        setFrameStyle(QFrame::Box);
        setMinimumSize(90, 30);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { m_pressed = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if ((event->buttons() & Qt::LeftButton) == 0 ||
            (event->position().toPoint() - m_pressed).manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_path)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString m_path;
    QPoint m_pressed;
};

QColor Shown(QWidget& button)
{
    const QImage picture = button.grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

QPoint CentreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

bool ToolTipShows(const QString& text)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            return label != nullptr && label->text().contains(text);
        }
    }
    return false;
}

} // namespace

TEST(Showcase, EveryControlAnswersTheRealMouseAndKeyboard)
{
    const QString folder = StatePictures("Play");
    const QString dropped = WriteFile("sea.jpg", "picture");

    QWidget window;
    window.setWindowTitle("Every control");
    auto* grid = new QGridLayout(&window);

    auto* hover = new CBitmapButtonEx2;
    hover->setText("Play");
    ASSERT_TRUE(hover->AutoLoadFromFile(folder, ""));
    hover->SetToolTipText("Plays the clip from the current frame");
    auto* checked = new CBitmapButtonEx2;
    checked->setText("Play");
    checked->AutoLoadFromFile(folder, "");
    checked->SetStyle(CBitmapButtonEx2::kCheckStyle);
    checked->SetCheck(1);
    auto* disabled = new CBitmapButtonEx21;
    disabled->setText("Play");
    disabled->AutoLoadFromFile(folder, "");
    disabled->setEnabled(false);
    auto* drawn = new CBitmapButtonEx21;
    drawn->LoadArt(":/test_Widgetra/square.svg", {28, 28});
    drawn->SizeToContent();
    auto* target = new CBitmapButtonEX3("Drop pictures here");
    target->setAcceptDrops(true);
    target->setDropValue(7);
    auto* light = new CBitmapButtonEx4;
    light->setText("Light caption");
    auto* source = new FileSource(dropped);

    auto* tabs = new CDesignTabCtrl;
    auto* firstPage = new QLabel("First page");
    auto* lastPage = new QLabel("Last page");
    tabs->addTab(firstPage, "File");
    tabs->addTab(new QLabel("Middle page"), "Camera");
    tabs->addTab(lastPage, "Picture");
    tabs->setMinimumSize(300, 90);

    auto* number = new CNumEdit;
    number->SetMode(CNumEdit::kDigits);
    auto* coloured = new CQMEdit;
    coloured->SetColor(RGB(255, 255, 255), RGB(44, 86, 103));
    coloured->setText("Coloured edit");

    auto* list = new CListCtrlEx;
    list->setHeaderLabels({"Name", "Size"});
    new QTreeWidgetItem(list, {"sea.jpg", "1.50 KB"});
    new QTreeWidgetItem(list, {"beach.jpg", "2.00 KB"});
    list->setCurrentItem(list->topLevelItem(0));
    list->setShowSelectionAlways(true);
    list->setMinimumHeight(70);

    auto* histogram = new CBitmapStatic;
    HistogramLevels levels{};
    for (int level = 0; level < 64; ++level) {
        levels[level] = static_cast<uint8_t>(8 + (level * 37) % 56);
    }
    histogram->SetHistogram(levels);
    histogram->setFixedSize(128, 64);
    auto* status = new CVIsualStatus;
    status->setFixedSize(status->sizeHint());
    status->SetMassege("Ready");
    auto* message = new CBitmapMessage;
    message->SetInfoID(":/Widgetra/status_background.svg", "A message on a picture");
    auto* colour = new CColorStatic;
    colour->setColor(RGB(232, 145, 58));
    colour->setFixedSize(40, 20);

    grid->addWidget(hover, 0, 0);
    grid->addWidget(checked, 0, 1);
    grid->addWidget(disabled, 0, 2);
    grid->addWidget(drawn, 0, 3);
    grid->addWidget(light, 0, 4);
    grid->addWidget(source, 1, 0);
    grid->addWidget(target, 1, 1, 1, 2);
    grid->addWidget(colour, 1, 3);
    grid->addWidget(tabs, 2, 0, 1, 3);
    grid->addWidget(histogram, 2, 3, 1, 2);
    grid->addWidget(number, 3, 0);
    grid->addWidget(coloured, 3, 1, 1, 2);
    grid->addWidget(list, 4, 0, 1, 5);
    grid->addWidget(status, 5, 0, 1, 5);
    grid->addWidget(message, 6, 0, 1, 5);
    window.show();
    ASSERT_NE(desktop::WaitForWindow("^Every control$"), 0u);
    ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));

    // Pictures by state.
    EXPECT_TRUE(IsNear(Shown(*hover), kNormal));
    EXPECT_TRUE(IsNear(Shown(*checked), kFocus));
    EXPECT_TRUE(IsNear(Shown(*disabled), kDisabled));
    QSignalSpy moves(hover, &CButtonEx::mouseMoved);
    desktop::Xdotool(
        {"mousemove", "--sync", QString::number(CentreOf(*hover).x()), QString::number(CentreOf(*hover).y())});
    ASSERT_TRUE(WaitFor([&] { return hover->HitTest(); }));
    EXPECT_TRUE(IsNear(Shown(*hover), kFocus));
    EXPECT_GT(moves.size(), 0);
    ASSERT_TRUE(WaitFor([&] { return ToolTipShows("Plays the clip"); }));
    KeepScreenshot(desktop::GrabScreen().copy(window.frameGeometry().adjusted(-10, -10, 300, 60)), "showcase_tooltip");

    QSignalSpy clicks(hover, &QPushButton::clicked);
    desktop::Xdotool({"mousedown", "1"});
    ASSERT_TRUE(WaitFor([&] { return hover->isDown(); }));
    EXPECT_TRUE(IsNear(Shown(*hover), kPressed));
    desktop::Xdotool({"mouseup", "1"});
    ASSERT_TRUE(WaitFor([&] { return clicks.size() == 1; }));

    desktop::Xdotool({"mousemove", "--sync", QString::number(window.frameGeometry().right() + 40),
                      QString::number(window.frameGeometry().bottom() + 40)});
    ASSERT_TRUE(WaitFor([&] { return !hover->HitTest(); }));
    EXPECT_TRUE(IsNear(Shown(*hover), kNormal));

    // A file dragged onto the captioned button.
    QSignalSpy drops(target, &CBitmapButtonEX3::filesDropped);
    const QPoint from = CentreOf(*source);
    const QPoint to = CentreOf(*target);
    QProcess drag;
    drag.start("xdotool", {"mousemove",
                           "--sync",
                           QString::number(from.x()),
                           QString::number(from.y()),
                           "mousedown",
                           "1",
                           "sleep",
                           "0.3",
                           "mousemove",
                           QString::number(from.x() + 20),
                           QString::number(from.y()),
                           "sleep",
                           "0.3",
                           "mousemove",
                           QString::number(to.x() - 10),
                           QString::number(to.y()),
                           "sleep",
                           "0.3",
                           "mousemove",
                           QString::number(to.x()),
                           QString::number(to.y()),
                           "sleep",
                           "0.3",
                           "mouseup",
                           "1"});
    ASSERT_TRUE(WaitFor([&] { return drops.size() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(drops.at(0).at(0).toStringList(), QStringList{dropped});
    EXPECT_EQ(drops.at(0).at(1).toInt(), 7);
    drag.waitForFinished();

    // Tabs by mouse and by Home.
    QTabBar* bar = tabs->findChild<QTabBar*>();
    desktop::Click(bar->mapToGlobal(bar->tabRect(2).center()));
    ASSERT_TRUE(WaitFor([&] { return tabs->currentIndex() == 2; }));
    EXPECT_TRUE(lastPage->isVisible());
    desktop::PressKeys("Home");
    ASSERT_TRUE(WaitFor([&] { return tabs->currentIndex() == 0; }));
    EXPECT_TRUE(firstPage->isVisible());
    EXPECT_FALSE(lastPage->isVisible());

    // Digits only.
    desktop::Click(CentreOf(*number));
    ASSERT_TRUE(WaitFor([&] { return number->hasFocus(); }));
    desktop::TypeText("1.5");
    ASSERT_TRUE(WaitFor([&] { return number->text() == "15"; }));

    EXPECT_TRUE(ClippedTexts(window).isEmpty()) << ClippedTexts(window).join(", ").toStdString();
    KeepScreenshot(window, "showcase");
}
