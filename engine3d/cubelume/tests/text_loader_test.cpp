#include "engine/tuning.h"

#include <cubelume/text_loader.h>

#include <support/home.h>

#include <gtest/gtest.h>

using namespace cubelume;

TEST(TextLoader, ReadsKeysValuesAndQuotes)
{
    const QString path = support::WriteFile("words.dat", "Name \"two words\" next value\r\nkey//comment 7\nlast");
    CTextLoader loader;
    QString value;
    EXPECT_EQ(loader.LoadToken("name", value), E_POINTER);
    ASSERT_EQ(loader.Open(path), S_OK);
    EXPECT_EQ(loader.Open("/nonexistent"), S_OK); // one file per loader
    ASSERT_EQ(loader.LoadToken("NAME", value), S_OK);
    EXPECT_EQ(value, "two words");
    ASSERT_EQ(loader.LoadToken("key", value), S_OK);
    EXPECT_EQ(value, "7");
    EXPECT_EQ(loader.LoadToken("last", value), S_OK);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(loader.LoadToken("missing", value), E_FAIL);
    EXPECT_EQ(CTextLoader().Open(support::TestPath("absent.dat")), E_FAIL);
}

TEST(TextLoader, TuningFileSetsTheLayout)
{
    struct Case
    {
        const char* text;
        float Tuning::*field;
        float expected;
    };
    const Case cases[] = {
        // The file's last byte counts, with or without a line feed behind it.
        {"sheet_frame_space_h 0.25", &Tuning::sheetFrameSpaceH, 0.25f},
        {"sheet_frame_space_h 0.25\n", &Tuning::sheetFrameSpaceH, 0.25f},
        {"sheet_size_per_backbuffersize 90", &Tuning::sheetSizePerBackBuffer, 0.9f},
        {"sheet_frame_space_w 0.15//wider", &Tuning::sheetFrameSpaceW, 0.15f},
        {"sheet_frame_margin_w", &Tuning::sheetFrameMarginW, 0.6f},
        {"sheet_frame_margin_h x1", &Tuning::sheetFrameMarginH, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Tuning tuning = ReadTuning(support::WriteFile("browser_edit.dat", c.text));
        EXPECT_FLOAT_EQ(tuning.*c.field, c.expected);
    }
    EXPECT_FLOAT_EQ(ReadTuning(support::TestPath("none.dat")).sheetSizePerBackBuffer, 0.85f);
}
