#pragma once

#include <arcalog/database.h>
#include <arcalog/names.h>
#include <platform/sqlite.h>
#include <support/home.h>

#include <gtest/gtest.h>

/// A new database in the test's folder, open through a handle, and a second connection to look into it.
class DatabaseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = support::TestPath(QStringLiteral("media.db"));
        ASSERT_EQ(OvAVDBCreate(m_path), S_OK);
        ASSERT_EQ(OvAVDBOpen(m_path, &db), S_OK);
        m_look = std::make_unique<platform::sqlite::Database>(m_path);
    }
    void TearDown() override { EXPECT_EQ(OvAVDBClose(db), S_OK); }

    /// The number of rows that an SQL query without parameters counts.
    int64_t count(const std::string& sql)
    {
        auto row = m_look->query(sql);
        row.step();
        return row.integer(0);
    }
    int64_t rows(const QString& table) { return count("SELECT count(*) FROM \"" + table.toStdString() + '"'); }

    static MetaDataList Keywords(const QString& keywords, const QString& person = {})
    {
        _tagMETADATA record{ovdb::kKeywordsInfo, {{ovdb::kKeywords, keywords}}};
        if (!person.isEmpty())
            record.TagList.push_back({ovdb::kPerson, person});
        return {record};
    }

    QString keywordsOf(const QString& path)
    {
        MetaDataList records;
        if (FAILED(OvAVDBReadData(db, path, &records)))
            return QStringLiteral("<none>");
        const _tagMETADATA* record = FindMetaData(records, ovdb::kKeywordsInfo);
        const _tagMETATAG* tag = record ? FindMetaTag(record->TagList, ovdb::kKeywords) : nullptr;
        return tag ? tag->text() : QString();
    }

    QString m_path;
    HAVDB db = nullptr;
    std::unique_ptr<platform::sqlite::Database> m_look;
};
