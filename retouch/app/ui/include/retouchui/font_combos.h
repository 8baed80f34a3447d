#pragma once

// The font-name and font-size lists of the retouch program's text controls. The operations work on any combo box,
// so that the plain lists and the program's skinned ones share them: `FontNameCombo<CSkinCombo>` is the skinned
// name list. For the user-interface thread.

#include <QComboBox>
#include <QString>

#include <array>
#include <cstdint>

namespace retouch {

/// The sizes that a size list offers, in order.
inline constexpr std::array<int, 22> kFontSizes = {12, 14, 16, 20,  24,  30,  36,  42,  48,  56,  64,
                                                   72, 80, 92, 112, 128, 150, 180, 210, 260, 320, 400};

/// Appends every scalable font family of the system once, leaving out symbol fonts and vertical-writing faces.
/// Each item's data is (pitch and family << 8) | character set, as the text records store them.
void FillFontNames(QComboBox& list);
/// The item data of a family: (pitch and family << 8) | character set.
uint32_t FontItemData(const QString& family);

/// Appends the sizes, their values as item data; false as soon as one cannot be added.
bool FillSizes(QComboBox& list);
/// Inserts `size` before the first larger one, or at the end; gives its index.
int InsertSize(QComboBox& list, int size);
/// The index of the first item of that size; -1 when there is none.
int FindSize(const QComboBox& list, int size);

/// Whether the family has a bold face of its own, so that bold is not made by thickening the regular one. A family
/// that is not installed stands for the default font.
bool HasTrueBold(const QString& family);

/// A font-name list on any combo box class.
template <class Base>
class FontNameCombo : public Base
{
public:
    using Base::Base;
    void FillFontNames() { retouch::FillFontNames(*this); }
};

/// A font-size list on any combo box class.
template <class Base>
class FontSizeCombo : public Base
{
public:
    using Base::Base;
    bool FillSizes() { return retouch::FillSizes(*this); }
    int InsertSize(int size) { return retouch::InsertSize(*this, size); }
    int FindSize(int size) const { return retouch::FindSize(*this, size); }
};

using CCbxFontName = FontNameCombo<QComboBox>;
using CCbxFontSize = FontSizeCombo<QComboBox>;

} // namespace retouch
