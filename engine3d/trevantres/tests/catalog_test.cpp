#include "catalog.h"

#include <platform/language.h>

#include <support/pictures.h>

#include <QPainter>

#include <gtest/gtest.h>

#include <set>

using namespace trevantres;

TEST(Catalog, EngineTextsExistInEveryLanguage)
{
    const uint32_t ids[] = {2015, 3025, 3026, 7000, 7004, 7102, 7103, 8026, 8027, 8028, 8029, 8030, 8031, 8032, 8033,
                            8034, 8035, 8036, 8037, 8038, 8039, 8040, 8041, 8042, 8043, 8044, 8050, 8051, 8052, 8053,
                            8054, 8055, 8056, 9010, 9011, 9012, 9013, 9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021,
                            9022, 9023, 9024, 9026, 9027, 9028, 9029, 9030, 9033, 9034, 9035, 9036};
    using platform::Language;
    for (uint32_t id : ids) {
        SCOPED_TRACE(id);
        const auto source = FindStringSource(id);
        ASSERT_TRUE(source);
        ASSERT_FALSE(QString::fromUtf8(source->text).isEmpty());
        if (!source->context)
            continue;
        for (Language language : {Language::Japanese, Language::German, Language::French})
            EXPECT_FALSE(platform::TranslateInto(language, source->context, source->text).isEmpty());
    }
    EXPECT_FALSE(FindString(1));
    EXPECT_EQ(*FindString(9029), "-11");
    EXPECT_EQ(FindString(8056)->arg(QStringLiteral("4.00"), QStringLiteral("4,294,967,296")),
              "4.00 GB (4,294,967,296 bytes)");
}

TEST(Catalog, PicturesComeAtTheirSizeAndScale)
{
    struct Case
    {
        uint32_t id;
        QSize size;
    };
    for (const Case& c : {Case{333, {18, 18}}, Case{356, {15, 15}}, Case{359, {12, 12}}, Case{338, {64, 64}},
                          Case{339, {48, 48}}, Case{375, {16, 16}}}) {
        SCOPED_TRACE(c.id);
        for (qreal scale : {1.0, 1.5, 2.0}) {
            const QImage image = FindBitmap(c.id, scale);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), (QSizeF(c.size) * scale).toSize());
            EXPECT_EQ(image.devicePixelRatio(), scale);
        }
    }
    // The four states of a button are four different pictures.
    const QImage states[] = {FindBitmap(333, 1), FindBitmap(334, 1), FindBitmap(332, 1), FindBitmap(372, 1)};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(states[a], states[b]) << a << " " << b;
    EXPECT_TRUE(FindBitmap(2, 1).isNull());
}

TEST(Catalog, AllPicturesSideBySide)
{
    QImage sheet(QSize(560, 120) * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x2C, 0x57, 0x67));
    sheet.setDevicePixelRatio(2);
    QPainter painter(&sheet);
    int x = 4, y = 4, drawn = 0;
    for (uint32_t id = 300; id < 400; ++id) {
        const QImage picture = FindBitmap(id, 2);
        if (picture.isNull())
            continue;
        const QSizeF size = picture.deviceIndependentSize();
        if (x + size.width() > 556) {
            x = 4;
            y += 68;
        }
        painter.drawImage(QPointF(x, y), picture);
        x += int(size.width()) + 6;
        ++drawn;
    }
    painter.end();
    support::KeepScreenshot(sheet, "engine-resource-pictures");
    EXPECT_EQ(drawn, 64);
}

TEST(Catalog, CursorsCarryTheirHotSpotAndShowOnLightAndDark)
{
    struct Case
    {
        uint32_t id;
        QPoint hotSpot;
    };
    const Case cursors[] = {{279, {12, 12}}, {280, {12, 12}}, {281, {9, 2}}};
    QImage sheet(QSize(6 * 40, 2 * 40) * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(2);
    QPainter painter(&sheet);
    painter.fillRect(QRect(0, 0, 240, 40), Qt::white);
    painter.fillRect(QRect(0, 40, 240, 40), QColor(0x20, 0x20, 0x20));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cursors[i].id);
        for (qreal scale : {1.0, 2.0}) {
            const QImage cursor = FindBitmap(cursors[i].id, scale);
            ASSERT_EQ(cursor.deviceIndependentSize(), QSizeF(24, 24));
            EXPECT_EQ(cursor.offset(), cursors[i].hotSpot);
            // Both the light inside and the dark outline are there, so that it shows on any picture.
            EXPECT_GT(support::CountPixelsNear(cursor, Qt::white, 8), 20 * scale * scale);
            EXPECT_GT(support::CountPixelsNear(cursor, QColor(0x2C, 0x57, 0x67), 8), 20 * scale * scale);
            for (int row = 0; row < 2; ++row)
                painter.drawImage(QPointF(8 + i * 80 + (scale - 1) * 40, 8 + row * 40), cursor);
        }
    }
    painter.end();
    support::KeepScreenshot(sheet, "engine-resource-cursors");
    EXPECT_EQ(FindBitmap(283, 1).offset(), QPoint(0, 0)) << "a picture has no hot spot";
}

TEST(Catalog, TheContextMenuAndTheViewFormatItemsHaveDistinctMnemonicsInEveryLanguage)
{
    using platform::Language;
    const auto mnemonic = [](const QString& caption) {
        const qsizetype at = caption.indexOf(u'&');
        return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
    };
    for (Language language : {Language::English, Language::Japanese, Language::German, Language::French}) {
        SCOPED_TRACE(int(language));
        std::set<QChar> menu;
        for (uint32_t id = 3001; id <= 3010; ++id) {
            const auto source = FindStringSource(id);
            ASSERT_TRUE(source);
            const QString caption = platform::TranslateInto(language, source->context, source->text);
            const QChar key = mnemonic(caption.isEmpty() ? QString::fromUtf8(source->text) : caption);
            EXPECT_FALSE(key.isNull()) << id;
            EXPECT_TRUE(menu.insert(key).second) << id << " " << caption.toStdString();
        }
        std::set<QChar> formats;
        platform::SetLanguage(language);
        const auto items = FindMenu(128);
        ASSERT_TRUE(items);
        EXPECT_EQ(items->size(), 5);
        for (const auto& [command, label] : *items)
            EXPECT_TRUE(formats.insert(mnemonic(label)).second) << command << " " << label.toStdString();
    }
    platform::SetLanguage(Language::English);
    EXPECT_FALSE(FindMenu(129));
}
