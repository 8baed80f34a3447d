#include <platform/language.h>

#include "translation_catalog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
namespace {

QString CodeOf(Language language)
{
    switch (language) {
    case Language::Japanese:
        return QStringLiteral("ja");
    case Language::German:
        return QStringLiteral("de");
    case Language::French:
        return QStringLiteral("fr");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

Language FromLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Japanese:
        return Language::Japanese;
    case QLocale::German:
        return Language::German;
    case QLocale::French:
        return Language::French;
    default:
        return Language::English;
    }
}

/// The translators of every language that was asked for, loaded once and kept for the process.
class Translations
{
public:
    static Translations& instance()
    {
        static Translations* const translations = new Translations;
        return *translations;
    }

    Language current()
    {
        const std::lock_guard lock(m_mutex);
        if (!m_current)
            m_current = FromLocale(QLocale::system());
        return *m_current;
    }

    void choose(Language language)
    {
        std::vector<QTranslator*> removed;
        std::vector<QTranslator*> added;
        {
            const std::lock_guard lock(m_mutex);
            m_current = language;
            removed.swap(m_installed);
            if (language != Language::English) {
                added.push_back(qtTranslator(language));
                for (const QString& name : TranslationCatalogNames())
                    added.push_back(translator(language, name));
            }
            std::erase(added, nullptr);
            m_installed = added;
        }
        for (QTranslator* translator : removed)
            QCoreApplication::removeTranslator(translator);
        for (QTranslator* translator : added)
            QCoreApplication::installTranslator(translator);
        // A catalog that comes with a library loaded later joins the chosen language.
        SetTranslationCatalogListener([this](const QString& name) { join(name); });
    }

    QString translate(Language language, const char* context, const char* text, const char* disambiguation)
    {
        if (language == Language::English)
            return QString::fromUtf8(text);
        const std::lock_guard lock(m_mutex);
        for (const QString& name : TranslationCatalogNames()) {
            if (QTranslator* translator = this->translator(language, name)) {
                const QString translated = translator->translate(context, text, disambiguation);
                if (!translated.isEmpty())
                    return translated;
            }
        }
        if (QTranslator* translator = qtTranslator(language)) {
            const QString translated = translator->translate(context, text, disambiguation);
            if (!translated.isEmpty())
                return translated;
        }
        return QString::fromUtf8(text);
    }

private:
    void join(const QString& name)
    {
        QTranslator* added = nullptr;
        {
            const std::lock_guard lock(m_mutex);
            if (!m_current || *m_current == Language::English)
                return;
            added = translator(*m_current, name);
            if (added)
                m_installed.push_back(added);
        }
        if (added)
            QCoreApplication::installTranslator(added);
    }

    // Callers hold m_mutex.
    QTranslator* translator(Language language, const QString& name)
    {
        auto& slot = m_catalogs[{language, name}];
        if (!slot) {
            slot = std::make_unique<QTranslator>();
            if (!slot->load(TranslationResource(name, CodeOf(language))))
                qWarning("The %s texts of %s are missing", qPrintable(CodeOf(language)), qPrintable(name));
        }
        return slot->isEmpty() ? nullptr : slot.get();
    }

    QTranslator* qtTranslator(Language language)
    {
        auto& slot = m_catalogs[{language, QString()}];
        if (!slot) {
            slot = std::make_unique<QTranslator>();
            (void)slot->load(QStringLiteral("qtbase_") + CodeOf(language),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        return slot->isEmpty() ? nullptr : slot.get();
    }

    std::mutex m_mutex;
    std::optional<Language> m_current;
    std::map<std::pair<Language, QString>, std::unique_ptr<QTranslator>> m_catalogs;
    std::vector<QTranslator*> m_installed;
};

} // namespace

Language CurrentLanguage()
{
    return Translations::instance().current();
}

void SetLanguage(Language language)
{
    Translations::instance().choose(language);
}

QString TranslateInto(Language language, const char* context, const char* text, const char* disambiguation)
{
    return Translations::instance().translate(language, context, text, disambiguation);
}

} // namespace platform
