#pragma once

#include "browser_pane.h"

#include <QWidget>

#include <memory>

namespace ovidra {

/// A pane that takes its place in the window table and reports itself ready, but shows and does nothing yet: the
/// tool bar and the export pane until they are built.
class EmptyPane : public QWidget, public BrowserPane
{
    Q_OBJECT

public:
    /// `readyFlag` is the "ExeState" value that the pane sets once it is made; empty for none.
    EmptyPane(const QString& readyFlag, QWidget* parent = nullptr);

    platform::PortHandle port() const override { return m_port->handle(); }
    bool HandleCommand(uint32_t) override { return false; }
    void PrepareMenu(QMenu&, int) override {}

private:
    std::unique_ptr<platform::MessagePort> m_port;
};

} // namespace ovidra
