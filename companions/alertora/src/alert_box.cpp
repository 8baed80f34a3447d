#include <alertora/alertora.h>

#include <cmlib/paths.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kIconSide = 32;
constexpr int kTextWidth = 320;

struct Button
{
    int32_t answer;
    QString text;
};

/// The answers of `style`, in the order in which they stand; the first is the default.
std::vector<Button> ButtonsOf(uint32_t style)
{
    const Button yes{kAlertAnswerYes, QCoreApplication::translate("Alertora", "&Yes")};
    const Button no{kAlertAnswerNo, QCoreApplication::translate("Alertora", "&No")};
    const Button cancel{kAlertAnswerCancel, QCoreApplication::translate("Alertora", "Cancel")};
    switch (style) {
    case kAlertYesNoCancel:
        return {yes, no, cancel};
    case kAlertYesNo:
        return {yes, no};
    case kAlertYesNoAllCancel:
        return {yes,
                {kAlertAnswerYesToAll, QCoreApplication::translate("Alertora", "Yes to &All")},
                no,
                {kAlertAnswerNoToAll, QCoreApplication::translate("Alertora", "N&o to All")},
                cancel};
    default:
        return {{kAlertAnswerOk, QCoreApplication::translate("Alertora", "OK")}};
    }
}

QIcon IconOf(int32_t icon)
{
    QStyle* style = QApplication::style();
    switch (icon) {
    case kAlertIconInformation:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case kAlertIconQuestion:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case kAlertIconError:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case kAlertIconWarning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    default:
        return {};
    }
}

/// The box itself. Escape gives the answer of the last resort: Cancel, else No, else OK.
class AlertBox : public QDialog
{
public:
    AlertBox(QWidget* owner, const QString& text, uint32_t style, int32_t icon) : QDialog(owner)
    {
        setModal(true);
        setWindowTitle(CMTLGetAppName());
        auto* layout = new QVBoxLayout(this);
        // A message box keeps the size its text needs: the window manager offers no resizing or maximising.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* top = new QHBoxLayout;
        if (const QIcon picture = IconOf(icon); !picture.isNull()) {
            auto* label = new QLabel(this);
            label->setPixmap(picture.pixmap(kIconSide, kIconSide));
            label->setAlignment(Qt::AlignTop);
            top->addWidget(label);
            top->addSpacing(8);
        }
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(kTextWidth);
        label->setObjectName(QStringLiteral("text"));
        top->addWidget(label, 1);
        layout->addLayout(top);
        layout->addSpacing(8);

        auto* row = new QHBoxLayout;
        row->addStretch();
        const std::vector<Button> buttons = ButtonsOf(style);
        for (const Button& button : buttons) {
            auto* push = new QPushButton(button.text, this);
            push->setAutoDefault(false);
            push->setDefault(&button == &buttons.front());
            connect(push, &QPushButton::clicked, this, [this, answer = button.answer] { done(answer); });
            row->addWidget(push);
        }
        layout->addLayout(row);
        m_escape = kAlertAnswerOk;
        for (const int32_t lastResort : {kAlertAnswerNo, kAlertAnswerCancel})
            for (const Button& button : buttons)
                if (button.answer == lastResort)
                    m_escape = lastResort;
    }

    void reject() override { done(m_escape); }

private:
    int32_t m_escape = kAlertAnswerOk;
};

int32_t Ask(QWidget* owner, const QString& text, uint32_t style, int32_t icon)
{
    AlertBox box(owner ? owner : QApplication::activeWindow(), text, style, icon);
    return box.exec();
}

} // namespace

int32_t Alertora(QWidget* owner, const QString& text, uint32_t style, int32_t icon)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(application))
        return kAlertAnswerCancel;
    if (QThread::currentThread() == application->thread())
        return Ask(owner, text, style, icon);
    int32_t answer = kAlertAnswerCancel;
    QMetaObject::invokeMethod(
        application, [&] { answer = Ask(owner, text, style, icon); }, Qt::BlockingQueuedConnection);
    return answer;
}
