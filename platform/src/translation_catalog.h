#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// The deliverables whose translations are embedded, which the language switching loads.
namespace platform {

/// The names of the deliverables that have made a `TranslationCatalog` so far, in that order.
QStringList TranslationCatalogNames();

/// Calls `listener` with the name of each catalog that is made from now on, such as a plug-in's when it is loaded,
/// on the thread that loads it. One listener at a time; an empty one stops the calls.
void SetTranslationCatalogListener(std::function<void(const QString& name)> listener);

/// Where a catalog's compiled translations lie among the resources: ":/translations/<name>_<language>.qm".
QString TranslationResource(const QString& name, const QString& languageCode);

} // namespace platform
