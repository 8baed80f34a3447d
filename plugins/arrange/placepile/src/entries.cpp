// Classifies the chosen pictures by prefecture: the user drags them into folders, each set to one prefecture, and OK
// stores that prefecture as the location of its pictures. The texts are Japanese in every language.

#include "variant.h"

#include <interfaces/arrange_plugin.h>
#include <platform/art.h>
#include <property/property_sheet.h>

namespace {

constexpr int32_t kPriority = 160;

} // namespace

namespace placepile {

const arrange::ClassifyVariant kVariant{
    .kind = arrange::ClassifyKind::Place,
    .texts =
        {
            .context = nullptr,
            .title = "都道府県で",
            .caption = "都道府県で分類する",
            .hint = "右のウィンドウにドラッグ＆ドロップして整理します。",
            .createFolder = "新しい分類フォルダーを作成",
            .ok = "OK",
            .cancel = "キャンセル",
            .properties = "プロパティ",
            .label = nullptr,
            .deleteButton = "DEL",
            .prompt = nullptr,
            .separator = nullptr,
            .noPictures = "整理する画像がありません",
            .notOnFixedDisk = "ハードディスク上にないファイルが選択されています。\nこれらのファイルは登録できません。",
            .tooManyPictures = "一度に整理できるファイルの数を超えています。\n対応するファイルを%1個以下選択して、"
                               "もう一度整理してください。",
            .resourcesShort = "システムリソースが不足しているため、すべての画像を読み込めませんでした。\nすべての画像を"
                              "読み込むには、PCを再起動してからもう一度整理してください。",
            .readingTitle = "整理する画像の読み込み",
            .readingText = "読み込み中(%1/%2)[%3]",
            .copyingTitle = "分類フォルダーへ画像をコピーしています",
            .copyingText = "コピー中(%1/%2)[%3]",
            .markingTitle = "整理した画像にチェックマークを付けています。",
            .markingText = "チェック中(%1/%2)[%3]",
            .registeringTitle = "整理済み画像の登録",
            .registeringText = "登録中(%1/%2)[%3]",
            .noMoreFolders = "これ以上分類フォルダーを作成できません。",
            .deleteFolder = "この分類フォルダーを削除します。\nよろしいですか？",
            .deletePictures = "この分類フォルダーの画像を削除します。\nよろしいですか？",
            .cannotDelete = "削除できません",
            .nameMissing = "都道府県を選択してください",
            .forbidden = nullptr,
            .nameTooLong = nullptr,
            .emptyFolder = "画像が入っていない分類フォルダーがあります。\n登録を続けますか？",
            .tooManyEntries = nullptr,
            .tooManyNames = nullptr,
            .notStored = "%1個の画像をメディアデータベースに登録できませんでした。",
            .noCity = "市町村名なし",
        },
    .maxFolders = 47,
    .propertyMode = 0,
    .widerFrenchLabel = false,
};

} // namespace placepile

HRESULT GetPriority(int32_t* priority)
{
    if (!priority)
        return E_INVALIDARG;
    *priority = kPriority;
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    if (title)
        *title = arrange::Text(placepile::kVariant, placepile::kVariant.texts.title);
    if (icon)
        *icon = platform::ArtIcon(QStringLiteral(":/Placepile/by-prefecture.svg"));
    return S_OK;
}

HRESULT OpenWindow(int32_t, QWidget* parent, uint32_t scope)
{
    return arrange::OpenClassifyWindow(placepile::kVariant, parent, scope);
}
