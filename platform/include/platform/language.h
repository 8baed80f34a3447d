#pragma once

#include <platform/export.h>

#include <QString>

namespace platform {

enum class Language { English, Japanese, German, French };

/// The language of the suite's texts: the locale's, or English where the suite does not have that.
PICTAVO_API Language CurrentLanguage();

/// Chooses another language for all texts that are asked for from now on.
PICTAVO_API void SetLanguage(Language language);

/// The translation of a `tr` text into `language`, whichever is the current one.
PICTAVO_API QString TranslateInto(Language language, const char* context, const char* text,
                                  const char* disambiguation = nullptr);

/// Makes the translations that are embedded in one deliverable known. The build puts one into each that has any.
class PICTAVO_API TranslationCatalog
{
public:
    explicit TranslationCatalog(const char* deliverable);
};

} // namespace platform
