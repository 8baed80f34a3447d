#pragma once

#include <interfaces/cg_browser.h>

/// A thumbnail view that holds the given files, of which the first `selected` are selected.
class FakeBrowser : public ICGBrowser
{
public:
    QStringList files;
    uint32_t selected = 0;
    QList<uint32_t> scopes;

    HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t scope) override
    {
        scopes << scope;
        list->clear();
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (scope == FILEDATA_SELECTED && i >= qsizetype(selected))
                break;
            list->append({files[i], i < qsizetype(selected) ? CGFILEINFO::kSelected : 0});
        }
        return S_OK;
    }
    HRESULT QuerySelectCount(QUERYSELECT_TYPE, uint32_t* count) override
    {
        *count = selected;
        return S_OK;
    }
    HRESULT GetFocusCount(uint32_t* count) override
    {
        *count = 0;
        return S_FALSE;
    }
};
