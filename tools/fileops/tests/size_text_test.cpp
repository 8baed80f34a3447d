#include "size_text.h"

#include <platform/language.h>

#include <QLocale>

#include <gtest/gtest.h>

namespace fileops {
namespace {

TEST(SizeText, AtMostFourDigitsAndAPointInEveryLanguage)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 Bytes"},     {999, "999 Bytes"}, {1023, "1023 Bytes"}, {1536, "1.50 KB"},
        {12800, "12.5 KB"}, {126412, "123 KB"}, {1294467, "1.23 MB"}, {int64_t(5) << 40, "5120 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SizeText(bytes), QString::fromLatin1(text)) << bytes;

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::SetLanguage(platform::Language::German);
    EXPECT_EQ(SizeText(1536), "1.50 KB");
    EXPECT_EQ(SizeText(10), "10 Byte");
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace fileops
