#pragma once

// The pieces that the layouts of both slide show programs' dialogs are made of.

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <utility>

namespace resvora_parts {

/// A control that carries its id as its object name.
template <class Widget, class... Arguments>
Widget* Control(int id, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(QString::number(id));
    return widget;
}

/// The row of push buttons at the bottom right, the first one the default.
inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    (*buttons.begin())->setDefault(true);
    return row;
}

} // namespace resvora_parts
