#include "empty_pane.h"

#include <cmlib/profile.h>

namespace ovidra {

EmptyPane::EmptyPane(const QString& readyFlag, QWidget* parent)
    : QWidget(parent), m_port(std::make_unique<platform::MessagePort>([](const platform::Message&) { return 0; }))
{
    setAutoFillBackground(true);
    if (!readyFlag.isEmpty())
        CMWriteProfileInt(QStringLiteral("ExeState"), readyFlag, 1);
}

} // namespace ovidra
