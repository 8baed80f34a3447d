#pragma once

// What tells the person, keyword and place plug-ins apart. They share one classification dialog, and each hands it
// one constant `ClassifyVariant`: its texts, its limits and the way it stores a folder's name.

#include <platform/result.h>

#include <QString>

#include <cstdint>

class QWidget;

namespace arrange {

/// What a category folder stands for, and so where its name is stored.
enum class ClassifyKind {
    Person,  ///< `KeywordsInfo`/`Person`: names between bars, added to those stored
    Keyword, ///< `KeywordsInfo`/`Keywords`: the same form
    Place,   ///< `Location`: the prefecture, a city text and coordinates, in place of the stored location
};

/// The texts of one plug-in by their role, in English and marked for translation under `context`. A plug-in without
/// a context shows them as they stand, in every language.
struct ClassifyTexts
{
    const char* context;
    const char* title;        ///< the command under Organize
    const char* caption;      ///< the dialog's title
    const char* hint;         ///< below the file list
    const char* createFolder; ///< the button that adds a folder
    const char* ok;
    const char* cancel;
    const char* properties;   ///< the context menu of the file list
    const char* label;        ///< before the name box; null for none
    const char* deleteButton; ///< the tool tip of the button that deletes a folder
    const char* prompt;       ///< what an untouched name box shows; null where the box is a list
    const char* separator;    ///< between the stored names and those of the list file; null for none
    const char* noPictures;
    const char* notOnFixedDisk;
    const char* tooManyPictures; ///< %1: the limit
    const char* resourcesShort;
    const char* readingTitle;
    const char* readingText; ///< %1 of %2, %3 the file name; likewise for the other progress texts
    const char* copyingTitle;
    const char* copyingText;
    const char* markingTitle;
    const char* markingText;
    const char* registeringTitle;
    const char* registeringText;
    const char* noMoreFolders;
    const char* deleteFolder;   ///< the question before a folder goes
    const char* deletePictures; ///< the question before the only folder is emptied
    const char* cannotDelete;
    const char* nameMissing;
    const char* forbidden; ///< the sentence before the list of forbidden characters
    const char* nameTooLong;
    const char* emptyFolder; ///< the question whether to go on past an empty folder
    const char* tooManyEntries;
    const char* tooManyNames;
    const char* notStored; ///< %1: how many pictures could not be stored
    const char* noCity;    ///< the city text of a stored location; null where nothing is located
};

struct ClassifyVariant
{
    ClassifyKind kind;
    ClassifyTexts texts;
    /// The most category folders of one dialog.
    int maxFolders;
    /// What the file list's property sheet shows.
    uint32_t propertyMode;
    /// Whether the folder label is wider for French, whose label is longer.
    bool widerFrenchLabel;
};

/// A text of the variant in the user's language: `Text(variant, variant.texts.caption)`.
QString Text(const ClassifyVariant& variant, const char* text);

/// Runs the classification dialog over the thumbnail view's files of `scope`: S_OK when it ended with OK, else E_FAIL.
HRESULT OpenClassifyWindow(const ClassifyVariant& variant, QWidget* parent, uint32_t scope);

} // namespace arrange
