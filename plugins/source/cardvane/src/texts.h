#pragma once

// The context of the plug-in's texts.

#include <QCoreApplication>

struct Cardvane
{
    Q_DECLARE_TR_FUNCTIONS(Cardvane)
};
